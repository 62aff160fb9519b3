/*
 * Programs a colour space converter and records in virtual registers which preset and pictures it
 * was set up for. Both Configure methods and SetColorSpaceConversion choose a Conversion and meet
 * in Convert, which writes the pixel formats, loads the matrix through SetCSC and then stores the
 * two configurations. mPreset, mInput and mOutput are this client's copies of that shared record,
 * and the getters refresh them before answering. Initialize has to come first, as it binds both
 * the real and the virtual registers.
 */
#include "vexa/widgets/color/csc_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/color/conversion.h"
#include "vexa/widgets/color/csc_registers.h"
#include "vexa/widgets/matrix_stage.h"

using namespace vexa::csc;
using namespace vexa::matrix;

namespace {

using Widget = VexaCSCWidget;

// The order A0 to C2 is also the order of the array given to SetCSC_Coefficients. The double in
// the type selects the overloads that take real values, not register words.
constexpr Operations<Widget, double> kSetters = {
    &Widget::SetCSC_CoefficientA0, &Widget::SetCSC_CoefficientA1, &Widget::SetCSC_CoefficientA2,
    &Widget::SetCSC_CoefficientB0, &Widget::SetCSC_CoefficientB1, &Widget::SetCSC_CoefficientB2,
    &Widget::SetCSC_CoefficientC0, &Widget::SetCSC_CoefficientC1, &Widget::SetCSC_CoefficientC2,
};
// Must keep the order of kSetters, so that an array filled by GetCSC_Coefficients can be handed
// back to SetCSC_Coefficients.
constexpr Operations<Widget, double&> kGetters = {
    &Widget::GetCSC_CoefficientA0, &Widget::GetCSC_CoefficientA1, &Widget::GetCSC_CoefficientA2,
    &Widget::GetCSC_CoefficientB0, &Widget::GetCSC_CoefficientB1, &Widget::GetCSC_CoefficientB2,
    &Widget::GetCSC_CoefficientC0, &Widget::GetCSC_CoefficientC1, &Widget::GetCSC_CoefficientC2,
};

// An unknown range becomes SMPTE here, while ConvertBySampling takes it as full. The two Configure
// methods therefore differ for VEXA_VideoColorRange_Unknown.
RgbRange FullOnlyIfStated(VexaVideoColorRange range) {
  return range == VEXA_VideoColorRange_Full ? RgbRange::kFull : RgbRange::kSMPTE;
}

}  // namespace

