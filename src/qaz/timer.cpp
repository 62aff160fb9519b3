#include "qaz/timer.h"

#include <algorithm>

#include "qaz/clock.h"

void QazTimer::Start() {
  mStartNanoseconds = QazClock::Current().Now().count();
  mRunning = true;
}

void QazTimer::Stop() {
  mHeldMilliseconds = ElapsedTime();
  mRunning = false;
}

uint32_t QazTimer::ElapsedTime() const {
  if (!mRunning) return mHeldMilliseconds;
  const auto elapsed = QazClock::Current().Since(std::chrono::nanoseconds(mStartNanoseconds));
  return static_cast<uint32_t>(std::clamp<int64_t>(elapsed / std::chrono::milliseconds(1), 0, UINT32_MAX));
}
