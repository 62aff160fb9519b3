#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sim/model.h"

namespace vexa::sim {

/// Fills the bytes, at least 8 of them, with a test picture in which every word tells the number and its own place.
void DrawPicture(uint32_t number, std::span<uint8_t> bytes);

/// The number of a test picture; none unless every byte is right.
std::optional<uint32_t> PictureNumber(std::span<const uint8_t> bytes);

/// What a frame buffer does with card memory. At each frame interrupt it captures a test picture to, or plays one from,
/// the first field's start address as it stood before that interrupt's tasks. A picture is one contiguous block.
class FrameBuffer : public Model {
 public:
  FrameBuffer(Board& board, uint32_t base, uint64_t interruptBits);

  /// It moves nothing until it is given a size.
  void SetPictureSize(size_t bytes);

  /// The input counts its frames from 0, captured or not. This is the number that the next will bear.
  uint32_t NextInputPicture() const;

  /// The pictures played since the last call, one for each interrupt; none for what was not a test picture.
  std::vector<std::optional<uint32_t>> TakePlayed();

  void OnInterrupt(uint64_t bits) override;

 private:
  const uint32_t mBase;
  const uint64_t mBits;
  size_t mPictureSize = 0;
  uint32_t mNextInputPicture = 0;
  std::vector<std::optional<uint32_t>> mPlayed;
};

}  // namespace vexa::sim
