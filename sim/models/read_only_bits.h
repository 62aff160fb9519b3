#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// Status bits: writes leave them alone, and only the back doors change them.
class ReadOnlyBits : public Model {
 public:
  /// The bits keep their present value.
  ReadOnlyBits(Board& board, uint32_t reg, uint32_t mask = kAllBits) : Model(board), mMask(mask) { Watch(reg); }

  /// The bits start as `bits`, in register position.
  ReadOnlyBits(Board& board, uint32_t reg, uint32_t mask, uint32_t bits) : ReadOnlyBits(board, reg, mask) {
    board.SetBits(reg, mask, bits);
  }

  void OnWrite(const RegisterWrite& write) override { mBoard.SetBits(write.reg, mMask, write.before); }

 private:
  const uint32_t mMask;
};

}  // namespace vexa::sim
