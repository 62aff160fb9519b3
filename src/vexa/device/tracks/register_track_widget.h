#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/register_track_data.h"
#include "vexa/device/tracks/sequence_task.h"

/// A block whose registers a register track writes or reads on a chosen frame. With `syncWrite` the application
/// supplies each slot's data; with `syncRead` it collects each slot's results.
///
/// A block overrides the first four operations, which otherwise fail; the others by default succeed and do nothing.
/// `tasks` is always the block's own run of a slot.
class VexaRegisterTrackWidget {
 public:
  virtual ~VexaRegisterTrackWidget() = default;

  /// Accepts or refuses the modes.
  virtual QazStatus PrepareSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup);
  virtual QazStatus ReleaseSequence(bool syncWrite, bool syncRead, uint32_t slotCount, bool widgetSetup);

  /// The frames of pipeline that the block needs for a track with this advance.
  virtual QazStatus GetSequencePipelineDepth(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t advance,
                                             uint32_t& depth);

  /// The length of the block's run of tasks in each slot. `slotCount` is 0 before the track's first Prepare.
  virtual QazStatus GetSequenceNumTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t& count);

  /// Writes the slot's fixed tasks, once, while the sequence is prepared.
  virtual QazStatus InitializeSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot,
                                            uint32_t advance, _VexaRegSequenceTask* tasks);

  /// Turns the application's record into the slot's writes. A record of a kind that the block does not know writes 0.
  virtual QazStatus WriteSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot,
                                       uint32_t advance, _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data);

  /// Copies a completed slot's results into the record, if it is of a kind that the block knows.
  virtual QazStatus ReadSequenceTasks(bool syncWrite, bool syncRead, uint32_t slotCount, uint32_t slot,
                                      uint32_t advance, _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data);
};
