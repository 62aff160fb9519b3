/*
 * Defines the coefficient tables of a video converter's downscale filters and of its down- and
 * upscale interpolators, and has the compiler check them. The upper part computes each table from
 * a rule: integer designs, a windowed sinc, or a kernel function sampled at each phase. The middle
 * part writes the same numbers out as literals under the names that clients use, and the
 * static_asserts compare each literal table with its computed twin. Two lists of spans at the end
 * give access to the tables by index. A change to a number therefore has to be made in both the
 * rule and the literal.
 */
#include "vexa/common/scaling/xcv_coefficients.h"

#include <algorithm>
#include <array>

#include "vexa/common/scaling/filter_math.h"
#include "vexa/common/scaling/xcv_tables.h"

using namespace vexa::filter_math;
using vexa::xcv::Matches;

namespace {

using FilterDesign = std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterCoefs>;
using DownscaleKernel = std::array<double, VEXA_XCV_NumCoefsPerDownscaleInterpolator>;
using UpscaleKernel = std::array<double, VEXA_XCV_NumCoefsPerUpscaleInterpolator>;

constexpr double kEightDecimals = 1e8;
// A coefficient of 1.0 is 65536 units, so one unit is about 0.00001526. Quantize and the integer
// designs work in units, and FromUnits brings them back to fractions.
constexpr double kOne = 65536.0;  // In the units of the coefficient memory.
// The upscale phase count serves both directions. Down returns kDownTaps * kPhases doubles, which
// have to fit the type DownscaleKernel, so a downscale table with another number of phases would
// not compile.
constexpr int kPhases = VEXA_XCV_NumUpscaleInterpolatorFilters;
constexpr int kDownTaps = VEXA_XCV_NumDownscaleInterpolatorCoefs;
constexpr int kUpTaps = VEXA_XCV_NumUpscaleInterpolatorCoefs;

// Takes the array by value and divides in place, so the caller's units stay as they are. The unit
// value -550 gives -550 / 65536 = -0.00839233 after rounding.
template <size_t N>
constexpr std::array<double, N> FromUnits(std::array<double, N> taps) {
  for (double& tap : taps) tap = RoundTo(tap / kOne, kEightDecimals);
  return taps;
}

/// Whole units that sum to exactly one; the taps from `first` to `last` share what rounding leaves over.
constexpr void Quantize(std::span<double> taps, size_t first, size_t last) {
  // Scaling must come before the rounding: taps that were scaled afterwards would no longer be
  // whole units.
  Normalize(taps);
  for (double& tap : taps) tap = RoundTo(tap * kOne, 1.0);
  // Each rounded tap is off by half a unit at most, so for 14 taps the remainder is 7 units at
  // most. It is whole for a single tap, and its half is whole for the two equal taps of a
  // symmetric row, where the remainder is even. The subtraction is unsigned, so `last` must not
  // lie below `first`.
  const double share = (kOne - Sum(taps)) / (last - first + 1);
  for (size_t i = first; i <= last; ++i) taps[i] += share;
}

// The braces at the call sites hold the first half of a symmetric filter in units, with the centre
// tap last. Their plain sum is not the total to check, because the taps before the centre count
// twice.
constexpr FilterDesign Design(const FilterDesign& units) { return FromUnits(units); }

/// A 15-tap sinc under a Kaiser window.
constexpr FilterDesign StandInDesign(double cutoff) {
  // The centre is index 9, the last one that the half design keeps. With a reach of 7 the computed
  // taps are 2 to 16, which leaves taps 0 and 1 of the result at 0.
  constexpr int kCenter = VEXA_XCV_NumDownscaleDecimatorFilterTaps / 2;
  constexpr int kReach = 7;
  std::array<double, VEXA_XCV_NumDownscaleDecimatorFilterTaps> taps{};
  for (int n = -kReach; n <= kReach; ++n) {
    // A sinc stretched by the cutoff has its zeros at multiples of 1 / cutoff: with 0.75 the tap
    // at n = 4 is sinc(3) = 0, and with 0.40 the one at n = 5 is sinc(2) = 0. The cast keeps n /
    // kReach from being an integer division, which would give 0 for each n short of the ends.
    taps[kCenter + n] = Sinc(n * cutoff) * Kaiser{4.5}(static_cast<double>(n) / kReach);
  }
  // The centre alone takes the remainder, so both sides stay mirror images and one of them is
  // enough to keep. Quantize has to see the full set of taps; on the half, the centre would be
  // weighed against one side instead of two.
  Quantize(taps, kCenter, kCenter);

  FilterDesign half{};
  // Copies taps 0 to 9, the outer end first and the centre last, which is the layout of the
  // integer designs.
  std::copy_n(taps.begin(), half.size(), half.begin());
  return FromUnits(half);
}

// Each kernel is a function of the distance from its centre, in samples.

constexpr double Bilinear(double x) { return x < 1.0 ? 1.0 - x : 0.0; }

// The cubic convolution kernel with a slope of -0.5 at distance 1. It is 1 at 0 and vanishes at 1
// and 2, so phase 0 passes samples through unchanged. At half a sample it gives 0.5625 and at one
// and a half -0.0625; twice their sum is 1.
constexpr double CatmullRom(double x) {
  if (x < 1.0) return 1.5 * x * x * x - 2.5 * x * x + 1.0;
  return x < 2.0 ? -0.5 * x * x * x + 2.5 * x * x - 4.0 * x + 2.0 : 0.0;
}

// The one kernel here that is not 1 at distance 0: it gives 4/6 there and 1/6 at distance 1, so
// even phase 0 blends three samples. No weight is negative, which rules out overshoot at edges at
// the cost of sharpness.
constexpr double CubicBSpline(double x) {
  if (x < 1.0) return (3.0 * x * x * x - 6.0 * x * x + 4.0) / 6.0;
  return x < 2.0 ? (2.0 - x) * (2.0 - x) * (2.0 - x) / 6.0 : 0.0;
}

// The weights of the cubic polynomial through four neighbouring samples, split by distance into
// the two inner and the two outer ones. At phase 4 the distances 0.25 and 1.25 give 0.8203125 and
// -0.0546875.
constexpr double CubicLagrange(double x) {
  if (x < 1.0) return 0.5 * (x - 2.0) * (x + 1.0) * (x - 1.0);
  return x < 2.0 ? -(x - 1.0) * (x - 2.0) * (x - 3.0) / 6.0 : 0.0;
}

// A sinc under a wider sinc that ends after `lobes` samples. As an object it carries its width
// along, so one type serves the widths 2 to 7 and Tabulate calls it like the plain kernels. A
// kernel of n lobes needs 2 * n taps: the 4 downscale taps hold 2 lobes, and the 14 upscale taps
// hold 7.
struct Lanczos {
  constexpr double operator()(double x) const { return x < lobes ? Sinc(x) * Sinc(x / lobes) : 0.0; }
  double lobes;
};

// Weighs each tap by its distance from the output position. That position lies on tap kTaps / 2 at
// phase 0 and moves towards the tap before it by 1/16 sample a phase. For 4 taps at phase 4 the
// distances are 1.75, 0.75, 0.25 and 1.25, so the bilinear kernel gives 0, 0.25, 0.75 and 0. Abs
// is what lets the kernels leave negative arguments out of account; the cast keeps the fraction,
// which an integer division would drop.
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
    // Rounding comes after the scaling, so a row can miss 1 in the last decimal: phase 0 of the
    // B-spline reads 0.16666667 + 0.66666667 + 0.16666667 = 1.00000001.
    for (const double tap : taps) *next++ = RoundTo(tap, kEightDecimals);
  }
  return table;
}

