#include "vexa/widgets/scaling/tpi_scaler_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/scaling/tpi_scaler_registers.h"

namespace vexa {

using namespace tpi_scaler;

QazStatus TpiScalerWidget::GetNumberOfHardwareChannels(uint32_t& count) {
  count = 0;
  const QazStatus status = mBank.Straight().Read(kLastChannel, count);
  count += 1;
  return status;
}

QazStatus TpiScalerWidget::SetChannelMode(uint32_t channel, uint32_t mode) {
  return WriteChannel(channel, kMode, mode);
}

QazStatus TpiScalerWidget::GetChannelMode(uint32_t channel, uint32_t& mode) {
  return ReadChannel(channel, kMode, mode);
}

QazStatus TpiScalerWidget::SetChannelHFilterSelect(uint32_t channel, uint32_t filter) {
  return WriteChannel(channel, kHFilter, filter);
}

QazStatus TpiScalerWidget::GetChannelHFilterSelect(uint32_t channel, uint32_t& filter) {
  return ReadChannel(channel, kHFilter, filter);
}

QazStatus TpiScalerWidget::SetChannelVFilterSelect(uint32_t channel, uint32_t filter) {
  return WriteChannel(channel, kVFilter, filter);
}

QazStatus TpiScalerWidget::GetChannelVFilterSelect(uint32_t channel, uint32_t& filter) {
  return ReadChannel(channel, kVFilter, filter);
}

QazStatus TpiScalerWidget::SetChannelHEdgeMode(uint32_t channel, uint32_t mode) {
  return WriteChannel(channel, kHEdgeMode, mode);
}

QazStatus TpiScalerWidget::GetChannelHEdgeMode(uint32_t channel, uint32_t& mode) {
  return ReadChannel(channel, kHEdgeMode, mode);
}

QazStatus TpiScalerWidget::SetChannelVEdgeMode(uint32_t channel, uint32_t mode) {
  return WriteChannel(channel, kVEdgeMode, mode);
}

QazStatus TpiScalerWidget::GetChannelVEdgeMode(uint32_t channel, uint32_t& mode) {
  return ReadChannel(channel, kVEdgeMode, mode);
}

QazStatus TpiScalerWidget::SetChannelVideoBlackLevel(uint32_t channel, uint32_t level) {
  return WriteChannel(channel, kBlackLevel, level);
}

QazStatus TpiScalerWidget::GetChannel(uint32_t channel, uint32_t& level) {
  return ReadChannel(channel, kBlackLevel, level);
}

QazStatus TpiScalerWidget::WriteChannel(uint32_t channel, const Field& field, uint32_t value) {
  return channel < kChannelCount ? mBank.Write(field.Moved(channel), value) : QAZ_STATUS_RANGE;
}

QazStatus TpiScalerWidget::ReadChannel(uint32_t channel, const Field& field, uint32_t& value) {
  return channel < kChannelCount ? mBank.Straight().Read(field.Moved(channel), value) : QAZ_STATUS_RANGE;
}

void TpiScalerWidget::DescribeChannels() {
  Describe(kControl, {kLastChannel});
  Describe(kChannelControl, {kMode, kHFilter, kVFilter, kHEdgeMode, kVEdgeMode, kBlackLevel});
  for (uint32_t channel = 1; channel < kChannelCount; ++channel) {
    Describe(kChannelControl.Moved(channel).Named(Format("Channel%uControl", channel + 1).c_str()));
  }
}

}  // namespace vexa
