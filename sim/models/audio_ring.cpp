/*
 * Moves audio between card memory and the test at each matching interrupt. Capture writes a
 * running word count into one ring, and playback collects the first stream from another, both
 * through MoveHead, which handles the wrap. The head positions live in board registers, so a write
 * to an offset register repositions a head between interrupts. Both rings take their size from the
 * same wrap count.
 */
#include "sim/models/audio_ring.h"

#include <algorithm>
#include <utility>

#include "sim/board.h"
#include "vexa/common/big_endian.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kControl = 0, kCaptureBase = 1, kCaptureOffset = 2, kWrapCount = 3, kPlaybackBase = 4;
constexpr uint32_t kCaptureHead = 16;
constexpr uint32_t kCaptureEnable = 0x1, kPlaybackEnable = 0x2;

// Seven streams and then the eraser, which moves with them.
constexpr uint32_t kPlaybackOffsets = 5, kPlaybackHeads = 17, kPlaybackHeadCount = 8;

constexpr uint32_t kBurstSize = 1024;

}  // namespace

AudioRing::AudioRing(Board& board, uint32_t base, uint64_t interruptBits)
    : Model(board), mBase(base), mBits(interruptBits) {
  Watch(base + kCaptureOffset);
  Watch(base + kPlaybackOffsets, kPlaybackHeadCount);
}

void AudioRing::SetFormat(const QazTimeBase& timeBase, uint32_t bytesPerSample) {
  const auto lock = mBoard.Lock();
  mTimeBase = timeBase;
  mBytesPerSample = bytesPerSample;
}

std::vector<uint8_t> AudioRing::TakePlayed() {
  const auto lock = mBoard.Lock();
  return std::exchange(mPlayed, {});
}

void AudioRing::OnWrite(const RegisterWrite& write) {
  const uint32_t offset = write.reg - mBase;
  // Each playback offset has its head at the same place in the other group: a write to register 7
  // loads head 19, and a value of 3 puts it at byte 3072.
  const uint32_t head = offset == kCaptureOffset ? kCaptureHead : kPlaybackHeads + offset - kPlaybackOffsets;
  mBoard.SetRegister(mBase + head, write.value * kBurstSize);
}

void AudioRing::OnInterrupt(uint64_t bits) {
  if ((bits & mBits) == 0) return;
  const uint32_t control = mBoard.Register(mBase + kControl);
  if (control & kCaptureEnable) Capture();
  if (control & kPlaybackEnable) Play();
}

// Rounding gives the standard cadences: 1602, 1601, 1602, 1601, 1602 at 29.97 frames a second.
uint32_t AudioRing::BytesOfFrame(int64_t frame) const {
  // Taking the difference of two running totals keeps rounding errors from adding up over many
  // frames. A frame of 1602 samples at 64 bytes moves the head by 102528 bytes.
  const int64_t samples = mTimeBase.FramesToSamples(frame + 1, true) - mTimeBase.FramesToSamples(frame, true);
  return static_cast<uint32_t>(samples) * mBytesPerSample;
}

template <typename Pass>
void AudioRing::MoveHead(uint32_t head, uint32_t bytes, Pass pass) {
  const uint64_t ringSize = (uint64_t{mBoard.Register(mBase + kWrapCount)} + 1) * kBurstSize;
  // A head may have been loaded beyond the end of the ring. Without this reduction, the unsigned
  // `ringSize - offset` below would wrap around.
  uint64_t offset = mBoard.Register(mBase + head) % ringSize;
  while (bytes > 0) {
    // A stretch stops at the end of the ring. With a wrap count of 3 the ring has 4096 bytes, so
    // 200 bytes from offset 4000 pass as 96 and then 104 from offset 0.
    const auto size = static_cast<uint32_t>(std::min<uint64_t>(bytes, ringSize - offset));
    pass(offset, size);
    offset = (offset + size) % ringSize;
    bytes -= size;
  }
  mBoard.SetRegister(mBase + head, static_cast<uint32_t>(offset));
}

void AudioRing::Capture() {
  MoveHead(kCaptureHead, BytesOfFrame(mCapturedFrames++), [this](uint64_t offset, uint32_t size) {
    std::vector<uint8_t> bytes(size);
    // The count carries on across stretches and frames, so a gap or a repeat in the captured words
    // shows up.
    for (size_t i = 0; i + sizeof mNextWord <= size; i += sizeof mNextWord) StoreBigEndian(&bytes[i], mNextWord++);
    mBoard.WriteMemory(mBoard.Register(mBase + kCaptureBase) + offset, bytes);
  });
}

void AudioRing::Play() {
  const uint32_t bytes = BytesOfFrame(mPlayedFrames++);
  MoveHead(kPlaybackHeads, bytes, [this](uint64_t offset, uint32_t size) {
    const std::vector<uint8_t> played = mBoard.ReadMemory(mBoard.Register(mBase + kPlaybackBase) + offset, size);
    mPlayed.insert(mPlayed.end(), played.begin(), played.end());
  });
  // The other heads keep pace with the first stream, but their data is not collected.
  for (uint32_t i = 1; i < kPlaybackHeadCount; ++i) MoveHead(kPlaybackHeads + i, bytes, [](uint64_t, uint32_t) {});
}

}  // namespace vexa::sim
