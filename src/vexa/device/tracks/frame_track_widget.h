#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/sequence_task.h"

/// A block that fills or plays one buffer of card memory a frame: compressed pictures or ancillary data.
///
/// A block overrides the first four operations, which otherwise fail; the others by default succeed and do nothing.
/// `tasks` is always the block's own run of a slot.
class VexaFrameTrackWidget {
 public:
  virtual ~VexaFrameTrackWidget() = default;

  /// With `widgetSetup` the block sets its own mode for the sequence; without, the client has done so.
  virtual QazStatus PrepareSequence(bool capture, bool widgetSetup, uint32_t slotCount);
  virtual QazStatus ReleaseSequence(bool capture, bool widgetSetup, uint32_t slotCount);

  /// The frames of pipeline that the block needs for a track with this advance.
  virtual QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth);

  /// The length of the block's run of tasks in each slot.
  virtual QazStatus GetSequenceNumTasks(uint32_t& count);

  /// Writes the slot's fixed tasks, once, while the sequence is prepared.
  virtual QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks);

  /// Writes the slot's tasks just before it goes to the driver. The offsets and sizes, in bytes, place the data within
  /// the slot's buffer; the second pair is for a second video field.
  virtual QazStatus WriteSequenceTasks(uint32_t slot, uint32_t advance, uint32_t dataOffset1, uint32_t dataOffset2,
                                       uint32_t dataSize1, uint32_t dataSize2, _VexaRegSequenceTask* tasks);

  /// From a completed slot's reads: where its data lies within its buffer.
  virtual QazStatus ReadSequenceTasks(uint32_t slot, uint32_t advance, uint32_t& dataOffset1, uint32_t& dataOffset2,
                                      uint32_t& dataSize1, uint32_t& dataSize2, _VexaRegSequenceTask* tasks);

  /// The card address and size in bytes of the slot's buffer. A track asks for index 0.
  virtual QazStatus GetSequenceFrameBuffer(uint32_t slot, uint32_t index, uint32_t& address, uint32_t& size);
};
