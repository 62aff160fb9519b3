#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The AES decryptor. Once started it finishes with the next transfer to its destination, whose bytes it leaves as they
/// are.
class Decryptor : public Model {
 public:
  Decryptor(Board& board, uint32_t base) : Model(board), mBase(base) {}

  void OnTransfer(const Transfer& transfer) override {
    const bool started = (mBoard.Register(mBase + kControl) & kGo) != 0;
    if (!started || !transfer.toCard || transfer.cardOffset != mBoard.Register(mBase + kDestination)) return;
    mBoard.SetBits(mBase + kControl, kGo, 0);
    mBoard.SetBits(mBase + kStatus, kAesDone, kAesDone);
  }

 private:
  static constexpr uint32_t kControl = 0;
  static constexpr uint32_t kGo = 0x10;
  static constexpr uint32_t kStatus = 1;
  static constexpr uint32_t kAesDone = 0x8;
  static constexpr uint32_t kDestination = 2;

  const uint32_t mBase;
};

}  // namespace vexa::sim
