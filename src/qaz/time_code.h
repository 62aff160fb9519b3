#pragma once

#include <cstdint>

class QazTimeBase;

/// A time code, held as a count of frames since midnight.
///
/// A time address counts at the time base's rate rounded to the nearest integer, and its hours wrap at 24. Drop-frame
/// counting skips the first 2 frame numbers (at 30 frames a second) or 4 (at 60) of each minute but every tenth, and
/// changes nothing at other rates. Without a rate, every count and every address is zero.
class QazTimeCode {
 public:
  QazTimeCode() = default;
  explicit QazTimeCode(uint32_t frame) : mFrame(frame) {}

  void Set(uint32_t frame) { mFrame = frame; }
  uint32_t QueryFrame() const { return mFrame; }

  /// An address that drop-frame counting skips stands for the next one that exists.
  void SetHmsf(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames, const QazTimeBase& timeBase,
               bool dropFrame);
  void QueryHmsf(uint32_t& hours, uint32_t& minutes, uint32_t& seconds, uint32_t& frames, const QazTimeBase& timeBase,
                 bool dropFrame) const;

  bool operator==(const QazTimeCode&) const = default;

 private:
  uint32_t mFrame = 0;
};
