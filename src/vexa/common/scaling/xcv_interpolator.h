#pragma once

#include <cstdint>
#include <vector>

#include "qaz/status.h"

/// The fixed kernels of xcv_coefficients.h. Those up to Lanczos2 have 4 taps, the others 14.
enum VexaXCVInterpolatorType : int32_t {
  VEXA_XCV_InterpolatorType_Unknown = 0,
  VEXA_XCV_InterpolatorType_Bilinear = 1,
  VEXA_XCV_InterpolatorType_CatmullRom = 2,
  VEXA_XCV_InterpolatorType_CubicBSpline = 3,
  VEXA_XCV_InterpolatorType_CubicLagrange = 4,
  VEXA_XCV_InterpolatorType_Lanczos2 = 5,
  VEXA_XCV_InterpolatorType_Lanczos3 = 6,
  VEXA_XCV_InterpolatorType_Lanczos4 = 7,
  VEXA_XCV_InterpolatorType_Lanczos5 = 8,
  VEXA_XCV_InterpolatorType_Lanczos6 = 9,
  VEXA_XCV_InterpolatorType_Lanczos7 = 10,
  VEXA_XCV_InterpolatorType_14pt = 11,
};

enum VEXA_XCV_InterpolatorWindowType : int32_t {
  VEXA_XCV_InterpolatorWindowType_Unknown = 0,
  VEXA_XCV_InterpolatorWindowType_Rectangle = 1,
  VEXA_XCV_InterpolatorWindowType_Bartlett = 2,
  VEXA_XCV_InterpolatorWindowType_Gaussian = 3,
  VEXA_XCV_InterpolatorWindowType_Kaiser = 4,  ///< Its parameter is beta, taken to the nearest half from 1 to 10.
  VEXA_XCV_InterpolatorWindowType_Lanczos = 5,
};

/// A polyphase interpolator for the converter's scalers. It starts empty. A refused argument leaves it as it was.
class VexaXCVInterpolator {
 public:
  VexaXCVInterpolator() = default;
  VexaXCVInterpolator(VexaXCVInterpolatorType type, uint32_t taps, uint32_t phases);
  VexaXCVInterpolator(const VexaXCVInterpolator&) = default;
  VexaXCVInterpolator& operator=(const VexaXCVInterpolator&) = default;
  virtual ~VexaXCVInterpolator() = default;

  /// A fixed kernel, centred among zeros. `QAZ_STATUS_FAIL` unless it fits into `taps` and `phases` is 16.
  virtual QazStatus Init(VexaXCVInterpolatorType type, uint32_t taps, uint32_t phases);

  /// Tap t of phase p is element p × taps + t. The array is the interpolator's own, valid until the next one is built;
  /// null while the interpolator is empty.
  virtual QazStatus GetCoefficients(uint32_t& taps, uint32_t& phases, double*& coefficients);

  /// `cutoff` is relative to the Nyquist frequency, from 0 to 1. The windows are made for 14 taps and 16 phases. Where
  /// `ApplyWindow` refuses, as it does for other taps or more phases, the interpolator is built without a window.
  virtual QazStatus CreateWindowedSincInterpolator(double cutoff, uint32_t taps, uint32_t phases,
                                                   VEXA_XCV_InterpolatorWindowType window, double windowParameter);

  /// The steps of that build: one long filter is made, windowed, and dealt out to the phases, each of which is then
  /// scaled to a sum of 1. The window and the scaling give `QAZ_STATUS_NULL` for an empty interpolator.
  virtual QazStatus LoadSincFunction(double cutoff);
  virtual QazStatus ApplyWindow(VEXA_XCV_InterpolatorWindowType window, double windowParameter);
  virtual QazStatus TransformBigInterpolatorToSeparateFilters();
  virtual QazStatus NormalizeSubFilters();

  /// `QAZ_STATUS_FAIL`, and an empty interpolator, for a size of 0 or too little memory.
  QazStatus AllocCoefMemory(uint32_t taps, uint32_t phases);
  QazStatus FreeCoefMemory();

  /// sin(πx) / πx
  double Sinc(double x);

 private:
  std::vector<double> mCoefficients;
  uint32_t mTaps = 0;
  uint32_t mPhases = 0;
};
