#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/sequence_task.h"

/// A frame buffer as a video track drives it. Each slot of the sequence is one frame of the buffer's ring.
class VexaVideoTrackWidget {
 public:
  virtual ~VexaVideoTrackWidget() = default;

  /// With `widgetSetup` the block sets its own mode for the sequence; without, the client has done so.
  virtual QazStatus PrepareSequence(bool capture, bool widgetSetup) = 0;
  virtual QazStatus ReleaseSequence(bool capture, bool widgetSetup) = 0;

  /// The frames of pipeline that the block needs for a track with this advance.
  virtual QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) = 0;

  /// The length of the block's run of tasks in each slot.
  virtual QazStatus GetSequenceNumTasks(uint32_t& count) = 0;

  /// Fills the block's run with the tasks that move it to `frame`, and gives that frame's card address and size in
  /// bytes. Called once for each slot while the sequence is prepared.
  virtual QazStatus WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& address, uint32_t& size,
                                       _VexaRegSequenceTask* tasks) = 0;
};
