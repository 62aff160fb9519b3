#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The link of the sensor receiver, with its 16 aligners and its error counter. It starts locked and without errors.
class SensorAligner : public Model {
 public:
  SensorAligner(Board& board, uint32_t base) : Model(board), mControl(base), mStatus(base + 1) { Watch(base, 2); }

  /// One aligner stays unlocked until the aligners have been reset this many times.
  void LoseLock(uint32_t resets) {
    const auto lock = mBoard.Lock();
    mResetsToLock = resets;
  }

  /// The counter holds `count` now, and `afterClearing` whenever it has been cleared.
  void SetErrors(uint8_t count, uint8_t afterClearing = 0) {
    const auto lock = mBoard.Lock();
    mErrors = count;
    mErrorsAfterClearing = afterClearing;
  }

  uint32_t OnRead(const RegisterRead& read) override {
    if (read.reg != mStatus) return read.value;
    return (read.value & kErrorReset) | mErrors << 16 | (mResetsToLock == 0 ? 0xFFFF : 0xFFFE);
  }

  void OnWrite(const RegisterWrite& write) override {
    if (write.reg == mControl && (write.Fell() & kAlignerReset) != 0 && mResetsToLock > 0) --mResetsToLock;
    if (write.reg == mStatus && (write.Fell() & kErrorReset) != 0) mErrors = mErrorsAfterClearing;
  }

 private:
  static constexpr uint32_t kAlignerReset = 1u << 2;
  static constexpr uint32_t kErrorReset = 1u << 31;

  const uint32_t mControl;
  const uint32_t mStatus;
  uint32_t mResetsToLock = 0;
  uint32_t mErrors = 0;
  uint32_t mErrorsAfterClearing = 0;
};

}  // namespace vexa::sim
