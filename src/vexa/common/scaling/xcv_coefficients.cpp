#include "vexa/common/scaling/xcv_coefficients.h"

#include <algorithm>
#include <array>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_tables.h"

using namespace vexa::filter_math;
using vexa::xcv::PlainTable;

namespace {

using FilterDesign = std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterCoefs>;
using DownscaleKernel = std::array<double, VEXA_XCV_NumCoefsPerDownscaleInterpolator>;
using UpscaleKernel = std::array<double, VEXA_XCV_NumCoefsPerUpscaleInterpolator>;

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

constexpr FilterDesign Design(const FilterDesign& units) { return FromUnits(units); }

/// A 15-tap sinc under a Kaiser window.
constexpr FilterDesign StandInDesign(double cutoff) {
  constexpr int kCenter = VEXA_XCV_NumDownscaleDecimatorFilterTaps / 2;
  constexpr int kReach = 7;
  std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterTaps> taps{};
  for (int n = -kReach; n <= kReach; ++n) {
    taps[kCenter + n] = Sinc(n * cutoff) * Kaiser{4.5}(static_cast<double>(n) / kReach);
  }
  Quantize(taps, kCenter, kCenter);

  FilterDesign half{};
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
constexpr UpscaleKernel FourteenPoint() {
  constexpr int kCenter = kUpTaps / 2;
  constexpr double kPhase1[kUpTaps] = {4, -36, 129, -340, 764, -1631, 4095, 65099, -3553, 1481, -694, 304, -112, 29};

  UpscaleKernel table{};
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

constexpr FilterDesign kDesignUnity = Design({0, 0, 0, 0, 0, 0, 0, 0, 0, 65536});
constexpr FilterDesign kDesignH0p75 = Design({0, 0, -550, 885, -546, -1267, 4748, -9120, 12815, 51606});
constexpr FilterDesign kDesignH0p50 = Design({0, 0, -391, -624, 1703, 1248, -5118, -1879, 20286, 35086});
constexpr FilterDesign kDesignH0p66 = Design({456, -1986, 474, 1384, -3409, 2805, 1937, -9832, 17326, 47226});
constexpr FilterDesign kDesignV0p50625 = Design({0, 0, 557, 318, -1411, -3117, -800, 7614, 18126, 22962});
constexpr FilterDesign kDesignV0p3375 = kDesignV0p50625;

// Stand-ins: low-pass filters of the right cutoff, but not the converter's own designs.
constexpr FilterDesign kDesignH0p5625 = StandInDesign(0.5625);
constexpr FilterDesign kDesignH0p64 = StandInDesign(0.64);
constexpr FilterDesign kDesignH0p43 = StandInDesign(0.43);
constexpr FilterDesign kDesignH0p375 = StandInDesign(0.375);
constexpr FilterDesign kDesignV0p75 = StandInDesign(0.75);
constexpr FilterDesign kDesignV0p86 = StandInDesign(0.86);
constexpr FilterDesign kDesignV0p45 = StandInDesign(0.45);
constexpr FilterDesign kDesignV0p387 = StandInDesign(0.387);
constexpr FilterDesign kDesignV0p40 = StandInDesign(0.40);
constexpr FilterDesign kDesignV0p5333 = StandInDesign(0.5333);
constexpr FilterDesign kDesignV0p459 = StandInDesign(0.459);
constexpr FilterDesign kDesignV0p675 = kDesignV0p45;
constexpr FilterDesign kDesignV0p58 = kDesignV0p387;
constexpr FilterDesign kDesignV0p60 = kDesignV0p40;
constexpr FilterDesign kDesignV0p80 = kDesignV0p5333;
constexpr FilterDesign kDesignV0p688 = kDesignV0p459;

constexpr DownscaleKernel kDownBilinear = Down(Bilinear);
constexpr DownscaleKernel kDownCatmullRom = Down(CatmullRom);
constexpr DownscaleKernel kDownCubicBSpline = Down(CubicBSpline);
constexpr DownscaleKernel kDownCubicLagrange = Down(CubicLagrange);
constexpr DownscaleKernel kDownLanczos2 = Down(Lanczos{2});

constexpr UpscaleKernel kUpBilinear = Up(Bilinear);
constexpr UpscaleKernel kUpCatmullRom = Up(CatmullRom);
constexpr UpscaleKernel kUpCubicBSpline = Up(CubicBSpline);
constexpr UpscaleKernel kUpCubicLagrange = Up(CubicLagrange);
constexpr UpscaleKernel kUpLanczos2 = Up(Lanczos{2});
constexpr UpscaleKernel kUpLanczos3 = Up(Lanczos{3});
constexpr UpscaleKernel kUpLanczos4 = Up(Lanczos{4});
constexpr UpscaleKernel kUpLanczos5 = Up(Lanczos{5});
constexpr UpscaleKernel kUpLanczos6 = Up(Lanczos{6});
constexpr UpscaleKernel kUpLanczos7 = Up(Lanczos{7});
constexpr UpscaleKernel kUp14pt = FourteenPoint();

}  // namespace

constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_Unity = PlainTable<kDesignUnity>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p75 = PlainTable<kDesignH0p75>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p50 = PlainTable<kDesignH0p50>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p66 = PlainTable<kDesignH0p66>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p50625 = PlainTable<kDesignV0p50625>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p3375 = PlainTable<kDesignV0p3375>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p5625 = PlainTable<kDesignH0p5625>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p64 = PlainTable<kDesignH0p64>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p43 = PlainTable<kDesignH0p43>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_H0p375 = PlainTable<kDesignH0p375>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p75 = PlainTable<kDesignV0p75>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p86 = PlainTable<kDesignV0p86>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p45 = PlainTable<kDesignV0p45>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p387 = PlainTable<kDesignV0p387>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p40 = PlainTable<kDesignV0p40>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p5333 = PlainTable<kDesignV0p5333>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p459 = PlainTable<kDesignV0p459>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p675 = PlainTable<kDesignV0p675>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p58 = PlainTable<kDesignV0p58>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p60 = PlainTable<kDesignV0p60>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p80 = PlainTable<kDesignV0p80>();
constexpr const VexaXCVFilterDesign& VEXA_XCV_DownscaleFilterCoefs_V0p688 = PlainTable<kDesignV0p688>();
constexpr const VexaXCVDownscaleKernel& VEXA_XCV_DownscaleInterpolatorCoefs_Bilinear = PlainTable<kDownBilinear>();
constexpr const VexaXCVDownscaleKernel& VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom = PlainTable<kDownCatmullRom>();
constexpr const VexaXCVDownscaleKernel& VEXA_XCV_DownscaleInterpolatorCoefs_CubicBSpline =
    PlainTable<kDownCubicBSpline>();
constexpr const VexaXCVDownscaleKernel& VEXA_XCV_DownscaleInterpolatorCoefs_CubicLagrange =
    PlainTable<kDownCubicLagrange>();
constexpr const VexaXCVDownscaleKernel& VEXA_XCV_DownscaleInterpolatorCoefs_Lanczos2 = PlainTable<kDownLanczos2>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Bilinear = PlainTable<kUpBilinear>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_CatmullRom = PlainTable<kUpCatmullRom>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_CubicBSpline = PlainTable<kUpCubicBSpline>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_CubicLagrange = PlainTable<kUpCubicLagrange>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos2 = PlainTable<kUpLanczos2>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos3 = PlainTable<kUpLanczos3>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos4 = PlainTable<kUpLanczos4>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos5 = PlainTable<kUpLanczos5>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos6 = PlainTable<kUpLanczos6>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos7 = PlainTable<kUpLanczos7>();
constexpr const VexaXCVUpscaleKernel& VEXA_XCV_UpscaleInterpolatorCoefs_14pt = PlainTable<kUp14pt>();

namespace vexa::xcv {

constexpr std::span<const double> kFilterDesigns[] = {
    {},
    VEXA_XCV_DownscaleFilterCoefs_Unity,
    VEXA_XCV_DownscaleFilterCoefs_H0p75,
    VEXA_XCV_DownscaleFilterCoefs_H0p5625,
    VEXA_XCV_DownscaleFilterCoefs_H0p64,
    VEXA_XCV_DownscaleFilterCoefs_H0p50,
    VEXA_XCV_DownscaleFilterCoefs_H0p43,
    VEXA_XCV_DownscaleFilterCoefs_H0p375,
    VEXA_XCV_DownscaleFilterCoefs_H0p66,
    VEXA_XCV_DownscaleFilterCoefs_V0p75,
    VEXA_XCV_DownscaleFilterCoefs_V0p86,
    VEXA_XCV_DownscaleFilterCoefs_V0p50625,
    VEXA_XCV_DownscaleFilterCoefs_V0p675,
    VEXA_XCV_DownscaleFilterCoefs_V0p58,
    VEXA_XCV_DownscaleFilterCoefs_V0p60,
    VEXA_XCV_DownscaleFilterCoefs_V0p80,
    VEXA_XCV_DownscaleFilterCoefs_V0p688,
    VEXA_XCV_DownscaleFilterCoefs_V0p3375,
    VEXA_XCV_DownscaleFilterCoefs_V0p45,
    VEXA_XCV_DownscaleFilterCoefs_V0p387,
    VEXA_XCV_DownscaleFilterCoefs_V0p40,
    VEXA_XCV_DownscaleFilterCoefs_V0p5333,
    VEXA_XCV_DownscaleFilterCoefs_V0p459,
};

constexpr std::span<const double> kInterpolatorKernels[] = {
    {},
    VEXA_XCV_DownscaleInterpolatorCoefs_Bilinear,
    VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom,
    VEXA_XCV_DownscaleInterpolatorCoefs_CubicBSpline,
    VEXA_XCV_DownscaleInterpolatorCoefs_CubicLagrange,
    VEXA_XCV_DownscaleInterpolatorCoefs_Lanczos2,
    VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos3,
    VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos4,
    VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos5,
    VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos6,
    VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos7,
    VEXA_XCV_UpscaleInterpolatorCoefs_14pt,
};

}  // namespace vexa::xcv
