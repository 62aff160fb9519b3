#include "vexa/common/scaling/xcv_coefficients.h"

#include <algorithm>

#include "vexa/common/scaling/filter_math.h"

using namespace vexa::filter_math;

namespace {

constexpr double kEightDecimals = 1e8;
constexpr double kOne = 65536.0;  // In the units of the coefficient memory.
constexpr int kPhases = VEXA_XCV_NumUpscaleInterpolatorFilters;
constexpr int kDownTaps = VEXA_XCV_NumDownscaleInterpolatorCoefs;
constexpr int kUpTaps = VEXA_XCV_NumUpscaleInterpolatorCoefs;

template <size_t N>
constexpr std::array<double, N> FromUnits(std::array<double, N> taps) {
  for (double& tap : taps) tap = RoundTo(tap / kOne, kEightDecimals);
  return taps;
}

/// Whole units that sum to exactly one; the taps from `first` to `last` share what rounding leaves over.
constexpr void Quantize(std::span<double> taps, size_t first, size_t last) {
  Normalize(taps);
  for (double& tap : taps) tap = RoundTo(tap * kOne, 1.0);
  const double share = (kOne - Sum(taps)) / (last - first + 1);
  for (size_t i = first; i <= last; ++i) taps[i] += share;
}

constexpr VexaXCVFilterDesign Design(const VexaXCVFilterDesign& units) { return FromUnits(units); }

/// A 15-tap sinc under a Kaiser window.
constexpr VexaXCVFilterDesign StandInDesign(double cutoff) {
  constexpr int kCenter = VEXA_XCV_NumDownscaleDecimatorFilterTaps / 2;
  constexpr int kReach = 7;
  std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterTaps> taps{};
  for (int n = -kReach; n <= kReach; ++n) {
    taps[kCenter + n] = Sinc(n * cutoff) * Kaiser{4.5}(static_cast<double>(n) / kReach);
  }
  Quantize(taps, kCenter, kCenter);

  VexaXCVFilterDesign half{};
  std::copy_n(taps.begin(), half.size(), half.begin());
  return FromUnits(half);
}

// Each kernel is a function of the distance from its centre, in samples.

constexpr double Bilinear(double x) { return x < 1.0 ? 1.0 - x : 0.0; }

constexpr double CatmullRom(double x) {
  if (x < 1.0) return 1.5 * x * x * x - 2.5 * x * x + 1.0;
  return x < 2.0 ? -0.5 * x * x * x + 2.5 * x * x - 4.0 * x + 2.0 : 0.0;
}

constexpr double CubicBSpline(double x) {
  if (x < 1.0) return (3.0 * x * x * x - 6.0 * x * x + 4.0) / 6.0;
  return x < 2.0 ? (2.0 - x) * (2.0 - x) * (2.0 - x) / 6.0 : 0.0;
}

constexpr double CubicLagrange(double x) {
  if (x < 1.0) return 0.5 * (x - 2.0) * (x + 1.0) * (x - 1.0);
  return x < 2.0 ? -(x - 1.0) * (x - 2.0) * (x - 3.0) / 6.0 : 0.0;
}

struct Lanczos {
  constexpr double operator()(double x) const { return x < lobes ? Sinc(x) * Sinc(x / lobes) : 0.0; }
  double lobes;
};

template <int kTaps>
constexpr std::array<double, kTaps> Phase(int phase, auto kernel) {
  std::array<double, kTaps> taps{};
  for (int tap = 0; tap < kTaps; ++tap) taps[tap] = kernel(Abs(kTaps / 2 - tap - static_cast<double>(phase) / kPhases));
  return taps;
}

template <int kTaps>
constexpr std::array<double, kTaps * kPhases> Tabulate(auto kernel) {
  std::array<double, kTaps * kPhases> table{};
  auto next = table.begin();
  for (int phase = 0; phase < kPhases; ++phase) {
    auto taps = Phase<kTaps>(phase, kernel);
    Normalize(taps);  // The polynomial kernels sum to 1 by themselves; Lanczos does not.
    for (const double tap : taps) *next++ = RoundTo(tap, kEightDecimals);
  }
  return table;
}

constexpr auto Down(auto kernel) { return Tabulate<kDownTaps>(kernel); }
constexpr auto Up(auto kernel) { return Tabulate<kUpTaps>(kernel); }

/// Phases 0 and 1 are the converter's own and phase 15 is the mirror of phase 1. The others are stand-ins: a sinc under
/// a Kaiser window.
constexpr VexaXCVUpscaleKernel FourteenPoint() {
  constexpr int kCenter = kUpTaps / 2;
  constexpr double kPhase1[kUpTaps] = {4, -36, 129, -340, 764, -1631, 4095, 65099, -3553, 1481, -694, 304, -112, 29};

  VexaXCVUpscaleKernel table{};
  table[kCenter] = kOne;
  std::ranges::copy(kPhase1, table.begin() + kUpTaps);
  std::ranges::copy(kPhase1, table.rbegin());
  for (int phase = 2; phase < kPhases - 1; ++phase) {
    auto taps = Phase<kUpTaps>(phase, [](double x) { return Sinc(x) * Kaiser{7.0}(x / kCenter); });
    // The largest tap takes the remainder. The middle phase has two, and so stays symmetric.
    Quantize(taps, phase < kPhases / 2 ? kCenter : kCenter - 1, phase > kPhases / 2 ? kCenter - 1 : kCenter);
    std::ranges::copy(taps, table.begin() + phase * kUpTaps);
  }
  return FromUnits(table);
}

}  // namespace

constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_Unity = Design({0, 0, 0, 0, 0, 0, 0, 0, 0, 65536});
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p75 =
    Design({0, 0, -550, 885, -546, -1267, 4748, -9120, 12815, 51606});
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p50 =
    Design({0, 0, -391, -624, 1703, 1248, -5118, -1879, 20286, 35086});
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p66 =
    Design({456, -1986, 474, 1384, -3409, 2805, 1937, -9832, 17326, 47226});
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p50625 =
    Design({0, 0, 557, 318, -1411, -3117, -800, 7614, 18126, 22962});
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p3375 = VEXA_XCV_DownscaleFilterCoefs_V0p50625;

// Stand-ins: low-pass filters of the right cutoff, but not the converter's own designs.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p5625 = StandInDesign(0.5625);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p64 = StandInDesign(0.64);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p43 = StandInDesign(0.43);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p375 = StandInDesign(0.375);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p75 = StandInDesign(0.75);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p86 = StandInDesign(0.86);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p45 = StandInDesign(0.45);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p387 = StandInDesign(0.387);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p40 = StandInDesign(0.40);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p5333 = StandInDesign(0.5333);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p459 = StandInDesign(0.459);
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p675 = VEXA_XCV_DownscaleFilterCoefs_V0p45;
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p58 = VEXA_XCV_DownscaleFilterCoefs_V0p387;
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p60 = VEXA_XCV_DownscaleFilterCoefs_V0p40;
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p80 = VEXA_XCV_DownscaleFilterCoefs_V0p5333;
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p688 = VEXA_XCV_DownscaleFilterCoefs_V0p459;

constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_Bilinear = Down(Bilinear);
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom = Down(CatmullRom);
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CubicBSpline = Down(CubicBSpline);
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CubicLagrange = Down(CubicLagrange);
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_Lanczos2 = Down(Lanczos{2});

constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Bilinear = Up(Bilinear);
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CatmullRom = Up(CatmullRom);
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CubicBSpline = Up(CubicBSpline);
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CubicLagrange = Up(CubicLagrange);
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos2 = Up(Lanczos{2});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos3 = Up(Lanczos{3});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos4 = Up(Lanczos{4});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos5 = Up(Lanczos{5});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos6 = Up(Lanczos{6});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos7 = Up(Lanczos{7});
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_14pt = FourteenPoint();
