#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QazClock;

namespace vexa::test {

/// Replaces the clock until the end of the scope with one on which sleeps and time-outs cost no real time.
///
/// A sleep moves it by exactly its length. A loop that polls a timer, with or without Sleep(0), gets 16 readings for
/// free and then moves it in growing steps that land on round values: 15 seconds pass in about 400 readings.
///
/// Waits on a QazEvent take real time, as threads that wake each other need, until StepEventWaits is called:
///
///     clock.StepEventWaits();
///     widget.SetMonitorState(true);
///     clock.Settle();  // The thread has run up to its first wait.
///     clock.Step(3);   // Three waits have timed out, and it stands at the fourth.
class TestClock {
 public:
  TestClock();
  ~TestClock();
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  void Advance(uint32_t milliseconds);

  /// Whole milliseconds since construction or Restart, whichever thread moved the clock.
  int64_t ElapsedMs() const;

  /// The sleeps of the test's own thread since construction or Restart, in order. Yields are not among them.
  std::vector<int64_t> SleepsInMicroseconds() const;
  int64_t SleptMicroseconds() const;
  int64_t SleptMs() const;

  /// Begins a new measurement. Running timers are not affected.
  void Restart();

  /// From now on a timed wait on an unsignalled QazEvent times out at once on the test's own thread. Any other thread
  /// stands still in it until the event is signalled or Step ends the wait.
  void StepEventWaits();

  /// Returns when that many threads stand in a wait. Fails the test if they do not within 30 real seconds.
  void Settle(int threads = 1);

  /// `count` times: lets the wait that is due first time out, and returns when its thread stands in the next.
  void Step(int count = 1);

  /// Steps until `done` holds, at most `limit` times, and tells whether it does.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int limit = 100);

 private:
  class Clock;

  Clock& mClock;
  QazClock* mPrevious;
};

}  // namespace vexa::test
