#pragma once

#include <cstdint>

#include "qaz/time_base.h"
#include "vexa/device/tracks/audio_track_widget.h"
#include "vexa/sequencer/buffer_track.h"

using VexaAudioWidgetInfo = vexa::TrackWidgetInfo<VexaAudioTrackWidget>;

/// What has become of one frame of audio. A status is QAZ_STATUS_UNKNOWN while its step is pending.
struct VexaAudioTrackBufferStatus {
  void* hostBuffer = nullptr;
  uint32_t hostBufferSize = 0;
  uint32_t transferSize = 0;
  uint32_t bufferNumber = 0;
  uint64_t samplePosition = 0;  ///< The samples of all earlier frames of the track.
  uint32_t sampleCount = 0;
  void* context = nullptr;
  VexaSequencerTimes times = {};  ///< When the slot was handed to the driver, then when it completed.
  bool transferStarted = false;
  bool transferDone = false;
  int32_t transferStatus = 0;
  bool slotValid = false;  ///< The slot was handed to the driver.
  bool slotDone = false;
  int32_t slotStatus = 0;
  bool bufferComplete = false;  ///< Played, captured and transferred, or flushed.
  bool bufferFlushed = false;
};

struct VexaAudioTrackStatus {
  uint32_t bufferLevel = 0;  ///< Frames that wait to be played, or to be transferred after their capture.
  uint32_t lastBufferNumber = 0;
  uint32_t currentBufferNumber = 0;
  uint64_t currentSamplePosition = 0;
  uint32_t currentSlot = 0;
  uint32_t resyncCount = 0;
  VexaSequencerTimes times = {};
};

class VexaAudioTrackTransfer {
 public:
  VexaAudioTrackTransfer() = default;
  VexaAudioTrackTransfer(void* buffer, uint32_t bufferSize, uint32_t size)
      : hostBuffer(buffer), hostBufferSize(bufferSize), transferSize(size) {}
  virtual ~VexaAudioTrackTransfer();

  /// Leaves the device addresses and sizes and the status alone.
  void Clear();

  void* hostBuffer = nullptr;  ///< Null hands the slot over without moving data.
  uint32_t hostBufferSize = 0;
  uint32_t transferSize = 0;    ///< In, when playing: the bytes to send. Out: the whole samples that fit, in bytes.
  uint32_t bufferNumber = 0;    ///< Out.
  uint64_t samplePosition = 0;  ///< Out.
  void* context = nullptr;      ///< Comes back in the buffer's status.

  // Out, as from NextAudioBufferDeviceAddress: the area of a captured frame, or the one after a played frame.
  uint32_t deviceAddress1 = 0;
  uint32_t deviceSize1 = 0;
  uint32_t deviceAddress2 = 0;
  uint32_t deviceSize2 = 0;

  VexaAudioTrackBufferStatus status;  ///< Out.
};

namespace vexa {

struct AudioSlot : BufferSlot {
  void* hostBuffer = nullptr;
  uint32_t hostBufferSize = 0;
  uint32_t transferSize = 0;
  uint64_t samplePosition = 0;
  uint32_t sampleCount = 0;
  uint32_t ringOffset = 0;  ///< In bytes.
  int32_t drift = 0;        ///< In samples.
  bool resync = false;      ///< The slot's tasks move the hardware's pointers.
};

}  // namespace vexa

/// Captures or plays one video frame's worth of audio a slot. The frames lie end to end in a ring on the card, through
/// which the hardware runs without pause; when it drifts too far from them, the track moves it back into place.
class VexaAudioTrack : public vexa::BufferTrack<VexaAudioTrackWidget, vexa::AudioSlot> {
 public:
  VexaAudioTrack();
  ~VexaAudioTrack() override;

  /// The drift that the track lets pass; 10 ms at first.
  virtual QazStatus SetSyncTolerance(uint32_t microseconds);
  virtual uint32_t GetSyncTolerance();

  /// Capturing: where the next frame lies, with a second piece if it wraps. Playing: the rest of the ring from where
  /// the next frame will begin, and the ring's start with size 0.
  virtual QazStatus NextAudioBufferDeviceAddress(uint32_t& address1, uint32_t& size1, uint32_t& address2,
                                                 uint32_t& size2);

  /// Does not wait: it fails if no slot is ready. A frame that is empty or larger than the ring is not moved, and gives
  /// QAZ_STATUS_BAD_PARAM.
  virtual QazStatus TransferAudioBuffer(VexaAudioTrackTransfer& transfer);

  /// Waits until the next two slots are ready for a transfer.
  virtual QazStatus WaitForAudioBuffer(uint32_t timeoutMs);

  /// The samples to play in the next frame, at 48 kHz.
  virtual QazStatus GetSamplesForNextTransfer(uint32_t& samples);

  /// A frame is known until the next one of its slot has completed.
  virtual QazStatus GetAudioBufferStatus(uint32_t bufferNumber, VexaAudioTrackBufferStatus& status);
  virtual QazStatus GetAudioTrackStatus(VexaAudioTrackStatus& status);

  /// The samples to play in that frame, at 48 kHz. They add up without drift, but need not follow the hardware's
  /// cadence.
  QazStatus GetSamplesForBuffer(uint32_t frame, uint32_t& samples);

  bool TaskWriteRequired() override;
  bool TaskReadRequired() override;
  QazStatus Release() override;
  QazStatus TaskWrite(uint32_t slot, _VexaRegSequenceTask* tasks) override;
  QazStatus TaskRead(uint32_t slot, _VexaRegSequenceTask* tasks) override;
  QazStatus SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData) override;

  void LoadSlotStatus(const SlotInfo* slot, VexaAudioTrackBufferStatus& status);

 protected:
  QazStatus GetWidgetNumTasks(VexaAudioTrackWidget& widget, uint32_t& count) override;
  QazStatus GetWidgetPipelineDepth(VexaAudioTrackWidget& widget, uint32_t& depth) override;
  QazStatus ReleaseWidget(VexaAudioTrackWidget& widget) override;
  QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) override;
  bool OnTaskValid(SlotInfo& slot) override;
  void OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnSlotDone(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnFlush(const VexaSequencerData& data, SlotInfo& end) override;
  void ReportSlotDone(const VexaSequencerData& data) override;
  /// Keeps the slot count and the ring's places.
  void OnRelease() override { mLastNumber = 0; }

  uint32_t mRingAddress = 0;
  uint32_t mRingSize = 0;
  uint32_t mBytesPerSample = 0;
  uint32_t mNumStreams = 0;
  uint32_t mSyncTolerance = 10'000;
  QazTimeBase* mTimeBase = &mOwnTimeBase;  ///< Prepare sets its frame rate; its audio rate stays.

  uint64_t mSamplePosition = 0;  // Of the next frame; like the numbers, it runs on from sequence to sequence.
  uint64_t mCurrentSamplePosition = 0;

  // A resynchronisation is asked for by a slot that drifted, carried by the next one handed over, and done when that
  // completes. One is under way at most.
  uint32_t mResyncRequests = 0;
  uint32_t mResyncsScheduled = 0;
  uint32_t mResyncs = 0;

 private:
  QazTimeBase mOwnTimeBase;

  uint32_t NextRingOffset() const;
  uint32_t NextFrameSamples();
  void PlaceFrame(SlotInfo& slot, uint32_t samples);
  uint32_t TransferSize(const SlotInfo& slot, const VexaAudioTrackTransfer& transfer) const;
  QazStatus MoveSamples(const Transfer& transfer, uint32_t ringAddress, uint32_t ringSize);
  void CancelResync();
};
