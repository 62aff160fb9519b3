#include "vexa/sequencer/register_track.h"

#include "vexa/common/debug_units.h"
#include "vexa/sequencer/sequencer_reports.h"

namespace {

constexpr const char* kSource = "sequencer/registertrack";
constexpr int kUnit = VEXA_DebugUnit_RegisterTrack;
constexpr vexa::TrackReports kReports{.name = "VexaRegisterTrack",
                                      .source = kSource,
                                      .unit = kUnit,
                                      .slotUnit = VEXA_DebugUnit_RegisterTrackSlots,
                                      .countQuery = "NumTasksRequired",
                                      .statusQuery = "GetRegisterDataStatus",
                                      .widget = "register widget",
                                      .transferSlot = "write"};

}  // namespace

VexaRegisterTrack::VexaRegisterTrack() : RingTrack(VEXA_SequencerTrackType_Register, kReports) {}

VexaRegisterTrack::~VexaRegisterTrack() { VexaRegisterTrack::Release(); }

QazStatus VexaRegisterTrack::SetWidgetSetupMode(bool setup) { return Configure(mWidgetSetupMode, setup); }
bool VexaRegisterTrack::GetWidgetSetupMode() { return mWidgetSetupMode; }

QazStatus VexaRegisterTrack::SetSyncWriteMode(bool syncWrite) { return Configure(mSyncWriteMode, syncWrite); }
bool VexaRegisterTrack::GetSyncWriteMode() { return mSyncWriteMode; }

QazStatus VexaRegisterTrack::SetSyncReadMode(bool syncRead) { return Configure(mSyncReadMode, syncRead); }
bool VexaRegisterTrack::GetSyncReadMode() { return mSyncReadMode; }

bool VexaRegisterTrack::CanWrite() const {
  const SlotInfo& slot = mSlotInfo[mTransferSlot];
  return !slot.sequencerOwned && (slot.readDone || !mSyncReadMode);
}

bool VexaRegisterTrack::CanRead() const {
  const SlotInfo& slot = mSlotInfo[mCompleteSlot];
  return !slot.sequencerOwned && !slot.readDone && (slot.writeDone || !mSyncWriteMode);
}

void VexaRegisterTrack::Queue(SlotInfo& slot) {
  slot.sequencerOwned = true;
  Renumber(slot, NextSyncNumber(slot.slot));
  slot.writeDone = slot.readDone = slot.bufferComplete = slot.bufferFlushed = false;
  slot.slotStatus = QAZ_STATUS_UNKNOWN;
}

void VexaRegisterTrack::Complete(SlotInfo& slot) {
  slot.bufferComplete = true;
  Archive(slot);
  AdvanceReadSlot();
}

QazStatus VexaRegisterTrack::Exchange(WidgetTransfer transfer, const SlotInfo& slot, VexaRegisterTrackData& data) {
  if (slot.taskRun == nullptr) return QAZ_STATUS_NULL;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (const auto& info : mWidgetList) {
    status =
        vexa::FirstFailure({status, (info.widget->*transfer)(mSyncWriteMode, mSyncReadMode, mSlotCount, slot.slot,
                                                             mTrackAdvance, slot.taskRun + info.taskIndex, &data)});
  }
  return status;
}

QazStatus VexaRegisterTrack::TransferWriteData(VexaRegisterTrackData* data) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  {
    const QazAutoLock lock(mTrackLock);
    if (!IsServing() || !mSyncWriteMode) return QAZ_STATUS_FAIL;
    if (!CanWrite()) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaRegisterTrack::TransferWriteData() no slot ready to write");
      return QAZ_STATUS_FAIL;
    }

    VexaRegisterTrackData blank;
    VexaRegisterTrackData& record = data != nullptr ? *data : blank;
    SlotInfo& slot = TransferSlot();
    slot.context = record.context;
    VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaRegisterTrack::TransferWriteData() slot %d", slot.slot);
    status = Exchange(&VexaRegisterTrackWidget::WriteSequenceTasks, slot, record);

    Queue(slot);
    slot.writeDone = true;
    slot.slotStatus = status;
    record.syncNumber = slot.syncNumber;
    LoadSlotStatus(&slot, record.status);
    AdvanceWriteSlot();
  }
  WakeSequencer();
  return Reported(status, "VexaRegisterTrack::TransferWriteData() register wrtie transfer failed");
}

QazStatus VexaRegisterTrack::TransferReadData(VexaRegisterTrackData* data) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  {
    const QazAutoLock lock(mTrackLock);
    if (!IsServing() || !mSyncReadMode) return QAZ_STATUS_FAIL;
    if (!CanRead()) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaRegisterTrack::TransferReadData() no slot ready to read");
      return QAZ_STATUS_FAIL;
    }

    VexaRegisterTrackData blank;
    VexaRegisterTrackData& record = data != nullptr ? *data : blank;
    SlotInfo& slot = mSlotInfo[mCompleteSlot];
    record.context = slot.context;
    record.syncNumber = slot.syncNumber;
    VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaRegisterTrack::TransferReadData() slot %d", slot.slot);
    status = Exchange(&VexaRegisterTrackWidget::ReadSequenceTasks, slot, record);

    slot.readDone = true;
    slot.slotStatus = vexa::FirstFailure({QazStatus(slot.slotStatus), status});
    Complete(slot);
    LoadSlotStatus(&slot, record.status);
    WakeWaiters();  // A writer may be waiting for this slot.
  }
  WakeSequencer();
  return Reported(status, "VexaRegisterTrack::TransferReadData() register read transfer failed");
}

QazStatus VexaRegisterTrack::WaitForWriteData(uint32_t timeoutMs) {
  return WaitUntil(*mTrackEvent, mSyncWriteMode, timeoutMs, [this] { return CanWrite(); });
}

