#pragma once

#include <array>
#include <cstdint>

/// Offsets are on a scale of 32 to one 10-bit code.
inline constexpr int16_t VEXA_CSCMatrix_ZeroOffset = 0;
inline constexpr int16_t VEXA_CSCMatrix_SMPTEYOffset = 0x0800;  ///< Code 64: black of luma and of SMPTE-range RGB.
inline constexpr int16_t VEXA_CSCMatrix_SMPTECOffset = 0x4000;  ///< Code 512: no chroma.

/// The tolerance with which to compare coefficients in VexaCSCMatrix::IsEqual.
inline constexpr double VexaCSCMatrix_MaxCoefDiff = 1.0 / 4096;

/// YUV is SMPTE range unless it is `Unscaled`. `RGBOrder` takes and gives R, G, B and X, Y, Z in that order.
enum VexaCSCMatrix_Preset : int32_t {
  VEXA_CSCMatrix_Preset_Custom = 0,
  VEXA_CSCMatrix_Preset_Unity = 1,
  VEXA_CSCMatrix_Preset_UnityYUVSMPTE = 2,
  VEXA_CSCMatrix_Preset_RGBFullToYUV709 = 3,
  VEXA_CSCMatrix_Preset_RGBFullToYUV601 = 4,
  VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709 = 5,
  VEXA_CSCMatrix_Preset_RGBSMPTEToYUV601 = 6,
  VEXA_CSCMatrix_Preset_YUV709ToRGBFull = 7,
  VEXA_CSCMatrix_Preset_YUV601ToRGBFull = 8,
  VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE = 9,
  VEXA_CSCMatrix_Preset_YUV601ToRGBSMPTE = 10,
  VEXA_CSCMatrix_Preset_YUV601ToYUV709 = 11,
  VEXA_CSCMatrix_Preset_YUV709ToYUV601 = 12,
  VEXA_CSCMatrix_Preset_RGBFullToRGBSMPTE = 13,
  VEXA_CSCMatrix_Preset_RGBSMPTEToRGBFull = 14,
  VEXA_CSCMatrix_Preset_XYZToDCIP3 = 15,
  VEXA_CSCMatrix_Preset_DCIP3ToXYZ = 16,
  VEXA_CSCMatrix_Preset_XYZToDCIP3_RGBOrder = 17,
  VEXA_CSCMatrix_Preset_DCIP3ToXYZ_RGBOrder = 18,
  VEXA_CSCMatrix_Preset_YUV709ToXYZ = 19,
  VEXA_CSCMatrix_Preset_RGB709ToXYZ = 20,
  VEXA_CSCMatrix_Preset_XYZToRGB709 = 21,
  VEXA_CSCMatrix_Preset_RGBToYUV709Unscaled = 22,
  VEXA_CSCMatrix_Preset_RGBToYUV601Unscaled = 23,
  VEXA_CSCMatrix_Preset_YUV2020ToRGBFull = 24,
  VEXA_CSCMatrix_Preset_YUV2020ToRGBSMPTE = 25,
  VEXA_CSCMatrix_Preset_RGBFullToYUV2020 = 26,
  VEXA_CSCMatrix_Preset_RGBSMPTEToYUV2020 = 27,
};

/// A colour space conversion: output = mCoef × (input - mPreOffset) + mPostOffset.
///
/// The luminance-like component comes first: G, B, R or Y, Cb, Cr or Y, Z, X. Every change other than InitMatrix and
/// InvertMatrix makes the preset `Custom`.
class VexaCSCMatrix {
 public:
  using Coefficients = std::array<std::array<double, 3>, 3>;
  using Offsets = std::array<int16_t, 3>;

  VexaCSCMatrix(VexaCSCMatrix_Preset preset = VEXA_CSCMatrix_Preset_Unity);
  /// A null pointer gives the unity matrix.
  VexaCSCMatrix(const VexaCSCMatrix* other);
  VexaCSCMatrix(const VexaCSCMatrix&) = default;
  VexaCSCMatrix& operator=(const VexaCSCMatrix&) = default;
  virtual ~VexaCSCMatrix();

  /// Compares coefficients and offsets exactly, and not the preset.
  bool operator==(const VexaCSCMatrix& other) const;
  bool operator!=(const VexaCSCMatrix& other) const { return !(*this == other); }

  /// An unknown preset gives the unity matrix, and its number is kept.
  virtual void InitMatrix(VexaCSCMatrix_Preset preset);

  /// This × `other`: a colour passes through `other` first. The offsets stay.
  virtual void PreMultiply(const VexaCSCMatrix& other);
  /// `other` × this: a colour passes through `other` last. The offsets stay.
  virtual void PostMultiply(const VexaCSCMatrix& other);

  /// Replaces the diagonal and nothing else.
  virtual void SetGain(double gain0, double gain1, double gain2);
  /// Replaces the four coefficients between components 1 and 2 by a rotation about the luma axis.
  virtual void SetHueRotate(double degrees);

  /// Sums of offsets wrap at 16 bits.
  virtual void SetPreOffsets(int16_t offset0, int16_t offset1, int16_t offset2);
  virtual void AddPreOffsets(int16_t delta0, int16_t delta1, int16_t delta2);
  virtual void SetPostOffsets(int16_t offset0, int16_t offset1, int16_t offset2);
  virtual void AddPostOffsets(int16_t delta0, int16_t delta1, int16_t delta2);

  /// Looks at the coefficients only.
  virtual bool IsUnityMatrix() const;

  /// Inverts the coefficients; the offsets and the preset stay. False, with nothing changed, for a singular matrix.
  virtual bool InvertMatrix();

  /// Whether every pair of coefficients is CoefEqual. The offsets are not compared.
  virtual bool IsEqual(const VexaCSCMatrix& other, double tolerance) const;
  /// Whether the two differ by strictly less than `tolerance`.
  virtual bool CoefEqual(double a, double b, double tolerance) const;

  /// Converts one colour on the scale of the offsets, without rounding or clamping.
  virtual void Transform(double in0, double in1, double in2, double& out0, double& out1, double& out2) const;

  Coefficients mCoef{};  ///< Indexed by output component, then by input component.
  Offsets mPreOffset{};
  Offsets mPostOffset{};
  VexaCSCMatrix_Preset mPreset = VEXA_CSCMatrix_Preset_Custom;
};
