// The worker thread. A pass allocates nothing, and goes on after any failure.

#include <algorithm>

#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/sequencer/sequencer.h"
#include "vexa/sequencer/sequencer_reports.h"
#include "vexa/sequencer/sequencer_widget.h"
#include "vexa/sequencer/slot_ring.h"

namespace {

constexpr const char* kSource = "sequencer/sequencer";

constexpr uint32_t kClockTimeoutMs = 100;

struct StateRow {
  uint32_t driverState;
  VexaSequencerState state;
  uint32_t VexaSequencerData::*count;  // Null for a sequence that is not started.
};

// clang-format off
constexpr StateRow kStates[] = {
    {VEXA_RegSequenceState_Open,  VEXA_SequencerState_Open,  nullptr},
    {VEXA_RegSequenceState_Start, VEXA_SequencerState_Start, &VexaSequencerData::startStateCount},
    {VEXA_RegSequenceState_Fill,  VEXA_SequencerState_Fill,  &VexaSequencerData::fillStateCount},
    {VEXA_RegSequenceState_Run,   VEXA_SequencerState_Run,   &VexaSequencerData::runStateCount},
    {VEXA_RegSequenceState_Flush, VEXA_SequencerState_Flush, &VexaSequencerData::flushStateCount},
    {VEXA_RegSequenceState_Stop,  VEXA_SequencerState_Stop,  nullptr},
    {VEXA_RegSequenceState_Drop,  VEXA_SequencerState_Drop,  &VexaSequencerData::dropStateCount},
};
// clang-format on

const StateRow* FindState(uint32_t driverState) { return vexa::FindRow(kStates, &StateRow::driverState, driverState); }

}  // namespace

VexaSequencerState VexaSequencer::GetSequenceState(uint32_t driverState) {
  const StateRow* row = FindState(driverState);
  return row != nullptr ? row->state : VEXA_SequencerState_None;
}

QazStatus VexaSequencer::UpdateCurrentState() {
  const QazAutoLock lock(&mLock);
  if (!mLocalMessage) return QAZ_STATUS_NULL;
  const QazStatus status = QuerySequence(VEXA_RegSequenceStatus_Query, mSnapshot);
  Report(status, "sequencer get status failed");

  const StateRow* row = FindState(mSnapshot.driverState);
  const bool started = row != nullptr && row->count != nullptr;
  mState = row != nullptr ? row->state : VEXA_SequencerState_Error;
  mSnapshot.runTime = started ? mSnapshot.interruptTime - mSnapshot.startTime : 0;
  if (started) ++(mSnapshot.*row->count);
  return status;
}

void VexaSequencer::SequenceThreadStatic(QazThread* thread, void* context) {
  if (thread == nullptr || context == nullptr) return;
  thread->SetThreadName("VexaSequencer");
  static_cast<VexaSequencer*>(context)->SequenceThread(thread);
}

void VexaSequencer::SequenceThread(QazThread* thread) {
  if (thread == nullptr || mSlotInfo.empty()) return;
  std::ignore = mInterruptLink->EventConfig(mClockMask, &mClockEvent);
  while (!thread->StopRequested()) {
    try {
      RunPass();
      mStateEvent.Signal();
    } catch (...) {
      // A track that throws costs this pass only.
    }
    Report(mClockEvent.WaitForSignal(kClockTimeoutMs), "wait for interrupt failed");
    mClockEvent.Clear();
  }
  std::ignore = mInterruptLink->EventRemove(mClockMask, &mClockEvent);
}

void VexaSequencer::RunPass() {
  const QazAutoLock lock(&mLock);
  std::ignore = UpdateCurrentState();
  if (mSnapshot.driverState & VEXA_RegSequenceState_Drop) {
    for (TrackInfo* info : mActiveTracks) {
      if (!info->ready) ++info->missedCount;
    }
  }
  FillSlots();
  CollectSlots();
  if (mRequired.seqState && mSnapshot.slot < mSlotCount) PublishState();
}

void VexaSequencer::FillSlots() {
  while (mSlotInfo[mFillSlot].slotStatus != kPending) {
    const std::optional<uint32_t> validCount = AskTracks(mFillSlot);
    if (!validCount) return;
    HandOver(mSlotInfo[mFillSlot], *validCount);
    mFillSlot = vexa::SlotAfter(mFillSlot, mSlotCount);
    ++mSnapshot.queuedCount;
  }
}

