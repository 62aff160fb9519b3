/*
 * Drives the audio delay block: its enables, its start address, and the channel, sub-frame and
 * measured delays of two processors. The delay accessors check their arguments, build a field and
 * pass it to mBank, which Initialize binds. The OffsetAndShift methods give the places of the same
 * fields, and BuildRegisterIndex describes them, so all three agree on the layout.
 */
#include "vexa/widgets/audio/audio_memory_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/active_low.h"
#include "vexa/widgets/audio/audio_memory_registers.h"
#include "vexa/widgets/audio/field_access.h"

using namespace vexa;
using namespace vexa::audio;
using namespace vexa::audio_memory;

namespace {

// The status is success whatever the field, so the callers' status says nothing about whether
// their arguments were in range.
QazStatus Place(const Field& field, uint32_t& offset, uint32_t& shift) {
  offset = field.offset;
  shift = field.shift;
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

QazStatus VexaAudioMemoryWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_AudioMemoryWidget);
}

// The register bit disables, so the flag is inverted on the way in: enabling reads writes 0. The
// write enable works the same way.
QazStatus VexaAudioMemoryWidget::SetReadEnable(bool enable) { return mBank.Write(kReadDisable, !enable); }
QazStatus VexaAudioMemoryWidget::GetReadEnable(bool& enable) {
  return SuccessUnlessFailed(ReadActiveLow(mBank, kReadDisable, enable));
}

QazStatus VexaAudioMemoryWidget::SetWriteEnable(bool enable) { return mBank.Write(kWriteDisable, !enable); }
QazStatus VexaAudioMemoryWidget::GetWriteEnable(bool& enable) {
  return SuccessUnlessFailed(ReadActiveLow(mBank, kWriteDisable, enable));
}

QazStatus VexaAudioMemoryWidget::SetStartAddress(uint32_t address) { return mBank.Write(kStart, address); }
// The read goes straight into the caller's variable, so look at the status before using the value.
QazStatus VexaAudioMemoryWidget::GetStartAddress(uint32_t& address) { return mBank.Straight().Read(kStart, address); }

QazStatus VexaAudioMemoryWidget::SetDelay(VexaAudioProcessor processor, uint32_t channel, uint32_t delay) {
  // Channels count from 0 here but from 1 in the register description: channel 0 of the first
  // processor is DelayProc1Ch1.
  if (!IsFirstOrSecond(processor) || channel >= kChannels) return QAZ_STATUS_BAD_PARAM;
  return mBank.Write(Delay(processor, channel), delay);
}

QazStatus VexaAudioMemoryWidget::GetDelay(VexaAudioProcessor processor, uint32_t channel, uint32_t& delay) {
  if (!IsFirstOrSecond(processor) || channel >= kChannels) return QAZ_STATUS_BAD_PARAM;
  return mBank.Straight().Read(Delay(processor, channel), delay);
}

QazStatus VexaAudioMemoryWidget::SetSubFrameDelay(VexaAudioProcessor processor, uint32_t delay) {
  return IsFirstOrSecond(processor) ? mBank.Write(SubFrameDelay(processor), delay) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioMemoryWidget::GetSubFrameDelay(VexaAudioProcessor processor, uint32_t& delay) {
  return IsFirstOrSecond(processor) ? mBank.Straight().Read(SubFrameDelay(processor), delay) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaAudioMemoryWidget::GetMeasuredDelay(VexaAudioProcessor processor, uint32_t& delay) {
  return IsFirstOrSecond(processor) ? mBank.Straight().Read(MeasuredDelay(processor), delay) : QAZ_STATUS_BAD_PARAM;
}

// The caller must pass a processor and channel that SetDelay would accept, as nothing here stops
// an offset from being worked out for others.
QazStatus VexaAudioMemoryWidget::GetDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t channel,
                                                        uint32_t& offset, uint32_t& shift) const {
  return Place(Delay(processor, channel), offset, shift);
}

QazStatus VexaAudioMemoryWidget::GetSubDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t& offset,
                                                           uint32_t& shift) const {
  return Place(SubFrameDelay(processor), offset, shift);
}

QazStatus VexaAudioMemoryWidget::GetMeasuredDelayOffsetAndShift(VexaAudioProcessor processor, uint32_t& offset,
                                                                uint32_t& shift) const {
  return Place(MeasuredDelay(processor), offset, shift);
}

QazStatus VexaAudioMemoryWidget::BuildRegisterIndex() {
  Describe(kControl, {kWriteDisable, kReadDisable});
  for (uint32_t processor = 0; processor < kProcessors; ++processor) {
    for (uint32_t channel = 0; channel < kChannels; ++channel) {
      const Field delay = Delay(processor, channel);
      const std::string name = Format("DelayProc%uCh%u", processor + 1, channel + 1);
      // Two channels share a register, so it is described at the even channel, before either
      // field. Channel 2 of the first processor gives the register DelayProc1Ch3Ch4 and the field
      // DelayProc1Ch3; channel 3 then adds DelayProc1Ch4.
      if (channel % 2 == 0) Describe({delay.offset, Format("%sCh%u", name.c_str(), channel + 2).c_str()});
      DescribeField(delay.Named(name.c_str()));
    }
  }
  Describe(kStart, {kStart.Whole(kStart.name)});
  // A sub-frame delay has a register to itself, so the register and its one field take the same
  // name.
  for (const Field& delay :
       {SubFrameDelay(0).Named("SubFrameDelayProc1"), SubFrameDelay(1).Named("SubFrameDelayProc2")}) {
    Describe({delay.offset, delay.name}, {delay});
  }
  // Both measured delays are fields of one register, unlike the sub-frame delays.
  Describe(kMeasured, {MeasuredDelay(0).Named("MeasuredDelayProc1"), MeasuredDelay(1).Named("MeasuredDelayProc2")});
  return QAZ_STATUS_SUCCESS;
}
