// What sequencing adds to the moving of a picture, and how a pass grows with its tracks.

#include <cstring>
#include <vector>

#include "benchmarks/comparison.h"
#include "benchmarks/playout.h"

namespace vexa::bench {
namespace {

constexpr uint32_t kPictureBytes = 1920 * 1080 * 2;  // 8-bit 4:2:2.

// The first lap pays for touching the ring's memory.
void TimeFrames(benchmark::State& state, uint32_t trackCount, void* picture, uint32_t size) {
  Playout playout;
  if (!Require(state, QazSucceeded(playout.Start(trackCount)), "no sequence")) return;
  for (uint32_t i = 0; i < 2 * Playout::kSlots; ++i) playout.Play(picture, size);
  while (state.KeepRunningBatch(trackCount)) {
    if (!Require(state, playout.Play(picture, size), "the frame failed")) return;
  }
  Require(state, !playout.HasDropped(), "frames were dropped");
}

void SequencedFrame(benchmark::State& state) {
  std::vector<uint8_t> picture(kPictureBytes, 0x80);
  TimeFrames(state, 1, picture.data(), kPictureBytes);
}

// Into a ring of the same size, so that the caches help both sides alike.
void CopiedFrame(benchmark::State& state) {
  const std::vector<uint8_t> picture(kPictureBytes, 0x80);
  std::vector<uint8_t> ring(size_t{Playout::kSlots} * kPictureBytes, 1);
  size_t frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        std::memcpy(&ring[frame++ % Playout::kSlots * kPictureBytes], picture.data(), kPictureBytes));
    benchmark::ClobberMemory();
  }
}

// An iteration is one track's share of a frame.
template <uint32_t kTracks>
void FrameOfTracks(benchmark::State& state) {
  TimeFrames(state, kTracks, nullptr, 0);
}

const Comparison kFrameTransfer("frame_transfer", SequencedFrame, CopiedFrame);
const Comparison kSequencerTracks("sequencer_tracks", FrameOfTracks<16>, FrameOfTracks<2>);

}  // namespace
}  // namespace vexa::bench
