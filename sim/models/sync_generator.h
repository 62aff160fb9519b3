#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// A sync generator that locks to whichever reference is chosen, after a few looks.
class SyncGenerator : public Model {
 public:
  static constexpr uint32_t kNever = 0xFFFFFFFF;

  /// After each choice of a reference the lock flags read as clear `looksToLock` times.
  SyncGenerator(Board& board, uint32_t base, uint32_t looksToLock = 1)
      : Model(board), mBase(base), mLooksToLock(looksToLock) {
    Watch(base);
    Watch(base + kStatus);
  }

  void OnWrite(const RegisterWrite& write) override {
    if (write.reg == mBase && (write.mask & kReferenceSelect) != 0) mLooks = 0;
  }

  uint32_t OnRead(const RegisterRead& read) override {
    if (read.reg == mBase || (read.mask & kLocks) == 0) return read.value;
    return mLooks++ < mLooksToLock ? read.value & ~kLocks : read.value | kLocks;
  }

 private:
  static constexpr uint32_t kStatus = 4;
  static constexpr uint32_t kReferenceSelect = 0xF000;
  static constexpr uint32_t kLocks = 0x0F000000;

  const uint32_t mBase;
  const uint32_t mLooksToLock;
  uint32_t mLooks = 0;
};

}  // namespace vexa::sim