// Gives the slot's valid count if all are ready. All are asked in any case, so that a drop is laid at the right door.
std::optional<uint32_t> VexaSequencer::AskTracks(uint32_t slot) {
  uint32_t largest = 0;
  bool allReady = true;
  for (TrackInfo* info : mActiveTracks) {
    const uint32_t answer = info->track->TaskValid(slot);
    info->ready = answer != 0;
    allReady = allReady && info->ready;
    largest = std::max(largest, answer);
  }
  return allReady ? std::optional(largest) : std::nullopt;
}

void VexaSequencer::HandOver(SlotInfo& slot, uint32_t validCount) {
  VexaSequencerData record{.driverState = mSnapshot.driverState,
                           .runTime = mSnapshot.runTime,
                           .interruptTime = mSnapshot.interruptTime,
                           .deviceTime = mSnapshot.deviceTime,
                           .systemTime = mSnapshot.systemTime,
                           .startTime = mSnapshot.startTime,
                           .stopTime = mSnapshot.stopTime,
                           .slot = slot.slot,
                           .validCount = validCount};
  for (const TrackInfo* info : mActiveTracks) {
    if (mRequired.slotValid) Report(info->track->SlotValid(&record), "SlotValid failed");
    if (mRequired.taskWrite) {
      Report(info->track->TaskWrite(slot.slot, slot.tasks + info->taskOffset), "TaskWrite failed");
    }
  }

  // Only now: a slot left pending by a track that threw would never reach the driver, and hold up the ring for good.
  slot = {.slot = slot.slot, .tasks = slot.tasks, .validCount = validCount, .slotStatus = kPending};
  if (mRequired.taskWrite) {
    Report(Send(VEXA_RegSequenceControl_WriteTasks, {.slot = slot.slot, .tasks = slot.tasks}),
           "sequencer write task failed");
  }
  Report(Send(VEXA_RegSequenceControl_MarkValid, {.slot = slot.slot, .validCount = validCount}),
         "sequencer write valid failed");
}

void VexaSequencer::CollectSlots() {
  while (mSlotInfo[mDoneSlot].slotStatus == kPending) {
    SlotInfo& slot = mSlotInfo[mDoneSlot];
    Report(QuerySlot(slot), "sequencer get status failed");
    if (slot.slotStatus == kPending) return;

    // Before the tracks hear of it, so that one that throws cannot leave the collector behind.
    mSlotHistory[mHistoryIndex] = slot;
    mHistoryIndex = vexa::SlotAfter(mHistoryIndex, mSlotCount);
    mDoneSlot = vexa::SlotAfter(mDoneSlot, mSlotCount);
    --mSnapshot.queuedCount;
    TakeBack(slot);
  }
}

void VexaSequencer::TakeBack(const SlotInfo& slot) {
  if (mRequired.taskRead) {
    Report(Send(VEXA_RegSequenceControl_ReadTasks, {.slot = slot.slot, .tasks = slot.tasks}),
           "sequencer read task failed");
  }

  VexaSequencerData record{.driverState = static_cast<int32_t>(slot.driverState),
                           .runTime = slot.interruptTime - mSnapshot.startTime,
                           .interruptTime = slot.interruptTime,
                           .deviceTime = slot.deviceTime,
                           .systemTime = slot.systemTime,
                           .startTime = mSnapshot.startTime,
                           .stopTime = mSnapshot.stopTime,
                           .slot = slot.slot,
                           .validCount = slot.validCount,
                           .slotCount = slot.slotCount};
  for (const TrackInfo* info : mActiveTracks) {
    if (mRequired.taskRead) Report(info->track->TaskRead(slot.slot, slot.tasks + info->taskOffset), "TaskRead failed");
    if (mRequired.slotDone) Report(info->track->SlotDone(&record), "SlotDone failed");
  }
}

void VexaSequencer::PublishState() {
  VexaSequencerData record = mSnapshot;
  record.validSlot = 0;
  for (TrackInfo* info : mActiveTracks) {
    VexaSequencerTrackData answer;
    if (const QazStatus status = info->track->SequenceState(&record, &answer); QazSucceeded(status)) {
      info->reported = answer;
    } else {
      VEXA_SEQUENCER_ERROR(kSource, VEXA_DebugUnit_Sequencer,
                           "VexaSequencer::SequenceThread() %s SequencerState failed  status=%08x slot=%d", mName,
                           status, mSnapshot.slot);
    }

    if (mSequencerWidget == nullptr) continue;
    std::ignore = mSequencerWidget->SetTrackState(info->index, info->reported.validSlot, info->reported.completeSlot,
                                                  mSlotCount, info->missedCount + info->reported.dropCount);
  }
}

void VexaSequencer::Report(QazStatus status, const char* failure) const { Reported(status, "SequenceThread", failure); }
