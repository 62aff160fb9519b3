#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The keys and the knob of the Ostrander board. A written 1 clears a key's change flag, and a written count is taken
/// off the knob's.
class FrontPanel : public Model {
 public:
  static constexpr uint32_t kPowerKey = 15;

  FrontPanel(Board& board, uint32_t base) : Model(board), mKeys(base), mKnob(base + 1) { Watch(base, 2); }

  /// Keys are numbered 0 to 15.
  void SetKey(uint32_t key, bool pressed) {
    const auto lock = mBoard.Lock();
    const uint32_t bit = 1u << key % 16;
    if (((mBoard.Register(mKeys) & bit) != 0) == pressed) return;
    mBoard.SetRegister(mKeys, (mBoard.Register(mKeys) ^ bit) | bit << 16);
  }

  /// By that many steps as a client sees them.
  void Turn(int32_t steps) {
    const auto lock = mBoard.Lock();
    mBoard.SetRegister(mKnob, (mBoard.Register(mKnob) - steps) & kCountBits);
  }

  void OnWrite(const RegisterWrite& write) override {
    mBoard.SetRegister(write.reg, write.reg == mKeys ? write.before & ~(write.Ones() & kChangeBits)
                                                     : (write.before - write.Ones()) & kCountBits);
  }

 private:
  static constexpr uint32_t kChangeBits = 0xFFFF0000;
  static constexpr uint32_t kCountBits = 0x3F;

  const uint32_t mKeys;
  const uint32_t mKnob;
};

}  // namespace vexa::sim
