/*
 * Tests VexaInterruptLink against a simulated driver, down to the single requests it sends. The
 * link uses two handles: one for signals, clears and waits made by the caller, and one for an
 * event thread that waits on behalf of registered events and callbacks. Each is opened on first
 * use, and the second closes with the last registration. Spy logs or refuses requests and feeds
 * interrupts into waits, while Listener records callbacks. The thread runs alongside the tests, so
 * they synchronise through Spy::Fire, Spy::NextWait or an event before checking its work.
 */
#include "vexa/device/interrupts/interrupt_link.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <stdexcept>
#include <thread>

#include "qaz/event.h"
#include "sim/driver.h"
#include "tests/support/report_capture.h"
#include "tests/support/test_clock.h"
#include "tests/support/thread_shortage.h"
#include "vexa/device/linux/local_io.h"
#include "vexa/device/network/network_io.h"

namespace vexa::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Command, handle, mask and time-out.
using Request = std::array<uint64_t, 4>;

// Records and refuses interrupt requests, and fires interrupts into a wait so that none is missed.
class Spy : public sim::Model {
 public:
  explicit Spy(sim::Board& board) : Model(board) {}

  std::vector<Request> Requests() {
    const auto lock = mBoard.Lock();
    return mRequests;
  }

  // A status replaces the board's own answer to the command from now on; std::nullopt lets the
  // board answer again.
  void Answer(uint64_t command, std::optional<QazStatus> status) {
    const auto lock = mBoard.Lock();
    mAnswers[command] = status;
  }

  // Keeps the bits until a wait whose mask meets them, so the caller need not time it.
  void FireIntoNextWait(uint64_t bits) {
    const auto lock = mBoard.Lock();
    mPending = bits;
  }

  // Returns when the event thread has dispatched the interrupt and waits again.
  void Fire(uint64_t bits) {
    FireIntoNextWait(bits);
    auto lock = mBoard.Lock();
    // mPending at 0 shows that a wait took the bits, and mWaits above mFiredWait that the thread
    // has come back from dispatching them. Without the second condition a test could look at an
    // event before it was signalled.
    ASSERT_TRUE(mChanged.wait_for(lock, 30s, [&] { return mPending == 0 && mWaits > mFiredWait; }));
  }

  // A wait that the event thread prepared wholly after this call.
  Request NextWait() {
    auto lock = mBoard.Lock();
    // One more wait would not do, as its request may have been built before this call and arrive
    // after it. If mWaits is 5 now, the seventh request or a later one is returned.
    EXPECT_TRUE(mChanged.wait_for(lock, 30s, [this, before = mWaits] { return mWaits >= before + 2; }));
    return mLastWait;
  }

 private:
  // Touches the shared fields without locking, so it relies on the board holding its lock during
  // the call. A command without an entry yields an empty optional, which leaves the message to the
  // board.
  std::optional<QazStatus> OnMessage(sim::Message& message) override {
    const Request request{message.Word(56), message.Word(64), message.Word(72), message.Word(88)};
    mRequests.push_back(request);
    if (request[0] == 0x44) {
      mLastWait = request;
      ++mWaits;
      mChanged.notify_all();
    }
    return mAnswers[request[0]];
  }

  void OnInterruptWait(uint64_t mask) override {
    // Bits that no wait asks for stay pending. Once one of them matches, all are raised together,
    // including those outside the mask.
    if ((mPending & mask) == 0) return;
    mFiredWait = mWaits;
    mBoard.RaiseInterrupt(std::exchange(mPending, 0));
  }

  std::vector<Request> mRequests;
  std::map<uint64_t, std::optional<QazStatus>> mAnswers;
  std::condition_variable_any mChanged;
  Request mLastWait{};
  uint64_t mPending = 0;
  int mWaits = 0;
  int mFiredWait = 0;
};

// Records its calls, and does what the test wants in each.
struct Listener {
  // Runs on the event thread. It records before it acts, so the entry is there even if action
  // throws.
  static void Call(unsigned long long mask, _VexaInterruptStatus* status, void* context) {
    auto& self = *static_cast<Listener*>(context);
    self.masks.push_back(mask);
    self.fired = status->firedMask;
    if (self.action) self.action();
  }

  std::vector<uint64_t> masks;
  unsigned long long fired = 0;
  std::function<void()> action;
};

