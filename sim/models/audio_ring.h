#pragma once

#include <cstdint>
#include <vector>

#include "qaz/time_base.h"
#include "sim/model.h"

namespace vexa::sim {

/// What an audio ring buffer does with card memory. Writing an offset register, in bursts of 1024 bytes, loads its
/// head, which reads in bytes. While its direction is enabled a head moves by one frame of samples at each frame
/// interrupt, before that interrupt's tasks.
///
/// The captured audio is a count of 32-bit words from 0, most significant byte first.
class AudioRing : public Model {
 public:
  AudioRing(Board& board, uint32_t base, uint64_t interruptBits);

  /// At first 29.97 frames a second at 48 kHz, and 64 bytes a sample. The size is a multiple of 4.
  void SetFormat(const QazTimeBase& timeBase, uint32_t bytesPerSample);

  /// What the first stream has played since the last call.
  std::vector<uint8_t> TakePlayed();

  void OnWrite(const RegisterWrite& write) override;
  void OnInterrupt(uint64_t bits) override;

 private:
  void Capture();
  void Play();
  uint32_t BytesOfFrame(int64_t frame) const;

  /// Moves the head, and calls `pass(offset, size)` for each stretch of the ring that it passes.
  template <typename Pass>
  void MoveHead(uint32_t head, uint32_t bytes, Pass pass);

  const uint32_t mBase;
  const uint64_t mBits;
  QazTimeBase mTimeBase;
  uint32_t mBytesPerSample = 64;
  int64_t mCapturedFrames = 0;
  int64_t mPlayedFrames = 0;
  uint32_t mNextWord = 0;
  std::vector<uint8_t> mPlayed;
};

}  // namespace vexa::sim
