#pragma once

#include <cstdint>

#include "vexa/sequencer/ring_track.h"

class VexaDmaIO;

namespace vexa {

/// A slot whose buffer the application moves.
struct BufferSlot : ExchangeSlot {
  /// Fills the members that the buffer status of every kind has.
  template <typename Status>
  void Load(Status& status) const {
    status.bufferNumber = bufferNumber;
    status.context = context;
    vexa::CopyTimes(times, status.times);
    status.transferStarted = transferStarted;
    status.transferDone = transferDone;
    status.transferStatus = transferStatus;
    status.slotValid = slotValid;
    status.slotDone = slotDone;
    status.slotStatus = slotStatus;
    status.bufferComplete = bufferComplete;
    status.bufferFlushed = bufferFlushed;
  }

  uint32_t bufferNumber = 0;  ///< kNoNumber until the slot holds a buffer.
  void* context = nullptr;
  bool transferStarted = false;
  bool transferDone = false;
  int32_t transferStatus = 0;  ///< QAZ_STATUS_UNKNOWN until the transfer is done.
  bool slotValid = false;
  bool slotDone = false;

  static constexpr auto kNumber = &BufferSlot::bufferNumber;
};

/// The device's first DMA widget, or null.
VexaDmaIO* FindDmaIO(VexaDevice& device);

/// Moves one contiguous block; QAZ_STATUS_NULL without a DMA widget.
QazStatus MoveBlock(VexaDmaIO* dma, bool toCard, void* host, uint32_t cardAddress, uint32_t size);

/// A track that moves one buffer a frame between the host and the card: video, audio or frame data.
///
/// Playing, a transfer fills the next free slot and queues it. Capturing, a transfer empties the oldest completed slot
/// and gives it back. Either way the slot is handed over even if the DMA fails, and the DMA holds up no other thread.
///
/// A transfer that a flush overtakes during its DMA shows as flushed in its status. Stop a capture before flushing it:
/// transfers go on behind the slots that were in the pipeline, and reach those a lap late.
template <typename Widget, typename Slot>
class BufferTrack : public RingTrack<Widget, Slot> {
  using Ring = RingTrack<Widget, Slot>;

 public:
  /// Fails if the device has no DMA widget.
  QazStatus Initialize(VexaDevice* device) override {
    if (mDmaIO == nullptr) {
      if (device == nullptr) return QAZ_STATUS_NULL;
      mDmaIO = FindDmaIO(*device);
    }
    return mDmaIO != nullptr ? Ring::Initialize(device) : QAZ_STATUS_FAIL;
  }

  /// A track plays unless told to capture.
  virtual QazStatus SetCaptureMode(bool capture) { return Ring::Configure(mCaptureMode, capture); }
  virtual bool GetCaptureMode() { return mCaptureMode; }

  /// On at first. With it off the slots cycle without the application, and transfers and waits are refused.
  virtual QazStatus SetTransferMode(bool transfer) { return Ring::Configure(mTransferMode, transfer); }
  virtual bool GetTransferMode() { return mTransferMode; }

  uint32_t GetTrackFlags() override {
    const uint32_t direction = mCaptureMode ? VEXA_SequencerTrackFlag_Read : VEXA_SequencerTrackFlag_Write;
    return mTransferMode ? direction | VEXA_SequencerTrackFlag_Transfer : direction;
  }

  void AdvanceDMASlot() { Ring::Advance(this->mTransferSlot); }
  void AdvanceIOSlot() { Ring::Advance(this->mCompleteSlot); }

 protected:
  /// What a transfer knows while it runs without the lock.
  struct Transfer {
    const char* Direction() const { return toCard ? "from host" : "to host"; }

    Slot slot;
    bool toCard = false;
    uint32_t releaseCount = 0;
    uint32_t flushCount = 0;
  };

  using Ring::Ring;

  bool WaitsForTransfers() const override { return mTransferMode; }

  void OnSlotValid(Slot& slot, const VexaSequencerData&) override {
    if (mCaptureMode) Renew(slot);
    slot.slotValid = true;
    slot.slotDone = false;
    slot.slotStatus = QAZ_STATUS_UNKNOWN;
  }

  void OnSlotDone(Slot& slot, const VexaSequencerData&) override {
    slot.slotDone = true;
    if (!mCaptureMode) slot.bufferComplete = true;
    Ring::Archive(slot);
    AdvanceIOSlot();
  }

  void OnSlotFlushed(Slot& slot, bool) override { slot.sequencerOwned = mCaptureMode; }

