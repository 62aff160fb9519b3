#pragma once

#include <tuple>

#include "vexa/widgets/scaling/xcv_widget.h"

// The filters that the widget computes. One whose cutoff is refused stays empty, which the loaders report.
namespace vexa::xcv {

inline constexpr auto kBankA = VEXA_XCV_RAMCoefficientBank_A;
inline constexpr auto kBankB = VEXA_XCV_RAMCoefficientBank_B;

/// The stepped set fills the decimation filters of bank A and then those of bank B, from a cutoff of 1 downward.
inline constexpr uint32_t kSteppedFilters = 2 * VEXA_XCV_NumDownscaleDecimatorFilters;

struct FilterPlace {
  VexaXCVRAMCoefficientBank bank;
  uint8_t filter;  ///< Within the bank.
};

constexpr FilterPlace SteppedFilterPlace(uint32_t step) {
  return {step < VEXA_XCV_NumDownscaleDecimatorFilters ? kBankA : kBankB,
          static_cast<uint8_t>(VEXA_XCV_FirstDownscaleFilterIndex + step % VEXA_XCV_NumDownscaleDecimatorFilters)};
}

/// The number among all the filters of a processor.
constexpr uint8_t FilterNumber(const FilterPlace& place) {
  return place.filter + (place.bank == kBankB ? VEXA_XCV_FilterBankBStart : VEXA_XCV_FilterBankAStart);
}

/// The cutoff of the upscale interpolator in vertical bank B. The other three limit no bandwidth.
inline constexpr double kSoftInterpolatorCutoff = 0.75;

inline VexaXCVFilter DecimationFilter(double cutoff) {
  VexaXCVFilter filter;
  std::ignore = filter.CreateWindowedSincLowPassFilter(cutoff, VEXA_XCV_NumDownscaleDecimatorFilterTaps,
                                                       VEXA_XCV_DefaultFilterWindowType, VEXA_XCV_DefaultWindowParam);
  return filter;
}

inline VexaXCVInterpolator UpscaleInterpolator(double cutoff) {
  VexaXCVInterpolator interpolator;
  std::ignore = interpolator.CreateWindowedSincInterpolator(
      cutoff, VEXA_XCV_NumUpscaleInterpolatorCoefs, VEXA_XCV_NumUpscaleInterpolatorFilters,
      VEXA_XCV_DefaultInterpolatorWindowType, VEXA_XCV_DefaultInterpolatorWindowParam);
  return interpolator;
}

}  // namespace vexa::xcv
