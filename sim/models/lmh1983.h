#pragma once

#include <cstdint>

#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// The LMH1983 genlock chip behind its I2C master. It starts without a reference.
class Lmh1983 : public I2cMaster {
 public:
  Lmh1983(Board& board, uint32_t base) : I2cMaster(board, base), mChip(AddChip(102)) { RemoveReference(); }

  I2cChip& Chip() { return mChip; }

  /// Locks to a reference with this format code of the chip's.
  void SetReference(uint8_t formatCode) { Report(0xF0, formatCode); }
  void RemoveReference() { Report(0x00, 0x3F); }

 private:
  void Report(uint8_t locks, uint8_t formatCode) {
    const auto lock = mBoard.Lock();
    mChip.SetRegister(2, locks);
    mChip.SetRegister(32, formatCode);
  }

  I2cChip& mChip;
};

}  // namespace vexa::sim
