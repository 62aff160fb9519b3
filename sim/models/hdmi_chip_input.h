#pragma once

#include <cstdint>

#include "sim/models/hdmi_source.h"
#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// The first HDMI input: an FPGA block with two I2C masters, and on each a map of the receiver chip. The chip always
/// shows the first field.
class HdmiChipInput : public HdmiInput {
 public:
  HdmiChipInput(Board& board, uint32_t base);

  I2cMaster& MainBus() const { return mMainBus; }
  I2cChip& MainMap() const { return mMainMap; }
  I2cChip& PacketMap() const { return mPacketMap; }

 private:
  void Show(bool powered, const HdmiSignal* signal) override;
  void ShowInChip(const HdmiSignal& signal);

  const uint32_t mBase;
  I2cMaster& mMainBus;
  I2cChip& mMainMap;
  I2cChip& mPacketMap;
};

}  // namespace vexa::sim
