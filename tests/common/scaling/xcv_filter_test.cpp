/*
 * Checks the two coefficient generators, one for a single symmetric filter of 19 taps and one for
 * an interpolator with a row of taps for each phase. Both can load a fixed design or build a
 * windowed sinc, which means allocating, loading the sinc, applying a window and normalizing, in
 * that order. The helpers copy the resulting taps into vectors, often as whole units of 1/65536 so
 * that rows and sums compare exactly. The refusal tests separate calls that leave the taps alone
 * from a failed allocation, which drops them.
 */
#include "vexa/common/scaling/xcv_filter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <sstream>
#include <type_traits>

#include "vexa/common/scaling/xcv_coefficients.h"
#include "vexa/common/scaling/xcv_interpolator.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using Taps = std::vector<double>;
using FilterWindow = VEXA_XCV_DownscaleFilterWindowType;
using InterpolatorWindow = VEXA_XCV_InterpolatorWindowType;

constexpr auto kKaiser = VEXA_XCV_DownscaleFilterWindowType_Kaiser;
constexpr auto kLongKaiser = VEXA_XCV_InterpolatorWindowType_Kaiser;

// The taps are copied into the result while the by-value filter still exists, so no caller holds a
// pointer into its memory. A count of 0 gives an empty vector.
Taps TapsOf(VexaXCVFilter filter) {
  uint32_t count = 0;
  double* taps = nullptr;
  filter.GetCoefficients(count, taps);
  return {taps, taps + count};
}

// The coefficients lie phase after phase, so a phase is a run of `taps` values starting at phase *
// taps.
Taps Phase(VexaXCVInterpolator interpolator, uint32_t phase) {
  uint32_t taps = 0;
  uint32_t phases = 0;
  double* all = nullptr;
  interpolator.GetCoefficients(taps, phases, all);
  return {all + phase * taps, all + (phase + 1) * taps};
}

Taps Units(Taps taps) {
  for (double& tap : taps) tap = std::round(tap * 65536);
  return taps;
}

double Sum(const Taps& taps) { return std::accumulate(taps.begin(), taps.end(), 0.0); }

// With a cutoff of 0 the sinc is 1 throughout, which leaves the window itself.
Taps WindowOf(FilterWindow window, double parameter) {
  VexaXCVFilter filter;
  // The windows have 19 taps, and ApplyWindow needs a filter of the same length.
  filter.AllocCoefMemory(19);
  filter.LoadSincFunction(0);
  EXPECT_EQ(filter.ApplyWindow(window, parameter), QAZ_STATUS_SUCCESS);
  return TapsOf(filter);
}

// A design is stored as ten values with the centre last, and the filter unfolds them: tap 9 + k
// repeats tap 9 - k, which makes 19.
TEST(XCVFilter, MirrorsAFixedDesign) {
  EXPECT_THAT(Units(TapsOf(VexaXCVFilter(VEXA_XCV_DownscaleFilterType_H0p75))),
              ElementsAre(0, 0, -550, 885, -546, -1267, 4748, -9120, 12815, 51606, 12815, -9120, 4748, -1267, -546, 885,
                          -550, 0, 0));
  EXPECT_EQ(VEXA_XCV_DownscaleFilterCoefs_H0p75[2], -0.00839233);
}

TEST(XCVFilter, ExportsEachTableAsAPlainArrayOfDoubles) {
  const double* design = VEXA_XCV_DownscaleFilterCoefs_H0p75;
  EXPECT_EQ(design[9], 0.78744507);
  static_assert(sizeof(VEXA_XCV_DownscaleFilterCoefs_H0p75) == 10 * sizeof(double));
  const double* kernel = VEXA_XCV_DownscaleInterpolatorCoefs_CatmullRom;
  EXPECT_EQ(kernel[8 * 4 + 1], 0.5625);
  static_assert(sizeof(VEXA_XCV_UpscaleInterpolatorCoefs_14pt) == 224 * sizeof(double));
  const double* window = VEXA_XCV_DownscaleFilterWindow_Rectangle19;
  EXPECT_EQ(window[18], 1.0);
  const double* longWindow = VEXA_XCV_InterpolatorWindow_Bartlett14x16;
  EXPECT_EQ(longWindow[112], 1.0);
  static_assert(sizeof(VEXA_XCV_InterpolatorWindow_Kaiser14x16_10p0) == 224 * sizeof(double));
}

