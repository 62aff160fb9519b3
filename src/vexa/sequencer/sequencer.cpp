// Setting up and controlling a sequence. The worker's pass is in sequencer_worker.cpp.

#include "vexa/sequencer/sequencer.h"

#include <algorithm>
#include <string_view>

#include "qaz/timer.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/device/device.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/local_message.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/interrupts/interrupt_vector.h"
#include "vexa/sequencer/sequencer_reports.h"
#include "vexa/sequencer/sequencer_widget.h"
#include "vexa/sequencer/slot_ring.h"

namespace {

constexpr const char* kSource = "sequencer/sequencer";
constexpr int kUnit = VEXA_DebugUnit_Sequencer;
constexpr uint32_t kDefaultSlotCount = 8;
// StopWorker warns after this wait and then waits without limit, so it delays only the warning and
// never abandons the thread.
constexpr uint32_t kStopTimeoutMs = 1000;

// A track answers with its widget's failure in place of a count.
QazStatus CheckCount(uint32_t count) {
  // Counts and status codes share one 32-bit word, and the sign bit tells them apart: 12 passes as
  // a count, while 0x80000001 is negative as an int32_t and is returned as the failure.
  return static_cast<int32_t>(count) < 0 ? static_cast<QazStatus>(count) : QAZ_STATUS_SUCCESS;
}

}  // namespace

VexaSequencer::VexaSequencer(const char* name) {
  // The copy writes no terminator. Stopping at 31 characters leaves the last byte of the zeroed
  // array to end the string, and a null name leaves it empty.
  if (name != nullptr) std::string_view(name).copy(mName, sizeof mName - 1);
}

// The worker uses the members, so it has to be stopped before they are destroyed. This works
// without Initialize too: the handle is then 0 and Release does not touch the null mLocalMessage.
VexaSequencer::~VexaSequencer() { VexaSequencer::Release(); }

QazStatus VexaSequencer::Initialize(VexaDevice* device) {
  // The device pointer marks the one permitted call. It is stored before the later checks, so an
  // attempt that fails further down also uses that call up, while a null device does not.
  if (mDevice != nullptr) return QAZ_STATUS_FAIL;
  if (device == nullptr) return QAZ_STATUS_NULL;
  mDevice = device;

  VexaDeviceControl* control = device->GetDeviceControl();
  if (control == nullptr) return QAZ_STATUS_NULL;
  mInterruptLink = control->GetInterruptLink();
  if (mInterruptLink == nullptr) return QAZ_STATUS_NULL;
  mInterruptVector = control->GetInterruptVector();
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;

  mLocalMessage = std::make_unique<VexaLocalMessage>();
  VEXA_TRY(mLocalMessage->Initialize(device->GetBaseIO()));

  mSlotCount = kDefaultSlotCount;
  mClockRate = mClockScale = 1;
  // Moves the state from None to Closed, so a sequencer that was never prepared looks the same as
  // a released one.
  return Release();
}

