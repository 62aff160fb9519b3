#pragma once

#include <cstdint>

#include "sim/board.h"
#include "vexa/common/video/video_format.h"

namespace vexa::sim {

/// The multi-channel sync generator's external reference input, which starts without a cable. The status of the
/// selected reference shows it too while it is the one selected.
class MultiChanSyncGenerator : public Model {
 public:
  MultiChanSyncGenerator(Board& board, uint32_t base);

  /// The block has no code for some rates and heights, and does not lock to those.
  void SetReference(VexaVideoFormat format);
  void RemoveReference();

  uint32_t OnRead(const RegisterRead& read) override;

 private:
  const uint32_t mBase;
};

}  // namespace vexa::sim