// The tap count is all that differs between the two: a kernel that ends at 2 samples gives the
// same weights in both, at taps 0 to 3 of the 4 and at taps 5 to 8 of the 14.
constexpr auto Down(auto kernel) { return Tabulate<kDownTaps>(kernel); }
constexpr auto Up(auto kernel) { return Tabulate<kUpTaps>(kernel); }

/// Phases 0 and 1 are the converter's own and phase 15 is the mirror of phase 1. The others are stand-ins: a sinc under
/// a Kaiser window.
constexpr UpscaleKernel FourteenPoint() {
  constexpr int kCenter = kUpTaps / 2;
  // These are in units and go into the table as they stand, without Quantize; the largest, 65099,
  // ends up as 0.99333191. The row is not symmetric by itself, since its position is 1/16 sample
  // off tap 7.
  constexpr double kPhase1[kUpTaps] = {4, -36, 129, -340, 764, -1631, 4095, 65099, -3553, 1481, -694, 304, -112, 29};

  UpscaleKernel table{};
  // The rest of row 0 stays 0 from the initialisation, so phase 0 hands the centre sample through.
  table[kCenter] = kOne;
  std::ranges::copy(kPhase1, table.begin() + kUpTaps);
  // Writing from the back reverses the order: the 4 lands on the last tap of row 15 and the 29 on
  // its first. That fits, because phase 15 is as close to tap 6 as phase 1 is to tap 7.
  std::ranges::copy(kPhase1, table.rbegin());
  // Rows 0, 1 and 15 are already filled, so the loop covers 2 to 14. Below phase 8 the position is
  // nearest to tap 7, which takes the remainder of the rounding; above it tap 6 is nearest. At
  // phase 8 both are half a sample away and take half each.
  for (int phase = 2; phase < kPhases - 1; ++phase) {
    // The greatest distance in these rows is 6.875, at phases 2 and 14, so x / kCenter stays below
    // 1 and inside the window. As x is a double, the division keeps its fraction.
    auto taps = Phase<kUpTaps>(phase, [](double x) { return Sinc(x) * Kaiser{7.0}(x / kCenter); });
    // The largest tap takes the remainder. The middle phase has two, and so stays symmetric.
    Quantize(taps, phase < kPhases / 2 ? kCenter : kCenter - 1, phase > kPhases / 2 ? kCenter - 1 : kCenter);
    std::ranges::copy(taps, table.begin() + phase * kUpTaps);
  }
  // Each row is in units by now, the sinc rows through Quantize, so one conversion serves the
  // whole table.
  return FromUnits(table);
}

// Nothing but the centre tap: the filter hands each sample through unchanged.
constexpr FilterDesign kDesignUnity = Design({0, 0, 0, 0, 0, 0, 0, 0, 0, 65536});
// A symmetric design can be checked by hand: the nine taps before the centre add up to 6965, and 2
// * 6965 + 51606 = 65536. An edit that breaks this sum changes the level of flat areas.
constexpr FilterDesign kDesignH0p75 = Design({0, 0, -550, 885, -546, -1267, 4748, -9120, 12815, 51606});
constexpr FilterDesign kDesignH0p50 = Design({0, 0, -391, -624, 1703, 1248, -5118, -1879, 20286, 35086});
// The single design that uses the two outermost taps on each side, so its filter spans 19 taps
// where the other low-pass designs span 15.
constexpr FilterDesign kDesignH0p66 = Design({456, -1986, 474, 1384, -3409, 2805, 1937, -9832, 17326, 47226});
// Twice 21287 before the centre plus 22962 make 65536. The 0.3375 design below is a copy of this
// one, so an edit here changes two tables.
constexpr FilterDesign kDesignV0p50625 = Design({0, 0, 557, 318, -1411, -3117, -800, 7614, 18126, 22962});
constexpr FilterDesign kDesignV0p3375 = kDesignV0p50625;

// Stand-ins: low-pass filters of the right cutoff, but not the converter's own designs.
constexpr FilterDesign kDesignH0p5625 = StandInDesign(0.5625);
// The taps of a stretched sinc add up to about 1 / cutoff, so after the scaling the centre comes
// out close to the cutoff itself. That gives a quick check on a literal: 0.6401062 for 0.64 here,
// and 0.42965698 for 0.43 below.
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
// These five reuse the design whose cutoff is about two thirds of the number in their own name:
// 0.675 * 2 / 3 = 0.45, and 0.688 * 2 / 3 is about 0.459. An edit to a design that is reused here
// reaches two tables.
constexpr FilterDesign kDesignV0p675 = kDesignV0p45;
constexpr FilterDesign kDesignV0p58 = kDesignV0p387;
constexpr FilterDesign kDesignV0p60 = kDesignV0p40;
constexpr FilterDesign kDesignV0p80 = kDesignV0p5333;
constexpr FilterDesign kDesignV0p688 = kDesignV0p459;

// Four taps reach a distance of 2 at most, and each kernel in this group ends there or earlier. A
// wider one would be cut off, and the scaling to a sum of 1 would hide the loss.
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
// From here on the outer taps come into use: at phases 1 to 15, n lobes fill taps 7 - n to 6 + n,
// so Lanczos3 fills 4 to 9 and Lanczos7 the whole row.
constexpr UpscaleKernel kUpLanczos3 = Up(Lanczos{3});
constexpr UpscaleKernel kUpLanczos4 = Up(Lanczos{4});
constexpr UpscaleKernel kUpLanczos5 = Up(Lanczos{5});
constexpr UpscaleKernel kUpLanczos6 = Up(Lanczos{6});
constexpr UpscaleKernel kUpLanczos7 = Up(Lanczos{7});
// Shares Phase with the tables above but not Tabulate, because its rows are whole multiples of
// 1/65536 before they are rounded to eight decimals.
constexpr UpscaleKernel kUp14pt = FourteenPoint();

}  // namespace

