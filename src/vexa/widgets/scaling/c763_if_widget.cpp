#include "vexa/widgets/scaling/c763_if_widget.h"

#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/scaling/c763_if_registers.h"

using namespace vexa::c763_if;

namespace {

constexpr auto kPixelFormatCodes = vexa::MakeCodeTable<VexaC763IfPixelFormat>({
    {VEXA_C763IfPixelFormat_YC422, 0},
    {VEXA_C763IfPixelFormat_GBR444, 1},
    {VEXA_C763IfPixelFormat_YCbCr444, 2},
});

constexpr auto kInputVideoModeCodes = vexa::MakeCodeTable<VexaC763IfInputVideoMode>({
    {VEXA_C763IfInputVideoMode_Not525i, 0},
    {VEXA_C763IfInputVideoMode_525i, 1},
});

constexpr auto kInputVideoSourceCodes = vexa::MakeCodeTable<VexaC763IfInputVideoSource>({
    {VEXA_C763IfInputVideoSource_Video, 0},
    {VEXA_C763IfInputVideoSource_HDMI, 1},
});

constexpr auto kHDMIClockRateCodes = vexa::MakeCodeTable<VexaC763IfHDMIClockRate>({
    {VEXA_C763IfHDMIClockRate_Single, 0},
    {VEXA_C763IfHDMIClockRate_Double, 1},
});

constexpr auto kOutputBypassCodes = vexa::MakeCodeTable<VexaC763IfOutputBypass>({
    {VEXA_C763IfOutputBypass_Normal, 0},
    {VEXA_C763IfOutputBypass_Bypass, 1},
});

constexpr auto kOutputSyncModeCodes = vexa::MakeCodeTable<VexaC763IfOutputSyncMode>({
    {VEXA_C763IfOutputSyncMode_Locked, 0},
    {VEXA_C763IfOutputSyncMode_FreeRun, 1},
});

Cadence CadenceOf(const VexaVideoTransport& transport) {
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  transport.GetVideoStandard(standard);
  transport.GetVideoFrameRate(rate);
  switch (standard) {
    case VEXA_VideoStandard_486i:
      return rate == VEXA_VideoRate_2398 ? kCadence525i2398 : kCadence525i2997;
    case VEXA_VideoStandard_486p:
      return rate == VEXA_VideoRate_4795 ? kCadence525p4795 : kCadence525p5994;
    default:
      return kCadenceNone;
  }
}

}  // namespace

QazStatus VexaC763IfWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_C763IfWidget);
}

