/*
 * Computes polyphase FIR coefficients for resizing by the ratio of two sizes and packs them into a
 * fixed-point table. The kernels and the window share one layout, mPhases rows of mTaps weights,
 * so they can be multiplied and mixed element by element. The constructor allocates them and fills
 * the table from the interpolator alone. The filter and interpolator setters just store a type,
 * which takes effect at the next make_coef_set, whereas the window setters refill mWindow at once.
 * make_coef_set then builds, windows, normalizes and blends the kernels before it quantizes the
 * result.
 */
#include "vexa/common/scaling/fir_coeff_gen_dvr.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "vexa/common/numeric.h"
#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/table.h"

using vexa::filter_math::kPi;

namespace {

constexpr int32_t kNoType = -1;
constexpr double kDefaultBeta = 6.0;
constexpr double kSmallestSize = 0.001;
constexpr double kBesselPrecision = 2e-9;

// The blend runs over the ratios from 0.8 to 1. This is the double after 5, as which 1 / (1 - 0.8) comes out.
constexpr double kBlendSlope = 5.000000000000001;

constexpr uint32_t kFractionBits = 23;
constexpr uint32_t kMaxShift = 7;
// A weight this close to 1 already rounds to 1 at 23 fraction bits, so it needs no further
// doubling.
constexpr double kFullScale = 1.0 - 0x1p-24;

// An unlisted type becomes kNoType, for which build_selected_kernel falls back to the linear
// kernel.
constexpr VexaScaler4kFilterType Checked(VexaScaler4kFilterType type) {
  const bool listed = vexa::IsBetween(type, VEXA_Scaler4kFilterType_Linear, VEXA_Scaler4kFilterType_ZeroOrder);
  return listed ? type : VexaScaler4kFilterType{kNoType};
}

// Block floating point: the row is scaled up until its largest weight is about 1. What rounding takes from the sum
// goes to the centre tap, so that a flat picture keeps its level in every phase.
void Quantize(std::span<const double> weights, tblElement* row) {
  double largest = 0.0;
  for (const double weight : weights) largest = std::max(largest, std::abs(weight));
  uint32_t shift = 0;
  // A largest weight of 0.6 is doubled once to 1.2, giving a shift of 1 and a `one` of 2^24. The
  // limit of 7 keeps `one` at 2^30 or less, within a signed 32-bit value, and also ends the loop
  // for a row of zeros.
  for (; largest < kFullScale && shift < kMaxShift; largest *= 2.0) ++shift;

  const uint32_t one = uint32_t{1} << (kFractionBits + shift);
  uint32_t sum = 0;
  for (size_t tap = 0; tap < weights.size(); ++tap) {
    const double rounded = weights[tap] * one + (weights[tap] < 0.0 ? -0.5 : 0.5);
    row[tap].value = static_cast<uint32_t>(vexa::SaturatingCast<int32_t>(rounded));
    sum += row[tap].value;
  }
  // Negative weights are stored as two's complement, and the unsigned sum wraps with them, so this
  // difference is right modulo 2^32. The weights should sum to about 1 beforehand, or the centre
  // tap takes up the whole difference.
  row[weights.size() / 2].value += one - sum;
  // The entry after the last tap holds the row's shift, which is why a table row has mTaps + 1
  // entries.
  row[weights.size()].value = shift;
}

}  // namespace

// Writes phase by phase, with the position advancing by a fraction of a tap per phase: with 4
// phases, tap 2 of phase 1 is at 2.25.
void VexaFIRCoeffGenDvr::FillByPosition(double* array, auto weight) {
  if (array == nullptr) return;
  for (uint32_t phase = 0; phase < mPhases; ++phase) {
    for (uint32_t tap = 0; tap < mTaps; ++tap) *array++ = weight(tap + static_cast<double>(phase) / mPhases);
  }
}

// Distances are signed and count from tap mTaps / 2, rounded down. With 6 taps, tap 2 at half a
// phase cycle is at -0.5 and tap 3 at 0.5.
void VexaFIRCoeffGenDvr::FillByDistance(double* array, auto weight) {
  const uint32_t centre = mTaps / 2;
  FillByPosition(array, [&](double position) { return weight(position - centre); });
}

VexaFIRCoeffGenDvr::VexaFIRCoeffGenDvr(uint32_t taps, uint32_t phaseBits) {
  // The shift count is checked before it is used. The strict limit on taps leaves room for the
  // extra shift entry in each phase.
  if (taps == 0 || phaseBits >= 32 || taps >= kMaxTableSize >> phaseBits) return;
  mTaps = taps;
  mPhases = uint32_t{1} << phaseBits;
  for (auto* array : {&mWindow, &mFilter, &mInterpolator}) array->resize(mTaps * mPhases);

  // Offsets start each phase at a power of two, though mTable itself is packed: 6 taps make 7
  // entries, so phase 1 begins at offset 8 but at index 7.
  const uint32_t stride = std::bit_ceil(mTaps + 1);
  mTable.reserve((mTaps + 1) * mPhases);
  for (uint32_t phase = 0; phase < mPhases; ++phase) {
    for (uint32_t entry = 0; entry <= mTaps; ++entry) mTable.push_back({.offset = phase * stride + entry});
  }

  set_window_type(mWindowType);
  build_selected_kernel(mInterpolator.data(), 1.0, mInterpolatorType);
  setup_fixed_point_data(mInterpolator.data(), mTable.data());
}

