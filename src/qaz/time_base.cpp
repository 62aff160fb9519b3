#include "qaz/time_base.h"

namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

int64_t Scale(int64_t value, int64_t multiplier, int64_t divisor, bool round) {
  int64_t product = 0;
  if (divisor <= 0 || __builtin_mul_overflow(value, multiplier, &product)) return 0;
  const int64_t quotient = product / divisor;
  const int64_t remainder = product % divisor;
  const int64_t half = divisor - divisor / 2;
  return round ? quotient + remainder / half : quotient;
}

}  // namespace

void QazTimeBase::SetFrameRate(int64_t rate, int64_t duration) {
  mRate = rate;
  mDuration = duration;
}

void QazTimeBase::GetFrameRate(int64_t& rate, int64_t& duration) const {
  rate = mRate;
  duration = mDuration;
}

int64_t QazTimeBase::FramesToSamples(int64_t frames, bool round) const {
  return Scale(frames, Scale(mAudioRate, mDuration, 1, false), mRate, round);
}

int64_t QazTimeBase::MicrosecondsToSamples(int64_t microseconds, bool round) const {
  return Scale(microseconds, mAudioRate, kMicrosecondsPerSecond, round);
}
