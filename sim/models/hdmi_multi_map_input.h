#pragma once

#include <cstdint>
#include <map>

#include "sim/models/hdmi_sink.h"
#include "sim/models/hdmi_source.h"
#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// An FPGA block with a receiver chip of several maps on its I2C master: the V2 input or the ADV7619 input. The maps
/// answer at their usual addresses from the start.
class HdmiMultiMapInput : public HdmiInput {
 public:
  enum Address : uint8_t {
    kIo = 0x4C,
    kHdmi = 0x34,
    kCec = 0x40,
    kCp = 0x22,
    kRepeater = 0x32,
    kEdid = 0x36,
    kDpll = 0x26,
    kInfoFrame = 0x3E
  };

  HdmiMultiMapInput(Board& board, uint32_t base);

  I2cMaster& Bus() const { return mBus; }
  I2cChip& Map(Address address) const { return *mMaps.at(address); }

  /// What a source would read.
  Edid OfferedEdid() const;

  /// Whether the block says that it has fetched the selected map, as it does at first.
  void SetRamReady(bool ready);

 private:
  void Show(bool powered, const HdmiSignal* signal) override;
  void ShowRaster(const HdmiSignal& signal);
  void ShowPacket(const std::vector<uint8_t>& packet, uint16_t header, uint16_t data);

  const uint32_t mBase;
  I2cMaster& mBus;
  std::map<Address, I2cChip*> mMaps;
};

}  // namespace vexa::sim