// The tables as a client sees them. Each is an array of its own under its name, so they are written out here; the
// rules above make them, and the build holds each to its rule.
// clang-format off
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_Unity = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// Ten numbers describe a filter of 19 taps: the last is the centre, and the nine before it apply
// on both sides. Multiplying by 65536 leads back to the units of the rule: 0.78744507 is 51606.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p75 = {0, 0, -0.00839233, 0.01350403, -0.0083313, -0.01933289, 0.07244873, -0.13916016, 0.19554138, 0.78744507};
// The taps before the centre add up to about 0.232315; twice that plus 0.53536987 gives 1 up to
// the rounding.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p50 = {0, 0, -0.00596619, -0.00952148, 0.02598572, 0.01904297, -0.07809448, -0.02867126, 0.30953979, 0.53536987};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p66 = {0.00695801, -0.03030396, 0.00723267, 0.02111816, -0.05201721, 0.0428009, 0.02955627, -0.15002441, 0.26437378, 0.72061157};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p50625 = {0, 0, 0.00849915, 0.00485229, -0.02153015, -0.04756165, -0.01220703, 0.11618042, 0.27658081, 0.35037231};
// Equal to the table above number for number and bound to the same units, so the two have to
// change together.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p3375 = {0, 0, 0.00849915, 0.00485229, -0.02153015, -0.04756165, -0.01220703, 0.11618042, 0.27658081, 0.35037231};
// Stand-ins.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p5625 = {0, 0, -0.00050354, -0.00804138, 0.01116943, 0.02798462, -0.0604248, -0.05171204, 0.30004883, 0.56295776};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p64 = {0, 0, 0.00259399, -0.00419617, -0.01179504, 0.03884888, -0.01806641, -0.10403442, 0.27659607, 0.6401062};
// The outermost tap is -5 units: -5 / 65536 = -0.00007629. Near the ends of the window the taps
// are this small, so rounding to whole units alters them most in proportion.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p43 = {0, 0, -0.00007629, 0.00842285, 0.0091095, -0.03044128, -0.05732727, 0.05743408, 0.29804993, 0.42965698};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_H0p375 = {0, 0, 0.00241089, 0.00616455, -0.00770569, -0.03962708, -0.02784729, 0.09567261, 0.28300476, 0.37585449};
// The 0 in sixth place is a zero of the sinc, as 4 * 0.75 = 3, and not padding like the two at the
// start.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p75 = {0, 0, -0.00184631, 0.00869751, -0.01419067, 0, 0.05133057, -0.13496399, 0.21606445, 0.74981689};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p86 = {0, 0, 0.00016785, -0.00419617, 0.01625061, -0.03884888, 0.07035828, -0.10404968, 0.13018799, 0.86026001};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p45 = {0, 0, -0.00117493, 0.0070343, 0.01417542, -0.02320862, -0.06460571, 0.04165649, 0.30145264, 0.44934082};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p387 = {0, 0, 0.00205994, 0.00738525, -0.0040741, -0.03915405, -0.03523254, 0.08815002, 0.2870636, 0.38760376};
// The fifth number is 0 because 5 * 0.40 = 2 is a zero of the sinc.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p40 = {0, 0, 0.00152588, 0.00828552, 0, -0.03764343, -0.04272461, 0.079422, 0.29093933, 0.40039063};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p5333 = {0, 0, -0.00193787, -0.00511169, 0.01739502, 0.0160675, -0.06907654, -0.02804565, 0.30401611, 0.53338623};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p459 = {0, 0, -0.00161743, 0.006073, 0.01603699, -0.01945496, -0.06715393, 0.03434753, 0.30264282, 0.45825195};
// From here to V0p688 the numbers repeat V0p45, V0p387, V0p40, V0p5333 and V0p459, in that order.
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p675 = {0, 0, -0.00117493, 0.0070343, 0.01417542, -0.02320862, -0.06460571, 0.04165649, 0.30145264, 0.44934082};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p58 = {0, 0, 0.00205994, 0.00738525, -0.0040741, -0.03915405, -0.03523254, 0.08815002, 0.2870636, 0.38760376};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p60 = {0, 0, 0.00152588, 0.00828552, 0, -0.03764343, -0.04272461, 0.079422, 0.29093933, 0.40039063};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p80 = {0, 0, -0.00193787, -0.00511169, 0.01739502, 0.0160675, -0.06907654, -0.02804565, 0.30401611, 0.53338623};
constexpr VexaXCVFilterDesign VEXA_XCV_DownscaleFilterCoefs_V0p688 = {0, 0, -0.00161743, 0.006073, 0.01603699, -0.01945496, -0.06715393, 0.03434753, 0.30264282, 0.45825195};

