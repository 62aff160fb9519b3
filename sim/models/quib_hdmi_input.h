#pragma once

#include <cstdint>

#include "sim/models/hdmi_source.h"

namespace vexa::sim {

/// The HDMI input that reports its source in the older board family's status register.
class QuibHdmiInput : public HdmiInput {
 public:
  QuibHdmiInput(Board& board, uint32_t base) : HdmiInput(board), mStatus(base + 1) {
    mBoard.SetRegister(mStatus, kOutOfReset);
  }

 private:
  static constexpr uint32_t kDetected = 0x8;
  static constexpr uint32_t kLocked = 0x100;
  static constexpr uint32_t kOutOfReset = 0x200;

  void Show(bool powered, const HdmiSignal* signal) override {
    const uint32_t video = signal ? kLocked | signal->RateCode() << 4 | signal->StandardCode() : 0;
    mBoard.SetRegister(mStatus, kOutOfReset | (powered ? kDetected : 0) | video);
  }

  const uint32_t mStatus;
};

}  // namespace vexa::sim
