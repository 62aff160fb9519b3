/*
 * Builds, combines and applies 3 × 3 colour conversions that have an offset before and after the
 * matrix. InitMatrix loads coefficients and offsets from a table of presets; the setters, the
 * multiplications and InvertMatrix then change them in place, and Transform runs one colour
 * through the result. The multiplications and the inversion work on coefficients alone, so a
 * caller who chains or inverts conversions has to set the offsets to match. SetGain and
 * SetHueRotate write overlapping coefficients, so the later call wins; to have both effects, build
 * them in separate objects and multiply.
 */
#include "vexa/common/color/csc_matrix.h"

#include <cmath>
#include <cstddef>

#include "vexa/common/table.h"

namespace {

using Coefficients = VexaCSCMatrix::Coefficients;
using Offsets = VexaCSCMatrix::Offsets;

// Ten decimals only: more of them would move the coefficients that reach the hardware.
constexpr double kPi = 3.1415926536;

constexpr int16_t kZeroOffset = VEXA_CSCMatrix_ZeroOffset;
constexpr int16_t kSMPTEYOffset = VEXA_CSCMatrix_SMPTEYOffset;
constexpr int16_t kSMPTECOffset = VEXA_CSCMatrix_SMPTECOffset;

// Full-range RGB has its black at 0, so there is nothing to subtract or add.
constexpr Offsets kNoOffsets = {kZeroOffset, kZeroOffset, kZeroOffset};
constexpr Offsets kSMPTERGB = {kSMPTEYOffset, kSMPTEYOffset, kSMPTEYOffset};
// Luma and chroma rest at different codes: 2048 / 32 = 64 for black, but 16384 / 32 = 512 for no
// chroma.
constexpr Offsets kSMPTEYUV = {kSMPTEYOffset, kSMPTECOffset, kSMPTECOffset};

// Serves both as the fallback of InitMatrix and as the reference of IsUnityMatrix.
constexpr Coefficients kUnity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// One row of the lookup in InitMatrix. `pre` belongs to the range of the input and `post` to that
// of the output, so a conversion and its reverse have the two swapped.
struct Preset {
  VexaCSCMatrix_Preset id;
  Offsets pre;
  Offsets post;
  // In RGBFullToYUV709, for example, the first row sums to 0.856324, which puts white 1023 ×
  // 0.856324 = 876 codes above black, and each chroma row sums to 0, so that grey gets no chroma.
  Coefficients coef;
};

// clang-format off
constexpr Preset kPresets[] = {
    {VEXA_CSCMatrix_Preset_UnityYUVSMPTE, kSMPTEYUV, kSMPTEYUV, kUnity},
    {VEXA_CSCMatrix_Preset_RGBFullToYUV709, kNoOffsets, kSMPTEYUV,
     {{{ 0.612427,  0.061829,  0.182068},
       {-0.337585,  0.437927, -0.100342},
       {-0.397766, -0.040161,  0.437927}}}},
    {VEXA_CSCMatrix_Preset_RGBFullToYUV601, kNoOffsets, kSMPTEYUV,
     {{{ 0.502655,  0.097626,  0.256042},
       {-0.290131,  0.437927, -0.147797},
       {-0.366699, -0.071228,  0.437927}}}},
    {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709, kSMPTERGB, kSMPTEYUV,
     {{{  0.71521,  0.072205,  0.212585},
       {-0.394226,  0.511414, -0.117188},
       {-0.464508, -0.046906,  0.511414}}}},
    {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV601, kSMPTERGB, kSMPTEYUV,
     {{{ 0.587006, 0.113983,  0.299011},
       {-0.338837, 0.511414, -0.172577},
       {-0.428253, -0.08316,  0.511414}}}},
    {VEXA_CSCMatrix_Preset_YUV709ToRGBFull, kSMPTEYUV, kNoOffsets,
     {{{1.167786, -0.213898, -0.534515},
       {1.167786,  2.118591,         0},
       {1.167786,         0,  1.797974}}}},
    {VEXA_CSCMatrix_Preset_YUV601ToRGBFull, kSMPTEYUV, kNoOffsets,
     {{{1.167786, -0.392944, -0.815399},
       {1.167786,  2.023163,         0},
       {1.167786,         0,  1.600708}}}},
    {VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE, kSMPTEYUV, kSMPTERGB,
     {{{1, -0.183167, -0.457642},
       {1,  1.814148,         0},
       {1,         0,  1.539673}}}},
    {VEXA_CSCMatrix_Preset_YUV601ToRGBSMPTE, kSMPTEYUV, kSMPTERGB,
     {{{1, -0.336426, -0.698181},
       {1,  1.732483,         0},
       {1,         0,  1.370728}}}},
    {VEXA_CSCMatrix_Preset_YUV601ToYUV709, kNoOffsets, kNoOffsets,
     {{{1, -0.11554975, -0.20793764},
       {0,  1.01863972,  0.11461795},
       {0,  0.07504945,  1.02532707}}}},
    {VEXA_CSCMatrix_Preset_YUV709ToYUV601, kNoOffsets, kNoOffsets,
     {{{1,  0.09931166,  0.19169955},
       {0,  0.98985381, -0.11065251},
       {0, -0.07245296,  0.98339782}}}},
    {VEXA_CSCMatrix_Preset_RGBFullToRGBSMPTE, kNoOffsets, kSMPTERGB,
     {{{0.855469,        0,        0},
       {       0, 0.855469,        0},
       {       0,        0, 0.855469}}}},
    {VEXA_CSCMatrix_Preset_RGBSMPTEToRGBFull, kSMPTERGB, kNoOffsets,
     {{{1.16895,       0,       0},
       {      0, 1.16895,       0},
       {      0,       0, 1.16895}}}},
    {VEXA_CSCMatrix_Preset_XYZToDCIP3, kNoOffsets, kNoOffsets,
     {{{ 1.6897320548,  0.0226471906, -0.7951680258},
       {-0.0876390192,  1.1009293786,  0.0412418914},
       {-1.0180030062, -0.4401631952,  2.7253940305}}}},
    {VEXA_CSCMatrix_Preset_DCIP3ToXYZ, kNoOffsets, kNoOffsets,
     {{{0.721595254177, 0.068913067937,  0.209491677914},
       {0.047060560046, 0.907355394399, -0.000000000005},
       {0.277134409204, 0.172282669828,  0.445169815561}}}},
    {VEXA_CSCMatrix_Preset_XYZToDCIP3_RGBOrder, kNoOffsets, kNoOffsets,
     {{{ 2.7253940305, -1.0180030062, -0.4401631952},
       {-0.7951680258,  1.6897320548,  0.0226471906},
       { 0.0412418914, -0.0876390192,  1.1009293786}}}},
    {VEXA_CSCMatrix_Preset_DCIP3ToXYZ_RGBOrder, kNoOffsets, kNoOffsets,
     {{{ 0.445169815561, 0.277134409204, 0.172282669828},
       { 0.209491677914, 0.721595254177, 0.068913067937},
       {-0.000000000005, 0.047060560046, 0.907355394399}}}},
    {VEXA_CSCMatrix_Preset_YUV709ToXYZ, kSMPTEYUV, kNoOffsets,
     {{{             1, -0.0000572251012553, 0.000162319427061},
       { 1.08882330772,       1.70214784903,  -0.0247794858912},
       {0.950468658821,      0.261841754609,     0.47140540318}}}},
    {VEXA_CSCMatrix_Preset_RGB709ToXYZ, kNoOffsets, kNoOffsets,
     {{{0.715152886069, 0.072174477265, 0.212672636666},
       {0.119192147678, 0.950297283983, 0.019333876061},
       {0.357576443035, 0.180436193161, 0.412456022625}}}},
    {VEXA_CSCMatrix_Preset_XYZToRGB709, kNoOffsets, kNoOffsets,
     {{{ 1.876008928438,  0.041555975066, -0.969265040057},
       {-0.204027372286,  1.057232747302,  0.055643828805},
       {-1.537140064875, -0.498531912932,  3.240457434061}}}},
    {VEXA_CSCMatrix_Preset_RGBToYUV709Unscaled, kNoOffsets, kNoOffsets,
     {{{  0.71521,  0.072205,  0.212585},
       {-0.385435,       0.5, -0.114565},
       {-0.454151, -0.045849,       0.5}}}},
    {VEXA_CSCMatrix_Preset_RGBToYUV601Unscaled, kNoOffsets, kNoOffsets,
     {{{ 0.587006,  0.113983,  0.299011},
       {-0.331261,       0.5, -0.168739},
       {-0.418698, -0.081302,       0.5}}}},
    {VEXA_CSCMatrix_Preset_YUV2020ToRGBFull, kSMPTEYUV, kNoOffsets,
     {{{1.167786, -0.187877, -0.652337},
       {1.167786,  2.148061,         0},
       {1.167786,         0,  1.683611}}}},
    {VEXA_CSCMatrix_Preset_YUV2020ToRGBSMPTE, kSMPTEYUV, kSMPTERGB,
     {{{1, -0.16088,  -0.5586},
       {1, 1.839404,        0},
       {1,        0, 1.441685}}}},
    {VEXA_CSCMatrix_Preset_RGBFullToYUV2020, kNoOffsets, kSMPTEYUV,
     {{{ 0.58057,  0.05078, 0.22495},
       {-0.31563,  0.43793, -0.1223},
       {-0.40271, -0.03522, 0.43793}}}},
    {VEXA_CSCMatrix_Preset_RGBSMPTEToYUV2020, kSMPTERGB, kSMPTEYUV,
     {{{    0.678,   0.0593,   0.2627},
       {-0.368594, 0.511414, -0.14282},
       {-0.470284, -0.04113, 0.511414}}}},
};
// clang-format on

Coefficients Product(const Coefficients& left, const Coefficients& right) {
  // A separate result leaves both operands intact while they are read, so callers can assign it
  // back to one of them or multiply a matrix by itself.
  Coefficients product{};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      product[row][column] =
          left[row][0] * right[0][column] + left[row][1] * right[1][column] + left[row][2] * right[2][column];
    }
  }
  return product;
}

