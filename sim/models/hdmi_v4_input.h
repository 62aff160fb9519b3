#pragma once

#include <cstdint>

#include "sim/models/hdmi_source.h"

namespace vexa::sim {

/// The FPGA's HDMI receiver, V4 or V4_1_1. It locks to a signal at once.
class HdmiV4Input : public HdmiInput {
 public:
  HdmiV4Input(Board& board, uint32_t base);

  /// How often the source has seen the hot-plug line rise.
  uint32_t HotPlugCount() const;

  void OnWrite(const RegisterWrite& write) override;

 private:
  void Show(bool powered, const HdmiSignal* signal) override;

  const uint32_t mBase;
  uint32_t mHotPlugs = 0;
};

}  // namespace vexa::sim
