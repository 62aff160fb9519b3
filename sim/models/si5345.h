#pragma once

#include <cstdint>
#include <map>

#include "sim/board.h"

namespace vexa::sim {

/// The Si5345 behind its SPI master. The block is always ready and its strobes clear themselves. The chip locks once it
/// has been configured, from the FIFO or from the ROM, and a reset empties it again.
class Si5345 : public Model {
 public:
  Si5345(Board& board, uint32_t base);

  /// A register of the chip, by page x 256 + offset.
  uint8_t ChipRegister(uint16_t address) const;

  void OnWrite(const RegisterWrite& write) override;

 private:
  void OnControl(const RegisterWrite& write);

  const uint32_t mBase;
  std::map<uint16_t, uint8_t> mChip;
  uint32_t mWordsExpected = 0;
};

}  // namespace vexa::sim
