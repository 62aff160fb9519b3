#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/sequence_task.h"

/// A block whose settings an effect track changes on a chosen frame.
///
/// A block overrides the first four operations, which otherwise fail; the others by default succeed and do nothing.
/// `tasks` is always the block's own run of a slot.
class VexaEffectTrackWidget {
 public:
  virtual ~VexaEffectTrackWidget() = default;

  /// With `widgetSetup` the block sets its own mode for the sequence; without, the client has done so.
  virtual QazStatus PrepareSequence(bool widgetSetup, uint32_t slotCount);
  virtual QazStatus ReleaseSequence(bool widgetSetup, uint32_t slotCount);

  /// The frames of pipeline that the block needs for a track with this advance.
  virtual QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth);

  /// The length of the block's run of tasks in each slot.
  virtual QazStatus GetSequenceNumTasks(uint32_t& count);

  /// Writes the slot's fixed tasks, once, while the sequence is prepared.
  virtual QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks);

  /// Writes the tasks that apply the block's current state. Runs on the thread that transfers the effect.
  virtual QazStatus WriteSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks);
};
