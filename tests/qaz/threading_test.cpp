/*
 * Checks the lock, the event and the thread wrapper. The lock is probed from a second thread,
 * because its holder can enter it again. Thread tests attach a function, start it and stop it, and
 * the worker passes results back through a context pointer. That context must outlive the thread
 * object, whose destructor waits for the worker.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>

#include "qaz/event.h"
#include "qaz/lock.h"
#include "qaz/thread.h"
#include "tests/support/thread_shortage.h"

namespace vexa::test {
namespace {

QazStatus TryFromAnotherThread(QazLock& lock) {
  return std::async(std::launch::async,
                    [&] {
                      const QazStatus status = lock.Lock(1);
                      // Unlocks on the thread that locked, and only after success, so the probe
                      // leaves the lock as it was.
                      if (QazSucceeded(status)) lock.Unlock();
                      return status;
                    })
      .get();
}

TEST(Lock, IsHeldUntilEveryEntryIsUndone) {
  QazLock lock = "Name";
  {
    const QazAutoLock outer = &lock;
    EXPECT_EQ(lock.Lock(0), QAZ_STATUS_SUCCESS);
    // Undoes only the inner entry; the outer one still keeps other threads out.
    EXPECT_EQ(lock.Unlock(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(TryFromAnotherThread(lock), QAZ_STATUS_TIMEOUT);

    // Two locks of the same name are still separate locks.
    QazLock namesake("Name");
    EXPECT_EQ(TryFromAnotherThread(namesake), QAZ_STATUS_SUCCESS);
  }
  EXPECT_EQ(TryFromAnotherThread(lock), QAZ_STATUS_SUCCESS);
}

TEST(Event, ManualResetStaysSignalledUntilCleared) {
  QazEvent event = {true, ""};
  EXPECT_EQ(event.WaitForSignal(1), QAZ_STATUS_TIMEOUT);
  event.Signal();
  EXPECT_EQ(event.WaitForSignal(0), QAZ_STATUS_SUCCESS);
  // A negative time waits without limit, which returns at once here because the event is still
  // signalled.
  EXPECT_EQ(event.WaitForSignal(-1), QAZ_STATUS_SUCCESS);
  event.Clear();
  EXPECT_EQ(event.WaitForSignal(0), QAZ_STATUS_TIMEOUT);
}

TEST(Event, AutomaticResetEndsOneWait) {
  QazEvent event = {false, ""};
  auto waiter = std::async(std::launch::async, [&] { return event.WaitForSignal(60'000); });
  // May come before or after the waiter starts to wait. The signal is kept until one wait consumes
  // it, so both orders succeed.
  event.Signal();
  EXPECT_EQ(waiter.get(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(event.WaitForSignal(0), QAZ_STATUS_TIMEOUT);
}

void RunUntilStopped(QazThread* thread, void* runs) {
  // The count is written on the worker and read by the test only after Stop has returned, so it
  // needs no atomic.
  ++*static_cast<int*>(runs);
  while (!thread->StopRequested()) std::this_thread::yield();
}

TEST(Thread, RunsUntilStoppedAndCanStartAgain) {
  int runs = 0;
  QazThread thread;
  // Without an attached function there is nothing to run, yet stopping an idle thread succeeds.
  EXPECT_EQ(thread.Start(), QAZ_STATUS_NULL);
  EXPECT_EQ(thread.Stop(0), QAZ_STATUS_SUCCESS);
  thread.Attach(RunUntilStopped, &runs);
  thread.SetPriority(QAZ_ThreadPriority_High);

  for (int run = 1; run <= 2; ++run) {
    ASSERT_EQ(thread.Start(), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(thread.Active());
    // A second start is refused while the first run is active, and so runs goes up by only one per
    // round.
    EXPECT_EQ(thread.Start(), QAZ_STATUS_BUSY);
    EXPECT_EQ(thread.Stop(60'000), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(thread.Active());
    EXPECT_EQ(runs, run);
  }
}

TEST(Thread, OutlivesATimedOutStopButNotItsObject) {
  // Declared before the thread, so it is destroyed after it and the worker never touches a dead
  // object.
  struct Shared {
    QazEvent release;
    bool finished = false;
  } shared;
  {
    QazThread thread;
    thread.Attach(
        [](QazThread*, void* context) {
          static_cast<Shared*>(context)->release.WaitForSignal();
          static_cast<Shared*>(context)->finished = true;
        },
        &shared);
    thread.Start();
    // The worker ignores the request while it waits for the release, so the stop times out and the
    // thread stays active.
    EXPECT_EQ(thread.Stop(1), QAZ_STATUS_TIMEOUT);
    EXPECT_TRUE(thread.Active());
    shared.release.Signal();
  }
  // True only if the destructor at the end of the block waited for the worker to finish.
  EXPECT_TRUE(shared.finished);
}

TEST(Thread, MayNameAndStopItselfAndThrow) {
  bool threw = false;
  QazThread thread;
  thread.Attach(
      [](QazThread* self, void* context) {
        EXPECT_EQ(self->SetThreadName("VexaInterruptLink"), QAZ_STATUS_SUCCESS);
        char name[16] = "";
        pthread_getname_np(pthread_self(), name, sizeof name);
        // Linux allows 15 characters and a terminator, so the last two letters are cut.
        EXPECT_STREQ(name, "VexaInterruptLi");
        // A thread can't wait for its own end, so it gets BUSY, but the request to stop is still
        // recorded.
        EXPECT_EQ(self->Stop(), QAZ_STATUS_BUSY);
        EXPECT_TRUE(self->StopRequested());
        *static_cast<bool*>(context) = true;
        // An exception that leaves the function must end only this run, not the process.
        throw std::runtime_error("lost");
      },
      &threw);
  thread.Start();
  EXPECT_EQ(thread.Stop(), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(threw);
}

TEST(Thread, ReportsThatItCouldNotStart) {
  int runs = 0;
  QazThread thread;
  thread.Attach(RunUntilStopped, &runs);
  {
    const ThreadShortage shortage;
    // A failed start must leave the thread inactive and its function attached, since the start
    // after the shortage succeeds without a new Attach.
    EXPECT_EQ(thread.Start(), QAZ_STATUS_FAIL);
    EXPECT_FALSE(thread.Active());
  }
  EXPECT_EQ(thread.Start(), QAZ_STATUS_SUCCESS);
}

}  // namespace
}  // namespace vexa::test
