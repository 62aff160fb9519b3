#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

namespace {

struct RateFamily {
  VexaVideoRate rate;
  uint32_t family;  ///< The whole frames a second of its 1x rate.
  bool doubled;
};

// clang-format off
constexpr RateFamily kRateFamilies[] = {
    {VEXA_VideoRate_2398, 24, false},
    {VEXA_VideoRate_2400, 24, false},
    {VEXA_VideoRate_2500, 25, false},
    {VEXA_VideoRate_2997, 30, false},
    {VEXA_VideoRate_3000, 30, false},
    {VEXA_VideoRate_4795, 24, true},
    {VEXA_VideoRate_4800, 24, true},
    {VEXA_VideoRate_5000, 25, true},
    {VEXA_VideoRate_5994, 30, true},
    {VEXA_VideoRate_6000, 30, true},
};
// clang-format on

VexaXCVVideoDelayMeasureMode DelayMeasureMode(VexaVideoRate source, VexaVideoRate destination) {
  const RateFamily* from = vexa::FindRow(kRateFamilies, &RateFamily::rate, source);
  const RateFamily* to = vexa::FindRow(kRateFamilies, &RateFamily::rate, destination);
  if (!from || !to || from->family != to->family) return VEXA_XCV_VideoDelayMeasureMode_Constant;
  return to->doubled && !from->doubled ? VEXA_XCV_VideoDelayMeasureMode_1xTo2x : VEXA_XCV_VideoDelayMeasureMode_Normal;
}

}  // namespace

QazStatus VexaXCVWidget::SetMemoryBaseAddress(uint32_t address) { return mBank.Write(kMemoryBaseAddress, address); }
QazStatus VexaXCVWidget::GetMemoryBaseAddress(uint32_t& address) {
  return vexa::SuccessUnlessFailed(mBank.Read(kMemoryBaseAddress, address));
}

QazStatus VexaXCVWidget::GetXCV_CurrentWriteFieldIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCurrentWriteIndex, index));
}
QazStatus VexaXCVWidget::GetXCV_CurrentReadFieldIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCurrentReadIndex, index));
}
QazStatus VexaXCVWidget::GetXCV_MaxVBuffFieldIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kMaxFieldIndex, index));
}
QazStatus VexaXCVWidget::GetXCV_SourceFieldID(uint32_t& fieldID) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kSourceFieldID, fieldID));
}
QazStatus VexaXCVWidget::GetXCV_DestinationFieldID(uint32_t& fieldID) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kDestinationFieldID, fieldID));
}
QazStatus VexaXCVWidget::GetUIFreezeStatus(uint32_t& frozen) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kUIFreezeStatus, frozen));
}
QazStatus VexaXCVWidget::GetBadVideoFreezeStatus(uint32_t& frozen) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kBadVideoFreezeStatus, frozen));
}
QazStatus VexaXCVWidget::GetCurrentReadFrameIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCurrentReadFrameIndex, index));
}
QazStatus VexaXCVWidget::GetPreviousReadFrameIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kPreviousReadFrameIndex, index));
}
QazStatus VexaXCVWidget::GetCurrentWriteFrameIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCurrentWriteFrameIndex, index));
}
QazStatus VexaXCVWidget::GetPreviousWriteFrameIndex(uint8_t& index) {
  return vexa::SuccessUnlessFailed(mBank.Read(kPreviousWriteFrameIndex, index));
}

QazStatus VexaXCVWidget::GetMeasuredVideoDelay(uint32_t& delay) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kVideoDelayMeasuredDelay, delay));
}
QazStatus VexaXCVWidget::GetVideoDelayMeasureCoasting(uint32_t& coasting) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kVideoDelayCoasting, coasting));
}
QazStatus VexaXCVWidget::SetVideoDelayMeasureOffset(uint32_t offset) { return mBank.Write(kVideoDelayOffset, offset); }
QazStatus VexaXCVWidget::GetVideoDelayMeasureOffset(uint32_t& offset) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kVideoDelayOffset, offset));
}

QazStatus VexaXCVWidget::SetVideoDelayMeasureMode(const VexaVideoConfiguration* source,
                                                  const VexaVideoConfiguration* destination,
                                                  VexaXCVVideoDelayMeasureMode& mode) {
  if (!source || !destination) return QAZ_STATUS_NULL;
  VexaVideoRate sourceRate{};
  VexaVideoRate destinationRate{};
  VEXA_TRY(source->GetVideoFrameRate(sourceRate));
  VEXA_TRY(destination->GetVideoFrameRate(destinationRate));
  mode = DelayMeasureMode(sourceRate, destinationRate);
  return SetVideoDelayMeasureMode(mode);
}

QazStatus VexaXCVWidget::SetVideoDelayMeasureMode(VexaXCVVideoDelayMeasureMode mode) {
  return WriteChoice(mBank, kVideoDelayMeasureMode, mode);
}
QazStatus VexaXCVWidget::GetVideoDelayMeasureMode(VexaXCVVideoDelayMeasureMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVideoDelayMeasureMode, mode));
}

QazStatus VexaXCVWidget::SetCaptionDownconvertEnable(bool enable) { return mBank.Write(kCaptionEnable, enable); }
QazStatus VexaXCVWidget::GetCaptionDownconvertEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCaptionEnable, enable));
}

QazStatus VexaXCVWidget::SetCaptionDownconvertSetupLevel(VexaXCVCaptionDownconvertSetup setup) {
  return WriteChoice(mBank, kCaptionSetupLevel, setup);
}
QazStatus VexaXCVWidget::GetCaptionDownconvertSetupLevel(VexaXCVCaptionDownconvertSetup& setup) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kCaptionSetupLevel, setup));
}

QazStatus VexaXCVWidget::GetCaptionDownconvertInputDataPresent(bool& present) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCaptionCCDataPresent, present));
}
QazStatus VexaXCVWidget::GetCaptionDownconvertHardwarePresent(bool& present) {
  return vexa::SuccessUnlessFailed(mBank.Read(kCaptionHardwarePresent, present));
}

QazStatus VexaXCVWidget::SetVideoSource(VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(EncodeSource(source, code));
  return SetXCV_InputSelect(static_cast<uint8_t>(code));
}

QazStatus VexaXCVWidget::GetVideoSource(VexaVideoSource& source) {
  // A code read with any status but success itself names no source.
  return ReadSource(mBank.Exact(), kInputSelect, source);
}

QazStatus VexaXCVWidget::SetXCV_InputSelect(uint8_t code) { return mBank.Write(kInputSelect, code); }
QazStatus VexaXCVWidget::GetXCV_InputSelect(uint8_t& code) {
  return vexa::SuccessUnlessFailed(mBank.Read(kInputSelect, code));
}

QazStatus VexaXCVWidget::SetXCV_DebugRegister(uint32_t word) { return mBank.Write(kDebugMode, word); }
QazStatus VexaXCVWidget::GetXCV_DebugRegister(uint32_t& word) {
  return vexa::SuccessUnlessFailed(mBank.Straight().Read(kDebugMode, word));
}
