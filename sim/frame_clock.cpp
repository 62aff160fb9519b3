#include "sim/frame_clock.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>

#include "qaz/clock.h"
#include "qaz/event.h"
#include "sim/board.h"
#include "sim/register_sequencer.h"

namespace vexa::sim {
namespace {

using namespace std::chrono_literals;

// A wait is cut into attempts because nothing announces that another thread has released a sequencer.
constexpr auto kAttempt = 10ms;
constexpr auto kPatience = 30s;

template <typename Attempt>
bool Eventually(Attempt attempt) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!attempt()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
  return true;
}

}  // namespace

// The driver never learns that a pass has ended, but the clock does: the worker then waits on its event.
class FrameClock::WorkerClock final : public QazClock {
 public:
  WorkerClock(Board& board, uint64_t bits) : mBoard(&board), mBits(bits) {}

  // Kept to the end of the process, because any thread may be about to call a clock as it is taken away.
  static WorkerClock& Create(Board& board, uint64_t bits) {
    static std::mutex mutex;
    static auto& clocks = *new std::list<WorkerClock>;
    const std::scoped_lock lock(mutex);
    WorkerClock& clock = clocks.emplace_back(board, bits);
    Install(&clock);
    return clock;
  }

  void Retire() {
    Install(&mInner);
    const std::scoped_lock lock(mMutex);
    mBoard = nullptr;
    for (QazEvent* event : mAwaited) {
      if (event != nullptr) event->Signal();
    }
  }

  bool AwaitIdleWorkers() {
    std::unique_lock lock(mMutex);
    return mChanged.wait_for(lock, kAttempt, [this] {
      const auto workers = mBoard->Sequencer().WorkersOn(mBits);
      return std::ranges::equal(workers, mAwaited, [](const auto& worker, const QazEvent* event) {
        return !worker || (event != nullptr && !event->IsSignalled());
      });
    });
  }

  Duration Now() override { return mInner.Now(); }
  Duration Since(Duration start) override { return mInner.Since(start); }
  void Sleep(Duration duration) override { mInner.Sleep(duration); }

  bool WaitFor(QazEvent& event, Duration timeout) override {
    QazEvent** awaited = BeginWorkerWait(event);
    if (awaited == nullptr) return mInner.WaitFor(event, timeout);

    mChanged.notify_all();
    event.WaitForSignal(kQazWaitForever);
    const std::scoped_lock lock(mMutex);
    *awaited = nullptr;
    return true;
  }

 private:
  // Null if the calling thread is not a worker.
  QazEvent** BeginWorkerWait(QazEvent& event) {
    const std::scoped_lock lock(mMutex);
    if (mBoard == nullptr) return nullptr;
    const auto workers = mBoard->Sequencer().WorkersOn(mBits);
    const auto worker = std::ranges::find(workers, std::optional(std::this_thread::get_id()));
    if (worker == workers.end()) return nullptr;

    QazEvent*& awaited = mAwaited[worker - workers.begin()];
    awaited = &event;
    return &awaited;
  }

  QazClock& mInner = Current();
  std::mutex mMutex;  // Taken before the board's lock.
  std::condition_variable mChanged;
  Board* mBoard;
  const uint64_t mBits;
  std::array<QazEvent*, RegisterSequencer::kSequenceCount> mAwaited = {};  // Null while the worker makes a pass.
};

FrameClock::FrameClock(Board& board, uint64_t interruptBits)
    : mBoard(board), mBits(interruptBits), mClock(WorkerClock::Create(board, interruptBits)) {}

FrameClock::~FrameClock() { mClock.Retire(); }

bool FrameClock::HasWorkers() const { return mBoard.Sequencer().WorkersOn(mBits) != RegisterSequencer::Workers(); }

// The device's event thread comes back for the next interrupt only when it has signalled the last to the workers.
bool FrameClock::TrySettle() {
  return !HasWorkers() || (mBoard.AwaitInterruptWaiter(mBits, kAttempt) && mClock.AwaitIdleWorkers());
}

// An interrupt between two waits of the event thread would be lost.
bool FrameClock::TryRaise() {
  const auto lock = mBoard.Lock();
  if (HasWorkers() && !mBoard.AwaitInterruptWaiter(mBits, 0ms)) return false;
  mBoard.RaiseInterrupt(mBits);
  return true;
}

bool FrameClock::Settle() {
  return Eventually([this] { return TrySettle(); });
}

bool FrameClock::Tick(uint32_t count) {
  for (; count > 0; --count) {
    if (!Eventually([this] { return TrySettle() && TryRaise(); })) return false;
  }
  return Settle();
}

}  // namespace vexa::sim
