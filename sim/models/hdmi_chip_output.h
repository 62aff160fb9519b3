#pragma once

#include <cstdint>

#include "sim/board.h"
#include "sim/models/hdmi_sink.h"
#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// The HDMI output on a transmitter chip: the block's two I2C masters and its hot-plug register, the chip with its
/// EDID memory, and a sink. The chip is powered down from each change of sink until it is told to power up.
class HdmiChipOutput : public Model {
 public:
  HdmiChipOutput(Board& board, uint32_t base);

  HdmiSink& Sink() { return mSink; }
  I2cChip& Chip() { return mChip; }
  /// The master that reaches the chip's registers.
  I2cMaster& ChipBus() { return mChipBus; }

  uint32_t OnRead(const RegisterRead& read) override;

 private:
  HdmiSink mSink;
  I2cMaster& mChipBus;
  I2cChip& mChip;
};

}  // namespace vexa::sim
