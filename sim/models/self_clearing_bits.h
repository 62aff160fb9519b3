#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// Strobe and go bits: written as 1, they fall back to 0 at once, or after they have been read `busyReads` times.
class SelfClearingBits : public Model {
 public:
  SelfClearingBits(Board& board, uint32_t reg, uint32_t mask, uint32_t busyReads = 0)
      : Model(board), mMask(mask), mBusyReads(busyReads) {
    Watch(reg);
  }

  /// How many writes have set one of the bits.
  uint32_t Strobes() const {
    const auto lock = mBoard.Lock();
    return mStrobes;
  }

  void OnWrite(const RegisterWrite& write) override {
    if ((write.Ones() & mMask) == 0) return;
    ++mStrobes;
    mReadsLeft = mBusyReads;
    if (mReadsLeft == 0) mBoard.SetBits(write.reg, mMask, 0);
  }

  uint32_t OnRead(const RegisterRead& read) override {
    if ((read.mask & mMask) != 0 && mReadsLeft != 0 && --mReadsLeft == 0) mBoard.SetBits(read.reg, mMask, 0);
    return read.value;
  }

 private:
  const uint32_t mMask;
  const uint32_t mBusyReads;
  uint32_t mReadsLeft = 0;
  uint32_t mStrobes = 0;
};

}  // namespace vexa::sim