Offsets WrappingSum(Offsets offsets, const Offsets& deltas) {
  // The sum is formed in int and then cut to 16 bits: 0x4000 + 0x4000 = 32768 becomes -32768.
  for (size_t i = 0; i < 3; ++i) offsets[i] = static_cast<int16_t>(offsets[i] + deltas[i]);
  return offsets;
}

}  // namespace

// The qualified name spells out that this class's InitMatrix runs; an override in a derived class
// is not reached during construction.
VexaCSCMatrix::VexaCSCMatrix(VexaCSCMatrix_Preset preset) { VexaCSCMatrix::InitMatrix(preset); }

// The delegated constructor sets the unity preset first, and that is what remains for a null
// pointer. Otherwise the copy takes over the preset number as well.
VexaCSCMatrix::VexaCSCMatrix(const VexaCSCMatrix* other) : VexaCSCMatrix() {
  if (other) *this = *other;
}

VexaCSCMatrix::~VexaCSCMatrix() = default;

// The doubles must match exactly, so a matrix holding a NaN differs even from itself. IsEqual is
// the comparison with a tolerance.
bool VexaCSCMatrix::operator==(const VexaCSCMatrix& other) const {
  return mCoef == other.mCoef && mPreOffset == other.mPreOffset && mPostOffset == other.mPostOffset;
}

