#include "qaz/time.h"

#include "qaz/clock.h"

using Ticks = std::chrono::microseconds;

void QazTime::Sleep(uint32_t milliseconds) { QazClock::Current().Sleep(std::chrono::milliseconds(milliseconds)); }

void QazTime::SleepInMicroseconds(uint32_t microseconds) {
  QazClock::Current().Sleep(std::chrono::microseconds(microseconds));
}

int64_t QazTime::GetSystemTime() { return std::chrono::duration_cast<Ticks>(QazClock::Current().Now()).count(); }

int64_t QazTime::GetSystemFrequency() { return Ticks(std::chrono::seconds(1)).count(); }
