#pragma once

#include <cstdint>
#include <vector>

#include "qaz/status.h"

/// The fixed designs of xcv_coefficients.h.
enum VexaXCVDownscaleFilterType : int32_t {
  VEXA_XCV_DownscaleFilterType_Unknown = 0,
  VEXA_XCV_DownscaleFilterType_Unity = 1,
  VEXA_XCV_DownscaleFilterType_H0p75 = 2,
  VEXA_XCV_DownscaleFilterType_H0p5625 = 3,
  VEXA_XCV_DownscaleFilterType_H0p64 = 4,
  VEXA_XCV_DownscaleFilterType_H0p50 = 5,
  VEXA_XCV_DownscaleFilterType_H0p43 = 6,
  VEXA_XCV_DownscaleFilterType_H0p375 = 7,
  VEXA_XCV_DownscaleFilterType_H0p66 = 8,
  VEXA_XCV_DownscaleFilterType_V0p75 = 9,
  VEXA_XCV_DownscaleFilterType_V0p86 = 10,
  VEXA_XCV_DownscaleFilterType_V0p50625 = 11,
  VEXA_XCV_DownscaleFilterType_V0p675 = 12,
  VEXA_XCV_DownscaleFilterType_V0p58 = 13,
  VEXA_XCV_DownscaleFilterType_V0p60 = 14,
  VEXA_XCV_DownscaleFilterType_V0p80 = 15,
  VEXA_XCV_DownscaleFilterType_V0p688 = 16,
  VEXA_XCV_DownscaleFilterType_V0p3375 = 17,
  VEXA_XCV_DownscaleFilterType_V0p45 = 18,
  VEXA_XCV_DownscaleFilterType_V0p387 = 19,
  VEXA_XCV_DownscaleFilterType_V0p40 = 20,
  VEXA_XCV_DownscaleFilterType_V0p5333 = 21,
  VEXA_XCV_DownscaleFilterType_V0p459 = 22,
};

enum VEXA_XCV_DownscaleFilterWindowType : int32_t {
  VEXA_XCV_DownscaleFilterWindowType_Unknown = 0,
  VEXA_XCV_DownscaleFilterWindowType_Rectangle = 1,
  VEXA_XCV_DownscaleFilterWindowType_Bartlett = 2,
  VEXA_XCV_DownscaleFilterWindowType_Bartlett_Hanning = 3,
  VEXA_XCV_DownscaleFilterWindowType_Blackman = 4,
  VEXA_XCV_DownscaleFilterWindowType_Blackman_Harris = 5,
  VEXA_XCV_DownscaleFilterWindowType_Bohman = 6,
  VEXA_XCV_DownscaleFilterWindowType_Chebyshev = 7,
  VEXA_XCV_DownscaleFilterWindowType_FlatTop = 8,
  VEXA_XCV_DownscaleFilterWindowType_Gaussian2p5 = 9,
  VEXA_XCV_DownscaleFilterWindowType_Hamming = 10,
  VEXA_XCV_DownscaleFilterWindowType_Hann = 11,
  VEXA_XCV_DownscaleFilterWindowType_Kaiser = 12,  ///< Its parameter is beta, taken to the nearest half from 1 to 10.
  VEXA_XCV_DownscaleFilterWindowType_Lanczos = 13,
  VEXA_XCV_DownscaleFilterWindowType_Nutall = 14,
  VEXA_XCV_DownscaleFilterWindowType_Parzen = 15,
  VEXA_XCV_DownscaleFilterWindowType_Triangle = 16,
  VEXA_XCV_DownscaleFilterWindowType_Tukey = 17,
};

/// A symmetric low-pass filter for the converter's decimators. It starts empty. A refused argument leaves it as it was.
class VexaXCVFilter {
 public:
  VexaXCVFilter() = default;
  VexaXCVFilter(VexaXCVDownscaleFilterType type);
  VexaXCVFilter(const VexaXCVFilter&) = default;
  VexaXCVFilter& operator=(const VexaXCVFilter&) = default;
  virtual ~VexaXCVFilter() = default;

  /// The 19 taps of a fixed design.
  virtual QazStatus Init(VexaXCVDownscaleFilterType type);

  /// The array is the filter's own, valid until the next one is built; null while the filter is empty.
  virtual QazStatus GetCoefficients(uint32_t& count, double*& coefficients);

  /// `cutoff` is relative to the Nyquist frequency, 1 at most. An even count of taps is raised by one. Where
  /// `ApplyWindow` refuses, as it does for any length but 19, the filter is built without a window.
  virtual QazStatus CreateWindowedSincLowPassFilter(double cutoff, uint32_t taps,
                                                    VEXA_XCV_DownscaleFilterWindowType window, double windowParameter);

  /// The steps of that build. The last two give `QAZ_STATUS_NULL` for an empty filter.
  virtual QazStatus LoadSincFunction(double cutoff);
  virtual QazStatus ApplyWindow(VEXA_XCV_DownscaleFilterWindowType window, double windowParameter);
  virtual QazStatus Normalize();

  /// `QAZ_STATUS_FAIL`, and an empty filter, for a count of 0 or too little memory.
  QazStatus AllocCoefMemory(uint32_t count);
  QazStatus FreeCoefMemory();

  /// sin(πx) / πx
  double Sinc(double x);

 private:
  std::vector<double> mCoefficients;
};
