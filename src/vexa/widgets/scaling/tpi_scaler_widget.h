#pragma once

#include "vexa/device/widget.h"

namespace vexa {

/// What the scalers between 2K and two-pixel-interleaved 4K share: up to four channels, each with its own filters.
///
/// A `channel` above 3 gives QAZ_STATUS_RANGE. Values go to the hardware unchecked, and the getters read straight into
/// their argument: after a failed read it holds what the register cache gave.
class TpiScalerWidget : public VexaWidget {
 public:
  /// 1 to 4: one more than the register cache gave, whatever the read's status.
  virtual QazStatus GetNumberOfHardwareChannels(uint32_t& count);

  /// 0 is full bandwidth, 1 multiplexed chroma.
  virtual QazStatus SetChannelMode(uint32_t channel, uint32_t mode);
  virtual QazStatus GetChannelMode(uint32_t channel, uint32_t& mode);

  /// 0 is 21 taps, 1 three taps, 2 unity.
  virtual QazStatus SetChannelHFilterSelect(uint32_t channel, uint32_t filter);
  virtual QazStatus GetChannelHFilterSelect(uint32_t channel, uint32_t& filter);
  virtual QazStatus SetChannelVFilterSelect(uint32_t channel, uint32_t filter);
  virtual QazStatus GetChannelVFilterSelect(uint32_t channel, uint32_t& filter);

  /// Beyond the picture the filter sees black (0) or the edge extended (1); 2 bypasses the edge handling.
  virtual QazStatus SetChannelHEdgeMode(uint32_t channel, uint32_t mode);
  virtual QazStatus GetChannelHEdgeMode(uint32_t channel, uint32_t& mode);
  virtual QazStatus SetChannelVEdgeMode(uint32_t channel, uint32_t mode);
  virtual QazStatus GetChannelVEdgeMode(uint32_t channel, uint32_t& mode);

  /// The black level has 8 bits. GetChannel reads it.
  virtual QazStatus SetChannelVideoBlackLevel(uint32_t channel, uint32_t level);
  virtual QazStatus GetChannel(uint32_t channel, uint32_t& level);

 protected:
  TpiScalerWidget() = default;

  /// Every register but the source select.
  void DescribeChannels();

 private:
  QazStatus WriteChannel(uint32_t channel, const Field& field, uint32_t value);
  QazStatus ReadChannel(uint32_t channel, const Field& field, uint32_t& value);
};

}  // namespace vexa
