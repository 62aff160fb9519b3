#pragma once

#include <cstdint>
#include <functional>

#include "sim/model.h"
#include "sim/models/anc_frame.h"

namespace vexa::sim {

/// What an ancillary extractor does with card memory. Each frame interrupt begins a frame, whose packets go to the
/// buffers as they stood before that interrupt's tasks, and ends the one before, whose byte counts it shows from then
/// on. What does not fit is cut off and flagged. Analog capture and the time code are not modelled.
class AncExtractor : public Model {
 public:
  AncExtractor(Board& board, uint32_t base, uint64_t interruptBits);

  /// The packets of every frame from the next on; none at first.
  void SetPackets(AncFrame frame);

  /// The same from a function that is asked at each interrupt, as `[&] { return inserter.Packets(); }`.
  void SetSource(std::function<AncFrame()> source);

  void OnInterrupt(uint64_t bits) override;

 private:
  std::vector<uint8_t> IgnoredDIDs() const;

  /// Gives the field's byte count word.
  uint32_t Store(std::span<const uint8_t> field, uint32_t startRegister, uint32_t control);

  const uint32_t mBase;
  const uint64_t mBits;
  std::function<AncFrame()> mSource;
  uint32_t mField1Count = 0;
  uint32_t mField2Count = 0;
};

}  // namespace vexa::sim
