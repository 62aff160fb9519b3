#pragma once

#include "vexa/device/widget.h"

enum VexaFrameSync4KFreeze : int32_t {
  VEXA_FrameSync4KFreeze_Unknown = 0,
  VEXA_FrameSync4KFreeze_Normal = 1,
  VEXA_FrameSync4KFreeze_Freeze = 2,
};

enum VexaFrameSync4KBadFieldStatus : int32_t {
  VEXA_FrameSync4KBadFieldStatus_Unknown = 0,
  VEXA_FrameSync4KBadFieldStatus_OK = 1,
  VEXA_FrameSync4KBadFieldStatus_Bad = 2,
};

/// Steps the capture and playback frame buffers of a frame synchroniser through one ring of frames, a delay apart.
class VexaFrameSync4KWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The size of one frame in memory.
  virtual QazStatus SetFrameSize(uint32_t size);
  virtual QazStatus GetFrameSize(uint32_t& size);
  /// The frames in the ring, and those between writing and reading. Only the low 8 bits of each count.
  virtual QazStatus SetFrameCount(uint32_t frames);
  virtual QazStatus GetFrameCount(uint32_t& frames);
  virtual QazStatus SetFrameDelay(uint32_t frames);
  virtual QazStatus GetFrameDelay(uint32_t& frames);

  virtual QazStatus SetFreeze(VexaFrameSync4KFreeze freeze);
  virtual QazStatus GetFreeze(VexaFrameSync4KFreeze& freeze);

  /// Holds the block in reset until ClearReset.
  virtual QazStatus Reset();
  virtual QazStatus ClearReset();

  virtual QazStatus GetCurrentWriteFrame(uint32_t& frame);
  virtual QazStatus GetCurrentReadFrame(uint32_t& frame);
  virtual QazStatus GetBadFieldStatus(VexaFrameSync4KBadFieldStatus& status);
};
