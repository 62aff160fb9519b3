// Plays a long run of small numbered pictures, and prints `frames_lost RIGHT EXPECTED WRONG`: a frame is wrong if it
// does not show the picture after that of the frame before, which a loss, a repeat and a swap all cause.

#include <array>
#include <cstdio>

#include "benchmarks/playout.h"
#include "sim/models/frame_buffer.h"

int main() {
  using vexa::bench::Playout;
  constexpr uint32_t kFrames = 100'000;
  std::array<uint8_t, 256> picture{};

  Playout playout;
  auto& output = playout.Board().Attach<vexa::sim::FrameBuffer>(Playout::kFrameBufferBase, Playout::kClockBits);
  const auto playNext = [&] {
    vexa::sim::DrawPicture(playout.Sent(), picture);
    return playout.Play(picture.data(), picture.size());
  };

  // The first interrupt only points the frame buffer at the first picture.
  bool running = QazSucceeded(playout.Start(1)) && playNext();
  output.SetPictureSize(picture.size());
  for (uint32_t frame = 0; running && frame < kFrames; ++frame) running = playNext();

  uint32_t right = 0;
  uint32_t expected = 0;
  for (const std::optional<uint32_t>& number : output.TakePlayed()) {
    if (number == expected) ++right;
    expected = number.value_or(expected) + 1;
  }
  std::printf("frames_lost %u %u %u\n", right, kFrames, kFrames - right);
  return right == kFrames ? 0 : 1;
}
