#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/color/matrix_widget.h"

namespace vexa::matrix {
struct Conversion;
}

enum VexaCSCKeySourceSelect : int32_t {
  VEXA_CSCKeySourceSelect_Unknown = 0,
  VEXA_CSCKeySourceSelect_AlphaIn = 1,
  VEXA_CSCKeySourceSelect_YIn = 2,
};

enum VexaCSCKeyOutputRangeSelect : int32_t {
  VEXA_CSCKeyOutputRangeSelect_Unknown = 0,
  VEXA_CSCKeyOutputRangeSelect_Full = 1,
  VEXA_CSCKeyOutputRangeSelect_SMPTE = 2,
};

/// A colour space converter: one matrix between RGB 4:4:4, YCbCr 4:4:4 and 4:2:2, with a key channel beside it. The
/// matrix's preset and the recorded configurations are shared by all clients of the device.
///
/// A setter gives QAZ_STATUS_RANGE for a value outside its enumeration.
class VexaCSCWidget : public VexaMatrixWidget {
  using Self = VexaCSCWidget;

 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Sets up the chroma filter. The matrix stays as it is.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Passes YCbCr 4:4:4 and the key through unchanged.
  virtual QazStatus SetUnity();

  /// Converts a 4:2:2 picture to RGB of this range, and any other from RGB of its own range to 4:2:2: by BT.601 in
  /// standard definition and by BT.709 above it. Any range but SMPTE counts as full.
  virtual QazStatus Configure(VexaVideoConfiguration* input, VexaVideoColorRange range);
  /// Converts the picture from its colour space to `space`. Any range but full counts as SMPTE, which YCbCr always has;
  /// the output is recorded with `range` nonetheless, and without a sampling. QAZ_STATUS_FAIL unless both spaces are
  /// BT.601, BT.709 or RGB.
  virtual QazStatus Configure(VexaVideoConfiguration* input, VexaVideoColorSpace space, VexaVideoColorRange range);
  /// Like the first Configure, with RGB always of full range. `output` receives the result and may be null.
  virtual QazStatus SetColorSpaceConversion(VexaVideoConfiguration* input, VexaVideoConfiguration* output);

  /// The two pictures as one of the three operations above last recorded them.
  virtual QazStatus GetInputVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetOutputVideoConfiguration(VexaVideoConfiguration* configuration);

  virtual QazStatus SetInputPixelFormat(VexaCSCPixelFormat format);
  virtual QazStatus GetInputPixelFormat(VexaCSCPixelFormat& format);
  virtual QazStatus SetOutputPixelFormat(VexaCSCPixelFormat format);
  virtual QazStatus GetOutputPixelFormat(VexaCSCPixelFormat& format);
  virtual QazStatus SetChromaFilterEdgeMode(VexaCSCChromaFilterEdge edge);
  virtual QazStatus GetChromaFilterEdgeMode(VexaCSCChromaFilterEdge& edge);
  virtual QazStatus SetChromaFilterSelect(VexaCSCChromaFilterSelect filter);
  virtual QazStatus GetChromaFilterSelect(VexaCSCChromaFilterSelect& filter);

  virtual QazStatus SetCSC(VexaCSCMatrix& matrix);
  virtual QazStatus GetCSC(VexaCSCMatrix& matrix);

