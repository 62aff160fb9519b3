/*
 * Produces filter taps either by mirroring a fixed design or by computing a sinc, windowing it and
 * scaling it. Both paths go through `AllocCoefMemory`, which discards the previous taps, so
 * arguments are checked before it is called. The result stays in `mCoefficients`, and
 * `GetCoefficients` exposes that storage directly.
 */
#include "vexa/common/scaling/xcv_filter.h"

#include <algorithm>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/scaling/xcv_tables.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace math = vexa::filter_math;

// The status is dropped here; a refused type shows only as a count of 0 from `GetCoefficients`.
VexaXCVFilter::VexaXCVFilter(VexaXCVDownscaleFilterType type) { VexaXCVFilter::Init(type); }

QazStatus VexaXCVFilter::Init(VexaXCVDownscaleFilterType type) {
  const std::span<const double> design = vexa::RowOrFirst(vexa::xcv::kFilterDesigns, type);
  if (design.empty()) return QAZ_STATUS_RANGE;
  VEXA_TRY(AllocCoefMemory(VEXA_XCV_NumDownscaleDecimatorFilterTaps));
  std::ranges::copy(design, mCoefficients.begin());
  // The second copy runs from the back: with 19 taps, entry i lands on taps i and 18 - i, which
  // makes the filter symmetric.
  std::ranges::copy(design, mCoefficients.rbegin());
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
  // Setting the lowest bit makes the count odd, 18 becoming 19, so that one tap sits exactly at
  // the centre.
  VEXA_TRY(AllocCoefMemory(taps | 1));
  LoadSincFunction(cutoff);
  // Windowing changes the sum of the taps, so it has to come before `Normalize`.
  std::ignore = ApplyWindow(window, windowParameter);
  return Normalize();
}

QazStatus VexaXCVFilter::LoadSincFunction(double cutoff) {
  // With 19 taps the distance runs from -9 to 9; at a cutoff of 0.5, tap 0 takes the sinc at -4.5
  // and tap 9 at 0. The cast precedes the minus because the size is unsigned.
  double distance = -static_cast<double>(mCoefficients.size() / 2);
  for (double& coefficient : mCoefficients) coefficient = Sinc(distance++ * cutoff);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaXCVFilter::ApplyWindow(VEXA_XCV_DownscaleFilterWindowType window, double windowParameter) {
  if (mCoefficients.empty()) return QAZ_STATUS_NULL;
  const std::span<const double> table = window == VEXA_XCV_DownscaleFilterWindowType_Kaiser
                                            ? vexa::xcv::kFilterKaiserWindows[math::KaiserWindowIndex(windowParameter)]
                                            : vexa::RowOrFirst(vexa::xcv::kFilterWindows, window);
  if (table.empty() || mCoefficients.size() != table.size()) return QAZ_STATUS_RANGE;
  math::Multiply(mCoefficients, table);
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
  // Assigning a new vector gives the storage back, where `clear()` would keep the capacity.
  mCoefficients = std::vector<double>();
  return QAZ_STATUS_SUCCESS;
}

double VexaXCVFilter::Sinc(double x) { return math::RunTimeSinc(x); }
