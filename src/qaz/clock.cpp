#include "qaz/clock.h"

#include <atomic>
#include <thread>

#include "qaz/event.h"

namespace {

constinit std::atomic<QazClock*> installedClock = nullptr;

}  // namespace

QazClock& QazClock::Current() {
  // Never destroyed: threads may still sleep while the process exits.
  static QazClock& systemClock = *new QazClock;
  QazClock* installed = installedClock;
  return installed != nullptr ? *installed : systemClock;
}

QazClock* QazClock::Install(QazClock* clock) { return installedClock.exchange(clock); }

QazClock::Duration QazClock::Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

QazClock::Duration QazClock::Since(Duration start) { return Now() - start; }

void QazClock::Sleep(Duration duration) {
  if (duration > Duration::zero()) {
    std::this_thread::sleep_for(duration);
  } else {
    std::this_thread::yield();
  }
}

bool QazClock::WaitFor(QazEvent& event, Duration timeout) { return event.Block(timeout); }
