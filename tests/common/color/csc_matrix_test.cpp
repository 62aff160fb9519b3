/*
 * Checks a color conversion matrix from the outside: presets, inversion, multiplication, hue
 * rotation, offsets and comparison. Convert runs a whole conversion with its offsets, while
 * MatrixOf plants coefficients directly so that results can be checked with small whole numbers.
 * The tests share no state. Equality covers coefficients and offsets but not mPreset, so several
 * tests check the preset separately.
 */
#include "vexa/common/color/csc_matrix.h"

#include <gmock/gmock.h>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Color = std::array<double, 3>;
using Coefficients = VexaCSCMatrix::Coefficients;

// Takes and gives 10-bit codes.
Color Convert(VexaCSCMatrix_Preset preset, const Color& in) {
  // The matrix works on values 32 times as large as 10-bit codes, so code 1023 goes in as 32736.
  Color out{};
  VexaCSCMatrix(preset).Transform(in[0] * 32, in[1] * 32, in[2] * 32, out[0], out[1], out[2]);
  return {out[0] / 32, out[1] / 32, out[2] / 32};
}

VexaCSCMatrix MatrixOf(const Coefficients& coefficients) {
  VexaCSCMatrix matrix;
  matrix.mCoef = coefficients;
  return matrix;
}

TEST(CSCMatrix, PresetsConvertYellowBetweenTheStandards) {
  constexpr Color kFull = {1023, 0, 1023}, kSMPTE = {940, 64, 940};
  // Luma comes first, then the two chroma codes. In BT.601 yellow has luma 0.886, and 64 + 876 *
  // 0.886 gives 840. Its first chroma code is the lowest, 512 - 448 = 64.
  constexpr Color k601 = {840, 64, 585}, k709 = {877, 64, 553}, k2020 = {888, 64, 548};
  const struct {
    VexaCSCMatrix_Preset forward, back;
    Color from, to;
  } cases[] = {
      {VEXA_CSCMatrix_Preset_RGBFullToYUV709, VEXA_CSCMatrix_Preset_YUV709ToRGBFull, kFull, k709},
      {VEXA_CSCMatrix_Preset_RGBFullToYUV601, VEXA_CSCMatrix_Preset_YUV601ToRGBFull, kFull, k601},
      {VEXA_CSCMatrix_Preset_RGBFullToYUV2020, VEXA_CSCMatrix_Preset_YUV2020ToRGBFull, kFull, k2020},
      {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709, VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE, kSMPTE, k709},
      {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV601, VEXA_CSCMatrix_Preset_YUV601ToRGBSMPTE, kSMPTE, k601},
      {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV2020, VEXA_CSCMatrix_Preset_YUV2020ToRGBSMPTE, kSMPTE, k2020},
      {VEXA_CSCMatrix_Preset_RGBFullToRGBSMPTE, VEXA_CSCMatrix_Preset_RGBSMPTEToRGBFull, kFull, kSMPTE},
      // These two have no offsets: they take signed chroma.
      {VEXA_CSCMatrix_Preset_YUV601ToYUV709, VEXA_CSCMatrix_Preset_YUV709ToYUV601, {840, -448, 73}, {877, -448, 41}},
  };
  for (const auto& [forward, back, from, to] : cases) {
    EXPECT_THAT(Convert(forward, from), Pointwise(DoubleNear(1.05), to)) << forward;
    EXPECT_THAT(Convert(back, to), Pointwise(DoubleNear(1.05), from)) << back;
  }
}

TEST(CSCMatrix, InvertingAPresetGivesItsCounterpartAndKeepsOffsetsAndPreset) {
  for (const auto& [preset, inverse] :
       {std::pair{VEXA_CSCMatrix_Preset_YUV709ToRGBFull, VEXA_CSCMatrix_Preset_RGBFullToYUV709},
        {VEXA_CSCMatrix_Preset_XYZToDCIP3, VEXA_CSCMatrix_Preset_DCIP3ToXYZ},
        {VEXA_CSCMatrix_Preset_XYZToDCIP3_RGBOrder, VEXA_CSCMatrix_Preset_DCIP3ToXYZ_RGBOrder},
        {VEXA_CSCMatrix_Preset_RGB709ToXYZ, VEXA_CSCMatrix_Preset_XYZToRGB709}}) {
    VexaCSCMatrix matrix(preset);
    // Inversion replaces the coefficients but leaves mPreOffset and mPreset, so from here on the
    // preset number no longer tells which coefficients are held.
    EXPECT_TRUE(matrix.InvertMatrix());
    EXPECT_TRUE(matrix.IsEqual(VexaCSCMatrix(inverse), 2e-5)) << preset;
    EXPECT_EQ(matrix.mPreOffset, VexaCSCMatrix(preset).mPreOffset);
    EXPECT_EQ(matrix.mPreset, preset);
  }
}

