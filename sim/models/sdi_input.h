#pragma once

#include <cstdint>

#include "sim/models/sdi_receiver.h"

namespace vexa::sim {

/// The receiver of the first and second generations. It leaves alone the transmitter that may share its block.
class SdiInput : public SdiReceiver {
 public:
  SdiInput(Board& board, uint32_t base) : SdiReceiver(board, base, k3G) {}

 private:
  void Present(const Measurement& signal) override;
};

}  // namespace vexa::sim
