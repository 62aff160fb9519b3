#pragma once

#include <cstdint>

#include "sim/models/sdi_receiver.h"

namespace vexa::sim {

/// The 12G receiver. Every lane that the signal uses carries its identifiers, and its bad fields.
class Sdi12gInput : public SdiReceiver {
 public:
  Sdi12gInput(Board& board, uint32_t base) : SdiReceiver(board, base, k12G) {}

 private:
  void Present(const Measurement& signal) override;
};

}  // namespace vexa::sim
