#pragma once

#include <cstdint>

/// Sleeping, and the time of the current QazClock.
class QazTime {
 public:
  QazTime() = delete;

  /// Suspends the calling thread; 0 only yields the processor.
  static void Sleep(uint32_t milliseconds);
  static void SleepInMicroseconds(uint32_t microseconds);

  /// Ticks since an arbitrary, fixed instant.
  static int64_t GetSystemTime();

  /// Ticks per second.
  static int64_t GetSystemFrequency();
};
