#include "vexa/widgets/management/ostrander_control_widget.h"

#include <array>

#include "vexa/common/format.h"
#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

namespace {

using Widget = VexaOstranderControlWidget;

constexpr vexa::NamedValue kEnableStates[] = {{0, "False"}, {1, "True"}};
constexpr vexa::NamedValue kActiveStates[] = {{0, "Active False"}, {1, "Active True"}};

constexpr bool IsChannel(uint32_t channel) { return channel >= 1 && channel <= kChannelCount; }

}  // namespace

QazStatus Widget::WriteWord(const vexa::Register& first, uint32_t channel, uint32_t word) {
  return IsChannel(channel) ? mBank.Write(first.Moved(channel - 1), word) : QAZ_STATUS_RANGE;
}

QazStatus Widget::ReadWord(const vexa::Register& first, uint32_t channel, uint32_t& word) {
  return ReadField(first.Whole(), channel, word);
}

QazStatus Widget::ReadField(const vexa::Field& first, uint32_t channel, uint32_t& value) {
  return IsChannel(channel) ? mBank.Read(first.Moved(channel - 1), value) : QAZ_STATUS_RANGE;
}

QazStatus Widget::SetV4L2CaptureStatusReg1Ch1(uint32_t word) { return WriteWord(kCaptureBuffers, 1, word); }
QazStatus Widget::GetV4L2CaptureStatusReg1Ch1(uint32_t& word) { return ReadWord(kCaptureBuffers, 1, word); }
QazStatus Widget::SetV4L2CaptureStatusReg1Ch2(uint32_t word) { return WriteWord(kCaptureBuffers, 2, word); }
QazStatus Widget::GetV4L2CaptureStatusReg1Ch2(uint32_t& word) { return ReadWord(kCaptureBuffers, 2, word); }
QazStatus Widget::SetV4L2CaptureStatusReg1Ch3(uint32_t word) { return WriteWord(kCaptureBuffers, 3, word); }
QazStatus Widget::GetV4L2CaptureStatusReg1Ch3(uint32_t& word) { return ReadWord(kCaptureBuffers, 3, word); }
QazStatus Widget::SetV4L2CaptureStatusReg1Ch4(uint32_t word) { return WriteWord(kCaptureBuffers, 4, word); }
QazStatus Widget::GetV4L2CaptureStatusReg1Ch4(uint32_t& word) { return ReadWord(kCaptureBuffers, 4, word); }

QazStatus Widget::SetV4L2CaptureStatusReg2Ch1(uint32_t word) { return WriteWord(kCaptureDrops, 1, word); }
QazStatus Widget::GetV4L2CaptureStatusReg2Ch1(uint32_t& word) { return ReadWord(kCaptureDrops, 1, word); }
QazStatus Widget::SetV4L2CaptureStatusReg2Ch2(uint32_t word) { return WriteWord(kCaptureDrops, 2, word); }
QazStatus Widget::GetV4L2CaptureStatusReg2Ch2(uint32_t& word) { return ReadWord(kCaptureDrops, 2, word); }
QazStatus Widget::SetV4L2CaptureStatusReg2Ch3(uint32_t word) { return WriteWord(kCaptureDrops, 3, word); }
QazStatus Widget::GetV4L2CaptureStatusReg2Ch3(uint32_t& word) { return ReadWord(kCaptureDrops, 3, word); }
QazStatus Widget::SetV4L2CaptureStatusReg2Ch4(uint32_t word) { return WriteWord(kCaptureDrops, 4, word); }
QazStatus Widget::GetV4L2CaptureStatusReg2Ch4(uint32_t& word) { return ReadWord(kCaptureDrops, 4, word); }

QazStatus Widget::SetVexaAudioSrcStatusCh1(uint32_t word) { return WriteWord(kAudioStatus, 1, word); }
QazStatus Widget::GetVexaAudioSrcStatusCh1(uint32_t& word) { return ReadWord(kAudioStatus, 1, word); }
QazStatus Widget::SetVexaAudioSrcStatusCh2(uint32_t word) { return WriteWord(kAudioStatus, 2, word); }
QazStatus Widget::GetVexaAudioSrcStatusCh2(uint32_t& word) { return ReadWord(kAudioStatus, 2, word); }
QazStatus Widget::SetVexaAudioSrcStatusCh3(uint32_t word) { return WriteWord(kAudioStatus, 3, word); }
QazStatus Widget::GetVexaAudioSrcStatusCh3(uint32_t& word) { return ReadWord(kAudioStatus, 3, word); }
QazStatus Widget::SetVexaAudioSrcStatusCh4(uint32_t word) { return WriteWord(kAudioStatus, 4, word); }
QazStatus Widget::GetVexaAudioSrcStatusCh4(uint32_t& word) { return ReadWord(kAudioStatus, 4, word); }

QazStatus Widget::GetV4L2CaptureStatusDropEvents(uint32_t channel, uint32_t& events) {
  return ReadField(kCaptureDropEvents, channel, events);
}

QazStatus Widget::GetV4L2CaptureStatusDropFrames(uint32_t channel, uint32_t& frames) {
  return ReadField(kDroppedFrames, channel, frames);
}

QazStatus Widget::GetV4L2CaptureStatus(uint32_t channel, uint32_t& dropEvents, uint32_t& droppedFrames) {
  uint32_t word = 0;
  const QazStatus status = ReadWord(kCaptureDrops, channel, word);
  if (QazFailed(status)) return status;
  dropEvents = kCaptureDropEvents.Unpack(word);
  droppedFrames = kDroppedFrames.Unpack(word);
  return status;
}

QazStatus Widget::SetVexaAudioSrcStatus(uint32_t source, uint32_t word) {
  return WriteWord(kAudioStatus, source, word);
}

QazStatus Widget::GetVexaAudioSrcStatusDropEvents(uint32_t source, uint32_t& events) {
  return ReadField(kAudioDropEvents, source, events);
}

QazStatus Widget::BuildRegisterIndex() {
  DescribeInterrupts(kIntEnable, kEnableStates);
  DescribeInterrupts(kIntActive, kActiveStates);
  DescribeRevisionToLink();
  DescribeMemoryStatus();
  Describe({7, "GPControl1"});
  Describe(kDeviceDnaLow.Named("DNAbits31to0"));
  Describe(kDeviceDnaHigh.Named("DNAbits63to32"));
  DescribeTemperatureToAperture();
  Describe({17, "GPControl3"});
  Describe({18, "DNAbits95to64"});
  Describe({32, "GangWrite"});
  DescribeChannels(kCaptureBuffers, kCaptureBufferCounts);
  DescribeChannels(kCaptureDrops, std::array{kDroppedFrames, kCaptureDropEvents});
  DescribeChannels(kAudioStatus, std::array{kSoftwareLevel, kSoftwareSize, kHardwareLevel, kAudioDropEvents});
  return QAZ_STATUS_SUCCESS;
}

void Widget::DescribeInterrupts(const vexa::Register& reg, std::span<const vexa::NamedValue> states) {
  Describe(reg);
  for (const vexa::Field& field : kOstranderInterrupts) DescribeField(field.Values(states));
}

void Widget::DescribeChannels(const vexa::Register& first, std::span<const vexa::Field> fields) {
  for (uint32_t i = 0; i < kChannelCount; ++i) {
    Describe(first.Moved(i).Named(vexa::Format("%s%u", first.name, i + 1).c_str()));
    DescribeFields(fields);
  }
}