TEST(XCVFilter, PrintsItsDimensionsAsNumbers) {
  std::ostringstream printed;
  printed << VEXA_XCV_NumDownscaleDecimatorFilterTaps << ' ' << VEXA_XCV_NumDownscaleDecimatorFilterCoefs << ' '
          << VEXA_XCV_NumDownscaleDecimatorFilters << ' ' << VEXA_XCV_NumDownscaleInterpolatorFilters << ' '
          << VEXA_XCV_NumDownscaleInterpolatorCoefs << ' ' << VEXA_XCV_NumCoefsPerDownscaleInterpolator << ' '
          << VEXA_XCV_NumUpscaleInterpolatorFilters << ' ' << VEXA_XCV_NumUpscaleInterpolatorCoefs << ' '
          << VEXA_XCV_NumCoefsPerUpscaleInterpolator;
  EXPECT_EQ(printed.str(), "19 10 16 16 4 64 16 14 224");
}

TEST(XCVFilter, WorksOutItsSincAsAPlainMember) {
  static_assert(std::is_same_v<decltype(&VexaXCVFilter::Sinc), double (VexaXCVFilter::*)(double)>);
  static_assert(std::is_same_v<decltype(&VexaXCVInterpolator::Sinc), double (VexaXCVInterpolator::*)(double)>);
  VexaXCVFilter filter;
  VexaXCVInterpolator interpolator;
  // At 0 the formula sin(pi x) / (pi x) would be 0 / 0, so the exact 1.0 shows that this point is
  // handled apart. At 0.5 it gives 1 / (pi / 2).
  EXPECT_EQ(filter.Sinc(0.0), 1.0);
  EXPECT_NEAR(filter.Sinc(0.5), 2.0 / M_PI, 1e-15);
  EXPECT_NEAR(interpolator.Sinc(-0.5), 2.0 / M_PI, 1e-15);
  EXPECT_NEAR(interpolator.Sinc(3.0), 0.0, 1e-15);
}

TEST(XCVFilter, GivesEveryDesignUnitGainAndAboutHalfAtItsCutoff) {
  const double cutoffs[] = {0.75,  0.5625, 0.64,   0.50,  0.43,   0.375, 0.66,  0.75, 0.86,   0.3375, 0.45,
                            0.387, 0.40,   0.5333, 0.459, 0.3375, 0.45,  0.387, 0.40, 0.5333, 0.459};
  int type = VEXA_XCV_DownscaleFilterType_H0p75;
  for (const double cutoff : cutoffs) {
    SCOPED_TRACE(type);
    const Taps taps = TapsOf(VexaXCVFilter(static_cast<VexaXCVDownscaleFilterType>(type++)));
    EXPECT_EQ(Sum(Units(taps)), 65536);
    double gain = 0;
    // For taps symmetric about tap 9 the frequency response is this plain cosine sum, with 1
    // standing for half the sampling rate. The cutoffs must stay in the order of the enumerators,
    // since `type` just counts up beside them.
    for (int i = 0; i < 19; ++i) gain += taps[i] * std::cos(M_PI * cutoff * (i - 9));
    EXPECT_NEAR(gain, 0.55, 0.25);
  }
}

TEST(XCVFilter, HasEveryWindow) {
  // The rows follow the enumerators, and two taps are enough to tell the windows apart: the second
  // row, a triangle, has 3/9 and 6/9.
  const std::pair<double, double> taps3And6[] = {
      {1, 1},
      {0.3333333333, 0.6666666667},
      {0.27, 0.73},
      {0.13, 0.63},
      {0.055645, 0.520575},
      {0.1089977810, 0.6089977810},
      {0.4017753322, 0.8074485352},
      {-0.0512631560, 0.1982105300},
      {0.2493522088, 0.7066482779},
      {0.31, 0.77},
      {0.25, 0.75},
      {0.3735380213, 0.7980819175},
      {0.5045511524, 0.8583936913},
      {0.0613345, 0.5292298},
      {0.1000145794, 0.5906108762},
      {0.4, 0.7},
      {0.75, 1},
  };
  int type = VEXA_XCV_DownscaleFilterWindowType_Rectangle;
  for (const auto& expected : taps3And6) {
    SCOPED_TRACE(type);
    const Taps window = WindowOf(static_cast<FilterWindow>(type++), 4.5);
    EXPECT_EQ(std::pair(window[3], window[6]), expected);
    EXPECT_EQ(window, Taps(window.rbegin(), window.rend()));
  }
  // Beta is rounded to the nearest half and held between 1 and 10. A Kaiser window's edge is 1 /
  // I0(beta), so 1.249 gives the edge for 1.0 and 1.25 the edge for 1.5, while -3 and 99 land on
  // the two ends.
  for (const auto& [beta, edge] : {std::pair{-3.0, 0.7898483148},
                                   {1.249, 0.7898483148},
                                   {1.25, 0.6072666045},
                                   {9.749, 0.0005702942},
                                   {9.75, 0.0003551494},
                                   {99.0, 0.0003551494}}) {
    EXPECT_EQ(WindowOf(kKaiser, beta)[0], edge) << beta;
  }
}

