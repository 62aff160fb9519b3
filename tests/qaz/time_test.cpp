/*
 * Checks the timer against the system clock once, and from then on against a test clock that
 * stands in for real time. While a TestClock exists, sleeps are recorded instead of waited out and
 * time moves when the test advances or steps it, or when a loop polls a timer. That makes exact
 * elapsed times testable, even for a loop in another thread.
 */
#include "qaz/time.h"

#include <gmock/gmock.h>

#include "qaz/event.h"
#include "qaz/thread.h"
#include "qaz/timer.h"
#include "tests/support/test_clock.h"

namespace vexa::test {
namespace {

TEST(Time, TheSystemClockMeasuresARealSleep) {
  QazTimer timer;
  timer.Start();
  const int64_t begin = QazTime::GetSystemTime();
  QazTime::Sleep(2);
  QazTime::SleepInMicroseconds(1000);

  EXPECT_TRUE(timer.Timeout(3));
  // Both sides are scaled up, ticks by 1000 and milliseconds by the frequency, so no division can
  // round a short sleep up to a pass.
  EXPECT_GE((QazTime::GetSystemTime() - begin) * 1000, 3 * QazTime::GetSystemFrequency());
}

TEST(Timer, RunsFromStartUntilStop) {
  TestClock clock;
  QazTimer timer;
  clock.Advance(500);
  EXPECT_EQ(timer.ElapsedTime(), 0u);

  timer.Start();
  EXPECT_TRUE(timer.Timeout(0));
  clock.Advance(99);
  EXPECT_FALSE(timer.Timeout(100));
  clock.Advance(1);
  EXPECT_TRUE(timer.Timeout(100));

  timer.Stop();
  clock.Advance(50);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.ElapsedTime(), 100u);

  timer.Start();
  clock.Advance(7);
  EXPECT_EQ(timer.ElapsedTime(), 7u);
  timer.Reset();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.ElapsedTime(), 0u);
}

TEST(TestClock, RecordsSleepsExactly) {
  TestClock clock;
  QazTime::Sleep(15'000);
  QazTime::Sleep(0);
  QazTime::SleepInMicroseconds(250);

  // The sleep of zero leaves no entry, and the 250 microseconds vanish from the total in whole
  // milliseconds.
  EXPECT_THAT(clock.SleepsInMicroseconds(), testing::ElementsAre(15'000'000, 250));
  EXPECT_EQ(clock.SleptMs(), 15'000);
}

TEST(TestClock, EndsALoopThatOnlyPollsATimer) {
  TestClock clock;
  for (const uint32_t timeout : {15'000u, 5u, 250u}) {
    clock.Restart();
    QazTimer timer;
    timer.Start();
    int polls = 0;
    // Nothing here advances the clock by hand: the polling itself must move it, and land exactly
    // on the timeout whether that is 5 or 15000.
    for (; !timer.Timeout(timeout); ++polls) QazTime::Sleep(0);

    EXPECT_EQ(clock.ElapsedMs(), timeout);
    EXPECT_THAT(polls, testing::AllOf(testing::Gt(16), testing::Lt(500)));
    EXPECT_EQ(clock.SleptMs(), 0);
  }
}

TEST(TestClock, StepsAMonitorThreadPassByPass) {
  struct Monitor {
    QazEvent wake;
    int passes = 0;
  } monitor;
  TestClock clock;
  clock.StepEventWaits();
  QazThread thread;
  thread.Attach(
      [](QazThread* self, void* context) {
        for (auto& state = *static_cast<Monitor*>(context); !self->StopRequested();) {
          ++state.passes;
          state.wake.WaitForSignal(250);
        }
      },
      &monitor);
  thread.Start();

  clock.Settle();
  EXPECT_EQ(monitor.passes, 1);
  clock.Step(3);
  EXPECT_EQ(monitor.passes, 4);
  EXPECT_EQ(clock.ElapsedMs(), 750);
  EXPECT_FALSE(clock.StepUntil([] { return false; }, 2));
  EXPECT_TRUE(clock.StepUntil([&] { return monitor.passes == 40; }));
  EXPECT_EQ(QazEvent().WaitForSignal(600'000), QAZ_STATUS_TIMEOUT);

  // The thread is signalled before its wait is ended, so the loop finds the stop request on waking
  // and makes no 41st pass.
  thread.Signal();
  monitor.wake.Signal();
  EXPECT_EQ(thread.Stop(60'000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(monitor.passes, 40);
}

}  // namespace
}  // namespace vexa::test
