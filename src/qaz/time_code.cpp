#include "qaz/time_code.h"

#include <algorithm>
#include <cmath>

#include "qaz/time_base.h"

namespace {

constexpr uint64_t kHoursPerDay = 24;

// Whole frames a second; 0 for a time base without a usable rate.
uint64_t NominalRate(const QazTimeBase& timeBase) {
  int64_t rate = 0;
  int64_t duration = 0;
  timeBase.GetFrameRate(rate, duration);
  if (rate <= 0 || duration <= 0) return 0;
  const double nominal = std::round(static_cast<double>(rate) / static_cast<double>(duration));
  return nominal <= UINT32_MAX ? static_cast<uint64_t>(nominal) : 0;
}

uint64_t DroppedPerMinute(uint64_t rate, bool dropFrame) {
  return dropFrame && (rate == 30 || rate == 60) ? rate / 15 : 0;
}

}  // namespace

void QazTimeCode::SetHmsf(uint32_t hours, uint32_t minutes, uint32_t seconds, uint32_t frames,
                          const QazTimeBase& timeBase, bool dropFrame) {
  mFrame = 0;
  const uint64_t rate = NominalRate(timeBase);
  if (rate == 0) return;

  const uint64_t dropped = DroppedPerMinute(rate, dropFrame);
  const uint64_t minute = hours % kHoursPerDay * 60 + minutes;
  const uint64_t numberInMinute = std::max(seconds * rate + frames, minute % 10 != 0 ? dropped : 0);
  mFrame = static_cast<uint32_t>(minute * 60 * rate + numberInMinute - dropped * (minute - minute / 10));
}

void QazTimeCode::QueryHmsf(uint32_t& hours, uint32_t& minutes, uint32_t& seconds, uint32_t& frames,
                            const QazTimeBase& timeBase, bool dropFrame) const {
  hours = minutes = seconds = frames = 0;
  const uint64_t rate = NominalRate(timeBase);
  if (rate == 0) return;

  // Ten minutes are one full minute and nine short ones. Adding the skipped numbers back gives a plain count.
  const uint64_t dropped = DroppedPerMinute(rate, dropFrame);
  const uint64_t shortMinute = 60 * rate - dropped;
  const uint64_t tenMinutes = 10 * shortMinute + dropped;
  const uint64_t rest = mFrame % tenMinutes;
  const uint64_t drops = mFrame / tenMinutes * 9 + (rest < dropped ? 0 : (rest - dropped) / shortMinute);
  const uint64_t number = mFrame + drops * dropped;

  const uint64_t second = number / rate;
  frames = static_cast<uint32_t>(number % rate);
  seconds = static_cast<uint32_t>(second % 60);
  minutes = static_cast<uint32_t>(second / 60 % 60);
  hours = static_cast<uint32_t>(second / 3600 % kHoursPerDay);
}