QazStatus VexaSequencer::AddTrack(VexaSequencerTrack* track) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (track == nullptr) return QAZ_STATUS_NULL;
  mTrackList.push_back({.track = track});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::RemoveTrack(VexaSequencerTrack* track) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (track == nullptr) return QAZ_STATUS_NULL;
  // Finds the first entry with this pointer. A track that was added twice has two entries and
  // loses only the earlier one.
  const auto found = std::ranges::find(mTrackList, track, &TrackInfo::track);
  if (found == mTrackList.end()) return QAZ_STATUS_FAIL;
  mTrackList.erase(found);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::SetClockSource(VexaInterruptSource source) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  uint64_t mask = 0;
  // The mask goes to a local first, so a source that the vector refuses leaves the former source
  // and mask in force together.
  VEXA_TRY(mInterruptVector->SourceToMask(source, mask));
  mClockSource = source;
  mClockMask = mask;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::GetClockSource(VexaInterruptSource& source) {
  source = mClockSource;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::SetClockRate(int64_t rate, int64_t scale) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (rate == 0 || scale == 0) return QAZ_STATUS_RANGE;
  mClockRate = rate;
  mClockScale = scale;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::GetClockRate(int64_t& rate, int64_t& scale) {
  rate = mClockRate;
  scale = mClockScale;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::SetQueueSize(uint32_t slots) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (slots == 0) return QAZ_STATUS_RANGE;
  mSlotCount = slots;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::GetQueueSize(uint32_t& slots) {
  slots = mSlotCount;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::SetSequencerMode(VexaSequencerMode mode) {
  const QazAutoLock lock(&mLock);
  if (mPrepared) return QAZ_STATUS_FAIL;
  if (!vexa::IsOneOf(mode, VEXA_SequencerMode_ValidWait, VEXA_SequencerMode_FreeRun)) return QAZ_STATUS_BAD_PARAM;
  mSequencerMode = mode;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::GetSequencerMode(VexaSequencerMode& mode) {
  mode = mSequencerMode;
  return QAZ_STATUS_SUCCESS;
}

// A failure leaves what was done for the next Release.
QazStatus VexaSequencer::Prepare() {
  // Release takes this lock again on the same thread, so QazLock must allow nested locking.
  // Holding it from here to the end keeps another thread from releasing a sequence that is half
  // prepared.
  const QazAutoLock prepareLock(&mPrepareLock);
  // Has to come before mLock is taken, since it waits for a worker that may need mLock to finish.
  // It also zeroes the totals that SurveyTracks adds to.
  VEXA_TRY(Release());

  const QazAutoLock lock(&mLock);
  if (mSlotCount == 0 || mClockSource == VEXA_InterruptSource_None || mTrackList.empty()) return QAZ_STATUS_FAIL;
  VEXA_TRY(mInterruptVector->SourceToMask(mClockSource, mClockMask));
  if (mClockMask == 0) return QAZ_STATUS_FAIL;

  // The survey comes first because opening the sequence needs the total number of tasks. The slots
  // in turn need that total and the slot count, and the worker is started last, when all it works
  // on exists.
  VEXA_TRY(SurveyTracks());
  VEXA_TRY(Reported(mLocalMessage->RegisterSequenceInit(&mSequenceHandle, mClockMask, mSlotCount, mTaskCount,
                                                        sizeof(_VexaRegSequenceTask), VEXA_RegSequenceInit_Open),
                    "Prepare", "sequencer initialization failed"));
  VEXA_TRY(PrepareTracks());
  VEXA_TRY(MakeSlots());
  VEXA_TRY(SetUpSlots());
  if (mRequired.taskInit) VEXA_TRY(InitializeTasks());
  if (mSequencerMode != VEXA_SequencerMode_FreeRun) VEXA_TRY(StartWorker());

  mState = VEXA_SequencerState_Open;
  // Set only once every step has succeeded. After a failure it stays false, and Release finds the
  // open sequence by its handle instead.
  mPrepared = true;
  VEXA_SEQUENCER_INFO(kSource, kUnit,
                      "VexaSequencer::Prepare() %s sequencer prepared  mask %08x:%08x  slots %d  tasks %d  depth %d",
                      mName, static_cast<uint32_t>(mClockMask >> 32), static_cast<uint32_t>(mClockMask), mSlotCount,
                      mTaskCount, mPipelineDepth);
  return QAZ_STATUS_SUCCESS;
}

// Numbers the tracks and gives each active one its own run of tasks within a slot. Three tracks
// that need 3, 0 and 5 tasks get the offsets 0, 3 and 3, and mTaskCount ends at 8.
QazStatus VexaSequencer::SurveyTracks() {
  uint32_t index = 0;
  for (TrackInfo& info : mTrackList) {
    VexaSequencerTrack& track = *info.track;
    info.index = index++;
    info.type = track.GetTrackType();
    info.id = track.GetTrackID();
    info.advance = track.GetTrackAdvance();
    info.flags = track.GetTrackFlags();
    // Read once for the whole sequence. Inactive tracks keep their index but get no tasks and do
    // not enter mActiveTracks.
    info.active = track.GetActive();
    info.ready = false;
    if (!info.active) continue;

    info.taskOffset = mTaskCount;
    info.taskCount = track.NumTasksRequired();
    VEXA_TRY(CheckCount(info.taskCount));
    mTaskCount += info.taskCount;
    info.pipelineDepth = track.PipelineDepthRequired();
    VEXA_TRY(CheckCount(info.pipelineDepth));
    // The deepest track decides, not the sum: depths of 2 and 3 give 3.
    mPipelineDepth = std::max(mPipelineDepth, info.pipelineDepth);

    // The new value is built in full from the old one before it is assigned, so each flag gathers
    // the answers of all the tracks so far. Once a flag is true, later tracks are not asked for
    // it.
    mRequired = {.taskInit = mRequired.taskInit || track.TaskInitRequired(),
                 .taskWrite = mRequired.taskWrite || track.TaskWriteRequired(),
                 .taskRead = mRequired.taskRead || track.TaskReadRequired(),
                 .seqState = mRequired.seqState || track.SeqStateRequired(),
                 .slotValid = mRequired.slotValid || track.SlotValidRequired(),
                 .slotDone = mRequired.slotDone || track.SlotDoneRequired()};
    // The address stays good because a std::list does not move its elements, and AddTrack and
    // RemoveTrack refuse to work while prepared.
    mActiveTracks.push_back(&info);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::PrepareTracks() {
  for (const TrackInfo* info : mActiveTracks) {
    // The track also receives the clock event, through which it can wake the worker between
    // interrupts. If a later track fails, those already prepared stay so.
    const QazStatus status = info->track->Prepare(mSequencerMode, mSlotCount, mClockRate, mClockScale, &mClockEvent);
    if (QazFailed(status)) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaSequencer::Prepare() track %p failed with %d",
                           static_cast<void*>(info->track), status);
      return status;
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::MakeSlots() {
  // Both rings have one entry for each slot. A FreeRun sequence gets no history, as it has no
  // worker to write one.
  VEXA_TRY(vexa::MakeRing(mSlotInfo, mSlotCount));
  if (mSequencerMode != VEXA_SequencerMode_FreeRun) VEXA_TRY(vexa::MakeRing(mSlotHistory, mSlotCount));
  // The spare task gives even an empty run an address.
  VEXA_TRY(vexa::MakeRing(mTasks, uint64_t{mSlotCount} * mTaskCount + 1));
  // Slot i begins at task i * mTaskCount: with 5 tasks a slot, slot 3 begins at task 15. The
  // status left at its default is kDone, so a new slot does not count as being in the driver's
  // hands.
  for (uint32_t i = 0; i < mSlotCount; ++i) mSlotInfo[i] = {.slot = i, .tasks = &mTasks[size_t{i} * mTaskCount]};
  mFillSlot = mDoneSlot = mHistoryIndex = 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::SetUpSlots() {
  uint64_t command = 0;
  switch (mSequencerMode) {
    case VEXA_SequencerMode_ValidWait:
      command = VEXA_RegSequenceControl_SetupValidWait;
      break;
    case VEXA_SequencerMode_FreeRun:
      command = VEXA_RegSequenceControl_SetupFreeRun;
      break;
    default:
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaSequencer::Prepare() %s sequencer bad sequencer mode %d", mName,
                           mSequencerMode);
      return QAZ_STATUS_FAIL;
  }

  // The driver must be told the mode of every slot, one request each, before the depth is set for
  // the sequence as a whole.
  for (const SlotInfo& slot : mSlotInfo) {
    VEXA_TRY(Reported(Send(command, {.slot = slot.slot}), "Prepare", "sequencer setup valid failed"));
  }
  return Reported(Send(VEXA_RegSequenceControl_PipelineDepth, {.pipelineDepth = mPipelineDepth}), "Prepare",
                  "sequencer set pipeline depth failed");
}

QazStatus VexaSequencer::InitializeTasks() {
  for (const SlotInfo& slot : mSlotInfo) {
    // All tracks write their part before the slot is sent, because one request carries the tasks
    // of the whole slot. The offset from SurveyTracks keeps the parts from overlapping.
    for (const TrackInfo* info : mActiveTracks) {
      VEXA_TRY(info->track->TaskInit(slot.slot, slot.tasks + info->taskOffset));
    }
    VEXA_TRY(Reported(Send(VEXA_RegSequenceControl_WriteTasks, {.slot = slot.slot, .tasks = slot.tasks}), "Prepare",
                      "sequencer slot write failed"));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::StartWorker() {
  // Handles count from 1 and widgets from 0, so handle 1 belongs to widget 0. A missing widget, or
  // one of another type, gives null, and the sequence then runs without it.
  mSequencerWidget =
      dynamic_cast<VexaSequencerWidget*>(mDevice->GetWidget(VEXA_WidgetType_Sequencer, mSequenceHandle - 1));
  if (mSequencerWidget != nullptr) {
    // Goes through inactive tracks as well. The results are ignored, so a track that the widget
    // cannot take does not stop Prepare.
    for (const TrackInfo& info : mTrackList) {
      std::ignore = mSequencerWidget->SetTrackConfig(
          info.index, info.id, info.type, info.advance, (info.flags & VEXA_SequencerTrackFlag_Read) != 0,
          (info.flags & VEXA_SequencerTrackFlag_Write) != 0, (info.flags & VEXA_SequencerTrackFlag_Transfer) != 0);
    }
  }

  // StopWorker leaves this event signalled, and the new worker should not take that old signal for
  // an interrupt.
  mClockEvent.Clear();
  mThread.Attach(SequenceThreadStatic, this);
  mThread.SetPriority(QAZ_ThreadPriority_High);
  const QazStatus status = mThread.Start();
  // The state stays Error until the next Release, although Prepare itself has failed and mPrepared
  // is false.
  if (QazFailed(status)) mState = VEXA_SequencerState_Error;
  return status;
}

void VexaSequencer::StopWorker() {
  // The request to stop goes first. If the clock event came first, the worker could wake, find no
  // request and go back to waiting.
  mThread.Signal();
  mClockEvent.Signal();
  if (QazFailed(mThread.Stop(kStopTimeoutMs))) {
    VEXA_SEQUENCER_WARNING(kSource, kUnit, "VexaSequencer::Release() %s sequencer thread failed to stop", mName);
    // The rings and the tracks' pointers may not be cleared under a running worker, so there is no
    // giving up here.
    mThread.Stop(kQazWaitForever);
  }
}

QazStatus VexaSequencer::Release() {
  const QazAutoLock prepareLock(&mPrepareLock);
  // Done before mLock is taken: the worker needs that lock to end its pass, and holding it here
  // would leave both waiting. mPrepareLock meanwhile keeps a new worker from being started.
  StopWorker();

  const QazAutoLock lock(&mLock);
  // Tests the handle rather than mPrepared, so a sequence opened by a Prepare that failed later is
  // closed as well, and a repeated Release sends nothing. A failed close is only reported, and the
  // clearing goes on.
  if (mSequenceHandle != 0 &&
      QazFailed(mLocalMessage->RegisterSequenceInit(&mSequenceHandle, 0, 0, 0, 0, VEXA_RegSequenceInit_Close))) {
    VEXA_SEQUENCER_WARNING(kSource, kUnit, "VexaSequencer::Release() sequencer close failed");
  }

  vexa::FreeRing(mSlotInfo);
  vexa::FreeRing(mSlotHistory);
  mActiveTracks.clear();
  mRequired = {};
  mTaskCount = mPipelineDepth = mSequenceHandle = 0;
  mSnapshot = {};
  mState = VEXA_SequencerState_Closed;
  mPrepared = false;
  // Comes after the state and mPrepared are set, so that a thread woken in WaitForState finds the
  // release and leaves its loop.
  mStateEvent.Signal();
  VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaSequencer::Release() %s sequencer released", mName);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::Start(bool sendStart) {
  const QazAutoLock lock(&mLock);
  if (!mPrepared) return QAZ_STATUS_FAIL;

  // Only the run time and the state counts begin again. queuedCount is kept, since slots can be
  // queued before the start.
  mSnapshot.runTime = 0;
  mSnapshot.startStateCount = mSnapshot.fillStateCount = mSnapshot.runStateCount = 0;
  mSnapshot.dropStateCount = mSnapshot.flushStateCount = 0;
  // The tracks are told before the driver, so none of them learns of the start only after frames
  // have begun. Their answers do not hold up the start.
  for (const TrackInfo* info : mActiveTracks) std::ignore = info->track->Start(1);
  if (sendStart) {
    VEXA_TRY(Reported(Send(VEXA_RegSequenceControl_StartStop, {.start = true}), "Start", "sequencer start failed"));
  }
  VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaSequencer::Start() %s sequencer started", mName);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::Stop() {
  const QazAutoLock lock(&mLock);
  if (!mPrepared) return QAZ_STATUS_FAIL;

  for (const TrackInfo* info : mActiveTracks) std::ignore = info->track->Stop(1);
  VEXA_TRY(Reported(Send(VEXA_RegSequenceControl_StartStop, {.stop = true}), "Stop", "sequencer stop failed"));
  VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaSequencer::Stop() %s sequencer stopped", mName);
  return QAZ_STATUS_SUCCESS;
}

// mDoneSlot stays: the collector waits at a flushed slot until that has been handed over again.
QazStatus VexaSequencer::Flush() {
  const QazAutoLock lock(&mLock);
  if (!mPrepared || mSequencerMode == VEXA_SequencerMode_FreeRun) return QAZ_STATUS_FAIL;

  // The answer goes to a local, so the worker's snapshot keeps its own times and counts.
  VexaSequencerData flush;
  VEXA_TRY(Reported(QuerySequence(VEXA_RegSequenceStatus_Flush, flush), "Flush", "sequencer flush failed"));
  // The driver's answer has no run time, so it is worked out from the last interrupt seen: an
  // interrupt at 900 and a start at 500 give 400.
  flush.runTime = mSnapshot.interruptTime - flush.startTime;

  vexa::WalkFlushedSlots(mSlotInfo, flush, [this](SlotInfo& slot) {
    // Only a slot that is still pending and has a valid count lowers queuedCount, so one already
    // done or flushed is not subtracted again.
    if (slot.validCount != 0 && slot.slotStatus == kPending) {
      slot.slotStatus = kFlushed;
      --mSnapshot.queuedCount;
    }
    slot.validCount = 0;
  });
  // Filling resumes where the driver's answer says the flush left off, so that both sides agree on
  // the next slot.
  mFillSlot = vexa::SlotAfterFlush(flush, mSlotCount);

  // The tracks come last, when the ring already shows the result. They are called with mLock held,
  // which is the locking order the class requires.
  for (const TrackInfo* info : mActiveTracks) std::ignore = info->track->Flush(&flush);
  VEXA_SEQUENCER_INFO(kSource, kUnit, "VexaSequencer::Flush() %s sequencer flushed  valid %d", mName, mFillSlot);
  return QAZ_STATUS_SUCCESS;
}

bool VexaSequencer::IsPrepared() {
  const QazAutoLock lock(&mLock);
  return mPrepared;
}

QazStatus VexaSequencer::WaitForState(VexaSequencerState state, uint32_t timeoutMs) {
  if (!IsPrepared()) return QAZ_STATUS_FAIL;

  QazTimer timer;
  timer.Start();
  // The wait is the loop's step, so the state is looked at before the first wait and a state
  // already reached returns at once. The lock in the body is released before each wait, as the
  // worker needs it.
  for (;; mStateEvent.WaitForSignal(timeoutMs)) {
    const QazAutoLock lock(&mLock);
    VexaSequencerStatus status;
    VEXA_TRY(GetStatus(status));
    // Tested before mPrepared, so that waiting for Closed succeeds when the sequence is released,
    // while waiting for another state fails.
    if (status.state == state) return QAZ_STATUS_SUCCESS;
    if (!mPrepared) return QAZ_STATUS_FAIL;
    if (timer.Timeout(timeoutMs)) return QAZ_STATUS_TIMEOUT;
    // Never after a release, whose signal is the last and must reach every waiter.
    mStateEvent.Clear();
  }
}

// No worker keeps the snapshot of a free-running sequence.
void VexaSequencer::RefreshIfFreeRunning() {
  // After a release the handle is 0, so there is nothing to ask. If the query fails, callers get
  // the snapshot as it stands.
  if (mSequencerMode == VEXA_SequencerMode_FreeRun && mPrepared) std::ignore = UpdateCurrentState();
}

QazStatus VexaSequencer::GetStatus(VexaSequencerStatus& status) {
  const QazAutoLock lock(&mLock);
  RefreshIfFreeRunning();
  status = {.state = mState,
            .runTime = mSnapshot.runTime,
            .interruptTime = mSnapshot.interruptTime,
            .deviceTime = mSnapshot.deviceTime,
            .systemTime = mSnapshot.systemTime,
            .startTime = mSnapshot.startTime,
            .stopTime = mSnapshot.stopTime,
            .queuedCount = mSnapshot.queuedCount,
            .startStateCount = mSnapshot.startStateCount,
            .fillStateCount = mSnapshot.fillStateCount,
            .runStateCount = mSnapshot.runStateCount,
            .dropStateCount = mSnapshot.dropStateCount,
            .flushStateCount = mSnapshot.flushStateCount};
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequencer::GetSequencerHistory(int64_t time, VexaSequencerHistory& history) {
  const QazAutoLock lock(&mLock);
  if (mSequencerMode == VEXA_SequencerMode_FreeRun) return QAZ_STATUS_FAIL;
  if (time >= mSnapshot.runTime) return QAZ_STATUS_RANGE;

  // The index is that of the entry to be written next, so the loop steps back before it reads.
  // With 8 entries and an index of 2 it reads 1, 0, 7 and so on, the newest first.
  uint32_t index = mHistoryIndex;
  const auto entryCount = static_cast<uint32_t>(mSlotHistory.size());
  for (uint32_t steps = 0; steps < entryCount; ++steps) {
    index = vexa::SlotBefore(index, entryCount);
    const SlotInfo& entry = mSlotHistory[index];
    // A time of 0 marks an entry not yet written, and those further back are unwritten too.
    if (entry.interruptTime == 0) break;
    const int64_t runTime = entry.interruptTime - mSnapshot.startTime;
    // Entries later than the asked time are passed over. With a start at 1000, interrupts at 1010,
    // 1020 and 1030 and a time of 25, 30 is too late and the entry at 20 is returned.
    if (runTime > time) continue;

    history = {.state = GetSequenceState(entry.driverState),
               .runTime = runTime,
               .interruptTime = entry.interruptTime,
               .deviceTime = entry.deviceTime,
               .systemTime = entry.systemTime,
               .slotCount = entry.slotCount,
               .slotComplete = entry.slotStatus == kDone,
               .slotFlushed = entry.slotStatus == kFlushed};
    return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_RANGE;
}

VexaSequencerState VexaSequencer::DriverState() {
  const QazAutoLock lock(&mLock);
  RefreshIfFreeRunning();
  // Translates the driver's own word and not mState, which can also be Closed or Error. A state in
  // none of the groups below makes all four questions false.
  return GetSequenceState(mSnapshot.driverState);
}

bool VexaSequencer::IsStarting() {
  return vexa::IsOneOf(DriverState(), VEXA_SequencerState_Start, VEXA_SequencerState_Fill);
}

bool VexaSequencer::IsRunning() {
  return vexa::IsOneOf(DriverState(), VEXA_SequencerState_Run, VEXA_SequencerState_Drop);
}

bool VexaSequencer::IsStopping() { return DriverState() == VEXA_SequencerState_Flush; }

bool VexaSequencer::IsStopped() {
  return vexa::IsOneOf(DriverState(), VEXA_SequencerState_Open, VEXA_SequencerState_Stop);
}

QazStatus VexaSequencer::Send(uint64_t command, const Operands& operands) {
  // Callers name only the operands their command needs, and the rest go out as zero, false or
  // null.
  return mLocalMessage->RegisterSequenceControl(&mSequenceHandle, operands.start, operands.stop, operands.slot,
                                                operands.tasks, operands.validCount, 0, 0, operands.pipelineDepth,
                                                command);
}

QazStatus VexaSequencer::QuerySequence(uint64_t command, VexaSequencerData& data) {
  uint32_t state = 0;
  int32_t validCount = 0;
  int32_t slotCount = 0;
  // The slot number passed is one past the last, 8 for a ring of 0 to 7, so it names no single
  // slot. The outputs that belong to one slot are null.
  const QazStatus status = mLocalMessage->RegisterSequenceStatus(
      &mSequenceHandle, mSlotCount, &state, &data.startTime, &data.stopTime, &data.slot, &data.validSlot,
      &data.interruptTime, &data.deviceTime, &data.systemTime, nullptr, nullptr, nullptr, nullptr, &validCount,
      &slotCount, nullptr, command);
  // These three are written even when the request fails, so a caller must check the status before
  // using the data.
  data.driverState = static_cast<int32_t>(state);
  data.validCount = static_cast<uint32_t>(validCount);
  data.slotCount = static_cast<uint32_t>(slotCount);
  return status;
}

QazStatus VexaSequencer::QuerySlot(SlotInfo& slot) {
  int32_t validCount = 0;
  int32_t slotCount = 0;
  // Starts as pending, so a query that fails without an answer does not make the slot look
  // finished.
  int32_t slotStatus = kPending;
  const QazStatus status = mLocalMessage->RegisterSequenceStatus(
      &mSequenceHandle, slot.slot, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      &slot.driverState, &slot.interruptTime, &slot.deviceTime, &slot.systemTime, &validCount, &slotCount, &slotStatus,
      VEXA_RegSequenceStatus_Query);
  slot.validCount = static_cast<uint32_t>(validCount);
  slot.slotCount = static_cast<uint32_t>(slotCount);
  slot.slotStatus = static_cast<SlotStatus>(slotStatus);
  return status;
}

QazStatus VexaSequencer::Reported(QazStatus status, const char* operation, const char* failure) const {
  // Hands the status back unchanged, so that a call can be reported and passed to VEXA_TRY in one
  // expression.
  if (QazFailed(status))
    VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaSequencer::%s() %s %s  status %08x", operation, mName, failure, status);
  return status;
}
