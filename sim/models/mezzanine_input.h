#pragma once

#include <cstdint>
#include <optional>

#include "sim/board.h"

namespace vexa::sim {

/// The status window of the 12G-SDI input mezzanine, which shows its gearbox or its receiver. There is no signal at
/// first.
class MezzanineInput : public Model {
 public:
  MezzanineInput(Board& board, uint32_t base) : Model(board), mAddress(base + 1) { Watch(base + 2); }

  /// The receiver's code for the line rate, from 0 for 12 Gb/s to 4 for SD; none without a signal.
  void SetSignal(std::optional<uint32_t> rateCode) {
    const auto lock = mBoard.Lock();
    mRateCode = rateCode;
  }

  uint32_t OnRead(const RegisterRead&) override {
    const bool showsGearbox = (mBoard.Register(mAddress) & 0xFF) == 0;
    if (showsGearbox) return mRateCode ? 0 : kGearboxUnlocked;
    return mRateCode ? kReceiverLocked | *mRateCode : 0;
  }

 private:
  static constexpr uint32_t kGearboxUnlocked = 0xF;
  static constexpr uint32_t kReceiverLocked = 0x100;

  const uint32_t mAddress;
  std::optional<uint32_t> mRateCode;
};

}  // namespace vexa::sim