class InterruptLink : public testing::Test {
 protected:
  InterruptLink() {
    // Cuts waits to a millisecond, so the event thread goes round quickly and a long time-out does
    // not hold up a test.
    board.LimitInterruptWaits(1ms);
    EXPECT_EQ(transport.Initialize({}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(transport.Open(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(link.Initialize(&transport), QAZ_STATUS_SUCCESS);
  }

  QazStatus Add(uint64_t mask, Listener& listener) { return link.CallbackConfig(mask, Listener::Call, &listener); }
  // A registration is found by mask, function and context together, so the listener's address
  // tells apart those that share a mask.
  QazStatus Remove(uint64_t mask, Listener& listener) { return link.CallbackRemove(mask, Listener::Call, &listener); }

  ReportCapture reports;
  sim::Driver driver;
  sim::Board& board = driver.AddBoard(VEXA_DeviceType_Femu);
  Spy& spy = board.Attach<Spy>();
  VexaLocalIO transport;
  QazEvent event, otherEvent;
  Listener first, second, third;
  // Declared last and so destroyed first, which stops the event thread while the events, listeners
  // and transport it uses still exist.
  VexaInterruptLink link;
};

TEST_F(InterruptLink, SendsEachCommandOnOneWaitHandle) {
  unsigned long long fired = 99;
  _VexaInterruptStatus record;
  EXPECT_EQ(link.InterruptSignal(0x300000000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link.InterruptClear(0x100000000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link.InterruptWait(0xF00000000, 7, &record), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(record.firedMask, 0x200000000u);
  EXPECT_EQ(link.WaitForInterrupt(0x4, 100, &fired), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(fired, 0u);
  // Milliseconds go out as microseconds in 32 bits. 4,294,968 ms would be 4,294,968,000, above the
  // limit of 4,294,967,295, so the largest value is sent; wrapping round would leave 704.
  EXPECT_EQ(link.InterruptClearAndWait(0x8, 4'294'968, nullptr), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(link.InterruptWaitClose(), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(spy.Requests(),
              ElementsAre(Request{1, 0, 0, 0}, Request{0x20, 1, 0x300000000, 0}, Request{0x40, 1, 0x100000000, 0},
                          Request{4, 1, 0xF00000000, 7000}, Request{0x44, 1, 0x4, 100'000},
                          Request{0x44, 1, 0x8, 0xFFFFFFFF}, Request{2, 1, 0, 0}));
}

// The wait holds the link, so a signal from another thread cannot end it: it goes out once the wait has timed out.
TEST_F(InterruptLink, SendsASignalFromAnotherThreadOnlyAfterTheWaitHasEnded) {
  // Lifts the fixture's limit of one millisecond, so that the wait really lasts its 100 ms.
  board.LimitInterruptWaits(std::chrono::microseconds::max());
  _VexaInterruptStatus record;
  std::future<QazStatus> waited =
      std::async(std::launch::async, [&] { return link.InterruptClearAndWait(0x10, 100, &record); });
  // Without this the signal could go out first and be wiped by the clear that starts the wait.
  ASSERT_TRUE(board.AwaitInterruptWaiter(0x10));
  EXPECT_EQ(link.InterruptSignal(0x10), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(waited.get(), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(record.firedMask, 0u);

  EXPECT_EQ(link.InterruptWait(0x10, 0, &record), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(record.firedMask, 0x10u);
}

TEST_F(InterruptLink, RefusesBadArgumentsWithoutARequest) {
  // The mask is checked before the pointer: EventConfig with both of them bad answers BAD_PARAM,
  // not NULL.
  for (const QazStatus status :
       {link.WaitForInterrupt(0, 1, nullptr), link.InterruptWait(0, 1, nullptr), link.InterruptSignal(0),
        link.InterruptClear(0), link.SetInterruptHistoryMask(0), link.EventConfig(0, nullptr),
        link.EventRemove(0, &event), Add(0, first), Remove(0, first)}) {
    EXPECT_EQ(status, QAZ_STATUS_BAD_PARAM);
  }
  for (const QazStatus status :
       {link.EventConfig(1, nullptr), link.EventRemove(1, nullptr), link.CallbackConfig(1, nullptr, &first),
        link.CallbackRemove(1, nullptr, &first), link.GetInterruptHistory(nullptr)}) {
    EXPECT_EQ(status, QAZ_STATUS_NULL);
  }
  EXPECT_EQ(link.Initialize(nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(link.InterruptWaitClose(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link.InterruptEventClose(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(VexaInterruptLink().EventConfig(1, &event), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_THAT(spy.Requests(), IsEmpty());
}

TEST_F(InterruptLink, TriesAgainAfterAFailedOpen) {
  unsigned long long fired = 99;
  spy.Answer(1, QAZ_STATUS_BUSY);
  EXPECT_EQ(link.WaitForInterrupt(0x6, 1, &fired), QAZ_STATUS_BUSY);
  spy.Answer(1, QAZ_STATUS_SUCCESS);  // With handle 0.
  // A granted open with handle 0 counts as a failure too, and fired keeps its 99 because no wait
  // was made.
  EXPECT_EQ(link.WaitForInterrupt(0x6, 1, &fired), QAZ_STATUS_FAIL);
  EXPECT_EQ(fired, 99u);

  spy.Answer(1, std::nullopt);
  spy.FireIntoNextWait(0x2);
  EXPECT_EQ(link.WaitForInterrupt(0x6, 1, &fired), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(fired, 0x2u);
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{32, 3, "VexaInterruptLink::InterruptOpen() open device interrupt failed fffffff6"}));
}

TEST_F(InterruptLink, KeepsOnlyAHistoryMaskThatTheDriverAccepted) {
  EXPECT_EQ(link.SetInterruptHistoryMask(0x30), QAZ_STATUS_SUCCESS);
  spy.Answer(0x80, QAZ_STATUS_IO);
  EXPECT_EQ(link.SetInterruptHistoryMask(0x1), QAZ_STATUS_IO);
  board.RaiseInterrupt(0x10);

  unsigned long long mask = 0;
  _VexaInterruptHistory history;
  EXPECT_EQ(link.GetInterruptHistoryMask(mask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link.GetInterruptHistory(&history), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(mask, 0x30u);
  EXPECT_EQ(history.value1, 1u);
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaInterruptLink::SetInterruptHistoryMask() failed fffffff8"));
}

TEST_F(InterruptLink, TakesAHistoryAnsweredOneForSuccess) {
  // A positive status is no error here: the mask is kept and nothing is reported.
  spy.Answer(0x80, QazStatus(1));
  EXPECT_EQ(link.SetInterruptHistoryMask(0x30), QAZ_STATUS_SUCCESS);
  unsigned long long mask = 0;
  EXPECT_EQ(link.GetInterruptHistoryMask(mask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(mask, 0x30u);

  _VexaInterruptHistory history;
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(link.GetInterruptHistory(&history), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(reports.Texts(), IsEmpty());
}

TEST_F(InterruptLink, FailsOnANetworkedBoard) {
  VexaNetworkIO network;
  VexaInterruptLink remote;
  _VexaInterruptHistory history;
  // Initialising accepts this transport; the failure shows only when a request is made.
  ASSERT_EQ(remote.Initialize(&network), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(remote.WaitForInterrupt(1, 1, nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(remote.GetInterruptHistory(&history), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaInterruptLink::InterruptOpen() open device interrupt failed fffffffe",
                                           "VexaInterruptLink::GetInterruptHistory() failed fffffffe"));
}

TEST_F(InterruptLink, ServesTheRegistrationsThatMeetTheFiredBits) {
  link.EventConfig(0x3, &event);
  link.EventConfig(0x4, &otherEvent);
  Add(0x100000001, first);
  Add(0x8, second);
  // The thread waits for all registered bits at once: 0x3, 0x4, 0x100000001 and 0x8 join to
  // 0x10000000F.
  EXPECT_EQ(spy.NextWait(), (Request{0x44, 1, 0x10000000F, 50'000}));
  EXPECT_THAT(spy.Requests(), testing::Contains(Request{8, 1, 0, 0}).Times(4));

  spy.Fire(0x100000002);
  EXPECT_TRUE(event.IsSignalled());
  EXPECT_FALSE(otherEvent.IsSignalled());
  // A callback gets the fired bits within its own mask, 0x100000002 & 0x100000001, while the
  // status record shows all of them.
  EXPECT_THAT(first.masks, ElementsAre(0x100000000));
  EXPECT_EQ(first.fired, 0x100000002u);
  EXPECT_THAT(second.masks, IsEmpty());
}

TEST_F(InterruptLink, ShedsARemovedMaskAtTheNextInterrupt) {
  link.EventConfig(0x4, &event);
  link.EventRemove(0x4, &event);
  link.EventConfig(0x1, &event);
  // 0x4 is still waited for, although its removal left no registration at all before 0x1 was
  // added. It drops out once it fires and finds no taker.
  EXPECT_EQ(spy.NextWait()[2], 0x5u);

  spy.Fire(0x4);
  EXPECT_EQ(spy.NextWait()[2], 0x1u);
  EXPECT_FALSE(event.IsSignalled());
}

TEST_F(InterruptLink, ClosesWithTheLastRegistration) {
  link.EventConfig(0x1, &event);
  // The same pair registered twice counts twice and needs two removals.
  link.EventConfig(0x1, &event);
  Add(0x1, first);
  // 0x3 overlaps the registration, but a removal needs its exact mask.
  EXPECT_EQ(link.EventRemove(0x3, &event), QAZ_STATUS_FAIL);
  EXPECT_EQ(link.EventRemove(0x1, &otherEvent), QAZ_STATUS_FAIL);
  EXPECT_EQ(Remove(0x1, second), QAZ_STATUS_FAIL);
  EXPECT_EQ(Remove(0x1, first), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link.EventRemove(0x1, &event), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.InterruptHandleCount(), 1u);

  EXPECT_EQ(link.EventRemove(0x1, &event), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
}

TEST_F(InterruptLink, ClosesBothHandlesWhenDestroyed) {
  {
    VexaInterruptLink other;
    other.Initialize(&transport);
    other.InterruptClear(0x1);
    other.EventConfig(0x1, &event);
    EXPECT_EQ(board.InterruptHandleCount(), 2u);
  }
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
}

TEST_F(InterruptLink, RevivesRegistrationsWhoseHandleOrThreadFailed) {
  // A registration stays even when the call that made it fails, so a caller who gives up has to
  // remove it. The third call opens the handle and starts the thread for all three.
  spy.Answer(1, QAZ_STATUS_BUSY);
  EXPECT_EQ(Add(0x1, first), QAZ_STATUS_BUSY);
  spy.Answer(1, std::nullopt);
  {
    const ThreadShortage shortage;
    EXPECT_EQ(Add(0x1, second), QAZ_STATUS_FAIL);
  }
  EXPECT_EQ(Add(0x2, third), QAZ_STATUS_SUCCESS);

  spy.Fire(0x1);
  EXPECT_THAT(first.masks, ElementsAre(0x1));
  EXPECT_THAT(second.masks, ElementsAre(0x1));
}

TEST_F(InterruptLink, DeliversAgainAfterAFailedClose) {
  link.EventConfig(0x1, &event);
  spy.Answer(2, QAZ_STATUS_IO);
  EXPECT_EQ(link.EventRemove(0x1, &event), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(reports.Texts(),
              ElementsAre("VexaInterruptLink::InterruptClose() close device interrupt failed fffffff8"));

  EXPECT_EQ(link.EventConfig(0x1, &event), QAZ_STATUS_SUCCESS);
  spy.Fire(0x1);
  EXPECT_TRUE(event.IsSignalled());
  // The refused close left the handle open on the board, so a count of 1 means it was used again;
  // a new one would make 2.
  EXPECT_EQ(board.InterruptHandleCount(), 1u);
}

TEST_F(InterruptLink, PausesAfterAFailedWaitButNotAfterATimeOut) {
  const TestClock clock;
  link.EventConfig(0x1, &event);
  spy.NextWait();
  EXPECT_EQ(clock.ElapsedMs(), 0);

  spy.Answer(0x44, QAZ_STATUS_IO);
  spy.NextWait();
  // A refused wait returns at once, so without the pause the thread would spin.
  EXPECT_GE(clock.ElapsedMs(), 50);
  EXPECT_THAT(reports.Texts(), IsEmpty());
}

TEST_F(InterruptLink, GoesOnAfterAnException) {
  struct : QazEvent {
    // An int does not derive from std::exception, so catching that type alone would not be enough.
    QazStatus Signal() override { throw 1; }
  } throwing;
  first.action = [] { throw std::runtime_error("callback"); };
  link.EventConfig(0x1, &throwing);
  link.EventConfig(0x1, &event);
  Add(0x1, first);
  Add(0x1, second);

  spy.Fire(0x1);
  // throwing goes out of scope before the link is destroyed, so its registration has to go first.
  link.EventRemove(0x1, &throwing);
  EXPECT_TRUE(event.IsSignalled());
  EXPECT_THAT(second.masks, ElementsAre(0x1));
  EXPECT_THAT(reports.Texts(), ElementsAre(testing::EndsWith(")::InterruptThread() exception signalling event"),
                                           testing::EndsWith(")::InterruptThread() exception in callback function")));
}

TEST_F(InterruptLink, LetsACallbackChangeTheRegistrations) {
  // Runs during the dispatch, so the link must not block these calls. second is removed before its
  // turn and has to be skipped. third would match 0x1 through its mask 0x3, but it joined too late
  // for this round and first hears of 0x2.
  first.action = [&] {
    EXPECT_EQ(Remove(0x1, first), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Remove(0x1, second), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Add(0x3, third), QAZ_STATUS_SUCCESS);
  };
  Add(0x1, first);
  Add(0x1, second);

  spy.Fire(0x1);
  spy.Fire(0x2);
  EXPECT_THAT(first.masks, ElementsAre(0x1));
  EXPECT_THAT(second.masks, IsEmpty());
  EXPECT_THAT(third.masks, ElementsAre(0x2));
}

TEST_F(InterruptLink, StartsAgainAfterACallbackRemovedTheLastRegistration) {
  first.action = [&] {
    EXPECT_EQ(Remove(0x1, first), QAZ_STATUS_SUCCESS);
    otherEvent.Signal();
  };
  Add(0x1, first);
  // Fire would not do here: it needs a further wait, and the callback ends the waiting by removing
  // the last registration.
  spy.FireIntoNextWait(0x1);
  ASSERT_EQ(otherEvent.WaitForSignal(30'000), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(link.EventConfig(0x1, &event), QAZ_STATUS_SUCCESS);
  spy.Fire(0x1);
  EXPECT_TRUE(event.IsSignalled());
  EXPECT_THAT(first.masks, ElementsAre(0x1));
  EXPECT_THAT(reports.Texts(), IsEmpty());
}

TEST_F(InterruptLink, ReportsAThreadThatIsSlowToStopAndWaitsForIt) {
  QazEvent entered, reported;
  std::string report;
  QazDebug::SetSink([&](const QazDebugMessage& message) {
    report = message.text;
    reported.Signal();
  });
  // Holds the event thread until the report is out. event is signalled only afterwards, so finding
  // it set shows that the close waited for the thread.
  first.action = [&] {
    entered.Signal();
    reported.WaitForSignal(30'000);
    event.Signal();
  };
  Add(0x1, first);
  spy.FireIntoNextWait(0x1);
  ASSERT_EQ(entered.WaitForSignal(30'000), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(link.InterruptEventClose(), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(event.IsSignalled());
  EXPECT_EQ(report, "VexaInterruptLink::InterruptClose() thread failed to stop correctly fffffffd");
}

TEST_F(InterruptLink, ServesEightThreadsThatComeAndGo) {
  // Every wait ends at once with all its bits fired, which keeps the dispatch busy while
  // registrations change.
  board.OnInterruptWait([this](uint64_t mask) { board.RaiseInterrupt(mask); });

  const auto comeAndGo = [this](uint64_t mask) {
    for (int round = 0; round < 25; ++round) {
      QazEvent signalled, called;
      Listener once;
      once.action = [&] {
        EXPECT_EQ(Remove(mask, once), QAZ_STATUS_SUCCESS);
        called.Signal();
      };
      ASSERT_EQ(link.EventConfig(mask, &signalled), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(signalled.WaitForSignal(30'000), QAZ_STATUS_SUCCESS);
      // signalled lives for one round only, so it must be unregistered before the round ends; the
      // callback does the same for once.
      EXPECT_EQ(link.EventRemove(mask, &signalled), QAZ_STATUS_SUCCESS);

      ASSERT_EQ(Add(mask, once), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(called.WaitForSignal(30'000), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(Remove(mask, once), QAZ_STATUS_FAIL);
      EXPECT_THAT(once.masks, ElementsAre(mask));
    }
  };
  {
    std::vector<std::jthread> threads;
    // The masks are bits 0, 8 and so on up to 56, so no two threads share one. Leaving the block
    // joins the threads before the close below.
    for (int i = 0; i < 8; ++i) threads.emplace_back(comeAndGo, uint64_t{1} << (8 * i));
  }

  EXPECT_EQ(link.InterruptEventClose(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
}

}  // namespace
}  // namespace vexa::test
