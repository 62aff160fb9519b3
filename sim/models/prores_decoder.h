#pragma once

#include <cstdint>

#include "sim/board.h"

namespace vexa::sim {

/// The status side of a ProRes decoder: its capability word and its error flag. No picture is decoded.
class ProResDecoder : public Model {
 public:
  /// Revision 1 of block and interface, with four links and the high rates.
  static constexpr uint32_t kEveryCapability = 0x00110101;

  ProResDecoder(Board& board, uint32_t base, uint32_t capabilities = kEveryCapability) : Model(board), mBase(base) {
    board.SetRegister(base, capabilities);
    Watch(base, 2);
  }

  void SetBitstreamError(bool error) { mBoard.SetBits(mBase + kControl, kBitstreamError, error ? kBitstreamError : 0); }

  void OnWrite(const RegisterWrite& write) override {
    mBoard.SetBits(write.reg, write.reg == mBase + kControl ? kBitstreamError : kAllBits, write.before);
  }

 private:
  static constexpr uint32_t kControl = 1;
  static constexpr uint32_t kBitstreamError = 1;

  const uint32_t mBase;
};

}  // namespace vexa::sim
