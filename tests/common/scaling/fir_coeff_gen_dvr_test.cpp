/*
 * Checks the fixed-point filter tables that the generator builds for each phase from a ratio of
 * input to output size. The fixture reads single table entries and, for each row it compares, also
 * checks that all phases keep a gain of one. The tests go from the scalar functions and the
 * initial table through blending, windowing and simple interpolation to extreme sizes and
 * geometries. Window and filter settings persist in the generator and take effect at the next
 * make_coef_set, so the order of calls within a test matters.
 */
#include "vexa/common/scaling/fir_coeff_gen_dvr.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// GoogleTest builds a new fixture for each test, so settings made on the generator never carry
// over into another test.
class FirCoefficients : public testing::Test {
 protected:
  // A row holds 32 taps followed by its shift at entry 32, hence the stride of 33: tap 15 of phase
  // 8 is element 8 * 33 + 15 = 279.
  int32_t At(uint32_t phase, uint32_t entry) { return generator.getVCoeffs()[phase * 33 + entry].value; }

  // Taps 3, 14, 15 and 17, each to within 1 as the maths libraries differ, and the shift.
  void ExpectRow(uint32_t phase, std::array<double, 4> taps, int32_t shift) {
    const std::array<double, 4> found = {1.0 * At(phase, 3), 1.0 * At(phase, 14), 1.0 * At(phase, 15),
                                         1.0 * At(phase, 17)};
    EXPECT_THAT(found, Pointwise(DoubleNear(1.0), taps));
    EXPECT_EQ(At(phase, 32), shift);
    ExpectUnityGain();
  }

  // A tap stands for value / 2^(23 + shift), so a gain of one means that the taps of a row add up
  // to exactly 2^(23 + shift), for example 2^24 with shift 1. Rounding errors must therefore be
  // absorbed within the row.
  void ExpectUnityGain() {
    for (uint32_t phase = 0; phase < 32; ++phase) {
      int64_t sum = 0;
      for (uint32_t tap = 0; tap < 32; ++tap) sum += At(phase, tap);
      // Checked before the shift is used as an exponent below; a failure leaves this helper only,
      // not the calling test.
      ASSERT_LE(At(phase, 32), 7);
      EXPECT_EQ(sum, int64_t{1} << (23 + At(phase, 32))) << phase;
    }
  }

  VexaFIRCoeffGenDvr generator{32, 5};
};

TEST_F(FirCoefficients, WorkOutTheirScalarFunctionsThroughPlainMembers) {
  constexpr double (VexaFIRCoeffGenDvr::*cubic)(double) = &VexaFIRCoeffGenDvr::oh4_cubic_function;
  constexpr double (VexaFIRCoeffGenDvr::*sinc)(double, double) = &VexaFIRCoeffGenDvr::sinc_lpf_function;
  constexpr double (VexaFIRCoeffGenDvr::*bessel)(double) = &VexaFIRCoeffGenDvr::I0;
  constexpr void (VexaFIRCoeffGenDvr::*kernel)(double*) = &VexaFIRCoeffGenDvr::build_oh4_cubic;
  constexpr void (VexaFIRCoeffGenDvr::*window)(double*, double) = &VexaFIRCoeffGenDvr::build_kaiser_window;
  EXPECT_EQ((generator.*cubic)(0.0), 1.0);
  // At position 0 the quotient would be 0 / 0, so the limit 1 is expected; the next line is
  // sin(pi/2) / (pi/2) = 2/pi.
  EXPECT_EQ((generator.*sinc)(0.0, 0.5), 1.0);
  EXPECT_NEAR((generator.*sinc)(1.0, 0.5), 2.0 / M_PI, 1e-15);
  EXPECT_EQ((generator.*bessel)(0.0), 1.0);
  // The working kernel has 32 taps for each of 32 phases and no shift entry, unlike the finished
  // table.
  std::vector<double> taps(32 * 32);
  (generator.*kernel)(taps.data());
  EXPECT_EQ(taps[16], 1.0);  // The centre tap of phase 0.
  (generator.*window)(taps.data(), 6.0);
  EXPECT_DOUBLE_EQ(taps[16], 1.0);
}

TEST_F(FirCoefficients, DivideTheSineByPiTimesTheCutoffTimesThePosition) {
  // The sine takes pi x position x cutoff and the divisor pi x cutoff x position, which differ in their last bit here.
  EXPECT_EQ(generator.sinc_lpf_function(-15.96875, 0.3), std::sin(-0x1.e19b2ce52739ap+3) / -0x1.e19b2ce52739bp+3);
  EXPECT_EQ(generator.sinc_lpf_function(2.5, 0.0), 1.0);
}

TEST_F(FirCoefficients, StartAsACubicInRowsOf64) {
  ASSERT_EQ(generator.getCoeffTblSize(), 1056u);
  const tblElement* table = generator.getHCoeffs();
  // Offsets advance by 64 per phase although rows are stored 33 apart: the last entry is 31 * 64 +
  // 32 = 2016.
  EXPECT_THAT((std::array{table[32].offset, table[33].offset, table[1055].offset}), ElementsAre(32, 64, 2016));
  EXPECT_EQ(std::pair(At(0, 16), At(0, 32)), std::pair(1 << 23, 0));
  // Phase 16 lies midway between taps 15 and 16, so taps 14 and 17 are equally far away and get
  // the same weight.
  ExpectRow(16, {0, -1572864, 9786709, -1572864}, 1);
}

