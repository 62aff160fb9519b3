#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qaz/status.h"
#include "sim/message.h"

namespace vexa::sim {

class Board;

/// One open sequence of the driver. Every operation needs the board's lock.
///
/// The slots pass, in ring order, through a pipeline whose positions count down from its depth to -1, one step at each
/// clock interrupt. Position 0 is the slot's own frame. When the next slot is not queued, a gap enters in its place.
class RegisterSequence {
 public:
  static constexpr uint64_t kTaskSize = 32;

  RegisterSequence(Board& board, uint32_t slotCount, uint32_t tasksPerSlot);

  QazStatus Control(const Message& message);
  QazStatus Status(Message& message);

  /// A clock interrupt, `period` microseconds after the last.
  void Tick(int64_t period);

  bool IsFreeRunning() const { return mSlots.front().freeRunning; }
  void FailSlot(uint32_t slot) { mSlots.at(slot).failing = true; }

 private:
  enum State : uint32_t {
    kOpen = 0x01,
    kStart = 0x02,
    kFill = 0x04,
    kRun = 0x08,
    kFlush = 0x10,
    kStop = 0x20,
    kDrop = 0x40,
  };

  enum class Phase { kIdle, kQueued, kInFlight, kDone, kFlushed };

  struct Task {
    uint32_t type, selectBefore, selectNow, frame, reg, value, mask, result;
  };
  static_assert(sizeof(Task) == kTaskSize);

  struct Slot {
    bool IsPending() const { return phase == Phase::kQueued || phase == Phase::kInFlight; }

    std::vector<Task> tasks;
    Phase phase = Phase::kIdle;
    bool freeRunning = false;
    bool failing = false;   // Its next run is to fail.
    bool failed = false;    // Its last run did.
    bool reported = false;  // The client has seen it done.
    uint32_t validCount = 0;
    int64_t time = 0;
  };

  struct Position {
    Slot* slot = nullptr;      // Null for a gap.
    Slot* lastSlot = nullptr;  // The present one, or the last before the gap.
    State state = kOpen;
    State stateBefore = kOpen;
  };

  bool IsStarted() const { return mState != kOpen && mState != kStop; }
  uint32_t SlotCount() const { return static_cast<uint32_t>(mSlots.size()); }
  uint32_t NumberOf(const Slot& slot) const { return static_cast<uint32_t>(&slot - mSlots.data()); }

  QazStatus ControlSlot(uint64_t command, const Message& message);
  QazStatus SetDepth(uint64_t depth);
  void Start();
  Slot* TakeNextSlot();
  void RunTasks(const Position& position, int32_t number);
  void Complete(Slot& slot);
  void UpdateState();
  std::optional<uint32_t> OldestUncollectedSlot() const;
  void AnswerSequence(Message& message, std::optional<uint32_t> current, std::optional<uint32_t> valid) const;
  static void AnswerSlot(Message& message, Slot& slot);

  Board& mBoard;
  std::vector<Slot> mSlots;
  std::vector<Position> mPipeline;  // From position -1 upwards.
  State mState = kOpen;
  uint32_t mNextSlot = 0;
  std::optional<uint32_t> mLastEntered;
  std::optional<uint32_t> mLastHandedOver;
  std::optional<uint32_t> mCurrentSlot;
  uint32_t mDoneCount = 0;
  int64_t mTime = 0;
  int64_t mStartTime = 0;
  int64_t mStopTime = 0;
};

}  // namespace vexa::sim
