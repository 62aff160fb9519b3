#include "sim/register_sequence.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "sim/board.h"
#include "sim/register_sequencer.h"
#include "vexa/common/table.h"

namespace vexa::sim {
namespace {

constexpr size_t kCommand = 56;
constexpr uint32_t kNoSlot = 0xFFFFFFFF;
constexpr uint64_t kMaxDepth = 255;

// The pipeline has a position for each frame of its depth, for the slot's own frame and for the one after.
constexpr size_t kExtraPositions = 2;
constexpr size_t kAfterFrame = 0, kOwnFrame = 1;

// Interrupt, device and system time, a word each.
void SetTimes(Message& message, size_t offset, int64_t time) {
  for (const int64_t origin : {int64_t{0}, RegisterSequencer::kDeviceEpoch, RegisterSequencer::kSystemEpoch}) {
    message.SetWord(offset, static_cast<uint64_t>(origin + time));
    offset += sizeof(uint64_t);
  }
}

}  // namespace

RegisterSequence::RegisterSequence(Board& board, uint32_t slotCount, uint32_t tasksPerSlot)
    : mBoard(board), mSlots(slotCount, {.tasks = std::vector<Task>(tasksPerSlot)}), mPipeline(kExtraPositions) {}

QazStatus RegisterSequence::Control(const Message& message) {
  constexpr size_t kStartWord = 72, kStopWord = 80, kDepth = 128;
  constexpr uint64_t kStartStop = 0x30, kSetDepth = 0x10000000;

  const uint64_t command = message.Word(kCommand);
  if (command == kSetDepth) return SetDepth(message.Word(kDepth));
  if (command != kStartStop) return ControlSlot(command, message);

  if (message.Word(kStartWord) == 1 && !IsStarted()) Start();
  if (message.Word(kStopWord) == 1 && IsStarted()) mState = kFlush;
  return QAZ_STATUS_SUCCESS;
}

QazStatus RegisterSequence::ControlSlot(uint64_t command, const Message& message) {
  constexpr size_t kSlot = 88, kTasks = 96, kValidCount = 104;
  constexpr uint64_t kWriteTasks = 0x1000, kReadTasks = 0x2000;
  constexpr uint64_t kFreeRun = 0x100000, kValidWait = 0x400000, kHandOver = 0x800000;

  if (!IsOneOf(command, kWriteTasks, kReadTasks, kFreeRun, kValidWait, kHandOver)) return QAZ_STATUS_BAD_PARAM;
  if (message.Word(kSlot) >= mSlots.size()) return QAZ_STATUS_RANGE;
  Slot& slot = mSlots[message.Low32(kSlot)];

  if (IsOneOf(command, kFreeRun, kValidWait)) {
    slot.freeRunning = command == kFreeRun;
  } else if (command == kHandOver) {
    if (slot.IsPending()) return QAZ_STATUS_BUSY;
    slot.phase = Phase::kQueued;
    slot.validCount = message.Low32(kValidCount);
    mLastHandedOver = NumberOf(slot);
  } else if (!slot.tasks.empty()) {
    uint8_t* host = message.Address(kTasks);
    if (host == nullptr) return QAZ_STATUS_NULL;
    const size_t size = slot.tasks.size() * sizeof(Task);
    if (command == kWriteTasks) {
      std::memcpy(slot.tasks.data(), host, size);
    } else {
      std::memcpy(host, slot.tasks.data(), size);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus RegisterSequence::SetDepth(uint64_t depth) {
  if (depth > kMaxDepth) return QAZ_STATUS_RANGE;
  if (IsStarted()) return QAZ_STATUS_BUSY;
  mPipeline.resize(static_cast<size_t>(depth) + kExtraPositions);
  return QAZ_STATUS_SUCCESS;
}

void RegisterSequence::Start() {
  std::ranges::fill(mPipeline, Position{.state = mState});
  mState = kStart;
  mStartTime = mTime;
}

void RegisterSequence::Tick(int64_t period) {
  mTime += period;
  if (!IsStarted()) return;

  for (size_t i = 0; i < mPipeline.size(); ++i) {
    Position& position = mPipeline[i];
    position.slot = i + 1 < mPipeline.size() ? mPipeline[i + 1].slot : TakeNextSlot();
    position.stateBefore = position.state;
    if (position.slot != nullptr) {
      position.lastSlot = position.slot;
      position.state = kRun;
    } else if (mState == kFlush) {
      position.state = kFlush;
    } else {
      position.state = position.lastSlot != nullptr ? kDrop : kStart;
    }
    RunTasks(position, static_cast<int32_t>(i) - 1);
  }

  if (Slot* current = mPipeline[kOwnFrame].slot) {
    current->time = mTime;
    mCurrentSlot = NumberOf(*current);
  }
  if (Slot* done = mPipeline[kAfterFrame].slot) Complete(*done);
  UpdateState();
}

RegisterSequence::Slot* RegisterSequence::TakeNextSlot() {
  Slot& slot = mSlots[mNextSlot];
  if (mState == kFlush || (slot.phase != Phase::kQueued && !slot.freeRunning)) return nullptr;
  slot.phase = Phase::kInFlight;
  mLastEntered = mNextSlot;
  mNextSlot = (mNextSlot + 1) % SlotCount();
  return &slot;
}

// A gap runs those tasks of the position's last slot that name states: that is how audio is switched off.
void RegisterSequence::RunTasks(const Position& position, int32_t number) {
  constexpr uint32_t kWrite = 1, kRead = 2, kEffectWrite = 5;

  if (position.lastSlot == nullptr) return;
  const auto depth = static_cast<int32_t>(mPipeline.size() - kExtraPositions);
  for (Task& task : position.lastSlot->tasks) {
    if (std::min(static_cast<int32_t>(task.frame), depth) != number) continue;
    if (!(task.selectBefore & position.stateBefore) || !(task.selectNow & position.state)) continue;
    if (position.slot == nullptr && task.selectNow == kAllBits) continue;

    if (IsOneOf(task.type, kWrite, kEffectWrite)) mBoard.DriverWrite(task.reg, task.value, task.mask);
    if (task.type == kRead) task.result = mBoard.DriverRead(task.reg);
  }
}

void RegisterSequence::Complete(Slot& slot) {
  slot.phase = Phase::kDone;
  slot.failed = std::exchange(slot.failing, false);
  slot.reported = false;
  ++mDoneCount;
}

void RegisterSequence::UpdateState() {
  const bool inFlight = std::any_of(mPipeline.begin() + kOwnFrame, mPipeline.end(),
                                    [](const Position& position) { return position.slot != nullptr; });
  if (mState == kFlush) {
    if (inFlight) return;
    mState = kStop;
    mStopTime = mTime;
  } else if (mPipeline[kOwnFrame].state != kStart) {
    mState = mPipeline[kOwnFrame].state;
  } else if (inFlight) {
    mState = kFill;
  }
}

QazStatus RegisterSequence::Status(Message& message) {
  constexpr size_t kOperand = 72;
  constexpr uint64_t kQuery = 0x40, kFlushQueued = 0x80;

  const uint64_t command = message.Word(kCommand);
  const uint64_t operand = message.Word(kOperand);
  if (!IsOneOf(command, kQuery, kFlushQueued)) return QAZ_STATUS_BAD_PARAM;
  if (operand > mSlots.size()) return QAZ_STATUS_RANGE;

  if (command == kFlushQueued) {
    for (Slot& slot : mSlots) {
      if (slot.phase == Phase::kQueued) slot.phase = Phase::kFlushed;
    }
    // The client gives up its slots from the valid one to the current one, so that must be the first it still needs.
    AnswerSequence(message, OldestUncollectedSlot(), mLastEntered);
  } else if (operand == mSlots.size()) {
    AnswerSequence(message, mCurrentSlot, mLastHandedOver);
  } else {
    AnswerSlot(message, mSlots[static_cast<size_t>(operand)]);
  }
  return QAZ_STATUS_SUCCESS;
}

std::optional<uint32_t> RegisterSequence::OldestUncollectedSlot() const {
  for (uint32_t i = 0; i < SlotCount(); ++i) {
    const Slot& slot = mSlots[(mNextSlot + i) % SlotCount()];
    if (slot.phase == Phase::kInFlight || (slot.phase == Phase::kDone && !slot.reported)) return NumberOf(slot);
  }
  return std::nullopt;
}

void RegisterSequence::AnswerSequence(Message& message, std::optional<uint32_t> current,
                                      std::optional<uint32_t> valid) const {
  constexpr size_t kState = 80, kStartTime = 88, kStopTime = 96, kCurrent = 104, kValid = 112, kTimes = 120;
  constexpr size_t kPendingCount = 176, kDoneCount = 184;

  message.SetWord(kState, mState);
  message.SetWord(kStartTime, static_cast<uint64_t>(mStartTime));
  message.SetWord(kStopTime, static_cast<uint64_t>(mStopTime));
  message.SetWord(kCurrent, current.value_or(kNoSlot));
  message.SetWord(kValid, valid.value_or(kNoSlot));
  SetTimes(message, kTimes, mTime);
  message.SetWord(kPendingCount, static_cast<uint64_t>(std::ranges::count_if(mSlots, &Slot::IsPending)));
  message.SetWord(kDoneCount, mDoneCount);
}

void RegisterSequence::AnswerSlot(Message& message, Slot& slot) {
  constexpr size_t kState = 144, kTimes = 152, kValidCount = 176, kRunCount = 184, kStatus = 192;
  constexpr uint64_t kPending = 0, kDone = 1, kFlushed = 2;
  constexpr uint32_t kFailed = 0x80000000;

  message.SetWord(kStatus, slot.IsPending() ? kPending : slot.phase == Phase::kFlushed ? kFlushed : kDone);
  if (slot.IsPending()) message.SetWord(kValidCount, slot.validCount);
  if (slot.phase != Phase::kDone) return;

  message.SetWord(kState, slot.failed ? kFailed : uint32_t{kRun});
  SetTimes(message, kTimes, slot.time);
  message.SetWord(kRunCount, 1);
  slot.reported = true;
}

}  // namespace vexa::sim