// Unity and Custom have no row in the table, so they too take the fallback of kUnity without
// offsets. All four fields are written, and nothing of an earlier state survives.
void VexaCSCMatrix::InitMatrix(VexaCSCMatrix_Preset preset) {
  const Preset* row = vexa::FindRow(kPresets, &Preset::id, preset);
  mCoef = row ? row->coef : kUnity;
  mPreOffset = row ? row->pre : kNoOffsets;
  mPostOffset = row ? row->post : kNoOffsets;
  mPreset = preset;
}

// The offsets of `other` are ignored. The result equals running `other` and then this matrix when
// both offsets of `other` equal this pre-offset, as with a hue rotation built on UnityYUVSMPTE and
// put before YUV709ToRGBFull.
void VexaCSCMatrix::PreMultiply(const VexaCSCMatrix& other) {
  mCoef = Product(mCoef, other.mCoef);
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// The offsets of `other` are ignored here too. The result equals running this matrix and then
// `other` when both offsets of `other` equal this post-offset.
void VexaCSCMatrix::PostMultiply(const VexaCSCMatrix& other) {
  mCoef = Product(other.mCoef, mCoef);
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// A gain replaces the old diagonal and does not scale it: on a conversion such as RGBFullToYUV709
// the other six coefficients would no longer fit. For a gain on top of a conversion, set it on a
// unity matrix and multiply.
void VexaCSCMatrix::SetGain(double gain0, double gain1, double gain2) {
  mCoef[0][0] = gain0;
  mCoef[1][1] = gain1;
  mCoef[2][2] = gain2;
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// At 90 degrees the cosines are practically 0 and the sines 1, so output 1 takes input 2 and
// output 2 takes the negated input 1. Row 0 and column 0 keep their values, so this is a pure
// rotation only if they are those of the unity matrix.
void VexaCSCMatrix::SetHueRotate(double degrees) {
  const double angle = degrees * kPi / 180;
  mCoef[1][1] = std::cos(angle);
  mCoef[1][2] = std::sin(angle);
  mCoef[2][1] = -std::sin(angle);
  mCoef[2][2] = std::cos(angle);
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// Pre-offsets are subtracted from the input, so a positive value lowers it: 2048 removes 64 codes.
void VexaCSCMatrix::SetPreOffsets(int16_t offset0, int16_t offset1, int16_t offset2) {
  mPreOffset = {offset0, offset1, offset2};
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

void VexaCSCMatrix::AddPreOffsets(int16_t delta0, int16_t delta1, int16_t delta2) {
  mPreOffset = WrappingSum(mPreOffset, {delta0, delta1, delta2});
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// Post-offsets are added after the matrix and are therefore not scaled by the coefficients.
void VexaCSCMatrix::SetPostOffsets(int16_t offset0, int16_t offset1, int16_t offset2) {
  mPostOffset = {offset0, offset1, offset2};
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

void VexaCSCMatrix::AddPostOffsets(int16_t delta0, int16_t delta1, int16_t delta2) {
  mPostOffset = WrappingSum(mPostOffset, {delta0, delta1, delta2});
  mPreset = VEXA_CSCMatrix_Preset_Custom;
}

// The test is exact: after SetHueRotate(360) it is false, because the rounded kPi leaves a sine of
// about 2e-11. After SetHueRotate(0) on a unity matrix it is true, since -0.0 equals 0.
bool VexaCSCMatrix::IsUnityMatrix() const { return mCoef == kUnity; }

// Divides the adjugate by the determinant. For the full inverse conversion the caller must also
// swap the offsets, since input = inverse × (output - mPostOffset) + mPreOffset.
bool VexaCSCMatrix::InvertMatrix() {
  // These bindings are copies. References would see the rows of mCoef change while the later ones
  // are still being computed.
  const auto [m00, m01, m02] = mCoef[0];
  const auto [m10, m11, m12] = mCoef[1];
  const auto [m20, m21, m22] = mCoef[2];

  const double det =
      m00 * m11 * m22 + m01 * m12 * m20 + m02 * m10 * m21 - m00 * m12 * m21 - m01 * m10 * m22 - m02 * m11 * m20;
  // Only a determinant of exactly 0 is refused; a tiny one yields very large coefficients. The
  // test stands before the first write, which keeps a singular matrix unchanged.
  if (det == 0.0) return false;

  mCoef[0] = {(m11 * m22 - m21 * m12) / det, (m21 * m02 - m01 * m22) / det, (m01 * m12 - m11 * m02) / det};
  mCoef[1] = {(m20 * m12 - m10 * m22) / det, (m00 * m22 - m20 * m02) / det, (m10 * m02 - m00 * m12) / det};
  mCoef[2] = {(m10 * m21 - m20 * m11) / det, (m20 * m01 - m00 * m21) / det, (m00 * m11 - m10 * m01) / det};
  return true;
}

// Each row is compared until its first difference, and every row is compared.
bool VexaCSCMatrix::IsEqual(const VexaCSCMatrix& other, double tolerance) const {
  bool equal = true;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (!CoefEqual(mCoef[row][column], other.mCoef[row][column], tolerance)) {
        equal = false;
        break;
      }
    }
  }
  return equal;
}

// Because the comparison is strict, a tolerance of 0 makes even identical values differ. A NaN on
// either side also counts as a difference.
bool VexaCSCMatrix::CoefEqual(double a, double b, double tolerance) const { return std::fabs(a - b) < tolerance; }

void VexaCSCMatrix::Transform(double in0, double in1, double in2, double& out0, double& out1, double& out2) const {
  const auto output = [&](size_t row) {
    return mCoef[row][0] * (in0 - mPreOffset[0]) + mCoef[row][1] * (in1 - mPreOffset[1]) +
           mCoef[row][2] * (in2 - mPreOffset[2]) + mPostOffset[row];
  };
  out0 = output(0);
  out1 = output(1);
  out2 = output(2);
}
