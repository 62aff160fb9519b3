/*
 * Carries audio between host buffers and a ring on the card, frame by frame, and keeps the
 * hardware in step with the sequence. PlaceFrame gives each slot its stretch of the ring from a
 * running sample position: when the slot becomes valid in capture or without application
 * transfers, and during the transfer in playback. TransferAudioBuffer claims the slot under the
 * track lock, moves the samples in one or two pieces after that scope, then finishes the slot.
 * TaskRead measures drift, OnSlotDone turns too much of it into a request, and OnSlotValid marks a
 * later slot, whose TaskWrite passes the resync to the widgets.
 */
#include "vexa/sequencer/audio_track.h"

#include <algorithm>
#include <cstdlib>

#include "vexa/common/debug_units.h"
#include "vexa/sequencer/sequencer_reports.h"

namespace {

constexpr const char* kSource = "sequencer/audiotrack";
constexpr int kUnit = VEXA_DebugUnit_AudioTrack;
constexpr int kSlotUnit = VEXA_DebugUnit_AudioTrackSlots;
constexpr vexa::TrackReports kReports{.name = "VexaAudioTrack",
                                      .source = kSource,
                                      .unit = kUnit,
                                      .slotUnit = kSlotUnit,
                                      .countQuery = "TasksRequired",
                                      .statusQuery = "GetAudioBufferStatus",
                                      .widget = "audio widget",
                                      .transferSlot = "dma"};

bool IsRunning(const VexaSequencerData& data) { return (data.driverState & VEXA_RegSequenceState_Run) != 0; }

// Takes 64 bits so that the most negative 32-bit drift has a magnitude too.
int64_t Magnitude(int64_t value) { return std::abs(value); }

}  // namespace

VexaAudioTrackTransfer::~VexaAudioTrackTransfer() = default;

void VexaAudioTrackTransfer::Clear() {
  hostBuffer = context = nullptr;
  hostBufferSize = transferSize = bufferNumber = 0;
  samplePosition = 0;
}

VexaAudioTrack::VexaAudioTrack() : BufferTrack(VEXA_SequencerTrackType_Audio, kReports) {}

// Virtual dispatch in a destructor stops at this class, and the qualified name makes that plain.
VexaAudioTrack::~VexaAudioTrack() { VexaAudioTrack::Release(); }

QazStatus VexaAudioTrack::SetSyncTolerance(uint32_t microseconds) { return Configure(mSyncTolerance, microseconds); }
uint32_t VexaAudioTrack::GetSyncTolerance() { return mSyncTolerance; }

uint32_t VexaAudioTrack::NextRingOffset() const {
  // The position counts on without wrapping; only the offset wraps. Sample 1200 at 4 bytes lies at
  // byte 4800, which is offset 800 in a ring of 4000. Before the ring is known the offset is 0,
  // which avoids a division by zero.
  return mRingSize != 0 ? static_cast<uint32_t>(mSamplePosition * mBytesPerSample % mRingSize) : 0;
}

void VexaAudioTrack::PlaceFrame(SlotInfo& slot, uint32_t samples) {
  Renumber(slot, NextNumber());
  slot.samplePosition = mSamplePosition;
  slot.sampleCount = samples;
  // Must be taken before the position moves on below, or the slot would point at the frame after
  // it.
  slot.ringOffset = NextRingOffset();
  slot.drift = 0;
  slot.resync = false;
  mSamplePosition += samples;
}