TEST_F(FirCoefficients, BlendFromTheFilterToTheInterpolatorNearUnity) {
  generator.make_coef_set(1000, 800);
  ExpectRow(8, {242924, -2863721, 6682017, 0}, 1);
  // A negative output size still gives a usable row, whose taps 14 and 15 lie between those of the
  // rows before and after it.
  generator.make_coef_set(1000, -900);
  ExpectRow(8, {-209828, -1851552, 5147989, -1640769}, 1);
  generator.make_coef_set(1920, 3840);
  ExpectRow(8, {0, -720896, 4194304, -1638400}, 1);
}

TEST_F(FirCoefficients, WindowTheFilterOfAReduction) {
  // Taps compare across cases only together with their shift: tap 15 is 6753470 / 2^24, about
  // 0.40, for window 0 and 13081662 / 2^25, about 0.39, for window 5. Value 6 is refused with -1
  // and expects the row of the case before it, so keep these two in order.
  const struct {
    int32_t window;
    int32_t stored;
    std::array<double, 4> taps;
    int32_t shift;
  } cases[] = {
      {0, 0, {397263, 1198877, 6753470, 4052082}, 1},  {1, 1, {161388, 2135499, 12873802, 7471026}, 2},
      {2, 2, {76137, 2266904, 13083129, 7774325}, 2},  {3, 3, {132225, 2277120, 13116218, 7800077}, 2},
      {4, 4, {32208, 2224794, 13039544, 7700790}, 2},  {5, 5, {94400, 2260815, 13081662, 7765370}, 2},
      {6, -1, {94400, 2260815, 13081662, 7765370}, 2},
  };
  for (const auto& [window, stored, taps, shift] : cases) {
    SCOPED_TRACE(window);
    EXPECT_EQ(generator.set_window_type(VexaScaler4kWindowFunction{window}), stored);
    generator.make_coef_set(3840, 1920);
    ExpectRow(8, taps, shift);
  }
  // With parameter 0 the Kaiser weights are all I0(0) / I0(0) = 1, which gives the same row as
  // window 0.
  generator.set_window_type(VEXA_Scaler4kWindowFunction_Kaiser, 0.0);
  generator.make_coef_set(3840, 1920);
  ExpectRow(8, cases[0].taps, 1);
}

TEST_F(FirCoefficients, TakeTheNearestOrTwoNeighbouringSamples) {
  generator.set_interpolator_type(VEXA_Scaler4kFilterType_ZeroOrder);
  generator.make_coef_set(1, 1);
  // The centre moves from tap 16 towards tap 15 as the phase grows. Phase 15 is still nearer to
  // 16, while the tie at phase 16 goes to 15.
  EXPECT_THAT((std::array{At(15, 15), At(15, 16), At(16, 15), At(16, 16)}), ElementsAre(0, 1 << 23, 1 << 23, 0));

  EXPECT_EQ(generator.set_filter_type(VexaScaler4kFilterType{9}), -1);
  generator.make_coef_set(2, 1);
  // Phase 8 is a quarter of the way, so the weights are 2^22 / 2^24 = 0.25 and 3 * 2^22 / 2^24 =
  // 0.75.
  EXPECT_THAT((std::array{At(8, 15), At(8, 16), At(8, 32)}), ElementsAre(1 << 22, 3 << 22, 1));
}

TEST_F(FirCoefficients, AreDefinedForAnySize) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  // A cutoff of next to nothing averages all taps.
  for (const auto& [input, output] : {std::pair{1e9, 0.0}, {1e300, 1e-300}, {kInfinity, 1.0}}) {
    generator.make_coef_set(input, output);
    // All 32 taps weigh 1/32: 32 * 2^23 = 2^28, which is 2^(23 + 5).
    ExpectRow(8, {1 << 23, 1 << 23, 1 << 23, 1 << 23}, 5);
  }
  for (const auto& [input, output] : {std::pair{0.0, 1080.0}, {0.0, 0.0}, {nan, 1.0}, {kInfinity, kInfinity}}) {
    generator.make_coef_set(input, output);
    // Without a usable ratio the result is the same row as for the enlargement from 1920 to 3840.
    ExpectRow(8, {0, -720896, 4194304, -1638400}, 1);
  }
  generator.set_window_type(VEXA_Scaler4kWindowFunction_Kaiser, nan);
  generator.make_coef_set(2, 1);
  ExpectUnityGain();
}

TEST(FirGeometry, ShiftsByAtMostSevenAndGivesTheRestToTheCentre) {
  const double kernel[] = {0.001, -0.001};
  tblElement row[3];
  VexaFIRCoeffGenDvr(2, 0).setup_fixed_point_data(kernel, row);
  // The shift stops at 7, so one is 2^30 and 0.001 becomes 1073742. The kernel sums to zero, yet
  // the row must total 2^30, so the centre, entry 1 of 2, takes the remainder.
  EXPECT_THAT((std::array{row[0].value, row[1].value, row[2].value}), ElementsAre(1073742, (1 << 30) - 1073742, 7));
}

TEST(FirGeometry, HasNoTableWithoutTapsOrBeyondTheLimit) {
  // In 32-bit arithmetic 0xFFFFFFFF taps plus the shift entry would wrap to 0, and 32 phase bits
  // would shift by the full width. make_coef_set must cope with the absent table.
  for (const auto& [taps, phaseBits] : {std::pair{0u, 5u}, {32u, 17u}, {32u, 32u}, {0xFFFFFFFFu, 0u}}) {
    VexaFIRCoeffGenDvr generator(taps, phaseBits);
    generator.make_coef_set(2, 1);
    EXPECT_EQ(generator.getCoeffTblSize(), 0u);
  }
}

}  // namespace
