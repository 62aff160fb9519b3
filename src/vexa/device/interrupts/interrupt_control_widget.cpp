#include "vexa/device/interrupts/interrupt_control_widget.h"

#include <string>

#include "vexa/common/video/video_format_info.h"
#include "vexa/device/interrupts/interrupt_control_registers.h"
#include "vexa/device/routing/video_source_map.h"

using namespace vexa::interrupt_control;

namespace {

// 0 for an unknown rate.
uint32_t ClocksPerFrame(VexaVideoRate rate) {
  using Info = VexaVideoFormatInfo;
  const uint32_t duration = Info::GetVideoRateDuration(rate);
  const VexaPixelRate clock = duration > 1 ? VEXA_PixelRate_14835 : VEXA_PixelRate_14850;
  const uint64_t divisor = Info::GetPixelRateDuration(clock) * Info::GetVideoRateScale(rate);
  return divisor != 0 ? static_cast<uint32_t>(Info::GetPixelRateScale(clock) * duration / divisor) : 0;
}

}  // namespace

QazStatus VexaInterruptControlWidget::Initialize(VexaDeviceControl* control, uint32_t index) {
  VEXA_TRY(VexaWidget::Initialize(control, index));
  VEXA_TRY(RequireRegisterBases());
  if (!HasInstance(VEXA_Feature_InterruptControlVirtual)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(VEXA_Feature_InterruptControlWidget));
  BindVirtualRegisters(VEXA_Feature_InterruptControlVirtual);

  // The features give every channel the base of the whole block.
  mBank = mBank.Moved(index * kChannelStride);
  mVirtualBank = mVirtualBank.Moved(index * kChannelStride);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptControlWidget::SetConfiguration(const VexaVideoConfiguration* config,
                                                       const VexaVideoTransport* transport, uint32_t interruptOffset) {
  if (config == nullptr) return QAZ_STATUS_NULL;
  const VexaVideoTransport ownTransport(config);
  const VexaVideoTransport& sync = transport != nullptr ? *transport : ownTransport;

  VEXA_TRY(ProgramSync(sync));
  VEXA_TRY(ProgramClocks(*config, ownTransport, interruptOffset));

  mConfiguration = *config;
  mTransport = sync;
  mInterruptOffset = interruptOffset;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptControlWidget::ProgramSync(const VexaVideoTransport& transport) {
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  VexaPixelRate pixelRate = VEXA_PixelRate_Unknown;
  uint32_t lines = 0;
  VEXA_TRY(transport.GetVideoStandard(standard));
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoPixelRate(pixelRate));
  VEXA_TRY(transport.GetVideoHeight(lines));
  if (standard == VEXA_VideoStandard_Unknown || rate == VEXA_VideoRate_Unknown || pixelRate == VEXA_PixelRate_Unknown ||
      lines == 0) {
    return QAZ_STATUS_BAD_PARAM;
  }

  VEXA_TRY(SetSyncFrameRate(rate));
  VEXA_TRY(SetSyncLinesPerFrame(lines));
  return SetSyncProgressive(transport.IsProgressive());
}

QazStatus VexaInterruptControlWidget::ProgramClocks(const VexaVideoConfiguration& config,
                                                    const VexaVideoTransport& picture, uint32_t interruptOffset) {
  VexaVideoRate rate = VEXA_VideoRate_Unknown;
  uint32_t lines = 0;
  VEXA_TRY(config.GetVideoFrameRate(rate));
  VEXA_TRY(picture.GetVideoHeight(lines));

  const uint32_t interrupts = picture.IsProgressive() ? 1 : 2;
  const uint32_t clocks = ClocksPerFrame(rate) / interrupts;
  if (clocks == 0 || lines == 0) return QAZ_STATUS_BAD_PARAM;

  VEXA_TRY(SetClocksPerInterrupt(clocks));
  VEXA_TRY(SetInterruptsPerFrame(interrupts));
  // A field's clocks are divided by the lines of the whole frame, so an interlaced picture gets half the offset.
  return SetInterruptClockOffset(static_cast<uint32_t>(uint64_t{clocks} * interruptOffset / lines));
}

QazStatus VexaInterruptControlWidget::GetConfiguration(VexaVideoConfiguration* config, VexaVideoTransport* transport,
                                                       uint32_t* interruptOffset) {
  if (config != nullptr) *config = mConfiguration;
  if (transport != nullptr) *transport = mTransport;
  if (interruptOffset != nullptr) *interruptOffset = mInterruptOffset;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptControlWidget::SetSyncSource(VexaVideoSource source) { return WriteSource(kSyncSource, source); }

QazStatus VexaInterruptControlWidget::GetSyncSource(VexaVideoSource& source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(mBank.Read(kSyncSource, code));

  // Unlike most blocks, this one looks for the source on its own bus only.
  std::string bus;
  GetBus(bus);
  return mVideoSourceMap->MapVideoSource(code, bus, source);
}

QazStatus VexaInterruptControlWidget::SetEnableCountResetPulses(bool enable) {
  return mBank.Write(kDisableCountResetPulses, !enable);
}

QazStatus VexaInterruptControlWidget::GetEnableCountResetPulses(bool& enable) {
  bool disabled = false;
  const QazStatus status = mBank.Read(kDisableCountResetPulses, disabled);
  if (QazSucceeded(status)) enable = !disabled;
  return status;
}

QazStatus VexaInterruptControlWidget::SetSyncFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, kRateCodes, rate, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaInterruptControlWidget::GetSyncFrameRate(VexaVideoRate& rate) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kFrameRate, kRateCodes, rate, VEXA_VideoRate_Unknown));
}

