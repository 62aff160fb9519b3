#pragma once

#include <cstdint>

#include "sim/model.h"
#include "sim/models/anc_frame.h"

namespace vexa::sim {

/// What an ancillary inserter takes from card memory. The payload identifier and chroma blanking are not modelled.
class AncInserter : public Model {
 public:
  AncInserter(Board& board, uint32_t base) : Model(board), mBase(base) {}

  /// The packets that a frame would carry if it began now. Under a sequence, that is the frame of the next interrupt.
  AncFrame Packets() const;

 private:
  const uint32_t mBase;
};

}  // namespace vexa::sim
