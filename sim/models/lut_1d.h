#pragma once

#include <cstdint>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// The entry memory of a 1-D LUT block: two banks of three tables behind one window of registers, which shows the bank
/// that bit 1 of the control register selects. Entries start as 0.
class Lut1D : public Model {
 public:
  static constexpr uint32_t kChannels = 3;
  static constexpr uint32_t kEntries = 4096;

  Lut1D(Board& board, uint32_t base, uint32_t tableBase) : Model(board), mBase(base), mTableBase(tableBase) {
    Watch(tableBase, kWindow);
  }

  int32_t Entry(uint32_t bank, uint32_t channel, uint32_t level) const {
    const auto lock = mBoard.Lock();
    return static_cast<int32_t>(mMemory.at(bank * kWindow + channel * kEntries + level));
  }

  /// What the picture sees: the entry of the bank that bit 0 of the control register selects.
  int32_t Output(uint32_t channel, uint32_t level) const { return Entry(mBoard.Register(mBase) & 1, channel, level); }

  uint32_t OnRead(const RegisterRead& read) override { return Cell(read.reg); }

  void OnWrite(const RegisterWrite& write) override {
    Cell(write.reg) = (Cell(write.reg) & ~write.mask) | write.Ones();
  }

 private:
  static constexpr uint32_t kWindow = kChannels * kEntries;

  uint32_t& Cell(uint32_t reg) { return mMemory[(mBoard.Register(mBase) >> 1 & 1) * kWindow + reg - mTableBase]; }

  const uint32_t mBase;
  const uint32_t mTableBase;
  std::vector<uint32_t> mMemory = std::vector<uint32_t>(2 * kWindow);
};

}  // namespace vexa::sim