int32_t VexaFIRCoeffGenDvr::set_filter_type(VexaScaler4kFilterType type) { return mFilterType = Checked(type); }

int32_t VexaFIRCoeffGenDvr::set_interpolator_type(VexaScaler4kFilterType type) {
  return mInterpolatorType = Checked(type);
}

int32_t VexaFIRCoeffGenDvr::set_window_type(VexaScaler4kWindowFunction type) {
  return set_window_type(type, kDefaultBeta);
}

int32_t VexaFIRCoeffGenDvr::set_window_type(VexaScaler4kWindowFunction type, double beta) {
  mWindowType = type;
  switch (type) {
    case VEXA_Scaler4kWindowFunction_Rectangle:
      build_rectangle_window(mWindow.data());
      break;
    case VEXA_Scaler4kWindowFunction_Bartlett:
      build_bartlett_window(mWindow.data());
      break;
    case VEXA_Scaler4kWindowFunction_Hanning:
      build_hanning_window(mWindow.data());
      break;
    case VEXA_Scaler4kWindowFunction_Hamming:
      build_hamming_window(mWindow.data());
      break;
    case VEXA_Scaler4kWindowFunction_Blackman:
      build_blackman_window(mWindow.data());
      break;
    case VEXA_Scaler4kWindowFunction_Kaiser:
      build_kaiser_window(mWindow.data(), beta);
      break;
    default:
      // The samples in mWindow stay as they were; only the stored and returned type changes.
      mWindowType = VexaScaler4kWindowFunction{kNoType};
  }
  return mWindowType;
}

void VexaFIRCoeffGenDvr::make_coef_set(double inputSize, double outputSize) {
  const auto nonZero = [](double size) { return size == 0.0 ? kSmallestSize : size; };
  const double ratio = std::abs(nonZero(outputSize) / nonZero(inputSize));

  double* kernel = mInterpolator.data();
  build_selected_kernel(kernel, 1.0, mInterpolatorType);
  normalize_kernel(kernel);
  // When shrinking, the ratio is also the low-pass cutoff. Windowing changes the row sums, so
  // normalizing has to follow it.
  if (ratio < 1.0) {
    kernel = mFilter.data();
    build_selected_kernel(kernel, ratio, mFilterType);
    apply_selected_window(kernel, mWindow.data());
    normalize_kernel(kernel);
    // A ratio of 0.9 gives an even mix, and mix_tables clamps the share to 0 for ratios below 0.8,
    // leaving the filter alone. This avoids a jump in the coefficients as the ratio reaches 1.
    mix_tables(kernel, mInterpolator.data(), kernel, (ratio - 1.0) * kBlendSlope + 1.0);
  }
  setup_fixed_point_data(kernel, mTable.data());
}

void VexaFIRCoeffGenDvr::build_selected_kernel(double* kernel, double cutoff, VexaScaler4kFilterType type) {
  switch (type) {
    case VEXA_Scaler4kFilterType_Cubic:
      return build_oh4_cubic(kernel);
    case VEXA_Scaler4kFilterType_SincLowPass:
    case VEXA_Scaler4kFilterType_SincLowPass2:
      return build_sinc_lpf_table(kernel, cutoff);
    case VEXA_Scaler4kFilterType_ZeroOrder:
      return build_zero_order_kernel(kernel);
    default:
      return build_linear_interp(kernel);
  }
}

void VexaFIRCoeffGenDvr::build_linear_interp(double* kernel) {
  FillByDistance(kernel, [](double x) { return std::max(1.0 - std::abs(x), 0.0); });
}

void VexaFIRCoeffGenDvr::build_oh4_cubic(double* kernel) {
  FillByDistance(kernel, [this](double x) { return oh4_cubic_function(x); });
}

void VexaFIRCoeffGenDvr::build_sinc_lpf_table(double* kernel, double cutoff) {
  FillByDistance(kernel, [this, cutoff](double x) { return sinc_lpf_function(x, cutoff); });
}

void VexaFIRCoeffGenDvr::build_zero_order_kernel(double* kernel) {
  // The half-open interval stops two taps from both counting when they lie at -0.5 and 0.5.
  FillByDistance(kernel, [](double x) { return x >= -0.5 && x < 0.5 ? 1.0 : 0.0; });
}

