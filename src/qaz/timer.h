#pragma once

#include <cstdint>

/// A stopwatch for time-outs. It is built stopped, at zero.
class QazTimer {
 public:
  /// Runs from zero, whether or not it was running.
  void Start();

  /// Holds the elapsed time.
  void Stop();

  /// Stops and returns to zero.
  void Reset() { *this = {}; }

  bool IsRunning() const { return mRunning; }

  /// Whole milliseconds since Start, up to the largest value of the type.
  uint32_t ElapsedTime() const;

  /// Whether that much time has elapsed; always true of 0.
  bool Timeout(uint32_t milliseconds) const { return ElapsedTime() >= milliseconds; }

 private:
  int64_t mStartNanoseconds = 0;
  uint32_t mHeldMilliseconds = 0;
  bool mRunning = false;
};
