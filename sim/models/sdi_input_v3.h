#pragma once

#include <cstdint>

#include "sim/models/sdi_receiver.h"

namespace vexa::sim {

/// The receiver of the third generation. It leaves alone the transmitter that shares its block.
class SdiInputV3 : public SdiReceiver {
 public:
  SdiInputV3(Board& board, uint32_t base) : SdiReceiver(board, base, k3G) {}

  /// A time code of the selected kind has arrived. It stays until the next one, or until the signal is lost.
  void ReceiveTimeCode(uint32_t low, uint32_t high, uint8_t dbb1 = 0, uint8_t dbb2 = 0);

 private:
  void Present(const Measurement& signal) override;
};

}  // namespace vexa::sim