// The pieces meet at 0 for distances 1, 2 and 3, so phase 0 passes samples through unchanged.
// Halfway between samples the weights on each side are about 0.5833, -0.0938 and 0.0104, which add
// up to 0.5. The full curve needs six taps.
double VexaFIRCoeffGenDvr::oh4_cubic_function(double x) {
  const double a = std::abs(x);
  const double square = a * a;
  const double cube = square * a;
  if (a < 1.0) return 4.0 / 3 * cube - 7.0 / 3 * square + 1.0;
  if (a < 2.0) return -7.0 / 12 * cube + 3.0 * square - 59.0 / 12 * a + 2.5;
  if (a < 3.0) return 1.0 / 12 * cube - 2.0 / 3 * square + 1.75 * a - 1.5;
  return 0.0;
}

// The first zero lies at a distance of 1 / cutoff, so a cutoff of 0.5 widens the main lobe to 2
// taps on either side. The peak stays at 1 whatever the cutoff; normalize_kernel corrects the
// gain.
double VexaFIRCoeffGenDvr::sinc_lpf_function(double x, double cutoff) {
  // The two products can differ in their last bit; a cutoff of 0 would make this 0 / 0.
  const double angle = kPi * x * cutoff;
  const double divisor = kPi * cutoff * x;
  return angle == 0.0 || divisor == 0.0 ? 1.0 : std::sin(angle) / divisor;
}

// Sums the power series of the modified Bessel function, deriving each term from the one before,
// until a term is negligible relative to the sum. For x = 2 the terms run 1, 1, 0.25, 0.0278.
double VexaFIRCoeffGenDvr::I0(double x) {
  double sum = 1.0;
  for (double term = 1.0, m = 2.0; term > sum * kBesselPrecision; m += 2.0) {
    term *= x * x / (m * m);
    sum += term;
  }
  return sum;
}

void VexaFIRCoeffGenDvr::build_rectangle_window(double* window) {
  FillByPosition(window, [](double) { return 1.0; });
}

void VexaFIRCoeffGenDvr::build_bartlett_window(double* window) {
  // With 6 taps the window rises from 0 at position 0 to 1 at position 3, then falls, giving 0.5
  // at both 1.5 and 4.5.
  FillByPosition(window, [this](double u) {
    const double rise = u * (2.0 / mTaps);
    return rise <= 1.0 ? rise : 2.0 - rise;
  });
}

void VexaFIRCoeffGenDvr::build_hanning_window(double* window) {
  FillByPosition(window, [this](double u) { return 0.5 * (1.0 - std::cos(u * (2.0 * kPi / mTaps))); });
}

void VexaFIRCoeffGenDvr::build_hamming_window(double* window) {
  FillByPosition(window, [this](double u) { return 0.54 - 0.46 * std::cos(u * (2.0 * kPi / mTaps)); });
}

void VexaFIRCoeffGenDvr::build_blackman_window(double* window) {
  FillByPosition(window, [this](double u) {
    const double angle = u * (2.0 * kPi / mTaps);
    return 0.42 - 0.5 * std::cos(angle) + 0.08 * std::cos(2.0 * angle);
  });
}

void VexaFIRCoeffGenDvr::build_kaiser_window(double* window, double beta) {
  const double half = mTaps / 2.0;
  const double gain = 1.0 / I0(beta);
  FillByPosition(window, [&](double u) {
    // Positions run from 0 to just under mTaps, so q stays within -1 and 1 and the root is real.
    // The window is 1 in the middle and 1 / I0(beta) at position 0.
    const double q = (u - half) / half;
    return I0(beta * std::sqrt(1.0 - q * q)) * gain;
  });
}

void VexaFIRCoeffGenDvr::normalize_kernel(double* kernel) {
  if (kernel == nullptr) return;
  for (uint32_t phase = 0; phase < mPhases; ++phase) vexa::filter_math::Normalize({kernel + phase * mTaps, mTaps});
}

void VexaFIRCoeffGenDvr::apply_selected_window(double* kernel, const double* window) {
  if (kernel == nullptr || window == nullptr) return;
  vexa::filter_math::Multiply({kernel, mTaps * mPhases}, {window, mTaps * mPhases});
}

// `out` may be the same array as `a` or `b`, since each element depends only on its own index.
void VexaFIRCoeffGenDvr::mix_tables(const double* a, const double* b, double* out, double t) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  t = std::clamp(t, 0.0, 1.0);
  for (uint32_t i = 0; i < mTaps * mPhases; ++i) out[i] = a[i] * (1.0 - t) + b[i] * t;
}

void VexaFIRCoeffGenDvr::setup_fixed_point_data(const double* kernel, tblElement* table) {
  if (kernel == nullptr || table == nullptr) return;
  for (uint32_t phase = 0; phase < mPhases; ++phase) {
    Quantize({kernel + phase * mTaps, mTaps}, table + phase * (mTaps + 1));
  }
}