QazStatus VexaAudioTrack::NextAudioBufferDeviceAddress(uint32_t& address1, uint32_t& size1, uint32_t& address2,
                                                       uint32_t& size2) {
  const QazAutoLock lock(mTrackLock);
  if (!IsServing()) return QAZ_STATUS_FAIL;

  if (mCaptureMode) {
    const SlotInfo& slot = TransferSlot();
    // Once a transfer has started, its size counts, which a small host buffer may have cut below
    // the frame's full size.
    const uint32_t size = slot.transferStarted ? slot.transferSize : slot.sampleCount * mBytesPerSample;
    address1 = mRingAddress + slot.ringOffset;
    // A frame that runs past the ring's end goes on at its start, so the second piece is whatever
    // the first could not hold. Both second values are 0 if the frame does not wrap.
    size1 = std::min(size, mRingSize - slot.ringOffset);
    size2 = size - size1;
    address2 = size2 != 0 ? mRingAddress : 0;
  } else {
    // The size of a playback frame comes with its transfer, so this gives the room up to the
    // ring's end, and the ring's start as the place where a longer frame goes on.
    address1 = mRingAddress + NextRingOffset();
    size1 = mRingSize - NextRingOffset();
    address2 = mRingAddress;
    size2 = 0;
  }
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaAudioTrack::TransferSize(const SlotInfo& slot, const VexaAudioTrackTransfer& transfer) const {
  const uint32_t samples = mCaptureMode ? slot.sampleCount : transfer.transferSize / mBytesPerSample;
  // Whole samples only. At 6 bytes per sample a buffer of 1000 bytes has room for 166, so a frame
  // of 200 samples is cut to 996 bytes with a warning. In playback the buffer size limits the
  // frame even when the buffer pointer is null. The caller has ruled out a sample size of 0.
  const uint32_t room = transfer.hostBufferSize / mBytesPerSample;
  if (samples > room) {
    VEXA_SEQUENCER_WARNING(kSource, kUnit,
                           "VexaAudioTrack::TransferAudioBuffer() host buffer too small  size %u  needed %u",
                           transfer.hostBufferSize, samples * mBytesPerSample);
  }
  return std::min(samples, room) * mBytesPerSample;
}

QazStatus VexaAudioTrack::TransferAudioBuffer(VexaAudioTrackTransfer& transfer) {
  Transfer begun;
  uint32_t ringAddress = 0;
  uint32_t ringSize = 0;
  {
    const QazAutoLock lock(mTrackLock);
    if (!TakesTransfers()) return QAZ_STATUS_FAIL;
    // TransferSize and the ring offset divide by these two.
    if (mRingSize == 0 || mBytesPerSample == 0) {
      VEXA_SEQUENCER_ERROR(kSource, kUnit, "VexaAudioTrack::TransferAudioBuffer() bad ring data");
      return QAZ_STATUS_FAIL;
    }
    VEXA_TRY(CheckTransferSlot("VexaAudioTrack::TransferAudioBuffer() no frame buffer ready for transfer"));

    SlotInfo& slot = TransferSlot();
    slot.transferSize = TransferSize(slot, transfer);
    slot.hostBuffer = transfer.hostBuffer;
    slot.hostBufferSize = transfer.hostBufferSize;
    // A playback slot gets its place here because its length is known only now; a capture slot got
    // its place in OnSlotValid. This comes before the outputs below, which report the number and
    // position it assigns.
    if (!mCaptureMode) PlaceFrame(slot, slot.transferSize / mBytesPerSample);
    transfer.transferSize = slot.transferSize;
    transfer.bufferNumber = slot.bufferNumber;
    transfer.samplePosition = slot.samplePosition;
    begun = BeginTransfer(transfer.context);
    // Copied under the lock, so the DMA works from one consistent ring even though it runs after
    // this scope.
    ringAddress = mRingAddress;
    ringSize = mRingSize;

    VEXA_TRY(NextAudioBufferDeviceAddress(transfer.deviceAddress1, transfer.deviceSize1, transfer.deviceAddress2,
                                          transfer.deviceSize2));
  }

  const QazStatus moved =
      Reported(MoveSamples(begun, ringAddress, ringSize), "VexaAudioTrack::TransferAudioBuffer() frame dma failed");
  // The DMA's status is passed on instead of returned early, so a transfer that failed is still
  // finished.
  return FinishTransfer(begun, moved, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, transfer.status); });
}