  virtual QazStatus SetCSC_InputVideoOffset0(int16_t offset) { return WriteInputOffset(kFirst, 0, offset); }
  virtual QazStatus GetCSC_InputVideoOffset0(int16_t& offset) { return ReadInputOffset(kFirst, 0, offset); }
  virtual QazStatus SetCSC_InputVideoOffset1(int16_t offset) { return WriteInputOffset(kFirst, 1, offset); }
  virtual QazStatus GetCSC_InputVideoOffset1(int16_t& offset) { return ReadInputOffset(kFirst, 1, offset); }
  virtual QazStatus SetCSC_InputVideoOffset2(int16_t offset) { return WriteInputOffset(kFirst, 2, offset); }
  virtual QazStatus GetCSC_InputVideoOffset2(int16_t& offset) { return ReadInputOffset(kFirst, 2, offset); }
  virtual QazStatus SetCSC_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2);
  virtual QazStatus GetCSC_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2);

  virtual QazStatus SetCSC_OutputVideoOffsetA(int16_t offset) { return WriteOutputOffset(kFirst, 0, offset); }
  virtual QazStatus GetCSC_OutputVideoOffsetA(int16_t& offset) { return ReadOutputOffset(kFirst, 0, offset); }
  virtual QazStatus SetCSC_OutputVideoOffsetB(int16_t offset) { return WriteOutputOffset(kFirst, 1, offset); }
  virtual QazStatus GetCSC_OutputVideoOffsetB(int16_t& offset) { return ReadOutputOffset(kFirst, 1, offset); }
  virtual QazStatus SetCSC_OutputVideoOffsetC(int16_t offset) { return WriteOutputOffset(kFirst, 2, offset); }
  virtual QazStatus GetCSC_OutputVideoOffsetC(int16_t& offset) { return ReadOutputOffset(kFirst, 2, offset); }
  virtual QazStatus SetCSC_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC);
  virtual QazStatus GetCSC_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC);

  /// Nine values, A0 to C2.
  virtual QazStatus SetCSC_Coefficients(double* values);
  virtual QazStatus GetCSC_Coefficients(double* values);

  virtual QazStatus SetCSC_CoefficientA0(double value) { return SetCSC_CoefficientA0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientA1(double value) { return SetCSC_CoefficientA1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientA2(double value) { return SetCSC_CoefficientA2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientB0(double value) { return SetCSC_CoefficientB0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientB1(double value) { return SetCSC_CoefficientB1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientB2(double value) { return SetCSC_CoefficientB2(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientC0(double value) { return SetCSC_CoefficientC0(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientC1(double value) { return SetCSC_CoefficientC1(ConvertCoefFloatToInt(value)); }
  virtual QazStatus SetCSC_CoefficientC2(double value) { return SetCSC_CoefficientC2(ConvertCoefFloatToInt(value)); }

  virtual QazStatus GetCSC_CoefficientA0(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientA0, value); }
  virtual QazStatus GetCSC_CoefficientA1(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientA1, value); }
  virtual QazStatus GetCSC_CoefficientA2(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientA2, value); }
  virtual QazStatus GetCSC_CoefficientB0(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientB0, value); }
  virtual QazStatus GetCSC_CoefficientB1(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientB1, value); }
  virtual QazStatus GetCSC_CoefficientB2(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientB2, value); }
  virtual QazStatus GetCSC_CoefficientC0(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientC0, value); }
  virtual QazStatus GetCSC_CoefficientC1(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientC1, value); }
  virtual QazStatus GetCSC_CoefficientC2(double& value) { return ReadReal<Self>(&Self::GetCSC_CoefficientC2, value); }

  virtual QazStatus SetCSC_CoefficientA0(int32_t word) { return WriteWord(kFirst, kA0, word); }
  virtual QazStatus SetCSC_CoefficientA1(int32_t word) { return WriteWord(kFirst, kA1, word); }
  virtual QazStatus SetCSC_CoefficientA2(int32_t word) { return WriteWord(kFirst, kA2, word); }
  virtual QazStatus SetCSC_CoefficientB0(int32_t word) { return WriteWord(kFirst, kB0, word); }
  virtual QazStatus SetCSC_CoefficientB1(int32_t word) { return WriteWord(kFirst, kB1, word); }
  virtual QazStatus SetCSC_CoefficientB2(int32_t word) { return WriteWord(kFirst, kB2, word); }
  virtual QazStatus SetCSC_CoefficientC0(int32_t word) { return WriteWord(kFirst, kC0, word); }
  virtual QazStatus SetCSC_CoefficientC1(int32_t word) { return WriteWord(kFirst, kC1, word); }
  virtual QazStatus SetCSC_CoefficientC2(int32_t word) { return WriteWord(kFirst, kC2, word); }

  virtual QazStatus GetCSC_CoefficientA0(int32_t& word) { return ReadWord(kFirst, kA0, word); }
  virtual QazStatus GetCSC_CoefficientA1(int32_t& word) { return ReadWord(kFirst, kA1, word); }
  virtual QazStatus GetCSC_CoefficientA2(int32_t& word) { return ReadWord(kFirst, kA2, word); }
  virtual QazStatus GetCSC_CoefficientB0(int32_t& word) { return ReadWord(kFirst, kB0, word); }
  virtual QazStatus GetCSC_CoefficientB1(int32_t& word) { return ReadWord(kFirst, kB1, word); }
  virtual QazStatus GetCSC_CoefficientB2(int32_t& word) { return ReadWord(kFirst, kB2, word); }
  virtual QazStatus GetCSC_CoefficientC0(int32_t& word) { return ReadWord(kFirst, kC0, word); }
  virtual QazStatus GetCSC_CoefficientC1(int32_t& word) { return ReadWord(kFirst, kC1, word); }
  virtual QazStatus GetCSC_CoefficientC2(int32_t& word) { return ReadWord(kFirst, kC2, word); }

  virtual QazStatus SetCSC_KeyInputOffset(int16_t offset);
  virtual QazStatus GetCSC_KeyInputOffset(int16_t& offset);
  virtual QazStatus SetCSC_KeyOutputOffset(uint16_t offset);
  virtual QazStatus GetCSC_KeyOutputOffset(uint16_t& offset);

  /// From -4096 to just below 4096; a gain beyond that wraps. In the word, 4096 is 1.0.
  virtual QazStatus SetCSC_KeyGain(float gain);
  virtual QazStatus GetCSC_KeyGain(float& gain);
  virtual QazStatus SetCSC_KeyGain(int32_t word);
  virtual QazStatus GetCSC_KeyGain(int32_t& word);

  virtual QazStatus SetCSC_KeySource(VexaCSCKeySourceSelect source);
  virtual QazStatus GetCSC_KeySource(VexaCSCKeySourceSelect& source);
  virtual QazStatus SetCSC_KeyOutputRange(VexaCSCKeyOutputRangeSelect range);
  virtual QazStatus GetCSC_KeyOutputRange(VexaCSCKeyOutputRangeSelect& range);

  virtual QazStatus SetCSC_InputSelect(VexaVideoSource source);
  virtual QazStatus GetCSC_InputSelect(VexaVideoSource& source);

 private:
  QazStatus ClearPreset(Stage stage) override;

  QazStatus ConvertBySampling(const VexaVideoConfiguration& input, VexaVideoColorRange rgbRange,
                              VexaVideoConfiguration* output);
  QazStatus Convert(const VexaVideoConfiguration& input, const vexa::matrix::Conversion& conversion,
                    VexaVideoColorRange range, VexaVideoSampling sampling, VexaVideoConfiguration* output);

  VexaVideoConfiguration mInput;
  VexaVideoConfiguration mOutput;
  VexaCSCMatrix_Preset mPreset = VEXA_CSCMatrix_Preset_Custom;  // As this client last loaded or read it.
};
