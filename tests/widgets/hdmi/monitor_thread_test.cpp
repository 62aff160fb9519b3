#include "vexa/widgets/hdmi/monitor_thread.h"

#include <gtest/gtest.h>

#include "tests/support/test_clock.h"
#include "tests/support/thread_shortage.h"

namespace vexa::test {
namespace {

class HdmiMonitor : public testing::Test {
 protected:
  HdmiMonitor() { clock.StepEventWaits(); }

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
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(exits, 1);
}

TEST_F(HdmiMonitor, ReportsAThreadThatDoesNotStart) {
  const ThreadShortage shortage;
  EXPECT_EQ(monitor.SetState(true), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
