#include "vexa/common/scaling/xcv_filter.h"

#include <algorithm>
#include <cmath>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace math = vexa::filter_math;

namespace {

// By VexaXCVDownscaleFilterType.
constexpr const VexaXCVFilterDesign* kDesigns[] = {
    nullptr,
    &VEXA_XCV_DownscaleFilterCoefs_Unity,
    &VEXA_XCV_DownscaleFilterCoefs_H0p75,
    &VEXA_XCV_DownscaleFilterCoefs_H0p5625,
    &VEXA_XCV_DownscaleFilterCoefs_H0p64,
    &VEXA_XCV_DownscaleFilterCoefs_H0p50,
    &VEXA_XCV_DownscaleFilterCoefs_H0p43,
    &VEXA_XCV_DownscaleFilterCoefs_H0p375,
    &VEXA_XCV_DownscaleFilterCoefs_H0p66,
    &VEXA_XCV_DownscaleFilterCoefs_V0p75,
    &VEXA_XCV_DownscaleFilterCoefs_V0p86,
    &VEXA_XCV_DownscaleFilterCoefs_V0p50625,
    &VEXA_XCV_DownscaleFilterCoefs_V0p675,
    &VEXA_XCV_DownscaleFilterCoefs_V0p58,
    &VEXA_XCV_DownscaleFilterCoefs_V0p60,
    &VEXA_XCV_DownscaleFilterCoefs_V0p80,
    &VEXA_XCV_DownscaleFilterCoefs_V0p688,
    &VEXA_XCV_DownscaleFilterCoefs_V0p3375,
    &VEXA_XCV_DownscaleFilterCoefs_V0p45,
    &VEXA_XCV_DownscaleFilterCoefs_V0p387,
    &VEXA_XCV_DownscaleFilterCoefs_V0p40,
    &VEXA_XCV_DownscaleFilterCoefs_V0p5333,
    &VEXA_XCV_DownscaleFilterCoefs_V0p459,
};

// By VEXA_XCV_DownscaleFilterWindowType.
constexpr const VexaXCVFilterWindow* kWindows[] = {
    nullptr,
    &VEXA_XCV_DownscaleFilterWindow_Rectangle19,
    &VEXA_XCV_DownscaleFilterWindow_Bartlett19,
    &VEXA_XCV_DownscaleFilterWindow_Bartlett_Hanning19,
    &VEXA_XCV_DownscaleFilterWindow_Blackman19,
    &VEXA_XCV_DownscaleFilterWindow_Blackman_Harris19,
    &VEXA_XCV_DownscaleFilterWindow_Bohman19,
    &VEXA_XCV_DownscaleFilterWindow_Chebyshev19,
    &VEXA_XCV_DownscaleFilterWindow_FlatTop19,
    &VEXA_XCV_DownscaleFilterWindow_Gaussian2p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Hamming19,
    &VEXA_XCV_DownscaleFilterWindow_Hann19,
    nullptr,  // Kaiser
    &VEXA_XCV_DownscaleFilterWindow_Lanczos19,
    &VEXA_XCV_DownscaleFilterWindow_Nutall19,
    &VEXA_XCV_DownscaleFilterWindow_Parzen19,
    &VEXA_XCV_DownscaleFilterWindow_Triangle19,
    &VEXA_XCV_DownscaleFilterWindow_Tukey19,
};

constexpr const VexaXCVFilterWindow* kKaiserWindows[math::kKaiserWindowCount] = {
    &VEXA_XCV_DownscaleFilterWindow_Kaiser1p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser1p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser2p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser2p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser3p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser3p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser4p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser4p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser5p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser5p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser6p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser6p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser7p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser7p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser8p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser8p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser9p0_19,  &VEXA_XCV_DownscaleFilterWindow_Kaiser9p5_19,
    &VEXA_XCV_DownscaleFilterWindow_Kaiser10p0_19,
};

}  // namespace

VexaXCVFilter::VexaXCVFilter(VexaXCVDownscaleFilterType type) { VexaXCVFilter::Init(type); }

QazStatus VexaXCVFilter::Init(VexaXCVDownscaleFilterType type) {
  const VexaXCVFilterDesign* design = vexa::RowOrFirst(kDesigns, type);
  if (!design) return QAZ_STATUS_RANGE;
  VEXA_TRY(AllocCoefMemory(VEXA_XCV_NumDownscaleDecimatorFilterTaps));
  std::ranges::copy(*design, mCoefficients.begin());
  std::ranges::copy(*design, mCoefficients.rbegin());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::GetCoefficients(uint32_t& count, double*& coefficients) {
  count = static_cast<uint32_t>(mCoefficients.size());
  coefficients = mCoefficients.empty() ? nullptr : mCoefficients.data();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::CreateWindowedSincLowPassFilter(double cutoff, uint32_t taps,
                                                         VEXA_XCV_DownscaleFilterWindowType window,
                                                         double windowParameter) {
  if (taps == 0 || cutoff > 1.0) return QAZ_STATUS_RANGE;
  VEXA_TRY(AllocCoefMemory(taps | 1));
  LoadSincFunction(cutoff);
  std::ignore = ApplyWindow(window, windowParameter);
  return Normalize();
}

QazStatus VexaXCVFilter::LoadSincFunction(double cutoff) {
  double distance = -static_cast<double>(mCoefficients.size() / 2);
  for (double& coefficient : mCoefficients) coefficient = Sinc(distance++ * cutoff);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::ApplyWindow(VEXA_XCV_DownscaleFilterWindowType window, double windowParameter) {
  if (mCoefficients.empty()) return QAZ_STATUS_NULL;
  const VexaXCVFilterWindow* table = window == VEXA_XCV_DownscaleFilterWindowType_Kaiser
                                         ? kKaiserWindows[math::KaiserWindowIndex(windowParameter)]
                                         : vexa::RowOrFirst(kWindows, window);
  if (!table || mCoefficients.size() != table->size()) return QAZ_STATUS_RANGE;
  math::Multiply(mCoefficients, *table);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::Normalize() {
  if (mCoefficients.empty()) return QAZ_STATUS_NULL;
  math::Normalize(mCoefficients);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::AllocCoefMemory(uint32_t count) {
  FreeCoefMemory();
  mCoefficients = math::Zeros(count);
  return mCoefficients.empty() ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::FreeCoefMemory() {
  mCoefficients = std::vector<double>();
  return QAZ_STATUS_SUCCESS;
}

double VexaXCVFilter::Sinc(double x) { return x == 0.0 ? 1.0 : std::sin(math::kPi * x) / (math::kPi * x); }
