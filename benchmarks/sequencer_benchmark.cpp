// What sequencing adds to the moving of a picture, and how a pass grows with its tracks.

#include <sched.h>

#include <cstring>
#include <vector>

#include "benchmarks/comparison.h"
#include "benchmarks/playout.h"

namespace vexa::bench {
namespace {

constexpr uint32_t kPictureBytes = 1920 * 1080 * 2;  // 8-bit 4:2:2.

// The first laps pay for touching the ring's memory.
template <typename Frame>
void TimeFrames(benchmark::State& state, uint32_t trackCount, Frame frame) {
  std::vector<uint8_t> picture(kPictureBytes, 0x80);
  Playout playout;
  if (!Require(state, QazSucceeded(playout.Start(trackCount)), "no sequence")) return;
  for (uint32_t i = 0; i < 2 * Playout::kSlots; ++i) playout.Play(picture.data(), kPictureBytes);
  while (state.KeepRunningBatch(trackCount)) {
    if (!Require(state, frame(playout, picture.data()), "the frame failed")) return;
  }
  Require(state, !playout.HasDropped(), "frames were dropped");
}

// Only the client's wait and transfer. On this one processor the worker's pass would cut into the transfer that wakes
// it; under the batch policy, which the new threads inherit, it waits for the untimed tick.
void TransferredFrame(benchmark::State& state) {
  const sched_param noPriority{};
  sched_setscheduler(0, SCHED_BATCH, &noPriority);
  TimeFrames(state, 1, [&](Playout& playout, void* picture) {
    const bool sent = playout.Send(picture, kPictureBytes);
    state.PauseTiming();
    const bool ticked = playout.Tick();
    state.ResumeTiming();
    return sent && ticked;
  });
  sched_setscheduler(0, SCHED_OTHER, &noPriority);
}

// Everything: the transfer, the simulated interrupt, the worker's two passes and the switches between three threads.
void WholeFrame(benchmark::State& state) {
  TimeFrames(state, 1, [](Playout& playout, void* picture) { return playout.Play(picture, kPictureBytes); });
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
  TimeFrames(state, kTracks, [](Playout& playout, void*) { return playout.Play(nullptr, 0); });
}

const Comparison kFrameTransfer("frame_transfer", TransferredFrame, CopiedFrame);
const Comparison kFrameCycle("frame_cycle", WholeFrame, CopiedFrame);
const Comparison kSequencerTracks("sequencer_tracks", FrameOfTracks<16>, FrameOfTracks<2>);

}  // namespace
}  // namespace vexa::bench