TEST(XCVFilter, BuildsAWindowedSincOfOddLength) {
  VexaXCVFilter filter;
  // An even length is raised by one, so 18 gives 19 taps with a true centre. At a cutoff of 0.5
  // the sinc is zero at even distances from that centre.
  EXPECT_EQ(filter.CreateWindowedSincLowPassFilter(0.5, 18, kKaiser, 4.5), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Units(TapsOf(filter)),
              ElementsAre(133, 0, -725, 0, 2162, 0, -5551, 0, 20361, 32777, 20361, 0, -5551, 0, 2162, 0, -725, 0, 133));

  // No window has this length.
  EXPECT_EQ(filter.CreateWindowedSincLowPassFilter(0.0, 5, kKaiser, 4.5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(TapsOf(filter), Taps(5, 0.2));
}

TEST(XCVFilter, KeepsItsTapsWhenItRefuses) {
  VexaXCVFilter filter(VEXA_XCV_DownscaleFilterType_H0p50);
  const Taps before = TapsOf(filter);
  EXPECT_EQ(filter.Init(VEXA_XCV_DownscaleFilterType_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(filter.Init(static_cast<VexaXCVDownscaleFilterType>(23)), QAZ_STATUS_RANGE);
  EXPECT_EQ(filter.CreateWindowedSincLowPassFilter(1.01, 19, kKaiser, 4.5), QAZ_STATUS_RANGE);
  EXPECT_EQ(filter.CreateWindowedSincLowPassFilter(0.5, 0, kKaiser, 4.5), QAZ_STATUS_RANGE);
  for (const int window : {0, 18, -1})
    EXPECT_EQ(filter.ApplyWindow(static_cast<FilterWindow>(window), 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(TapsOf(filter), before);

  // Unlike the refusals above, a failed allocation has already dropped the old taps, so the calls
  // after it report null.
  EXPECT_EQ(filter.AllocCoefMemory(0), QAZ_STATUS_FAIL);
  EXPECT_THAT(TapsOf(filter), IsEmpty());
  EXPECT_EQ(filter.ApplyWindow(kKaiser, 4.5), QAZ_STATUS_NULL);
  EXPECT_EQ(filter.Normalize(), QAZ_STATUS_NULL);
}

// A kernel shorter than the row is placed around tap taps / 2 and padded with zeros. Later phases
// move towards the lower index: with 14 taps, bilinear phase 4 puts 0.75 on tap 7 and 0.25 on tap
// 6, the value in the table below.
TEST(XCVInterpolator, CentresEachFixedKernel) {
  EXPECT_THAT(Phase({VEXA_XCV_InterpolatorType_CatmullRom, 4, 16}, 0), ElementsAre(0, 0, 1, 0));
  EXPECT_THAT(Phase({VEXA_XCV_InterpolatorType_CatmullRom, 7, 16}, 8),
              ElementsAre(0, -0.0625, 0.5625, 0.5625, -0.0625, 0, 0));

  const double threeQuartersOut[] = {0.25,       0.2265625,  0.31510417, 0.2734375,  0.23300019,
                                     0.27101057, 0.28268394, 0.28931346, 0.29233831, 0.29454242};
  int type = VEXA_XCV_InterpolatorType_Bilinear;
  for (const double expected : threeQuartersOut) {
    const Taps taps = Phase({static_cast<VexaXCVInterpolatorType>(type++), 14, 16}, 4);
    EXPECT_EQ(taps[6], expected);
    EXPECT_NEAR(Sum(taps), 1, 1e-7);
  }
}

TEST(XCVInterpolator, HasAFourteenPointDesignWhosePhasesMirrorEachOther) {
  const VexaXCVInterpolator design(VEXA_XCV_InterpolatorType_14pt, 14, 16);
  EXPECT_THAT(Phase(design, 0), ElementsAre(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(Units(Phase(design, 1)),
              ElementsAre(4, -36, 129, -340, 764, -1631, 4095, 65099, -3553, 1481, -694, 304, -112, 29));
  EXPECT_EQ(Units(Phase(design, 4))[6], 18946);
  for (uint32_t phase = 1; phase <= 8; ++phase) {
    const Taps taps = Phase(design, phase);
    EXPECT_EQ(Phase(design, 16 - phase), Taps(taps.rbegin(), taps.rend()));
    // Phase 1 rounds to a sum of 65539 rather than 65536, and so does its mirror, phase 15.
    EXPECT_EQ(Sum(Units(taps)), phase == 1 ? 65539 : 65536);
  }
}

TEST(XCVInterpolator, DealsAWindowedSincOutToItsPhases) {
  VexaXCVInterpolator interpolator;
  EXPECT_EQ(interpolator.CreateWindowedSincInterpolator(0.75, 14, 16, kLongKaiser, 7.0), QAZ_STATUS_SUCCESS);
  const Taps taps = Phase(interpolator, 4);
  EXPECT_THAT(Taps(&taps[5], &taps[9]),
              Pointwise(DoubleNear(1e-9), {-0.1231321926, 0.4009651666, 0.7043532945, 0.0447629801}));

  int type = VEXA_XCV_InterpolatorWindowType_Rectangle;
  for (const double sample40 : {1.0, 0.3571428571, 0.1557202925, 0.2235653006, 0.4461135744}) {
    interpolator.LoadSincFunction(0);
    EXPECT_EQ(interpolator.ApplyWindow(static_cast<InterpolatorWindow>(type++), 7.0), QAZ_STATUS_SUCCESS);
    // Loaded and windowed by separate calls, the samples still lie in running order, not yet dealt
    // out to phases, so tap 12 of row 2 is sample 2 * 14 + 12 = 40. The triangular window rises to
    // 1 at sample 112, which makes it 40 / 112 = 0.3571428571 there.
    EXPECT_EQ(Phase(interpolator, 2)[12], sample40);
  }

  // No window has so many phases.
  EXPECT_EQ(interpolator.CreateWindowedSincInterpolator(0.0, 14, 17, kLongKaiser, 7.0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Phase(interpolator, 16), Taps(14, 1.0 / 14));
  // Building with 17 phases succeeds without a window, but asking for one outright is refused
  // because the sizes differ.
  EXPECT_EQ(interpolator.ApplyWindow(kLongKaiser, 7.0), QAZ_STATUS_RANGE);
}

TEST(XCVInterpolator, KeepsItsTapsWhenItRefuses) {
  VexaXCVInterpolator interpolator(VEXA_XCV_InterpolatorType_Lanczos7, 14, 16);
  const Taps before = Phase(interpolator, 3);
  // An unknown type is a range error, while a known type with a tap or phase count that it does
  // not take is a plain failure.
  EXPECT_EQ(interpolator.Init(static_cast<VexaXCVInterpolatorType>(12), 14, 16), QAZ_STATUS_RANGE);
  EXPECT_EQ(interpolator.Init(VEXA_XCV_InterpolatorType_Lanczos3, 13, 16), QAZ_STATUS_FAIL);
  EXPECT_EQ(interpolator.Init(VEXA_XCV_InterpolatorType_Bilinear, 4, 15), QAZ_STATUS_FAIL);
  for (const double cutoff : {-0.1, 1.1})
    EXPECT_EQ(interpolator.CreateWindowedSincInterpolator(cutoff, 14, 16, kLongKaiser, 7.0), QAZ_STATUS_RANGE);
  for (const int window : {0, 6})
    EXPECT_EQ(interpolator.ApplyWindow(static_cast<InterpolatorWindow>(window), 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(Phase(interpolator, 3), before);

  // In 32 bits this product wraps round to 1, so a size worked out that way would look like a
  // small, valid request.
  EXPECT_EQ(interpolator.AllocCoefMemory(0xFFFFFFFF, 0xFFFFFFFF), QAZ_STATUS_FAIL);
  EXPECT_THAT(Phase(interpolator, 0), IsEmpty());
  EXPECT_EQ(interpolator.ApplyWindow(kLongKaiser, 7.0), QAZ_STATUS_NULL);
  EXPECT_EQ(interpolator.NormalizeSubFilters(), QAZ_STATUS_NULL);
}

}  // namespace
