#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// Flags that a back door sets and that a written 1 clears. A written 0, or a write under another mask, leaves them.
class WriteOneToClearBits : public Model {
 public:
  WriteOneToClearBits(Board& board, uint32_t reg, uint32_t mask = kAllBits) : Model(board), mMask(mask) { Watch(reg); }

  void OnWrite(const RegisterWrite& write) override { mBoard.SetBits(write.reg, mMask, write.before & ~write.Ones()); }

 private:
  const uint32_t mMask;
};

}  // namespace vexa::sim
