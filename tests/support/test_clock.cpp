#include "tests/support/test_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "qaz/clock.h"
#include "qaz/event.h"

namespace vexa::test {

using namespace std::chrono_literals;

class TestClock::Clock : public QazClock {
 public:
  // Kept to the end of the process, because another thread may be about to call a clock as its test ends.
  static Clock& Create() {
    static auto& clocks = *new std::list<Clock>;
    return clocks.emplace_back();
  }

  // Every answer differs, so that a start time identifies its timer.
  Duration Now() override {
    const std::scoped_lock lock(mMutex);
    return mNow += 1ns;
  }

  Duration Since(Duration start) override {
    const std::scoped_lock lock(mMutex);
    if (++mReadings[start] > kFreeReadings) mNow = start + NextRoundValue(mNow - start);
    return mNow - start;
  }

  void Sleep(Duration duration) override {
    {
      const std::scoped_lock lock(mMutex);
      if (duration == 0ns) {
        mNow += 1us;
      } else {
        MoveTo(mNow + duration);
        if (OnTestThread()) mSleeps.push_back(duration / 1us);
      }
    }
    if (!OnTestThread()) std::this_thread::yield();
  }

  bool WaitFor(QazEvent& event, Duration timeout) override {
    std::unique_lock lock(mMutex);
    const Duration begin = mNow;
    if (!mStepping) {
      lock.unlock();
      const Duration realBegin = QazClock::Now();
      const bool signalled = QazClock::WaitFor(event, timeout);
      lock.lock();
      MoveTo(begin + (QazClock::Now() - realBegin));
      return signalled;
    }

    if (!OnTestThread()) StandStill(lock, event, begin + timeout);
    if (event.IsSignalled()) return QazClock::WaitFor(event, 0ns);
    MoveTo(begin + timeout);
    return false;
  }

  void Advance(Duration duration) {
    const std::scoped_lock lock(mMutex);
    MoveTo(mNow + duration);
  }

  Duration Elapsed() {
    const std::scoped_lock lock(mMutex);
    return mNow - mOrigin;
  }

  std::vector<int64_t> Sleeps() {
    const std::scoped_lock lock(mMutex);
    return mSleeps;
  }

  void Restart() {
    const std::scoped_lock lock(mMutex);
    mOrigin = mNow;
    mSleeps.clear();
  }

  void SetStepping(bool stepping) {
    const std::scoped_lock lock(mMutex);
    mStepping = stepping;
    mChanged.notify_all();
  }

  bool Settle(int threads) {
    std::unique_lock lock(mMutex);
    return Settle(lock, threads);
  }

  bool Step() {
    std::unique_lock lock(mMutex);
    if (!Settle(lock, 1)) return false;
    const auto threads = std::ssize(mWaits);
    std::ranges::min_element(mWaits, {}, &Wait::deadline)->expired = true;
    mChanged.notify_all();
    return Settle(lock, threads);
  }

 private:
  static constexpr int kFreeReadings = 16;

  struct Wait {
    const QazEvent* event;
    Duration deadline;
    bool expired;

    bool IsOver() const { return expired || event->IsSignalled(); }
  };

  // The next value with two significant digits, in steps of at least 0.1 ms.
  static Duration NextRoundValue(Duration elapsed) {
    Duration step = 100us;
    while (elapsed >= 100 * step) step *= 10;
    return (elapsed / step + 1) * step;
  }

  bool OnTestThread() const { return std::this_thread::get_id() == mTestThread; }

  void MoveTo(Duration time) {
    mNow = std::max(mNow, time);
    mReadings.clear();
  }

  void StandStill(std::unique_lock<std::mutex>& lock, const QazEvent& event, Duration deadline) {
    const auto wait = mWaits.insert(mWaits.end(), {.event = &event, .deadline = deadline, .expired = false});
    mChanged.notify_all();
    // A signal does not wake this condition, so look for one now and then.
    while (mStepping && !wait->IsOver()) mChanged.wait_for(lock, 1ms);
    mWaits.erase(wait);
  }

  bool Settle(std::unique_lock<std::mutex>& lock, ptrdiff_t threads) {
    const bool settled = mChanged.wait_for(
        lock, 30s, [&] { return std::ssize(mWaits) >= threads && std::ranges::none_of(mWaits, &Wait::IsOver); });
    EXPECT_TRUE(settled) << mWaits.size() << " of " << threads << " threads came to wait on an event";
    return settled;
  }

  const std::thread::id mTestThread = std::this_thread::get_id();
  std::mutex mMutex;
  std::condition_variable mChanged;
  Duration mNow = QazClock::Current().Now();
  Duration mOrigin = mNow;
  std::map<Duration, int> mReadings;  // Of each timer, since something else moved the clock.
  std::vector<int64_t> mSleeps;
  std::list<Wait> mWaits;
  bool mStepping = false;
};

TestClock::TestClock() : mClock(Clock::Create()), mPrevious(QazClock::Install(&mClock)) {}

TestClock::~TestClock() {
  QazClock::Install(mPrevious);
  mClock.SetStepping(false);
}

void TestClock::Advance(uint32_t milliseconds) { mClock.Advance(std::chrono::milliseconds(milliseconds)); }

int64_t TestClock::ElapsedMs() const { return mClock.Elapsed() / 1ms; }

std::vector<int64_t> TestClock::SleepsInMicroseconds() const { return mClock.Sleeps(); }

int64_t TestClock::SleptMicroseconds() const {
  const std::vector<int64_t> sleeps = mClock.Sleeps();
  return std::reduce(sleeps.begin(), sleeps.end());
}

int64_t TestClock::SleptMs() const { return SleptMicroseconds() / 1000; }

void TestClock::Restart() { mClock.Restart(); }

void TestClock::StepEventWaits() { mClock.SetStepping(true); }

void TestClock::Settle(int threads) { mClock.Settle(threads); }

void TestClock::Step(int count) {
  while (count > 0 && mClock.Step()) --count;
}

bool TestClock::StepUntil(const std::function<bool()>& done, int limit) {
  if (!mClock.Settle(1)) return false;
  for (; !done(); --limit) {
    if (limit <= 0 || !mClock.Step()) return false;
  }
  return true;
}

}  // namespace vexa::test
