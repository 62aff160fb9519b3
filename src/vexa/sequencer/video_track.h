#pragma once

#include <cstdint>

#include "vexa/device/tracks/video_track_widget.h"
#include "vexa/sequencer/buffer_track.h"

using VexaFrameBufferInfo = vexa::TrackWidgetInfo<VexaVideoTrackWidget>;

/// What has become of one picture. A status is QAZ_STATUS_UNKNOWN while its step is pending.
struct VexaVideoTrackBufferStatus {
  void* hostBuffer = nullptr;
  uint32_t hostBufferSize = 0;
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

struct VexaVideoTrackStatus {
  uint32_t bufferLevel = 0;  ///< Pictures that wait to be played, or to be transferred after their capture.
  uint32_t lastBufferNumber = 0;
  uint32_t currentBufferNumber = 0;
  uint32_t currentSlot = 0;
  VexaSequencerTimes times = {};
};

class VexaVideoTrackTransfer {
 public:
  VexaVideoTrackTransfer() = default;
  VexaVideoTrackTransfer(void* buffer, uint32_t size) : hostBuffer(buffer), hostBufferSize(size) {}
  virtual ~VexaVideoTrackTransfer();

  /// Leaves the device address and the status alone.
  void Clear();

  void* hostBuffer = nullptr;         ///< Null hands the slot over without moving data.
  uint32_t hostBufferSize = 0;        ///< The bytes to move: at least one, and no more than the frame buffer holds.
  uint32_t bufferNumber = 0;          ///< Out.
  void* context = nullptr;            ///< Comes back in the buffer's status.
  uint32_t deviceAddress = 0;         ///< Out.
  VexaVideoTrackBufferStatus status;  ///< Out.
};

namespace vexa {

struct VideoSlot : BufferSlot {
  void* hostBuffer = nullptr;
  uint32_t hostBufferSize = 0;
  uint32_t deviceAddress = 0;
  uint32_t deviceSize = 0;
};

}  // namespace vexa

/// Captures or plays whole pictures, each slot in one frame of a frame buffer's ring. With several frame buffers the
/// transfers use the frames of the last. A picture's number modulo the slot count is its slot.
class VexaVideoTrack : public vexa::BufferTrack<VexaVideoTrackWidget, vexa::VideoSlot> {
 public:
  VexaVideoTrack();
  ~VexaVideoTrack() override;

  /// On at first: the frame buffers set their own mode for the sequence.
  virtual QazStatus SetWidgetSetupMode(bool setup);
  virtual bool GetWidgetSetupMode();

  /// The frame of the next transfer, for an application that moves the picture itself.
  virtual QazStatus NextVideoBufferDeviceAddress(uint32_t& address);

  /// Does not wait: it fails if no slot is ready.
  virtual QazStatus TransferVideoBuffer(VexaVideoTrackTransfer& transfer);
  virtual QazStatus WaitForVideoBuffer(uint32_t timeoutMs);

  /// A picture is known until the next one of its slot has completed.
  virtual QazStatus GetVideoBufferStatus(uint32_t bufferNumber, VexaVideoTrackBufferStatus& status);
  virtual QazStatus GetTrackStatus(VexaVideoTrackStatus& status);

  bool TaskInitRequired() override;
  QazStatus TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks) override;

  void LoadSlotStatus(const SlotInfo* slot, VexaVideoTrackBufferStatus& status);
  uint32_t NextBufferNumber(uint32_t slot);

 protected:
  QazStatus GetWidgetNumTasks(VexaVideoTrackWidget& widget, uint32_t& count) override;
  QazStatus GetWidgetPipelineDepth(VexaVideoTrackWidget& widget, uint32_t& depth) override;
  QazStatus ReleaseWidget(VexaVideoTrackWidget& widget) override;
  QazStatus OnPrepare(int64_t clockRate, int64_t clockScale) override;
  void OnSlotValid(SlotInfo& slot, const VexaSequencerData& data) override;
  void OnFlush(const VexaSequencerData& data, SlotInfo& end) override;

  bool mWidgetSetupMode = true;

 private:
  QazStatus MovePicture(const Transfer& transfer);
};