// One row is one phase, from 0 at the top to 15 at the bottom. The weight moves from the third tap
// to the second by 1/16 a row, and 0.5 beside 0.5 marks phase 8.
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_Bilinear = {
    0, 0, 1, 0,
    0, 0.0625, 0.9375, 0,
    0, 0.125, 0.875, 0,
    0, 0.1875, 0.8125, 0,
    0, 0.25, 0.75, 0,
    0, 0.3125, 0.6875, 0,
    0, 0.375, 0.625, 0,
    0, 0.4375, 0.5625, 0,
    0, 0.5, 0.5, 0,
    0, 0.5625, 0.4375, 0,
    0, 0.625, 0.375, 0,
    0, 0.6875, 0.3125, 0,
    0, 0.75, 0.25, 0,
    0, 0.8125, 0.1875, 0,
    0, 0.875, 0.125, 0,
    0, 0.9375, 0.0625, 0,
};
// Phase 15 is phase 1 read backwards, phase 14 is phase 2, and so on to phase 8, which is its own
// mirror image; phase 0 has no partner. This holds for each interpolator table here and makes a
// mistyped number easy to find.
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom = {
    0, 0, 1, 0,
    -0.00183105, 0.03869629, 0.99060059, -0.02746582,
    -0.00683594, 0.09082031, 0.96386719, -0.04785156,
    -0.01428223, 0.1541748, 0.92199707, -0.06188965,
    -0.0234375, 0.2265625, 0.8671875, -0.0703125,
    -0.03356934, 0.30578613, 0.80163574, -0.07385254,
    -0.04394531, 0.38964844, 0.72753906, -0.07324219,
    -0.05383301, 0.47595215, 0.64709473, -0.06921387,
    -0.0625, 0.5625, 0.5625, -0.0625,
    -0.06921387, 0.64709473, 0.47595215, -0.05383301,
    -0.07324219, 0.72753906, 0.38964844, -0.04394531,
    -0.07385254, 0.80163574, 0.30578613, -0.03356934,
    -0.0703125, 0.8671875, 0.2265625, -0.0234375,
    -0.06188965, 0.92199707, 0.1541748, -0.01428223,
    -0.04785156, 0.96386719, 0.09082031, -0.00683594,
    -0.02746582, 0.99060059, 0.03869629, -0.00183105,
};
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CubicBSpline = {
    0, 0.16666667, 0.66666667, 0.16666667,
    0.00004069, 0.19974772, 0.66288249, 0.1373291,
    0.00032552, 0.2360026, 0.65201823, 0.11165365,
    0.00109863, 0.27469889, 0.63480632, 0.08939616,
    0.00260417, 0.31510417, 0.61197917, 0.0703125,
    0.00508626, 0.356486, 0.58426921, 0.05415853,
    0.00878906, 0.39811198, 0.55240885, 0.0406901,
    0.01395671, 0.43924967, 0.51713053, 0.02966309,
    0.02083333, 0.47916667, 0.47916667, 0.02083333,
    0.02966309, 0.51713053, 0.43924967, 0.01395671,
    0.0406901, 0.55240885, 0.39811198, 0.00878906,
    0.05415853, 0.58426921, 0.356486, 0.00508626,
    0.0703125, 0.61197917, 0.31510417, 0.00260417,
    0.08939616, 0.63480632, 0.27469889, 0.00109863,
    0.11165365, 0.65201823, 0.2360026, 0.00032552,
    0.1373291, 0.66288249, 0.19974772, 0.00004069,
};
// Both outer taps are negative at each phase but 0, where the position falls on a sample and the
// other weights vanish.
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_CubicLagrange = {
    0, 0, 1, 0,
    -0.01037598, 0.06433105, 0.96496582, -0.0189209,
    -0.02050781, 0.13183594, 0.92285156, -0.03417969,
    -0.03015137, 0.20178223, 0.87438965, -0.04602051,
    -0.0390625, 0.2734375, 0.8203125, -0.0546875,
    -0.04699707, 0.34606934, 0.76135254, -0.0604248,
    -0.05371094, 0.41894531, 0.69824219, -0.06347656,
    -0.05895996, 0.49133301, 0.63171387, -0.06408691,
    -0.0625, 0.5625, 0.5625, -0.0625,
    -0.06408691, 0.63171387, 0.49133301, -0.05895996,
    -0.06347656, 0.69824219, 0.41894531, -0.05371094,
    -0.0604248, 0.76135254, 0.34606934, -0.04699707,
    -0.0546875, 0.8203125, 0.2734375, -0.0390625,
    -0.04602051, 0.87438965, 0.20178223, -0.03015137,
    -0.03417969, 0.92285156, 0.13183594, -0.02050781,
    -0.0189209, 0.96496582, 0.06433105, -0.01037598,
};
// Phase 8 reads the same as in the Catmull-Rom and Lagrange tables, so that row cannot tell the
// three apart. Phase 4 can: its third tap is 0.86860654 here, against 0.8671875 and 0.8203125.
constexpr VexaXCVDownscaleKernel VEXA_XCV_DownscaleInterpolatorCoefs_Lanczos2 = {
    0, 0, 1, 0,
    -0.00103135, 0.0447248, 0.9911269, -0.03482035,
    -0.00428964, 0.09902511, 0.96516861, -0.05990408,
    -0.00988441, 0.16215143, 0.9236432, -0.07591023,
    -0.01772666, 0.23300019, 0.86860654, -0.08388007,
    -0.02751869, 0.31017958, 0.80244508, -0.08510596,
    -0.03875288, 0.39206504, 0.72769301, -0.08100517,
    -0.05071636, 0.47683688, 0.64689231, -0.07301283,
    -0.0625, 0.5625, 0.5625, -0.0625,
    -0.07301283, 0.64689231, 0.47683688, -0.05071636,
    -0.08100517, 0.72769301, 0.39206504, -0.03875288,
    -0.08510596, 0.80244508, 0.31017958, -0.02751869,
    -0.08388007, 0.86860654, 0.23300019, -0.01772666,
    -0.07591023, 0.9236432, 0.16215143, -0.00988441,
    -0.05990408, 0.96516861, 0.09902511, -0.00428964,
    -0.03482035, 0.9911269, 0.0447248, -0.00103135,
};
// Fourteen weights make a row, with the output position on the eighth at phase 0 and moving
// towards the seventh. Columns 5 to 8, counted from 0, hold the same numbers as the 4-tap table.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Bilinear = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.0625, 0.9375, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.125, 0.875, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.1875, 0.8125, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.25, 0.75, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.3125, 0.6875, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.375, 0.625, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.4375, 0.5625, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.5625, 0.4375, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.625, 0.375, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.6875, 0.3125, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.75, 0.25, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.8125, 0.1875, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.875, 0.125, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0.9375, 0.0625, 0, 0, 0, 0, 0, 0,
};
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CatmullRom = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.00183105, 0.03869629, 0.99060059, -0.02746582, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.00683594, 0.09082031, 0.96386719, -0.04785156, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.01428223, 0.1541748, 0.92199707, -0.06188965, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0234375, 0.2265625, 0.8671875, -0.0703125, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.03356934, 0.30578613, 0.80163574, -0.07385254, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.04394531, 0.38964844, 0.72753906, -0.07324219, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.05383301, 0.47595215, 0.64709473, -0.06921387, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0625, 0.5625, 0.5625, -0.0625, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.06921387, 0.64709473, 0.47595215, -0.05383301, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.07324219, 0.72753906, 0.38964844, -0.04394531, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.07385254, 0.80163574, 0.30578613, -0.03356934, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0703125, 0.8671875, 0.2265625, -0.0234375, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.06188965, 0.92199707, 0.1541748, -0.01428223, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.04785156, 0.96386719, 0.09082031, -0.00683594, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.02746582, 0.99060059, 0.03869629, -0.00183105, 0, 0, 0, 0, 0,
};
// As in the 4-tap form, phase 0 has three weights that are not 0, so this table softens the
// picture even where input and output samples coincide.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CubicBSpline = {
    0, 0, 0, 0, 0, 0, 0.16666667, 0.66666667, 0.16666667, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00004069, 0.19974772, 0.66288249, 0.1373291, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00032552, 0.2360026, 0.65201823, 0.11165365, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00109863, 0.27469889, 0.63480632, 0.08939616, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00260417, 0.31510417, 0.61197917, 0.0703125, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00508626, 0.356486, 0.58426921, 0.05415853, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.00878906, 0.39811198, 0.55240885, 0.0406901, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.01395671, 0.43924967, 0.51713053, 0.02966309, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.02083333, 0.47916667, 0.47916667, 0.02083333, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.02966309, 0.51713053, 0.43924967, 0.01395671, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.0406901, 0.55240885, 0.39811198, 0.00878906, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.05415853, 0.58426921, 0.356486, 0.00508626, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.0703125, 0.61197917, 0.31510417, 0.00260417, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.08939616, 0.63480632, 0.27469889, 0.00109863, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.11165365, 0.65201823, 0.2360026, 0.00032552, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0.1373291, 0.66288249, 0.19974772, 0.00004069, 0, 0, 0, 0, 0,
};
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_CubicLagrange = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.01037598, 0.06433105, 0.96496582, -0.0189209, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.02050781, 0.13183594, 0.92285156, -0.03417969, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.03015137, 0.20178223, 0.87438965, -0.04602051, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0390625, 0.2734375, 0.8203125, -0.0546875, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.04699707, 0.34606934, 0.76135254, -0.0604248, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.05371094, 0.41894531, 0.69824219, -0.06347656, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.05895996, 0.49133301, 0.63171387, -0.06408691, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0625, 0.5625, 0.5625, -0.0625, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.06408691, 0.63171387, 0.49133301, -0.05895996, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.06347656, 0.69824219, 0.41894531, -0.05371094, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0604248, 0.76135254, 0.34606934, -0.04699707, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0546875, 0.8203125, 0.2734375, -0.0390625, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.04602051, 0.87438965, 0.20178223, -0.03015137, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.03417969, 0.92285156, 0.13183594, -0.02050781, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0189209, 0.96496582, 0.06433105, -0.01037598, 0, 0, 0, 0, 0,
};
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos2 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.00103135, 0.0447248, 0.9911269, -0.03482035, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.00428964, 0.09902511, 0.96516861, -0.05990408, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.00988441, 0.16215143, 0.9236432, -0.07591023, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.01772666, 0.23300019, 0.86860654, -0.08388007, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.02751869, 0.31017958, 0.80244508, -0.08510596, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.03875288, 0.39206504, 0.72769301, -0.08100517, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.05071636, 0.47683688, 0.64689231, -0.07301283, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.0625, 0.5625, 0.5625, -0.0625, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.07301283, 0.64689231, 0.47683688, -0.05071636, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.08100517, 0.72769301, 0.39206504, -0.03875288, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.08510596, 0.80244508, 0.31017958, -0.02751869, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.08388007, 0.86860654, 0.23300019, -0.01772666, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.07591023, 0.9236432, 0.16215143, -0.00988441, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.05990408, 0.96516861, 0.09902511, -0.00428964, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -0.03482035, 0.9911269, 0.0447248, -0.00103135, 0, 0, 0, 0, 0,
};
// Phase 8 before the scaling gives 0.6079, -0.1351 and 0.0243 twice each, 0.9943 in all, so here
// the scaling raises the weights, to 0.6114, -0.1359 and 0.0245. For Lanczos2 it lowers them.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos3 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0.00044959, -0.01417159, 0.05611447, 0.99313783, -0.0471242, 0.0115939, 0, 0, 0, 0,
    0, 0, 0, 0, 0.00183865, -0.0305978, 0.12065018, 0.97264661, -0.0849939, 0.02045626, 0, 0, 0, 0,
    0, 0, 0, 0, 0.00417304, -0.04877122, 0.19269935, 0.93893355, -0.11361937, 0.02658465, 0, 0, 0, 0,
    0, 0, 0, 0, 0.00737827, -0.06799726, 0.27101057, 0.89277077, -0.13327464, 0.03011229, 0, 0, 0, 0,
    0, 0, 0, 0, 0.01129392, -0.08740349, 0.35400568, 0.83529817, -0.14448331, 0.03128903, 0, 0, 0, 0,
    0, 0, 0, 0, 0.0156736, -0.10596184, 0.43981978, 0.76800632, -0.14799629, 0.03045843, 0, 0, 0, 0,
    0, 0, 0, 0, 0.02019161, -0.12252423, 0.52636474, 0.69269586, -0.14475925, 0.02803126, 0, 0, 0, 0,
    0, 0, 0, 0, 0.02445652, -0.13586957, 0.61141304, 0.61141304, -0.13586957, 0.02445652, 0, 0, 0, 0,
    0, 0, 0, 0, 0.02803126, -0.14475925, 0.69269586, 0.52636474, -0.12252423, 0.02019161, 0, 0, 0, 0,
    0, 0, 0, 0, 0.03045843, -0.14799629, 0.76800632, 0.43981978, -0.10596184, 0.0156736, 0, 0, 0, 0,
    0, 0, 0, 0, 0.03128903, -0.14448331, 0.83529817, 0.35400568, -0.08740349, 0.01129392, 0, 0, 0, 0,
    0, 0, 0, 0, 0.03011229, -0.13327464, 0.89277077, 0.27101057, -0.06799726, 0.00737827, 0, 0, 0, 0,
    0, 0, 0, 0, 0.02658465, -0.11361937, 0.93893355, 0.19269935, -0.04877122, 0.00417304, 0, 0, 0, 0,
    0, 0, 0, 0, 0.02045626, -0.0849939, 0.97264661, 0.12065018, -0.0305978, 0.00183865, 0, 0, 0, 0,
    0, 0, 0, 0, 0.0115939, -0.0471242, 0.99313783, 0.05611447, -0.01417159, 0.00044959, 0, 0, 0, 0,
};
// Between samples the two taps around the position are positive, and from them outwards the signs
// alternate, one lobe of the sinc for each sample of distance. A sign out of turn points to a
// typing error.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos4 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, -0.00025021, 0.00678862, -0.02103491, 0.06040725, 0.99307705, -0.05188946, 0.01856249, -0.00566082, 0, 0, 0,
    0, 0, 0, -0.001012, 0.01449881, -0.04388578, 0.12845916, 0.97253362, -0.09468974, 0.03416713, -0.0100712, 0, 0, 0,
    0, 0, 0, -0.00227113, 0.02284461, -0.06774213, 0.20301187, 0.93898541, -0.12814498, 0.04650704, -0.0131907, 0, 0, 0,
    0, 0, 0, -0.00397062, 0.03146775, -0.09166057, 0.28268394, 0.89338859, -0.15230391, 0.05544898, -0.01505417, 0, 0, 0,
    0, 0, 0, -0.00601117, 0.0399489, -0.11459088, 0.36589494, 0.83699467, -0.16749551, 0.06102027, -0.01576123, 0, 0, 0,
    0, 0, 0, -0.00825409, 0.04782251, -0.13540644, 0.45090779, 0.77129902, -0.17429528, 0.06338972, -0.01546323, 0, 0, 0,
    0, 0, 0, -0.01052673, 0.05459474, -0.15293816, 0.53587352, 0.69798659, -0.17348537, 0.06284441, -0.01434901, 0, 0, 0,
    0, 0, 0, -0.01263015, 0.05976409, -0.16601136, 0.61887742, 0.61887742, -0.16601136, 0.05976409, -0.01263015, 0, 0, 0,
    0, 0, 0, -0.01434901, 0.06284441, -0.17348537, 0.69798659, 0.53587352, -0.15293816, 0.05459474, -0.01052673, 0, 0, 0,
    0, 0, 0, -0.01546323, 0.06338972, -0.17429528, 0.77129902, 0.45090779, -0.13540644, 0.04782251, -0.00825409, 0, 0, 0,
    0, 0, 0, -0.01576123, 0.06102027, -0.16749551, 0.83699467, 0.36589494, -0.11459088, 0.0399489, -0.00601117, 0, 0, 0,
    0, 0, 0, -0.01505417, 0.05544898, -0.15230391, 0.89338859, 0.28268394, -0.09166057, 0.03146775, -0.00397062, 0, 0, 0,
    0, 0, 0, -0.0131907, 0.04650704, -0.12814498, 0.93898541, 0.20301187, -0.06774213, 0.02284461, -0.00227113, 0, 0, 0,
    0, 0, 0, -0.0100712, 0.03416713, -0.09468974, 0.97253362, 0.12845916, -0.04388578, 0.01449881, -0.001012, 0, 0, 0,
    0, 0, 0, -0.00566082, 0.01856249, -0.05188946, 0.99307705, 0.06040725, -0.02103491, 0.00678862, -0.00025021, 0, 0, 0,
};
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos5 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, 0.00015917, -0.00394681, 0.01102442, -0.02470239, 0.06247803, 0.99338859, -0.05420379, 0.02236267, -0.00988713, 0.00332723, 0, 0,
    0, 0, 0.00064017, -0.00838692, 0.02281167, -0.0509582, 0.13233364, 0.97369858, -0.09950402, 0.04175562, -0.01834495, 0.00595441, 0, 0,
    0, 0, 0.00142899, -0.01314972, 0.03491264, -0.07783809, 0.20841044, 0.94138525, -0.13554045, 0.05771274, -0.02516795, 0.00784615, 0, 0,
    0, 0, 0.00248536, -0.01802465, 0.0468165, -0.10429157, 0.28931346, 0.89721562, -0.16222186, 0.06993576, -0.03023838, 0.00900976, 0, 0,
    0, 0, 0.00374334, -0.02276821, 0.05796801, -0.12917606, 0.37344094, 0.84225154, -0.17971915, 0.0782928, -0.03352415, 0.00949094, 0, 0,
    0, 0, 0.00511351, -0.0271136, 0.06778884, -0.15129226, 0.459026, 0.77782228, -0.18845071, 0.0828113, -0.03507324, 0.00936788, 0, 0,
    0, 0, 0.00648693, -0.03078262, 0.07570205, -0.16942468, 0.54418717, 0.70548665, -0.18905998, 0.08366545, -0.0350051, 0.00874413, 0, 0,
    0, 0, 0.00774056, -0.03349938, 0.08115872, -0.18238552, 0.62698561, 0.62698561, -0.18238552, 0.08115872, -0.03349938, 0.00774056, 0, 0,
    0, 0, 0.00874413, -0.0350051, 0.08366545, -0.18905998, 0.70548665, 0.54418717, -0.16942468, 0.07570205, -0.03078262, 0.00648693, 0, 0,
    0, 0, 0.00936788, -0.03507324, 0.0828113, -0.18845071, 0.77782228, 0.459026, -0.15129226, 0.06778884, -0.0271136, 0.00511351, 0, 0,
    0, 0, 0.00949094, -0.03352415, 0.0782928, -0.17971915, 0.84225154, 0.37344094, -0.12917606, 0.05796801, -0.02276821, 0.00374334, 0, 0,
    0, 0, 0.00900976, -0.03023838, 0.06993576, -0.16222186, 0.89721562, 0.28931346, -0.10429157, 0.0468165, -0.01802465, 0.00248536, 0, 0,
    0, 0, 0.00784615, -0.02516795, 0.05771274, -0.13554045, 0.94138525, 0.20841044, -0.07783809, 0.03491264, -0.01314972, 0.00142899, 0, 0,
    0, 0, 0.00595441, -0.01834495, 0.04175562, -0.09950402, 0.97369858, 0.13233364, -0.0509582, 0.02281167, -0.00838692, 0.00064017, 0, 0,
    0, 0, 0.00332723, -0.00988713, 0.02236267, -0.05420379, 0.99338859, 0.06247803, -0.02470239, 0.01102442, -0.00394681, 0.00015917, 0, 0,
};
// Taps 0 and 13 stay 0: at phase 8 both are 6.5 samples away, beyond the sixth lobe.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos6 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0, -0.00011007, 0.00256891, -0.00674623, 0.01373676, -0.02682875, 0.06360873, 0.99337636, -0.05547593, 0.02458751, -0.01263828, 0.00610235, -0.00218137, 0,
    0, -0.00044078, 0.00543786, -0.01389394, 0.02808223, -0.05501511, 0.1343779, 0.97368083, -0.10211088, 0.04620097, -0.0237688, 0.01136676, -0.00391702, 0,
    0, -0.00097962, 0.00849222, -0.02116007, 0.0424817, -0.08354796, 0.21109521, 0.94141851, -0.13947466, 0.06427478, -0.03307399, 0.01565245, -0.00517856, 0,
    0, -0.00169641, 0.01159387, -0.02823068, 0.05633415, -0.1113164, 0.29233831, 0.8974004, -0.16741552, 0.07841857, -0.04033392, 0.01887372, -0.00596609, 0,
    0, -0.00254412, 0.01458639, -0.03477282, 0.06901365, -0.1371417, 0.37651076, 0.84271496, -0.18605086, 0.08841795, -0.04542764, 0.02099901, -0.00630558, 0,
    0, -0.00346086, 0.01730145, -0.04044778, 0.07989288, -0.15981273, 0.46188296, 0.77869246, -0.19574949, 0.09422876, -0.04833026, 0.02204763, -0.00624504, 0,
    0, -0.00437272, 0.01956642, -0.04492573, 0.08836827, -0.17812379, 0.54663703, 0.70686359, -0.19710673, 0.0959656, -0.04910647, 0.02208438, -0.00584986, 0,
    0, -0.00519764, 0.02121266, -0.04790081, 0.09388558, -0.19091393, 0.62891413, 0.62891413, -0.19091393, 0.09388558, -0.04790081, 0.02121266, -0.00519764, 0,
    0, -0.00584986, 0.02208438, -0.04910647, 0.0959656, -0.19710673, 0.70686359, 0.54663703, -0.17812379, 0.08836827, -0.04492573, 0.01956642, -0.00437272, 0,
    0, -0.00624504, 0.02204763, -0.04833026, 0.09422876, -0.19574949, 0.77869246, 0.46188296, -0.15981273, 0.07989288, -0.04044778, 0.01730145, -0.00346086, 0,
    0, -0.00630558, 0.02099901, -0.04542764, 0.08841795, -0.18605086, 0.84271496, 0.37651076, -0.1371417, 0.06901365, -0.03477282, 0.01458639, -0.00254412, 0,
    0, -0.00596609, 0.01887372, -0.04033392, 0.07841857, -0.16741552, 0.8974004, 0.29233831, -0.1113164, 0.05633415, -0.02823068, 0.01159387, -0.00169641, 0,
    0, -0.00517856, 0.01565245, -0.03307399, 0.06427478, -0.13947466, 0.94141851, 0.21109521, -0.08354796, 0.0424817, -0.02116007, 0.00849222, -0.00097962, 0,
    0, -0.00391702, 0.01136676, -0.0237688, 0.04620097, -0.10211088, 0.97368083, 0.1343779, -0.05501511, 0.02808223, -0.01389394, 0.00543786, -0.00044078, 0,
    0, -0.00218137, 0.00610235, -0.01263828, 0.02458751, -0.05547593, 0.99337636, 0.06360873, -0.02682875, 0.01373676, -0.00674623, 0.00256891, -0.00011007, 0,
};
// The widest Lanczos kernel that 14 taps can hold. At phase 1 the first tap is 6.9375 samples away
// and still has 0.00008063; at phase 0 it is exactly 7 away, where the kernel has ended.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos7 = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0.00008063, -0.00180149, 0.00453504, -0.00875338, 0.01552741, -0.0281627, 0.06430332, 0.99347749, -0.05625755, 0.02599009, -0.01446988, 0.00811835, -0.00412504, 0.0015377,
    0.000322, -0.00380407, 0.00931491, -0.01782166, 0.03155599, -0.05757042, 0.13567349, 0.9740594, -0.10374315, 0.04902414, -0.02740258, 0.01532885, -0.00770574, 0.00276885,
    0.00071373, -0.00592662, 0.01414848, -0.02684726, 0.04746903, -0.08717268, 0.21289516, 0.94219947, -0.14199265, 0.06847866, -0.03840778, 0.02141341, -0.01064193, 0.00367098,
    0.00123271, -0.00807219, 0.01882539, -0.03544765, 0.06260979, -0.11582392, 0.29454242, 0.89864791, -0.17080758, 0.08390083, -0.04719361, 0.02621379, -0.01286932, 0.00424141,
    0.0018439, -0.01013173, 0.02312415, -0.04322988, 0.07630504, -0.14231634, 0.37901261, 0.84443193, -0.19025141, 0.0950134, -0.0535718, 0.02963411, -0.01435967, 0.00449569,
    0.00250176, -0.01198874, 0.02682145, -0.04980661, 0.08789082, -0.16541703, 0.4645672, 0.78082767, -0.20063806, 0.10171347, -0.05745866, 0.0316407, -0.01511924, 0.00446527,
    0.00315255, -0.01352473, 0.02970232, -0.05481313, 0.09673979, -0.18390802, 0.54937856, 0.70932429, -0.20251307, 0.10406551, -0.05887202, 0.03225939, -0.01518596, 0.00419452,
    0.00373717, -0.01462521, 0.03157061, -0.05792447, 0.10228877, -0.19662784, 0.63158099, 0.63158099, -0.19662784, 0.10228877, -0.05792447, 0.03157061, -0.01462521, 0.00373717,
    0.00419452, -0.01518596, 0.03225939, -0.05887202, 0.10406551, -0.20251307, 0.70932429, 0.54937856, -0.18390802, 0.09673979, -0.05481313, 0.02970232, -0.01352473, 0.00315255,
    0.00446527, -0.01511924, 0.0316407, -0.05745866, 0.10171347, -0.20063806, 0.78082767, 0.4645672, -0.16541703, 0.08789082, -0.04980661, 0.02682145, -0.01198874, 0.00250176,
    0.00449569, -0.01435967, 0.02963411, -0.0535718, 0.0950134, -0.19025141, 0.84443193, 0.37901261, -0.14231634, 0.07630504, -0.04322988, 0.02312415, -0.01013173, 0.0018439,
    0.00424141, -0.01286932, 0.02621379, -0.04719361, 0.08390083, -0.17080758, 0.89864791, 0.29454242, -0.11582392, 0.06260979, -0.03544765, 0.01882539, -0.00807219, 0.00123271,
    0.00367098, -0.01064193, 0.02141341, -0.03840778, 0.06847866, -0.14199265, 0.94219947, 0.21289516, -0.08717268, 0.04746903, -0.02684726, 0.01414848, -0.00592662, 0.00071373,
    0.00276885, -0.00770574, 0.01532885, -0.02740258, 0.04902414, -0.10374315, 0.9740594, 0.13567349, -0.05757042, 0.03155599, -0.01782166, 0.00931491, -0.00380407, 0.000322,
    0.0015377, -0.00412504, 0.00811835, -0.01446988, 0.02599009, -0.05625755, 0.99347749, 0.06430332, -0.0281627, 0.01552741, -0.00875338, 0.00453504, -0.00180149, 0.00008063,
};
// Phases 0, 1 and 15 are the converter's own, the others stand-ins.
constexpr VexaXCVUpscaleKernel VEXA_XCV_UpscaleInterpolatorCoefs_14pt = {
    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
    0.00006104, -0.00054932, 0.00196838, -0.00518799, 0.01165771, -0.02488708, 0.06248474, 0.99333191, -0.05421448, 0.02259827, -0.0105896, 0.00463867, -0.00170898, 0.0004425,
    0.00015259, -0.00117493, 0.00411987, -0.01072693, 0.02397156, -0.05128479, 0.13230896, 0.97341919, -0.09953308, 0.04225159, -0.01977539, 0.00860596, -0.00312805, 0.00079346,
    0.00027466, -0.00187683, 0.00639343, -0.01643372, 0.03649902, -0.07824707, 0.20831299, 0.94090271, -0.13557434, 0.05847168, -0.02735901, 0.0118103, -0.00421143, 0.0010376,
    0.00041199, -0.00260925, 0.00869751, -0.02206421, 0.04870605, -0.10472107, 0.28909302, 0.89653015, -0.16226196, 0.07098389, -0.03314209, 0.01419067, -0.00498962, 0.00117493,
    0.00056458, -0.00334167, 0.01089478, -0.02734375, 0.06004333, -0.12957764, 0.37307739, 0.84138489, -0.17976379, 0.07962036, -0.03709412, 0.01573181, -0.00543213, 0.00123596,
    0.00071716, -0.00404358, 0.01290894, -0.03201294, 0.06993103, -0.15164185, 0.45848083, 0.77690125, -0.18852234, 0.08439636, -0.03921509, 0.01647949, -0.00559998, 0.0012207,
    0.00088501, -0.00466919, 0.0145874, -0.0357666, 0.07780457, -0.16969299, 0.54347229, 0.70454407, -0.18917847, 0.08547974, -0.03959656, 0.01647949, -0.00549316, 0.00114441,
    0.0010376, -0.00517273, 0.01580811, -0.03839111, 0.08314514, -0.18257141, 0.62614441, 0.62614441, -0.18257141, 0.08314514, -0.03839111, 0.01580811, -0.00517273, 0.0010376,
    0.00114441, -0.00549316, 0.01647949, -0.03959656, 0.08547974, -0.18917847, 0.70454407, 0.54347229, -0.16969299, 0.07780457, -0.0357666, 0.0145874, -0.00466919, 0.00088501,
    0.0012207, -0.00559998, 0.01647949, -0.03921509, 0.08439636, -0.18852234, 0.77690125, 0.45848083, -0.15164185, 0.06993103, -0.03201294, 0.01290894, -0.00404358, 0.00071716,
    0.00123596, -0.00543213, 0.01573181, -0.03709412, 0.07962036, -0.17976379, 0.84138489, 0.37307739, -0.12957764, 0.06004333, -0.02734375, 0.01089478, -0.00334167, 0.00056458,
    0.00117493, -0.00498962, 0.01419067, -0.03314209, 0.07098389, -0.16226196, 0.89653015, 0.28909302, -0.10472107, 0.04870605, -0.02206421, 0.00869751, -0.00260925, 0.00041199,
    0.0010376, -0.00421143, 0.0118103, -0.02735901, 0.05847168, -0.13557434, 0.94090271, 0.20831299, -0.07824707, 0.03649902, -0.01643372, 0.00639343, -0.00187683, 0.00027466,
    0.00079346, -0.00312805, 0.00860596, -0.01977539, 0.04225159, -0.09953308, 0.97341919, 0.13230896, -0.05128479, 0.02397156, -0.01072693, 0.00411987, -0.00117493, 0.00015259,
    0.0004425, -0.00170898, 0.00463867, -0.0105896, 0.02259827, -0.05421448, 0.99333191, 0.06248474, -0.02488708, 0.01165771, -0.00518799, 0.00196838, -0.00054932, 0.00006104,
};
// clang-format on