QazStatus VexaInterruptControlWidget::SetSyncLinesPerFrame(uint32_t lines) {
  return mBank.WriteCode(kLinesPerFrame, kLineCodes, lines, QAZ_STATUS_UNSUPPORTED);
}

QazStatus VexaInterruptControlWidget::GetSyncLinesPerFrame(uint32_t& lines) {
  return vexa::SuccessUnlessFailed(mBank.ReadCodeOr(kLinesPerFrame, kLineCodes, lines, 0));
}

QazStatus VexaInterruptControlWidget::SetSyncProgressive(bool progressive) {
  return mBank.Write(kProgressive, progressive);
}

QazStatus VexaInterruptControlWidget::GetSyncProgressive(bool& progressive) {
  return vexa::SuccessUnlessFailed(mBank.Read(kProgressive, progressive));
}

QazStatus VexaInterruptControlWidget::SetInterruptEnable(bool enable) { return mBank.Write(kEnable, enable); }

QazStatus VexaInterruptControlWidget::GetInterruptEnable(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kEnable, enable));
}

QazStatus VexaInterruptControlWidget::SetClocksPerInterrupt(uint32_t clocks) { return mBank.Write(kClocks, clocks); }

QazStatus VexaInterruptControlWidget::GetClocksPerInterrupt(uint32_t& clocks) { return mBank.Read(kClocks, clocks); }

QazStatus VexaInterruptControlWidget::SetInterruptsPerFrame(uint32_t count) {
  return mVirtualBank.Write(kPerFrame, count);
}

QazStatus VexaInterruptControlWidget::GetInterruptsPerFrame(uint32_t& count) {
  return mVirtualBank.Read(kPerFrame, count);
}

QazStatus VexaInterruptControlWidget::SetInterruptClockOffset(uint32_t clocks) {
  return mBank.Write(kClockOffset, clocks);
}

QazStatus VexaInterruptControlWidget::GetInterruptClockOffset(uint32_t& clocks) {
  return mBank.Read(kClockOffset, clocks);
}

bool VexaInterruptControlWidget::IsFirstInterrupt() {
  bool first = false;
  return QazSucceeded(mBank.Read(kFirstInterrupt, first)) && first;
}

QazStatus VexaInterruptControlWidget::BuildRegisterIndex() {
  const uint32_t channel = GetIndex() * kChannelStride;
  Describe(kCapabilities, {kNumInterrupts, kMinLines, kMaxLineBits});
  Describe(kConfig.Moved(channel), {kSyncSource, kFirstInterrupt, kFrameRate, kLinesPerFrame, kProgressive, kEnable});
  for (const vexa::Register& reg : {kClocks, kClockOffset, kPerFrame, kCount}) Describe(reg.Moved(channel));
  return QAZ_STATUS_SUCCESS;
}
