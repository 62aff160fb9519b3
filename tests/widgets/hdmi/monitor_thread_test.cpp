/*
 * Tests the monitor's background thread: when it starts, what switching it off leaves running, and
 * how stopping waits for its end. A test clock steps the thread's waits, so passes can be counted
 * exactly.
 */
#include "vexa/widgets/hdmi/monitor_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/test_clock.h"
#include "tests/support/thread_shortage.h"

namespace vexa::test {
namespace {

class HdmiMonitor : public testing::Test {
 protected:
  HdmiMonitor() { clock.StepEventWaits(); }

  // Static, as the monitor takes a plain function; the fixture comes back through the context
  // pointer.
  static void Run(QazThread* thread, void* context) {
    auto& test = *static_cast<HdmiMonitor*>(context);
    ++test.starts;
    while (!thread->StopRequested()) {
      ++test.passes;
      test.monitor.Wait(100);
    }
    ++test.exits;
  }

  TestClock clock;
  std::atomic<int> starts = 0;
  std::atomic<int> passes = 0;
  std::atomic<int> exits = 0;
  // Declared last and so destroyed first, while the clock and the counters that its thread uses
  // still exist.
  hdmi::Monitor monitor{Run, this};
};

TEST_F(HdmiMonitor, StartsOnceAndRunsOnWhileSwitchedOffUntilStopped) {
  EXPECT_EQ(monitor.SetState(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(monitor.SetState(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(monitor.IsOn());
  clock.Settle();

  EXPECT_EQ(monitor.SetState(false), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(monitor.IsOn());
  clock.Step(2);
  monitor.Stop();

  EXPECT_EQ(starts, 1);
  // One pass runs before the first wait and one after each of the two steps. Stopping ends the
  // wait without another pass.
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(exits, 1);
}

// The thread uses its widget's members, so it is waited for however long it takes to end.
TEST_F(HdmiMonitor, WaitsPastAnyTimeOutForAThreadThatIsSlowToEnd) {
  std::atomic<bool> release = false;
  std::atomic<bool> stopped = false;
  // This thread ignores stop requests and ends only when release is set.
  hdmi::Monitor slow(
      [](QazThread* /*thread*/, void* context) {
        const auto& go = *static_cast<std::atomic<bool>*>(context);
        while (!go) std::this_thread::yield();
      },
      &release);
  ASSERT_EQ(slow.SetState(true), QAZ_STATUS_SUCCESS);

  std::thread stopper([&] {
    slow.Stop();
    stopped = true;
  });
  // Real time, as a thread's end is waited for in it: longer than a second.
  const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < later) std::this_thread::yield();
  // Stop is still blocked after 1.5 seconds.
  EXPECT_FALSE(stopped);

  release = true;
  stopper.join();
  EXPECT_TRUE(stopped);
}

TEST_F(HdmiMonitor, ReportsAThreadThatDoesNotStart) {
  // In force until the end of the test, so the thread cannot be created and the failure must come
  // back as a status.
  const ThreadShortage shortage;
  EXPECT_EQ(monitor.SetState(true), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
