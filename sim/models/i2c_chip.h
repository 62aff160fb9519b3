#pragma once

#include <cstdint>
#include <map>

#include "sim/board.h"

namespace vexa::sim {

/// A chip on an I2C bus: byte registers that start as 0. A chip with behaviour derives from it; its hooks run with the
/// board locked, like a model's.
class I2cChip {
 public:
  explicit I2cChip(Board& board) : mBoard(board) {}
  I2cChip(const I2cChip&) = delete;
  I2cChip& operator=(const I2cChip&) = delete;
  virtual ~I2cChip() = default;

  /// Back doors, which no hook sees.
  uint8_t Register(uint16_t reg) const {
    const auto lock = mBoard.Lock();
    const auto found = mRegisters.find(reg);
    return found == mRegisters.end() ? uint8_t{0} : found->second;
  }
  void SetRegister(uint16_t reg, uint8_t value) {
    const auto lock = mBoard.Lock();
    mRegisters[reg] = value;
  }

  /// Accesses over the bus.
  virtual uint8_t OnRead(uint16_t reg) { return Register(reg); }
  virtual void OnWrite(uint16_t reg, uint8_t value) { SetRegister(reg, value); }

 protected:
  Board& mBoard;

 private:
  std::map<uint16_t, uint8_t> mRegisters;
};

}  // namespace vexa::sim