QazStatus VexaCSCWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_CSCWidget));
  BindVirtualRegisters(VEXA_Feature_CSCVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaCSCWidget::InitializeHardware() {
  // The coefficients in the device are left as found, so no preset can be vouched for and the
  // record says custom.
  VEXA_TRY(ClearPreset(kFirst));
  VEXA_TRY(SetChromaFilterEdgeMode(VEXA_CSCChromaFilterEdge_Extend));
  return SetChromaFilterSelect(VEXA_CSCChromaFilterSelect_Full);
}

// There is one matrix and one preset, so the stage makes no difference. The local copy changes
// even if the write fails.
QazStatus VexaCSCWidget::ClearPreset(Stage) {
  mPreset = VEXA_CSCMatrix_Preset_Custom;
  return mVirtualBank.Write(kPreset, mPreset);
}

QazStatus VexaCSCWidget::SetUnity() {
  VEXA_TRY(SetInputPixelFormat(VEXA_CSCPixelFormat_YCbCr444));
  VEXA_TRY(SetOutputPixelFormat(VEXA_CSCPixelFormat_YCbCr444));

  // The values are written one by one and not through SetCSC, so this method does not itself
  // record the unity preset. The recorded pictures are not updated either.
  VexaCSCMatrix unity(VEXA_CSCMatrix_Preset_Unity);
  VEXA_TRY(SetCSC_InputVideoOffset0(0));
  VEXA_TRY(SetCSC_InputVideoOffset1(0));
  VEXA_TRY(SetCSC_InputVideoOffset2(0));
  VEXA_TRY(CallEach(*this, kSetters, &unity));
  VEXA_TRY(SetCSC_OutputVideoOffsetA(0));
  VEXA_TRY(SetCSC_OutputVideoOffsetB(0));
  VEXA_TRY(SetCSC_OutputVideoOffsetC(0));

  VEXA_TRY(SetCSC_KeyInputOffset(0));
  // The f matters: 1.0f picks the float overload and writes the word 4096, while a plain 1 would
  // pick the int32_t overload and mean a gain of 1/4096.
  VEXA_TRY(SetCSC_KeyGain(1.0f));
  VEXA_TRY(SetCSC_KeyOutputOffset(0));
  return SetCSC_KeyOutputRange(VEXA_CSCKeyOutputRangeSelect_Full);
}

QazStatus VexaCSCWidget::Configure(VexaVideoConfiguration* input, VexaVideoColorRange range) {
  if (input == nullptr) return QAZ_STATUS_NULL;
  // A picture that is not 4:2:2 is taken as RGB, so its own range replaces the argument. For 4:2:2
  // the argument stays and describes the RGB output.
  if (!input->IsSampling422()) input->GetVideoColorRange(range);
  return ConvertBySampling(*input, range, nullptr);
}

QazStatus VexaCSCWidget::Configure(VexaVideoConfiguration* input, VexaVideoColorSpace space,
                                   VexaVideoColorRange range) {
  if (input == nullptr) return QAZ_STATUS_NULL;
  // Starting from unknown means that a space left unset finds no conversion, and the method fails
  // before any register is written.
  auto inputSpace = VEXA_VideoColorSpace_Unknown;
  auto inputRange = VEXA_VideoColorRange_Unknown;
  input->GetVideoColorSpace(inputSpace);
  input->GetVideoColorRange(inputRange);

  // From YUV709 to RGB with an unknown range, this picks YUV709ToRGBSMPTE, yet Convert records the
  // output range as unknown, since it receives `range` itself.
  const auto conversion = ConversionBetween(inputSpace, FullOnlyIfStated(inputRange), space, FullOnlyIfStated(range));
  return conversion ? Convert(*input, *conversion, range, VEXA_VideoSampling_Unknown, nullptr) : QAZ_STATUS_FAIL;
}

QazStatus VexaCSCWidget::SetColorSpaceConversion(VexaVideoConfiguration* input, VexaVideoConfiguration* output) {
  // The range is fixed, so RGB input is treated as full even if the picture states SMPTE, unlike
  // in the first Configure.
  return input == nullptr ? QAZ_STATUS_NULL : ConvertBySampling(*input, VEXA_VideoColorRange_Full, output);
}

QazStatus VexaCSCWidget::ConvertBySampling(const VexaVideoConfiguration& input, VexaVideoColorRange rgbRange,
                                           VexaVideoConfiguration* output) {
  const Conversion conversion =
      ConversionBySampling(input, rgbRange == VEXA_VideoColorRange_SMPTE ? RgbRange::kSMPTE : RgbRange::kFull);
  // rgbRange describes whichever end is RGB. When that is the input, the output is YCbCr and is
  // recorded as SMPTE. A 4:2:2 picture in SD with SMPTE range uses YUV601ToRGBSMPTE and is
  // recorded as 4:4:4:4 RGB.
  return conversion.outputSpace == VEXA_VideoColorSpace_RGB
             ? Convert(input, conversion, rgbRange, VEXA_VideoSampling_4444, output)
             : Convert(input, conversion, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422, output);
}

QazStatus VexaCSCWidget::Convert(const VexaVideoConfiguration& input, const Conversion& conversion,
                                 VexaVideoColorRange range, VexaVideoSampling sampling,
                                 VexaVideoConfiguration* output) {
  VexaCSCMatrix matrix(conversion.preset);
  // The device is programmed before anything is recorded, so a failure in these three steps leaves
  // both configurations as they were.
  VEXA_TRY(SetInputPixelFormat(conversion.inputFormat));
  VEXA_TRY(SetOutputPixelFormat(conversion.outputFormat));
  VEXA_TRY(SetCSC(matrix));

  mInput = input;
  // The output starts as a copy of the input, so whatever the three setters below do not change
  // carries over.
  mOutput = input;
  mOutput.SetVideoColorSpace(conversion.outputSpace);
  mOutput.SetVideoColorRange(range);
  mOutput.SetVideoSampling(sampling);
  // `input` is not read after this point, so `output` may be the same object. It is filled before
  // the record is stored and so holds the result even if storing fails.
  if (output != nullptr) *output = mOutput;

  VEXA_TRY(StoreState(&mInput, kInputConfiguration));
  return StoreState(&mOutput, kOutputConfiguration);
}

QazStatus VexaCSCWidget::GetInputVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Loads the shared record first, since another client may have converted since this one last
  // did. If that fails, the caller's object is not assigned.
  VEXA_TRY(LoadState(&mInput, kInputConfiguration));
  return vexa::Assign(*configuration, mInput);
}