QazStatus VexaAudioTrack::MoveSamples(const Transfer& transfer, uint32_t ringAddress, uint32_t ringSize) {
  const SlotInfo& slot = transfer.slot;
  // Without a host buffer nothing moves, yet the transfer counts as done. This is tested first, so
  // a null buffer of size 0 succeeds where a real one is a bad parameter.
  if (slot.hostBuffer == nullptr) return QAZ_STATUS_SUCCESS;
  // A frame longer than the ring would overlap itself.
  if (slot.transferSize == 0 || slot.transferSize > ringSize) return QAZ_STATUS_BAD_PARAM;

  const auto move = [&](const char* piece, uint32_t shownAddress, uint32_t hostOffset, uint32_t ringOffset,
                        uint32_t size) {
    VEXA_SEQUENCER_INFO(kSource, kSlotUnit,
                        "VexaAudioTrack::TransferAudioBuffer() transfer %s  slot %d  %s address %08x  size %d",
                        transfer.Direction(), slot.slot, piece, shownAddress, size);
    return vexa::MoveBlock(mDmaIO, transfer.toCard, static_cast<uint8_t*>(slot.hostBuffer) + hostOffset,
                           ringAddress + ringOffset, size);
  };

  // Never 0, since the slot's offset is a remainder of the ring size. With a ring of 1000 and an
  // offset of 900, 100 bytes still go as a single piece, while 250 go as 100 at the end and 150 at
  // the start, read from host offset 100.
  const uint32_t rest = ringSize - slot.ringOffset;
  if (slot.transferSize <= rest) return move("single", slot.ringOffset, 0, slot.ringOffset, slot.transferSize);
  VEXA_TRY(move("first", ringAddress + slot.ringOffset, 0, slot.ringOffset, rest));
  return move("last", ringAddress, rest, 0, slot.transferSize - rest);
}

QazStatus VexaAudioTrack::WaitForAudioBuffer(uint32_t timeoutMs) {
  return WaitUntil(*mTrackEvent, mTransferMode, timeoutMs, [this] {
    // One free slot is not enough: the sequencer must have let go of the transfer slot and of the
    // one after it.
    return !TransferSlot().sequencerOwned && !mSlotInfo[vexa::SlotAfter(mTransferSlot, mSlotCount)].sequencerOwned;
  });
}

QazStatus VexaAudioTrack::GetSamplesForNextTransfer(uint32_t& samples) {
  const QazAutoLock lock(mTrackLock);
  // The callee takes the lock again, so mTrackLock has to be one that its owner may enter twice.
  return GetSamplesForBuffer(mTransferCount, samples);
}

