#pragma once

#include <chrono>
#include <cstdint>

class QazEvent;

/// The time source behind QazTime, QazTimer and the time-outs of QazEvent. This class is the system's monotonic clock;
/// a simulation or a test derives from it and installs its own. Every operation may be called from any thread.
class QazClock {
 public:
  using Duration = std::chrono::nanoseconds;

  virtual ~QazClock() = default;

  static QazClock& Current();

  /// Makes `clock` the current one and returns its predecessor; null stands for the system's clock. The clock must
  /// outlive every call made to it.
  static QazClock* Install(QazClock* clock);

  /// The time since an arbitrary, fixed instant.
  virtual Duration Now();

  /// The time since an earlier answer of Now. A running timer is read through this.
  virtual Duration Since(Duration start);

  /// Suspends the calling thread; a duration of zero only yields the processor.
  virtual void Sleep(Duration duration);

  /// Suspends the calling thread until the event is signalled (true) or the time has passed (false).
  virtual bool WaitFor(QazEvent& event, Duration timeout);
};