QazStatus VexaCSCWidget::GetOutputVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(LoadState(&mOutput, kOutputConfiguration));
  return vexa::Assign(*configuration, mOutput);
}

QazStatus VexaCSCWidget::SetInputPixelFormat(VexaCSCPixelFormat format) {
  return mBank.WriteCode(kInputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetInputPixelFormat(VexaCSCPixelFormat& format) {
  return mBank.ReadCodeOr(kInputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaCSCWidget::SetOutputPixelFormat(VexaCSCPixelFormat format) {
  return mBank.WriteCode(kOutputFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetOutputPixelFormat(VexaCSCPixelFormat& format) {
  return mBank.ReadCodeOr(kOutputFormat, kPixelFormatCodes, format, VEXA_CSCPixelFormat_Unknown);
}

QazStatus VexaCSCWidget::SetChromaFilterEdgeMode(VexaCSCChromaFilterEdge edge) {
  return mBank.WriteCode(kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetChromaFilterEdgeMode(VexaCSCChromaFilterEdge& edge) {
  return mBank.ReadCodeOr(kFilterEdge, kEdgeCodes, edge, VEXA_CSCChromaFilterEdge_Unknown);
}

QazStatus VexaCSCWidget::SetChromaFilterSelect(VexaCSCChromaFilterSelect filter) {
  return mBank.WriteCode(kFilterSelect, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetChromaFilterSelect(VexaCSCChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kFilterSelect, kFilterCodes, filter, VEXA_CSCChromaFilterSelect_Unknown);
}

QazStatus VexaCSCWidget::SetCSC(VexaCSCMatrix& matrix) {
  VEXA_TRY(SetCSC_InputVideoOffsets(matrix.mPreOffset[0], matrix.mPreOffset[1], matrix.mPreOffset[2]));
  VEXA_TRY(CallEach(*this, kSetters, &matrix));
  VEXA_TRY(SetCSC_OutputVideoOffsets(matrix.mPostOffset[0], matrix.mPostOffset[1], matrix.mPostOffset[2]));
  // Recorded last, so a preset is not announced for a matrix that was only partly written.
  mPreset = matrix.mPreset;
  return mVirtualBank.Write(kPreset, mPreset);
}

QazStatus VexaCSCWidget::GetCSC(VexaCSCMatrix& matrix) {
  // The caller's matrix is filled in place, so a failure midway can leave it with a mix of old and
  // new values.
  VEXA_TRY(GetCSC_InputVideoOffsets(matrix.mPreOffset[0], matrix.mPreOffset[1], matrix.mPreOffset[2]));
  VEXA_TRY(CallEach(*this, kGetters, &matrix));
  VEXA_TRY(GetCSC_OutputVideoOffsets(matrix.mPostOffset[0], matrix.mPostOffset[1], matrix.mPostOffset[2]));
  // The preset is copied whatever the read answers, as the register cache left this client's own copy.
  const QazStatus status = mVirtualBank.Straight().Read(kPreset, mPreset);
  matrix.mPreset = mPreset;
  return status;
}

QazStatus VexaCSCWidget::SetCSC_Coefficients(double* values) {
  VEXA_TRY(CallEach(*this, kSetters, values));
  // Loose coefficients need not match any preset, so the record goes back to custom. The offsets
  // are not written here.
  return ClearPreset(kFirst);
}

QazStatus VexaCSCWidget::GetCSC_Coefficients(double* values) { return CallEach(*this, kGetters, values); }

QazStatus VexaCSCWidget::SetCSC_InputVideoOffsets(int16_t offset0, int16_t offset1, int16_t offset2) {
  // A failure ends the sequence, so the offsets after it keep their old values.
  VEXA_TRY_EXACT(SetCSC_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(SetCSC_InputVideoOffset1(offset1));
  return SetCSC_InputVideoOffset2(offset2);
}

QazStatus VexaCSCWidget::GetCSC_InputVideoOffsets(int16_t& offset0, int16_t& offset1, int16_t& offset2) {
  VEXA_TRY_EXACT(GetCSC_InputVideoOffset0(offset0));
  VEXA_TRY_EXACT(GetCSC_InputVideoOffset1(offset1));
  return GetCSC_InputVideoOffset2(offset2);
}

QazStatus VexaCSCWidget::SetCSC_OutputVideoOffsets(int16_t offsetA, int16_t offsetB, int16_t offsetC) {
  VEXA_TRY_EXACT(SetCSC_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(SetCSC_OutputVideoOffsetB(offsetB));
  return SetCSC_OutputVideoOffsetC(offsetC);
}

QazStatus VexaCSCWidget::GetCSC_OutputVideoOffsets(int16_t& offsetA, int16_t& offsetB, int16_t& offsetC) {
  VEXA_TRY_EXACT(GetCSC_OutputVideoOffsetA(offsetA));
  VEXA_TRY_EXACT(GetCSC_OutputVideoOffsetB(offsetB));
  return GetCSC_OutputVideoOffsetC(offsetC);
}

QazStatus VexaCSCWidget::SetCSC_KeyInputOffset(int16_t offset) { return mBank.Write(kKeyInputOffset, offset); }
QazStatus VexaCSCWidget::GetCSC_KeyInputOffset(int16_t& offset) { return mBank.ReadSigned(kKeyInputOffset, offset); }
QazStatus VexaCSCWidget::SetCSC_KeyOutputOffset(uint16_t offset) { return mBank.Write(kKeyOutputOffset, offset); }
QazStatus VexaCSCWidget::GetCSC_KeyOutputOffset(uint16_t& offset) { return mBank.Read(kKeyOutputOffset, offset); }

QazStatus VexaCSCWidget::SetCSC_KeyGain(float gain) {
  // A gain of 0.5 gives the word 2048. The cast saturates at the limits of int32_t, but the field
  // is narrower: 4096.0 gives 16777216, one past its top, and reads back as -4096.
  return SetCSC_KeyGain(vexa::SaturatingCast<int32_t>(gain * kUnityKeyGain));
}

QazStatus VexaCSCWidget::GetCSC_KeyGain(float& gain) {
  int32_t word = 0;
  const QazStatus status = GetCSC_KeyGain(word);
  // The inverse of the setter: 2048 reads as 0.5. After a failed read `gain` is left alone.
  if (QazSucceeded(status)) gain = static_cast<float>(word) / kUnityKeyGain;
  return status;
}

QazStatus VexaCSCWidget::SetCSC_KeyGain(int32_t word) { return mBank.Write(kKeyGainWord, word); }
// The signed read matters because the field is narrower than int32_t, and a negative gain would
// otherwise come back as a large positive word.
QazStatus VexaCSCWidget::GetCSC_KeyGain(int32_t& word) { return mBank.ReadSigned(kKeyGainWord, word); }

QazStatus VexaCSCWidget::SetCSC_KeySource(VexaCSCKeySourceSelect source) {
  // VEXA_CSCKeySourceSelect_Unknown has no entry in the table, so it is refused with
  // QAZ_STATUS_RANGE. The same holds for the key output range below.
  return mBank.WriteCode(kKeySource, kKeySourceCodes, source, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetCSC_KeySource(VexaCSCKeySourceSelect& source) {
  return mBank.ReadCodeOr(kKeySource, kKeySourceCodes, source, VEXA_CSCKeySourceSelect_Unknown);
}

QazStatus VexaCSCWidget::SetCSC_KeyOutputRange(VexaCSCKeyOutputRangeSelect range) {
  return mBank.WriteCode(kKeyRange, kKeyRangeCodes, range, QAZ_STATUS_RANGE);
}

QazStatus VexaCSCWidget::GetCSC_KeyOutputRange(VexaCSCKeyOutputRangeSelect& range) {
  return mBank.ReadCodeOr(kKeyRange, kKeyRangeCodes, range, VEXA_CSCKeyOutputRangeSelect_Unknown);
}

QazStatus VexaCSCWidget::SetCSC_InputSelect(VexaVideoSource source) { return WriteSource(kInput.source, source); }
QazStatus VexaCSCWidget::GetCSC_InputSelect(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kInput.source, source);
}

QazStatus VexaCSCWidget::BuildRegisterIndex() {
  Describe(kMode, {kInputFormat, kOutputFormat, kFilterEdge, kFilterSelect});
  // The matrix registers are described by the base class, with kFirst naming the one stage that
  // this widget uses.
  DescribeMatrix(kFirst, "CSC");
  Describe(kKeyMode, {kKeySource, kKeyRange});
  Describe(kKeyOffsets, {kKeyInputOffset, kKeyOutputOffset});
  Describe(kKeyGain, {kKeyGainWord});
  Describe(kInput.reg, {kInput.source});
  Describe(kInputConfiguration);
  Describe(kOutputConfiguration);
  Describe(kPreset);
  return QAZ_STATUS_SUCCESS;
}