QazStatus VexaRegisterTrack::WaitForReadData(uint32_t timeoutMs) {
  return WaitUntil(mReadEvent, mSyncReadMode, timeoutMs, [this] { return CanRead(); });
}

void VexaRegisterTrack::WakeWaiters() {
  mTrackEvent->Signal();
  mReadEvent.Signal();
}

QazStatus VexaRegisterTrack::GetRegisterDataStatus(uint32_t syncNumber, VexaRegisterTrackSyncStatus& status) {
  return LookUp(syncNumber, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, status); });
}

QazStatus VexaRegisterTrack::GetTrackStatus(VexaRegisterTrackStatus& status) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;

  const auto holdsWrite = [](const SlotInfo& slot) { return slot.sequencerOwned && slot.writeDone; };
  const auto holdsResult = [](const SlotInfo& slot) { return !slot.sequencerOwned && !slot.readDone; };
  status = {.slotsQueued = CountSlots(&SlotInfo::sequencerOwned),
            .writesQueued = CountSlots(holdsWrite),
            .readsWaiting = mSyncReadMode ? CountSlots(holdsResult) : 0,
            .lastSyncNumber = mLastNumber,
            .currentSyncNumber = mCurrentNumber,
            .currentSlot = mCurrentSlot};
  vexa::CopyTimes(mTimes, status.times);
  return QAZ_STATUS_SUCCESS;
}

void VexaRegisterTrack::LoadSlotStatus(const SlotInfo* slot, VexaRegisterTrackSyncStatus& status) {
  if (slot == nullptr) return;
  status = {.syncNumber = slot->syncNumber,
            .context = slot->context,
            .slotStatus = slot->slotStatus,
            .writeDone = slot->writeDone,
            .readDone = slot->readDone,
            .bufferComplete = slot->bufferComplete,
            .bufferFlushed = slot->bufferFlushed};
  vexa::CopyTimes(slot->times, status.times);
}

uint32_t VexaRegisterTrack::NextSyncNumber(uint32_t slot) {
  return NextNumberFor(slot, [&](uint32_t counter) { return counter % mSlotCount == slot % mSlotCount; });
}

uint32_t VexaRegisterTrack::GetTrackFlags() {
  uint32_t flags = 0;
  if (mSyncReadMode) flags |= VEXA_SequencerTrackFlag_Read | VEXA_SequencerTrackFlag_Transfer;
  if (mSyncWriteMode) flags |= VEXA_SequencerTrackFlag_Write | VEXA_SequencerTrackFlag_Transfer;
  return flags;
}

bool VexaRegisterTrack::TaskInitRequired() { return true; }

// The transfers do the work, but these have the sequencer send the tasks and fetch their results.
bool VexaRegisterTrack::TaskWriteRequired() { return mSyncWriteMode; }
bool VexaRegisterTrack::TaskReadRequired() { return mSyncReadMode; }

QazStatus VexaRegisterTrack::TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) {
  const QazAutoLock lock(mTrackLock);
  if (slot < mSlotInfo.size()) mSlotInfo[slot].taskRun = tasks;
  return ForEachRun(slot, tasks, "VexaRegisterTrack::TaskInit() InitializeSequenceTasks failed",
                    [&](VexaRegisterTrackWidget& widget, const SlotInfo&, _VexaRegSequenceTask* run) {
                      return widget.InitializeSequenceTasks(mSyncWriteMode, mSyncReadMode, mSlotCount, slot,
                                                            mTrackAdvance, run);
                    });
}

QazStatus VexaRegisterTrack::GetWidgetNumTasks(VexaRegisterTrackWidget& widget, uint32_t& count) {
  return widget.GetSequenceNumTasks(mSyncWriteMode, mSyncReadMode, mSlotCount, count);
}

QazStatus VexaRegisterTrack::GetWidgetPipelineDepth(VexaRegisterTrackWidget& widget, uint32_t& depth) {
  return widget.GetSequencePipelineDepth(mSyncWriteMode, mSyncReadMode, mSlotCount, mTrackAdvance, depth);
}

QazStatus VexaRegisterTrack::ReleaseWidget(VexaRegisterTrackWidget& widget) {
  return widget.ReleaseSequence(mSyncWriteMode, mSyncReadMode, mSlotCount, mWidgetSetupMode);
}

bool VexaRegisterTrack::WaitsForTransfers() const { return mSyncWriteMode; }

QazStatus VexaRegisterTrack::OnPrepare(int64_t, int64_t) {
  for (SlotInfo& slot : mSlotInfo) {
    if (mSyncWriteMode) {
      slot.readDone = mSyncReadMode;  // No result stands in the way of the first write.
    } else {
      slot.sequencerOwned = true;
      Renumber(slot, NextSyncNumber(slot.slot));
    }
  }
  PrepareWidgets([this](auto& widget) {
    return widget.PrepareSequence(mSyncWriteMode, mSyncReadMode, mSlotCount, mWidgetSetupMode);
  });
  return QAZ_STATUS_SUCCESS;
}

bool VexaRegisterTrack::OnTaskValid(SlotInfo& slot) {
  if (!mSyncWriteMode && (slot.readDone || !mSyncReadMode)) Queue(slot);
  return slot.sequencerOwned;
}

void VexaRegisterTrack::OnSlotDone(SlotInfo& slot, const VexaSequencerData&) {
  if (!mSyncReadMode) Complete(slot);
}

// A flushed exchange that was written still goes to the reader, who learns from its status that it did not run. One
// that has run waits for the reader too, rather than be renewed over its result.
void VexaRegisterTrack::OnSlotFlushed(SlotInfo& slot, bool queued) {
  if (!mSyncWriteMode && queued) Queue(slot);
}
