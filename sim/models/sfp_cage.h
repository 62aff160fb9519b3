#pragma once

#include <cstdint>

#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// An SFP cage with its I2C master. It starts empty.
class SfpCage : public I2cMaster {
 public:
  SfpCage(Board& board, uint32_t base) : I2cMaster(board, base), mStatus(base + 2) {}

  /// Gives the module's serial identification memory, whose first byte is `id` (3 for an SFP).
  I2cChip& Insert(uint8_t id = 3) {
    const auto lock = mBoard.Lock();
    I2cChip& memory = AddChip(kSerialIdAddress);
    memory.SetRegister(0, id);
    mBoard.SetRegister(mStatus, kPresent | id);
    return memory;
  }

  void Remove() {
    const auto lock = mBoard.Lock();
    RemoveChip(kSerialIdAddress);
    mBoard.SetRegister(mStatus, 0);
  }

 private:
  static constexpr uint8_t kSerialIdAddress = 0x50;
  static constexpr uint32_t kPresent = 1 << 8;

  const uint32_t mStatus;
};

}  // namespace vexa::sim
