/*
 * Fills a table of taps for each phase, either from a fixed kernel or from a computed sinc. The
 * computed path first treats `mCoefficients` as one long filter, in which neighbouring elements
 * belong to neighbouring phases, then reorders it so that the taps of a phase lie together. The
 * window needs the first layout and the scaling needs the second, so the steps cannot change
 * places.
 */
#include "vexa/common/scaling/xcv_interpolator.h"

#include <algorithm>
#include <span>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/scaling/xcv_tables.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace math = vexa::filter_math;

namespace {

constexpr uint32_t kTablePhases = VEXA_XCV_NumUpscaleInterpolatorFilters;

}  // namespace

VexaXCVInterpolator::VexaXCVInterpolator(VexaXCVInterpolatorType type, uint32_t taps, uint32_t phases) {
  VexaXCVInterpolator::Init(type, taps, phases);
}

QazStatus VexaXCVInterpolator::Init(VexaXCVInterpolatorType type, uint32_t taps, uint32_t phases) {
  const std::span<const double> kernel = vexa::RowOrFirst(vexa::xcv::kInterpolatorKernels, type);
  if (kernel.empty()) return QAZ_STATUS_RANGE;
  // The kernel holds its 16 phases one after another, so 64 values mean 4 taps and 224 mean 14.
  const size_t kernelTaps = kernel.size() / kTablePhases;
  if (kernelTaps > taps || phases != kTablePhases) return QAZ_STATUS_FAIL;
  VEXA_TRY(AllocCoefMemory(taps, phases));

  // A 4-tap kernel in 14 taps gets 5 zeros on either side, so phase 1 fills elements 19 to 22. If
  // the difference is odd, the spare zero goes to the end.
  const size_t padding = (taps - kernelTaps) / 2;
  for (size_t phase = 0; phase < phases; ++phase) {
    std::copy_n(&kernel[phase * kernelTaps], kernelTaps, &mCoefficients[phase * taps + padding]);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::GetCoefficients(uint32_t& taps, uint32_t& phases, double*& coefficients) {
  taps = mTaps;
  phases = mPhases;
  coefficients = mCoefficients.empty() ? nullptr : mCoefficients.data();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::CreateWindowedSincInterpolator(double cutoff, uint32_t taps, uint32_t phases,
                                                              VEXA_XCV_InterpolatorWindowType window,
                                                              double windowParameter) {
  if (taps == 0 || phases == 0 || cutoff > 1.0 || cutoff < 0.0) return QAZ_STATUS_RANGE;
  VEXA_TRY(AllocCoefMemory(taps, phases));
  LoadSincFunction(cutoff);
  std::ignore = ApplyWindow(window, windowParameter);
  TransformBigInterpolatorToSeparateFilters();
  return NormalizeSubFilters();
}

QazStatus VexaXCVInterpolator::LoadSincFunction(double cutoff) {
  const uint32_t center = mTaps / 2;
  for (size_t i = 0; i < mCoefficients.size(); ++i) {
    // Positions are counted in taps, in steps of 1 / `mPhases`. With 14 taps and 16 phases they
    // run from -7 at element 0 through 0 at element 112 to 6.9375 at element 223.
    mCoefficients[i] = Sinc((static_cast<double>(i) / mPhases - center) * cutoff);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::ApplyWindow(VEXA_XCV_InterpolatorWindowType window, double windowParameter) {
  if (mCoefficients.empty()) return QAZ_STATUS_NULL;
  const std::span<const double> table =
      window == VEXA_XCV_InterpolatorWindowType_Kaiser
          ? vexa::xcv::kInterpolatorKaiserWindows[math::KaiserWindowIndex(windowParameter)]
          : vexa::RowOrFirst(vexa::xcv::kInterpolatorWindows, window);
  if (table.empty() || mTaps != VEXA_XCV_NumUpscaleInterpolatorCoefs || mPhases > kTablePhases) return QAZ_STATUS_RANGE;
  // The product replaces the coefficients in place, so a second call would apply a window on top
  // of the first.
  math::Multiply(mCoefficients, table);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::TransformBigInterpolatorToSeparateFilters() {
  // The reordering reads elements that it has already overwritten, so it works from a copy.
  std::vector<double> big = math::Zeros(mCoefficients.size());
  if (big.empty()) return QAZ_STATUS_SUCCESS;
  std::ranges::copy(mCoefficients, big.begin());
  for (size_t phase = 0; phase < mPhases; ++phase) {
    // With 14 taps and 16 phases, element 17 of the long filter is tap 1 of phase 1 and moves to
    // element 15.
    for (size_t tap = 0; tap < mTaps; ++tap) mCoefficients[phase * mTaps + tap] = big[tap * mPhases + phase];
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::NormalizeSubFilters() {
  if (mCoefficients.empty()) return QAZ_STATUS_NULL;
  // Each phase yields output samples on its own, so unequal sums would put a ripple on a flat
  // area.
  for (size_t phase = 0; phase < mPhases; ++phase) math::Normalize({&mCoefficients[phase * mTaps], mTaps});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::AllocCoefMemory(uint32_t taps, uint32_t phases) {
  FreeCoefMemory();
  // The product is taken in 64 bits; in 32 bits, 65536 taps by 65536 phases would wrap to 0.
  mCoefficients = math::Zeros(uint64_t{taps} * phases);
  if (mCoefficients.empty()) return QAZ_STATUS_FAIL;
  // The dimensions are set only once the storage exists, so that taps × phases matches its size;
  // after a failure both remain 0.
  mTaps = taps;
  mPhases = phases;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVInterpolator::FreeCoefMemory() {
  mCoefficients = std::vector<double>();
  mTaps = 0;
  mPhases = 0;
  return QAZ_STATUS_SUCCESS;
}

double VexaXCVInterpolator::Sinc(double x) { return math::RunTimeSinc(x); }