  QazStatus WaitForTransferSlot(uint32_t timeoutMs) {
    return Ring::WaitUntil(*this->mTrackEvent, mTransferMode, timeoutMs,
                           [this] { return !Ring::TransferSlot().sequencerOwned; });
  }

  /// Fills the members that the track status of every kind has.
  template <typename Status>
  QazStatus LoadTrackStatus(Status& status) {
    const QazAutoLock lock(this->mTrackLock);
    if (!Ring::IsServing()) return QAZ_STATUS_FAIL;
    status.bufferLevel = Ring::CountSlots([this](const Slot& slot) { return slot.sequencerOwned != mCaptureMode; });
    status.lastBufferNumber = this->mLastNumber;
    status.currentBufferNumber = this->mCurrentNumber;
    status.currentSlot = this->mCurrentSlot;
    vexa::CopyTimes(this->mTimes, status.times);
    return QAZ_STATUS_SUCCESS;
  }

  /// Hands the slot over after the DMA, and calls `load(slot)`. Gives the failure of the DMA, or success.
  template <typename Load>
  QazStatus FinishTransfer(Transfer& transfer, QazStatus result, Load load) {
    {
      const QazAutoLock lock(this->mTrackLock);
      if (transfer.releaseCount != this->mReleaseCount) return QAZ_STATUS_FAIL;

      // A capture slot that was flushed during the DMA may hold its next buffer by now, which this must not touch.
      Slot& inRing = this->mSlotInfo[transfer.slot.slot];
      const bool renewed = inRing.bufferNumber != transfer.slot.bufferNumber;
      Slot& slot = renewed ? transfer.slot : inRing;
      if (renewed) slot.bufferFlushed = slot.bufferComplete = true;

      slot.transferDone = true;
      slot.transferStatus = result;
      // A flush during the DMA has dealt with the slot, and has chosen the next.
      if (transfer.flushCount == this->mFlushCount) {
        slot.sequencerOwned = true;
        if (mCaptureMode) slot.bufferComplete = true;
        AdvanceDMASlot();
      }
      load(slot);
    }
    Ring::WakeSequencer();
    return QazFailed(result) ? result : QAZ_STATUS_SUCCESS;
  }

  // These need the lock.

  /// Gives each slot of a new ring to the side that fills it.
  void DealSlots() {
    for (Slot& slot : this->mSlotInfo) slot.sequencerOwned = mCaptureMode;
  }

  bool TakesTransfers() const { return Ring::IsServing() && mTransferMode; }

  /// Fails, with that report, unless the next slot is the application's. A derived track may name its own source.
  QazStatus CheckTransferSlot(const char* notReady) { return CheckTransferSlot(notReady, this->mReports.source); }
  QazStatus CheckTransferSlot(const char* notReady, const char* source) {
    if (!Ring::TransferSlot().sequencerOwned) return QAZ_STATUS_SUCCESS;
    VEXA_SEQUENCER_ERROR(source, this->mReports.unit, "%s", notReady);
    return QAZ_STATUS_FAIL;
  }

  Transfer BeginTransfer(void* context) {
    Slot& slot = Ring::TransferSlot();
    if (!mCaptureMode) Renew(slot);
    slot.context = context;
    slot.transferStarted = true;
    slot.transferDone = false;
    slot.transferStatus = QAZ_STATUS_UNKNOWN;
    return {
        .slot = slot, .toCard = !mCaptureMode, .releaseCount = this->mReleaseCount, .flushCount = this->mFlushCount};
  }

  /// Makes the last buffer that a flush kept the last one handed out.
  void RewindLastNumber(const VexaSequencerData& flush) {
    const Slot* kept = RowAt(this->mSlotInfo, flush.validSlot);
    this->mLastNumber = kept != nullptr ? kept->bufferNumber : 0;
  }

  bool mCaptureMode = false;
  bool mTransferMode = true;
  VexaDmaIO* mDmaIO = nullptr;

  // The ring's places and numbers, in the words of the buffer tracks.
  uint32_t& mDMASlot = this->mTransferSlot;
  uint32_t& mIOSlot = this->mCompleteSlot;
  uint32_t& mLastBufferNumber = this->mLastNumber;
  uint32_t& mCurrentBufferNumber = this->mCurrentNumber;

 private:
  // A new buffer begins with its transfer when playing, and with its hand-over when capturing.
  static void Renew(Slot& slot) {
    slot.transferStarted = slot.transferDone = slot.slotValid = slot.slotDone = false;
    slot.transferStatus = slot.slotStatus = QAZ_STATUS_UNKNOWN;
    slot.bufferComplete = slot.bufferFlushed = false;
  }
};

}  // namespace vexa
