#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/model.h"

namespace vexa::sim {

/// What a ProRes encoder does with card memory. While it is enabled, each frame interrupt begins a frame, which goes to
/// the address as it stood before that interrupt's tasks, and ends the one before, whose size it shows from then on.
/// No picture is coded: the frames come from a function.
class ProResEncoder : public Model {
 public:
  /// Revision 1 of block and interface, with four links, the high rates and SD, and no need of working memory.
  static constexpr uint32_t kEveryCapability = 0x01110101;

  ProResEncoder(Board& board, uint32_t base, uint64_t interruptBits, uint32_t capabilities = kEveryCapability);

  /// Asked for each frame. Without one, frames are empty.
  void SetSource(std::function<std::vector<uint8_t>()> source);

  void OnWrite(const RegisterWrite& write) override;
  void OnInterrupt(uint64_t bits) override;

 private:
  const uint32_t mBase;
  const uint64_t mBits;
  std::function<std::vector<uint8_t>()> mSource;
  uint32_t mFrameSize = 0;
};

}  // namespace vexa::sim
