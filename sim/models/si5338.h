#pragma once

#include <cstdint>

#include "sim/models/i2c_master.h"

namespace vexa::sim {

/// The Si5338 behind its I2C master. It reports lock, and the load of its register image ends at the second look.
class Si5338 : public I2cMaster {
 public:
  Si5338(Board& board, uint32_t base) : I2cMaster(board, base), mBase(base), mChip(AddChip(112)) {}

  I2cChip& Chip() { return mChip; }

  /// Later loads read as running this many times.
  void SetLoadReads(uint32_t reads) {
    const auto lock = mBoard.Lock();
    mLoadReads = reads;
  }

  void OnWrite(const RegisterWrite& write) override {
    I2cMaster::OnWrite(write);
    if (write.reg != mBase || (write.Ones() & kLoad) == 0) return;
    mBoard.SetBits(mBase, kLoad, 0);
    mReadsLeft = mLoadReads;
  }

  uint32_t OnRead(const RegisterRead& read) override {
    const uint32_t value = I2cMaster::OnRead(read);
    if (read.reg != mBase || (read.mask & kRunning) == 0 || mReadsLeft == 0) return value;
    --mReadsLeft;
    return value | kRunning;
  }

 private:
  static constexpr uint32_t kLoad = 1 << 25;
  static constexpr uint32_t kRunning = 1 << 26;

  const uint32_t mBase;
  I2cChip& mChip;
  uint32_t mLoadReads = 1;
  uint32_t mReadsLeft = 0;
};

}  // namespace vexa::sim
