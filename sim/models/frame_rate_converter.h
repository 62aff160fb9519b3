/*
 * Gives access to 256 chip registers of 16 bits through an address and a data register on the
 * card. The address register is looked up at each data access and does not advance, so it has to
 * be set before moving to another chip register.
 */
#pragma once

#include <array>
#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The frame-rate converter chip behind its SPI bridge, which is never busy. Its registers start as 0.
class FrameRateConverter : public Model {
 public:
  FrameRateConverter(Board& board, uint32_t base) : Model(board), mBase(base) { Watch(base + kData); }

  uint16_t ChipRegister(uint8_t subAddress) const {
    const auto lock = mBoard.Lock();
    return mChip[subAddress];
  }

  void SetChipRegister(uint8_t subAddress, uint16_t value) {
    const auto lock = mBoard.Lock();
    mChip[subAddress] = value;
  }

  uint32_t OnRead(const RegisterRead& read) override {
    // The chip's value comes back in the upper half: 0x1234 reads as 0x1234 followed by the low
    // half of the data register.
    return uint32_t{Addressed()} << kReadDataShift | static_cast<uint16_t>(read.value);
  }

  void OnWrite(const RegisterWrite& write) override { Addressed() = static_cast<uint16_t>(write.value); }

 private:
  static constexpr uint32_t kAddress = 0;
  static constexpr uint32_t kData = 1;
  static constexpr uint32_t kReadDataShift = 16;

  // The address wraps at 256, so 0x105 reaches chip register 5.
  uint16_t& Addressed() { return mChip[mBoard.Register(mBase + kAddress) % mChip.size()]; }

  const uint32_t mBase;
  std::array<uint16_t, 256> mChip = {};
};

}  // namespace vexa::sim