static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_Unity, kDesignUnity));
// The comparison runs in the compiler, so the sinc, window and rounding helpers must all be usable
// in constant expressions, and a mismatch costs a failed build rather than a wrong picture.
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p75, kDesignH0p75));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p50, kDesignH0p50));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p66, kDesignH0p66));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p50625, kDesignV0p50625));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p3375, kDesignV0p3375));
// From here on the rules come from the windowed sinc, so a change to its reach, its window or its
// rounding concerns the sixteen asserts from this one to V0p688 together.
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p5625, kDesignH0p5625));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p64, kDesignH0p64));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p43, kDesignH0p43));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_H0p375, kDesignH0p375));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p75, kDesignV0p75));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p86, kDesignV0p86));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p45, kDesignV0p45));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p387, kDesignV0p387));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p40, kDesignV0p40));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p5333, kDesignV0p5333));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p459, kDesignV0p459));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p675, kDesignV0p675));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p58, kDesignV0p58));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p60, kDesignV0p60));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p80, kDesignV0p80));
static_assert(Matches(VEXA_XCV_DownscaleFilterCoefs_V0p688, kDesignV0p688));
// The kernel functions of these five tables also make 14-tap tables, so after a change to one of
// them, expect its asserts to fail in pairs.
static_assert(Matches(VEXA_XCV_DownscaleInterpolatorCoefs_Bilinear, kDownBilinear));
static_assert(Matches(VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom, kDownCatmullRom));
static_assert(Matches(VEXA_XCV_DownscaleInterpolatorCoefs_CubicBSpline, kDownCubicBSpline));
static_assert(Matches(VEXA_XCV_DownscaleInterpolatorCoefs_CubicLagrange, kDownCubicLagrange));
static_assert(Matches(VEXA_XCV_DownscaleInterpolatorCoefs_Lanczos2, kDownLanczos2));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Bilinear, kUpBilinear));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_CatmullRom, kUpCatmullRom));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_CubicBSpline, kUpCubicBSpline));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_CubicLagrange, kUpCubicLagrange));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos2, kUpLanczos2));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos3, kUpLanczos3));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos4, kUpLanczos4));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos5, kUpLanczos5));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos6, kUpLanczos6));
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_Lanczos7, kUpLanczos7));
// Covers the given rows 0, 1 and 15 as well as the computed ones, because FourteenPoint builds all
// sixteen.
static_assert(Matches(VEXA_XCV_UpscaleInterpolatorCoefs_14pt, kUp14pt));

namespace vexa::xcv {

// An entry is found by its position alone, so a design slipped in between would shift the ones
// after it. Entry 0 is an empty span, which a caller can tell by its size. The order is not that
// of the definitions above: H0p5625 is entry 3. Entries 11 to 16 and 17 to 22 run in parallel, and
// entry n + 6 holds the same coefficients as entry n, such as V0p675 at 12 and V0p45 at 18.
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

// Entries 1 to 5 are 4-tap tables of 64 values and entries 6 to 11 are 14-tap tables of 224, so
// code that walks a kernel cannot assume one row length. The 14-tap forms of the first five
// kernels are not in this list and have to be reached by name. The spans point into the arrays
// above and copy nothing.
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
