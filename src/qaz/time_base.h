#pragma once

#include <cstdint>

/// A frame rate and an audio rate, and the arithmetic between them. It starts at 30000/1001 and 48 kHz.
class QazTimeBase {
 public:
  QazTimeBase() = default;
  QazTimeBase(int64_t rate, int64_t duration) : mRate(rate), mDuration(duration) {}

  /// `rate / duration` frames a second.
  void SetFrameRate(int64_t rate, int64_t duration);
  void GetFrameRate(int64_t& rate, int64_t& duration) const;

  void SetAudioRate(int64_t samplesPerSecond) { mAudioRate = samplesPerSecond; }
  int64_t GetAudioRate() const { return mAudioRate; }

  /// The conversions truncate toward zero unless told to round to the nearest sample. A frame rate of 0, or a product
  /// beyond 64 bits, gives 0.
  int64_t FramesToSamples(int64_t frames, bool round = false) const;
  int64_t MicrosecondsToSamples(int64_t microseconds, bool round = false) const;

 private:
  int64_t mRate = 30000;
  int64_t mDuration = 1001;
  int64_t mAudioRate = 48000;
};