TEST(CSCMatrix, ASingularMatrixIsLeftAlone) {
  constexpr Coefficients kSingular = {{{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}};
  VexaCSCMatrix matrix = MatrixOf(kSingular);
  EXPECT_FALSE(matrix.InvertMatrix());
  EXPECT_EQ(matrix.mCoef, kSingular);
}

TEST(CSCMatrix, AnUnknownPresetIsUnityUnderItsOwnNumber) {
  for (const int32_t number : {0, 28, -1}) {
    // Starting from a real conversion shows that InitMatrix overwrites the old coefficients and
    // offsets even for a number it does not know.
    VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);
    matrix.InitMatrix(VexaCSCMatrix_Preset{number});
    EXPECT_TRUE(matrix.IsUnityMatrix());
    EXPECT_EQ(matrix, VexaCSCMatrix(VEXA_CSCMatrix_Preset_Unity));
    EXPECT_EQ(VexaCSCMatrix(&matrix).mPreset, number);
  }
}

TEST(CSCMatrix, MultipliesOnEitherSideAndByItself) {
  const VexaCSCMatrix original = MatrixOf({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
  VexaCSCMatrix gain;
  gain.SetGain(1, 10, 100);

  VexaCSCMatrix pre = original, post = original, squared = original;
  pre.PreMultiply(gain);
  post.PostMultiply(gain);
  // The argument is also the matrix being written, so the product must be built apart from it.
  // Entry [0][0] is 1*1 + 2*4 + 3*7 = 30; stored at once, it would turn the next entry from 36
  // into 94.
  squared.PreMultiply(squared);
  EXPECT_EQ(pre, MatrixOf({{{1, 20, 300}, {4, 50, 600}, {7, 80, 900}}}));
  EXPECT_EQ(post, MatrixOf({{{1, 2, 3}, {40, 50, 60}, {700, 800, 900}}}));
  EXPECT_EQ(squared, MatrixOf({{{30, 36, 42}, {66, 81, 96}, {102, 126, 150}}}));
  for (const auto& changed : {gain, pre, post}) EXPECT_EQ(changed.mPreset, VEXA_CSCMatrix_Preset_Custom);
}

TEST(CSCMatrix, RotatesHueWithTenDecimalsOfPi) {
  VexaCSCMatrix matrix;
  matrix.SetHueRotate(90);
  EXPECT_THAT(matrix.mCoef[0], ElementsAre(1, 0, 0));
  // Pi rounded to ten decimals, 3.1415926536, is about 1.02e-11 too large, so the angle ends
  // 5.1e-12 past 90 degrees and its cosine is -5.1e-12. A full-precision pi would give about 6e-17
  // and miss the tolerance.
  EXPECT_THAT(matrix.mCoef[1], ElementsAre(0, DoubleNear(-5.1e-12, 1e-13), 1));
  EXPECT_THAT(matrix.mCoef[2], ElementsAre(0, -1, DoubleNear(-5.1e-12, 1e-13)));
  EXPECT_EQ(matrix.mPreset, VEXA_CSCMatrix_Preset_Custom);
}

TEST(CSCMatrix, OffsetsWrapAndCountOnlyForExactEquality) {
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_UnityYUVSMPTE);
  // Offsets wrap in 16 bits: the second starts at 16384, and 16384 more makes 32768, stored as
  // -32768.
  matrix.AddPreOffsets(16384, 16384, -1);
  matrix.AddPostOffsets(1, 2, 3);
  EXPECT_THAT(matrix.mPreOffset, ElementsAre(18432, -32768, 16383));
  EXPECT_THAT(matrix.mPostOffset, ElementsAre(2049, 16386, 16387));
  EXPECT_EQ(matrix.mPreset, VEXA_CSCMatrix_Preset_Custom);

  const VexaCSCMatrix unity;
  EXPECT_TRUE(matrix.IsUnityMatrix());
  // Under a real tolerance the coefficients alone count. A tolerance of 0.0 asks for exact
  // equality and brings the offsets in.
  EXPECT_TRUE(matrix.IsEqual(unity, VexaCSCMatrix_MaxCoefDiff));
  EXPECT_FALSE(matrix.IsEqual(unity, 0.0));
  matrix.SetPreOffsets(0, 0, 0);
  EXPECT_NE(matrix, unity);
  matrix.SetPostOffsets(0, 0, 0);
  EXPECT_EQ(matrix, unity);
}

// Counts the coefficient comparisons that IsEqual asks of it.
struct CountingMatrix : VexaCSCMatrix {
  using VexaCSCMatrix::VexaCSCMatrix;
  bool CoefEqual(double a, double b, double tolerance) const override {
    ++comparisons;
    return VexaCSCMatrix::CoefEqual(a, b, tolerance);
  }
  mutable int comparisons = 0;
};

TEST(CSCMatrix, ComparesEveryRowUpToItsFirstDifference) {
  const CountingMatrix unity;
  for (const auto& [preset, comparisons] :
       {std::pair{VEXA_CSCMatrix_Preset_Unity, 9}, {VEXA_CSCMatrix_Preset_RGBFullToYUV709, 3}}) {
    unity.comparisons = 0;
    EXPECT_EQ(unity.IsEqual(VexaCSCMatrix(preset), 1e-9), preset == VEXA_CSCMatrix_Preset_Unity);
    // The very first coefficients of the second pair differ, yet three comparisons are made: a row
    // is finished before its outcome is used.
    EXPECT_EQ(unity.comparisons, comparisons) << preset;
  }
}

}  // namespace