QazStatus VexaC763IfWidget::SetInputPixelFormat(VexaC763IfPixelFormat format) {
  return mBank.WriteCode(kInputPixelFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetInputPixelFormat(VexaC763IfPixelFormat& format) {
  return mBank.ReadCodeOr(kInputPixelFormat, kPixelFormatCodes, format, VEXA_C763IfPixelFormat_Unknown);
}

QazStatus VexaC763IfWidget::SetInputVideoMode(VexaC763IfInputVideoMode mode) {
  return mBank.WriteCode(kInput525i, kInputVideoModeCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetInputVideoMode(VexaC763IfInputVideoMode& mode) {
  return mBank.ReadCodeOr(kInput525i, kInputVideoModeCodes, mode, VEXA_C763IfInputVideoMode_Unknown);
}

QazStatus VexaC763IfWidget::SetInputVideoSource(VexaC763IfInputVideoSource source) {
  return mBank.WriteCode(kInputSource, kInputVideoSourceCodes, source, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetInputVideoSource(VexaC763IfInputVideoSource& source) {
  return mBank.ReadCodeOr(kInputSource, kInputVideoSourceCodes, source, VEXA_C763IfInputVideoSource_Unknown);
}

QazStatus VexaC763IfWidget::SetHDMIInputClockRate(VexaC763IfHDMIClockRate rate) {
  return mBank.WriteCode(kHdmiClockRate, kHDMIClockRateCodes, rate, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetHDMIInputClockRate(VexaC763IfHDMIClockRate& rate) {
  return mBank.ReadCodeOr(kHdmiClockRate, kHDMIClockRateCodes, rate, VEXA_C763IfHDMIClockRate_Unknown);
}

QazStatus VexaC763IfWidget::SetVBlankingWidthField1(uint32_t lines) { return mBank.Write(kVBlankingF1, lines); }
QazStatus VexaC763IfWidget::GetVBlankingWidthField1(uint32_t& lines) { return mBank.Read(kVBlankingF1, lines); }

QazStatus VexaC763IfWidget::SetInputVideoNumLinesExtraBlankingF1(uint8_t lines) {
  return mBank.Write(kExtraBlankingF1, lines);
}

QazStatus VexaC763IfWidget::GetInputVideoNumLinesExtraBlankingF1(uint8_t& lines) {
  return mBank.Read(kExtraBlankingF1, lines);
}

QazStatus VexaC763IfWidget::SetVBlankingWidthField2(uint32_t lines) { return mBank.Write(kVBlankingF2, lines); }
QazStatus VexaC763IfWidget::GetVBlankingWidthField2(uint32_t& lines) { return mBank.Read(kVBlankingF2, lines); }

QazStatus VexaC763IfWidget::SetInputVideoNumLinesExtraBlankingF2(uint8_t lines) {
  return mBank.Write(kExtraBlankingF2, lines);
}

QazStatus VexaC763IfWidget::GetInputVideoNumLinesExtraBlankingF2(uint8_t& lines) {
  return mBank.Read(kExtraBlankingF2, lines);
}

QazStatus VexaC763IfWidget::SetInputConfiguration(VexaVideoFormat format) {
  const VexaVideoConfiguration config(format);
  return SetInputConfiguration(&config);
}

QazStatus VexaC763IfWidget::SetInputConfiguration(const VexaVideoConfiguration* config) {
  if (!config) return QAZ_STATUS_NULL;
  const VexaInternalTransport transport(config);
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  uint32_t height = 0;
  uint32_t field1Start = 0;
  uint32_t field1End = 0;
  uint32_t field2Start = 0;
  uint32_t field2End = 0;
  transport.GetVideoStandard(standard);
  transport.GetVideoHeight(height);
  transport.GetField1ActiveLineStart(field1Start);
  transport.GetField1ActiveLineEnd(field1End);
  transport.GetField2ActiveLineStart(field2Start);
  transport.GetField2ActiveLineEnd(field2End);

  // Field 1 of 525i has one active line more than field 2, and the chip takes fields of one size.
  const bool is525i = standard == VEXA_VideoStandard_486i;
  if (is525i) ++field1Start;

  return vexa::FirstFailure({
      SetInputVideoMode(is525i ? VEXA_C763IfInputVideoMode_525i : VEXA_C763IfInputVideoMode_Not525i),
      SetOutputVTotalLines(height),
      SetVBlankingWidthField1(height - field2End + field1Start - 1),
      SetVBlankingWidthField2(field2Start - field1End - 1),
  });
}

QazStatus VexaC763IfWidget::SetOutputPixelFormat(VexaC763IfPixelFormat format) {
  return mBank.WriteCode(kOutputPixelFormat, kPixelFormatCodes, format, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetOutputPixelFormat(VexaC763IfPixelFormat& format) {
  return mBank.ReadCodeOr(kOutputPixelFormat, kPixelFormatCodes, format, VEXA_C763IfPixelFormat_Unknown);
}

QazStatus VexaC763IfWidget::SetOutputBypass(VexaC763IfOutputBypass bypass) {
  return mBank.WriteCode(kOutputBypass, kOutputBypassCodes, bypass, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetOutputBypass(VexaC763IfOutputBypass& bypass) {
  return mBank.ReadCodeOr(kOutputBypass, kOutputBypassCodes, bypass, VEXA_C763IfOutputBypass_Unknown);
}

QazStatus VexaC763IfWidget::SetOutputSyncMode(VexaC763IfOutputSyncMode mode) {
  return mBank.WriteCode(kOutputSyncMode, kOutputSyncModeCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaC763IfWidget::GetOutputSyncMode(VexaC763IfOutputSyncMode& mode) {
  return mBank.ReadCodeOr(kOutputSyncMode, kOutputSyncModeCodes, mode, VEXA_C763IfOutputSyncMode_Unknown);
}

QazStatus VexaC763IfWidget::SetOutputHTotalClocks(uint32_t clocks) { return mBank.Write(kHTotalClocks, clocks); }
QazStatus VexaC763IfWidget::GetOutputHTotalClocks(uint32_t& clocks) { return mBank.Read(kHTotalClocks, clocks); }

QazStatus VexaC763IfWidget::SetOutputConfiguration(VexaVideoFormat format) {
  const VexaVideoConfiguration config(format);
  return SetOutputConfiguration(&config);
}

QazStatus VexaC763IfWidget::SetOutputConfiguration(const VexaVideoConfiguration* config) {
  if (!config) return QAZ_STATUS_NULL;
  const VexaInternalTransport transport(config);
  uint32_t clocks = 0;
  uint32_t activeWidth = 0;
  uint32_t height = 0;
  uint32_t activeHeight = 0;
  transport.GetInternalWidth(clocks);
  transport.GetActiveWidth(activeWidth);
  transport.GetVideoHeight(height);
  transport.GetActiveHeight(activeHeight);
  return vexa::FirstFailure({
      SetOutputHTotalClocks(clocks),
      SetOutputHActivePixels(activeWidth),
      SetOutputHCadence(CadenceOf(transport)),
      SetOutputVTotalLines(height),
      SetOutputVBlankingLines(height - activeHeight),
  });
}

QazStatus VexaC763IfWidget::SetOutputHActivePixels(uint32_t pixels) { return mBank.Write(kHActivePixels, pixels); }
QazStatus VexaC763IfWidget::GetOutputHActivePixels(uint32_t& pixels) { return mBank.Read(kHActivePixels, pixels); }

QazStatus VexaC763IfWidget::SetOutputVTotalLines(uint32_t lines) { return mBank.Write(kVTotalLines, lines); }
QazStatus VexaC763IfWidget::GetOutputVTotalLines(uint32_t& lines) { return mBank.Read(kVTotalLines, lines); }

QazStatus VexaC763IfWidget::SetOutputVBlankingLines(uint32_t lines) { return mBank.Write(kVBlankingLines, lines); }
QazStatus VexaC763IfWidget::GetOutputVBlankingLines(uint32_t& lines) { return mBank.Read(kVBlankingLines, lines); }

QazStatus VexaC763IfWidget::SetOutputHOffset(uint32_t offset) { return mBank.Write(kHOffset, offset); }
QazStatus VexaC763IfWidget::GetOutputHOffset(uint32_t& offset) { return mBank.Read(kHOffset, offset); }

QazStatus VexaC763IfWidget::SetOutputHCadence(uint8_t cadence) { return mBank.Write(kHCadence, cadence); }
QazStatus VexaC763IfWidget::GetOutputHCadence(uint8_t& cadence) { return mBank.Read(kHCadence, cadence); }

QazStatus VexaC763IfWidget::SetSourceSelect(uint8_t code) { return mBank.Write(kInputSelect, code); }
QazStatus VexaC763IfWidget::GetSourceSelect(uint8_t& code) { return mBank.Read(kInputSelect, code); }

QazStatus VexaC763IfWidget::SetC763_InputSelect(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetSourceSelect(static_cast<uint8_t>(code));
}

QazStatus VexaC763IfWidget::GetC763_InputSelect(VexaVideoSource& source) {
  uint8_t code = 0;
  VEXA_TRY_EXACT(GetSourceSelect(code));
  return DecodeSource(code, source);
}

QazStatus VexaC763IfWidget::BuildRegisterIndex() {
  Describe(kInputMode, {kInputPixelFormat, kInput525i, kInputSource, kHdmiClockRate});
  Describe(kInputVBlanking, {kVBlankingF1, kExtraBlankingF1, kVBlankingF2, kExtraBlankingF2});
  Describe(kOutputMode, {kOutputPixelFormat, kOutputBypass, kOutputSyncMode});
  Describe(kOutputHClocks, {kHTotalClocks, kHActivePixels});
  Describe(kOutputHTiming, {kHCadence, kHOffset});
  Describe(kOutputVLines, {kVTotalLines, kVBlankingLines});
  Describe(kSelect, {kInputSelect});
  return QAZ_STATUS_SUCCESS;
}
