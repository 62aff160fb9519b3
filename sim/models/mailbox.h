#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The mailbox between a board's two processors: filling or freeing a box raises that box's interrupt. The two ends
/// are two devices opened on this one board, one with the host's device type and one with the controller's.
class Mailbox : public Model {
 public:
  Mailbox(Board& board, uint32_t base, uint64_t interruptA = 0x400000, uint64_t interruptB = 0x800000)
      : Model(board), mBase(base), mInterruptA(interruptA), mInterruptB(interruptB) {
    Watch(base + kHeaderA);
    Watch(base + kHeaderB);
  }

  void OnWrite(const RegisterWrite& write) override {
    mBoard.RaiseInterrupt(write.reg == mBase + kHeaderA ? mInterruptA : mInterruptB);
  }

 private:
  static constexpr uint32_t kHeaderA = 31;
  static constexpr uint32_t kHeaderB = 63;

  const uint32_t mBase;
  const uint64_t mInterruptA;
  const uint64_t mInterruptB;
};

}  // namespace vexa::sim
