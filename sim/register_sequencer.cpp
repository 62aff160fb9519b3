#include "sim/register_sequencer.h"

#include <algorithm>

#include "sim/board.h"
#include "sim/register_sequence.h"
#include "vexa/common/status.h"

namespace vexa::sim {
namespace {

constexpr uint64_t kInitMessage = 13, kControlMessage = 14;
constexpr size_t kCommand = 56, kHandle = 64;

}  // namespace

RegisterSequencer::RegisterSequencer(Board& board) : mBoard(board) {}

RegisterSequencer::~RegisterSequencer() = default;

void RegisterSequencer::SetPeriod(std::chrono::microseconds period) {
  const auto lock = mBoard.Lock();
  mPeriod = period;
}

size_t RegisterSequencer::OpenCount() const {
  const auto lock = mBoard.Lock();
  return std::ranges::count_if(mEntries, [](const Entry& entry) { return entry.sequence != nullptr; });
}

RegisterSequencer::Workers RegisterSequencer::WorkersOn(uint64_t interruptBits) const {
  const auto lock = mBoard.Lock();
  Workers workers;
  for (size_t i = 0; i < kSequenceCount; ++i) {
    const Entry& entry = mEntries[i];
    if ((entry.mask & interruptBits) != 0 && !entry.sequence->IsFreeRunning()) workers[i] = entry.worker;
  }
  return workers;
}

void RegisterSequencer::FailCommand(uint64_t command, QazStatus status) {
  const auto lock = mBoard.Lock();
  mFailures[command] = status;
}

void RegisterSequencer::FailSlot(uint32_t handle, uint32_t slot) {
  const auto lock = mBoard.Lock();
  if (const auto& sequence = mEntries.at(handle - 1).sequence) sequence->FailSlot(slot);
}

QazStatus RegisterSequencer::Answer(Message& message) {
  constexpr uint64_t kOpen = 1, kClose = 2, kQuery = 0x40;

  const uint64_t command = message.Word(kCommand);
  if (message.Type() == kInitMessage && command == kOpen) return Open(message);

  const uint64_t index = message.Word(kHandle) - 1;
  if (index >= kSequenceCount) return QAZ_STATUS_BAD_PARAM;
  Entry& entry = mEntries[static_cast<size_t>(index)];
  if (!entry.sequence || entry.client != message.Client()) return QAZ_STATUS_BAD_PARAM;

  if (command == kQuery && entry.worker == std::thread::id()) entry.worker = std::this_thread::get_id();
  VEXA_TRY(Admit(command));
  switch (message.Type()) {
    case kInitMessage:
      if (command != kClose) return QAZ_STATUS_BAD_PARAM;
      entry = {};
      return QAZ_STATUS_SUCCESS;
    case kControlMessage:
      return entry.sequence->Control(message);
    default:
      return entry.sequence->Status(message);
  }
}

QazStatus RegisterSequencer::Admit(uint64_t command) const {
  const auto failure = mFailures.find(command);
  return failure != mFailures.end() ? failure->second : QAZ_STATUS_SUCCESS;
}

QazStatus RegisterSequencer::Open(Message& message) {
  constexpr size_t kMask = 72, kSlotCount = 80, kTasksPerSlot = 88, kTaskSize = 96;
  constexpr uint64_t kMaxSlots = 1024, kMaxTasks = 4096;

  VEXA_TRY(Admit(message.Word(kCommand)));
  if (message.Word(kTaskSize) != RegisterSequence::kTaskSize) return QAZ_STATUS_BAD_PARAM;
  const uint64_t slotCount = message.Word(kSlotCount);
  if (slotCount == 0 || slotCount > kMaxSlots || message.Word(kTasksPerSlot) > kMaxTasks) return QAZ_STATUS_RANGE;

  const auto entry = std::ranges::find_if(mEntries, [](const Entry& candidate) { return !candidate.sequence; });
  if (entry == mEntries.end()) return QAZ_STATUS_BUSY;
  entry->sequence = std::make_unique<RegisterSequence>(mBoard, message.Low32(kSlotCount), message.Low32(kTasksPerSlot));
  entry->client = message.Client();
  entry->mask = message.Word(kMask);
  message.SetWord(kHandle, static_cast<uint64_t>(entry - mEntries.begin()) + 1);
  return QAZ_STATUS_SUCCESS;
}

void RegisterSequencer::Tick(uint64_t interruptBits) {
  for (const Entry& entry : mEntries) {
    if (entry.mask & interruptBits) entry.sequence->Tick(mPeriod.count());
  }
}

void RegisterSequencer::CloseAll(ClientId client) {
  for (Entry& entry : mEntries) {
    if (entry.client == client) entry = {};
  }
}

}  // namespace vexa::sim
