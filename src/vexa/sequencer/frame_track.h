#pragma once

#include <cstdint>
#include <list>
#include <optional>

#include "vexa/device/tracks/frame_track_widget.h"
#include "vexa/sequencer/buffer_track.h"

class VexaDmaTransferBase;

using VexaFrameWidgetInfo = vexa::TrackWidgetInfo<VexaFrameTrackWidget>;

/// What has become of one buffer. A status is QAZ_STATUS_UNKNOWN while its step is pending.
struct VexaFrameTrackBufferStatus {
  uint32_t bufferNumber = 0;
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
  uint32_t deviceAddress = 0;
};

struct VexaFrameTrackStatus {
  uint32_t bufferLevel = 0;  ///< Buffers that wait to be played, or to be transferred after their capture.
  uint32_t lastBufferNumber = 0;
  uint32_t currentBufferNumber = 0;
  uint32_t currentSlot = 0;
  VexaSequencerTimes times = {};
};

/// What every transfer record of a frame track has.
class VexaFrameTrackTransfer {
 public:
  virtual ~VexaFrameTrackTransfer();

  /// Leaves the status alone.
  void Clear();

  uint32_t bufferNumber = 0;          ///< Out.
  void* context = nullptr;            ///< Comes back in the buffer's status.
  VexaFrameTrackBufferStatus status;  ///< Out.
};

/// The transfer of one block, to or from the start of the slot's buffer.
class VexaFrameTrackBuffer : public VexaFrameTrackTransfer {
 public:
  void Clear();

  void* hostBuffer = nullptr;
  uint32_t hostBufferSize = 0;
  /// The bytes to move; capturing, 0 asks for all that the slot holds. It comes back cut to the slot's buffer, and what
  /// lies beyond `hostBufferSize` has not been moved.
  uint32_t dataSize = 0;
  uint32_t dataOffset = 0;  ///< Playing: where the widgets are told that the data begins within the block.
};

namespace vexa {

struct FrameSlot : BufferSlot {
  uint32_t deviceAddress = 0;
  uint32_t deviceSize = 0;

  // Where the data lies within the buffer. The second pair is for a second video field.
  uint32_t dataOffset1 = 0;
  uint32_t dataOffset2 = 0;
  uint32_t dataSize1 = 0;
  uint32_t dataSize2 = 0;
};

}  // namespace vexa

/// Captures or plays data whose size changes from frame to frame, in the card buffers that its first widget names. The
/// codec and ancillary tracks derive from it.
class VexaFrameTrack : public vexa::BufferTrack<VexaFrameTrackWidget, vexa::FrameSlot> {
 public:
  VexaFrameTrack();
  ~VexaFrameTrack() override;

  /// On at first: the blocks set their own mode for the sequence.
  virtual QazStatus SetWidgetSetupMode(bool setup);
  virtual bool GetWidgetSetupMode();

  /// The card buffer of the next transfer, and the bytes of data in it.
  virtual QazStatus NextTrackBufferDeviceAddress(uint32_t& address, uint32_t& size);
  virtual QazStatus NextTrackBufferDataSize(uint32_t& size1, uint32_t& size2);

  /// Takes a VexaFrameTrackBuffer, or null to hand the slot over without moving data. It does not wait: it fails if no
  /// slot is ready, or if another thread flushes the track before the DMA begins.
  virtual QazStatus TransferTrackBuffer(VexaFrameTrackTransfer* transfer);
  virtual QazStatus WaitForTrackBuffer(uint32_t timeoutMs);

  /// A buffer is known until the next one of its slot has completed.
  virtual QazStatus GetTrackBufferStatus(uint32_t bufferNumber, VexaFrameTrackBufferStatus& status);
  virtual QazStatus GetTrackStatus(VexaFrameTrackStatus& status);

  /// A transfer that runs the caller's own list. Every pointer may be null.
  virtual QazStatus TransferTrackBuffer(std::list<VexaDmaTransferBase*>* transfers, void* context,
                                        uint32_t* bufferNumber, VexaFrameTrackBufferStatus* status);

  QazStatus TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) override;
  QazStatus TaskWrite(uint32_t slot, _VexaRegSequenceTask* tasks) override;
  QazStatus TaskRead(uint32_t slot, _VexaRegSequenceTask* tasks) override;

  void LoadSlotStatus(const SlotInfo* slot, VexaFrameTrackBufferStatus& status);

 protected:
  enum class Direction { kPlayback, kCapture };

  VexaFrameTrack(VexaSequencerTrackType type, Direction direction);

  QazStatus GetWidgetNumTasks(VexaFrameTrackWidget& widget, uint32_t& count) override;
  QazStatus GetWidgetPipelineDepth(VexaFrameTrackWidget& widget, uint32_t& depth) override;
  QazStatus ReleaseWidget(VexaFrameTrackWidget& widget) override;
  QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) override;
  void OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnFlush(const VexaSequencerData& data, SlotInfo& end) override;

  /// With the lock held: the list that is transferred next has been made for the present slot, and fits no other.
  void PinTransferSlot() { mPinnedAt = Generation(); }

  bool mWidgetSetupMode = true;

 private:
  uint32_t Generation() const { return mReleaseCount + mFlushCount; }
  QazStatus CheckTransfer();
  QazStatus RunList(const std::list<VexaDmaTransferBase*>* transfers);

  std::optional<uint32_t> mPinnedAt;
};