QazStatus VexaAudioTrack::GetSamplesForBuffer(uint32_t frame, uint32_t& samples) {
  const QazAutoLock lock(mTrackLock);
  // Subtracting running totals keeps rounding from adding up. With 48000 samples and 30000/1001
  // frames per second, and totals rounded down, the first five frames get 1601, 1602, 1601, 1602
  // and 1602 samples, exactly 8008 together.
  samples = static_cast<uint32_t>(mTimeBase->FramesToSamples(frame + 1) - mTimeBase->FramesToSamples(frame));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioTrack::GetAudioBufferStatus(uint32_t bufferNumber, VexaAudioTrackBufferStatus& status) {
  return LookUp(bufferNumber, [&](const SlotInfo& slot) { LoadSlotStatus(&slot, status); });
}

QazStatus VexaAudioTrack::GetAudioTrackStatus(VexaAudioTrackStatus& status) {
  const QazAutoLock lock(mTrackLock);
  VEXA_TRY(LoadTrackStatus(status));
  status.currentSamplePosition = mCurrentSamplePosition;
  status.resyncCount = mResyncs;
  return QAZ_STATUS_SUCCESS;
}

void VexaAudioTrack::LoadSlotStatus(const SlotInfo* slot, VexaAudioTrackBufferStatus& status) {
  if (slot == nullptr) return;
  slot->Load(status);
  status.hostBuffer = slot->hostBuffer;
  status.hostBufferSize = slot->hostBufferSize;
  status.transferSize = slot->transferSize;
  status.samplePosition = slot->samplePosition;
  status.sampleCount = slot->sampleCount;
}

// Writing sets the hardware's position for a frame and carries the resync; reading brings back the
// drift.
bool VexaAudioTrack::TaskWriteRequired() { return true; }
bool VexaAudioTrack::TaskReadRequired() { return true; }

QazStatus VexaAudioTrack::GetWidgetNumTasks(VexaAudioTrackWidget& widget, uint32_t& count) {
  return widget.GetSequenceNumTasks(mCaptureMode, count);
}

QazStatus VexaAudioTrack::GetWidgetPipelineDepth(VexaAudioTrackWidget& widget, uint32_t& depth) {
  return widget.GetSequencePipelineDepth(mCaptureMode, mTrackAdvance, depth);
}

QazStatus VexaAudioTrack::ReleaseWidget(VexaAudioTrackWidget& widget) { return widget.ReleaseSequence(mCaptureMode); }

QazStatus VexaAudioTrack::OnPrepare(int64_t clockRate, int64_t clockScale) {
  // Set before any slot is filled, because samples per frame and the sync tolerance are both
  // worked out from this rate.
  mTimeBase->SetFrameRate(clockRate, clockScale);
  DealSlots();
  for (const auto& info : mWidgetList) {
    VEXA_TRY(Reported(info.widget->PrepareSequence(mCaptureMode, clockRate, clockScale, mRingAddress, mRingSize,
                                                   mBytesPerSample, mNumStreams),
                      "VexaAudioTrack::Prepare() prepare audio widget failed"));
  }
  // Checked after the loop because the ring and the sample format come from the widgets'
  // preparation. Later code divides by the first two.
  if (mRingSize == 0 || mBytesPerSample == 0 || mNumStreams == 0) {
    VEXA_SEQUENCER_ERROR(kSource, kUnit,
                         "VexaAudioTrack::Prepare() prepare failed  ring size %d  sample size %d  num streams %d",
                         mRingSize, mBytesPerSample, mNumStreams);
    return QAZ_STATUS_FAIL;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioTrack::Release() {
  const QazAutoLock lock(mTrackLock);
  mCurrentSamplePosition = 0;
  // Equal counters mean that no resync is pending, so the next run does not inherit one.
  mResyncRequests = mResyncsScheduled = mResyncs = 0;
  return BufferTrack::Release();
}

bool VexaAudioTrack::OnTaskValid(SlotInfo& slot) {
  // Without application transfers nothing else would hand the slot over, so the track does it
  // here. With them, a slot that has not been handed over is not valid.
  if (!mTransferMode) slot.sequencerOwned = true;
  return slot.sequencerOwned;
}

uint32_t VexaAudioTrack::NextFrameSamples() {
  if (mWidgetList.empty()) {
    VEXA_SEQUENCER_WARNING(kSource, kUnit, "VexaAudioTrack::SlotValid() no audio buffer widgets");
    return 0;
  }
  uint32_t samples = 0;
  // The first widget's count stands for all of them. A failure gives 0 samples: the frame is still
  // numbered, but the sample position stays where it is.
  const QazStatus status = mWidgetList.front().widget->GetSequenceSamples(mCaptureMode, mTransferCount, samples);
  if (QazSucceeded(status)) return samples;
  VEXA_SEQUENCER_WARNING(kSource, kUnit, "VexaAudioTrack::SlotValid() GetSequenceSamples return error %08x", status);
  return 0;
}

// The hardware's pointers are written anyway when the sequence runs again.
void VexaAudioTrack::CancelResync() { mResyncRequests = mResyncsScheduled = mResyncs; }

void VexaAudioTrack::OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) {
  BufferTrack::OnSlotValid(slot, data);
  // PlaceFrame clears the resync mark, so it has to run before the mark is set below.
  if (mCaptureMode || !mTransferMode) PlaceFrame(slot, NextFrameSamples());

  if (!IsRunning(data)) {
    // Each request marks one slot. With 1 request and 0 scheduled, this slot is marked and the
    // count becomes 1, so the slots after it pass unmarked until there is a new request.
    CancelResync();
  } else if (mResyncsScheduled < mResyncRequests) {
    ++mResyncsScheduled;
    slot.resync = true;
  }
}

QazStatus VexaAudioTrack::TaskWrite(uint32_t slot, _VexaRegSequenceTask* tasks) {
  return ForEachRun(slot, tasks, "VexaAudioTrack::TaskWrite() WriteSequenceTasks failed",
                    [&](VexaAudioTrackWidget& widget, const SlotInfo& info, _VexaRegSequenceTask* run) {
                      return widget.WriteSequenceTasks(mCaptureMode, info.ringOffset, mTrackAdvance, info.resync, run);
                    });
}

QazStatus VexaAudioTrack::TaskRead(uint32_t slot, _VexaRegSequenceTask* tasks) {
  const QazAutoLock lock(mTrackLock);
  int64_t worst = 0;
  VEXA_TRY(ForEachRun(slot, tasks, "VexaAudioTrack::TaskRead() ReadSequenceTasks failed",
                      [&](VexaAudioTrackWidget& widget, const SlotInfo& info, _VexaRegSequenceTask* run) {
                        int32_t drift = 0;
                        const QazStatus status = widget.ReadSequenceTasks(mCaptureMode, info.ringOffset, run, drift);
                        // Keeps the sign of the largest deviation: drifts of 16 and -48 give -48,
                        // which at 4 bytes per sample is stored as -12 samples. The 64-bit type
                        // preserves that sign even if the divisor is an unsigned 32-bit number.
                        if (Magnitude(drift) > Magnitude(worst)) worst = drift;
                        return status;
                      }));
  mSlotInfo[slot].drift = mBytesPerSample != 0 ? static_cast<int32_t>(worst / mBytesPerSample) : 0;
  return QAZ_STATUS_SUCCESS;
}

void VexaAudioTrack::OnSlotDone(SlotInfo& slot, const VexaSequencerData& data) {
  BufferTrack::OnSlotDone(slot, data);

  if (!IsRunning(data)) {
    CancelResync();
  } else if (slot.resync) {
    // A slot marked by OnFlush was not scheduled, so the limit keeps it from being counted as a
    // finished request. The drift of a marked slot is not judged.
    if (mResyncs < mResyncsScheduled) ++mResyncs;
  } else if (Magnitude(slot.drift) > mTimeBase->MicrosecondsToSamples(mSyncTolerance)) {
    VEXA_SEQUENCER_WARNING(kSource, kUnit, "VexaAudioTrack::SlotDone() slot %d  sync error %d", slot.slot, slot.drift);
    // At most one request is open at a time. Slots already queued go on reporting the same drift
    // until the marked one is done, and each would otherwise ask for another resync.
    if (mResyncRequests <= mResyncs) ++mResyncRequests;
  }
}

void VexaAudioTrack::ReportSlotDone(const VexaSequencerData& data) {
  VEXA_SEQUENCER_INFO(
      kSource, kSlotUnit, "VexaAudioTrack::SlotDone() slot %d  valid count %d  time %d  slot count %d resyncs %d",
      data.slot, data.validCount, static_cast<int32_t>(data.interruptTime), data.slotCount, mResyncRequests);
}

QazStatus VexaAudioTrack::SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData) {
  const QazAutoLock lock(mTrackLock);
  VEXA_TRY(BufferTrack::SequenceState(data, trackData));
  mCurrentSamplePosition = mSlotInfo[mCurrentSlot].samplePosition;
  // For audio the drop count carries the finished resyncs.
  if (trackData != nullptr) trackData->dropCount = mResyncs;
  // Lets WaitForAudioBuffer test the slots again. A failure of the base returns above without
  // waking anyone.
  WakeWaiters();
  return QAZ_STATUS_SUCCESS;
}

void VexaAudioTrack::OnFlush(const VexaSequencerData&, SlotInfo& end) {
  // Marks the slot directly and leaves the counters alone, so it works alongside a request that is
  // still open.
  end.resync = true;
  SkipToNextLap(mTransferSlot);
}
