#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/sequence_task.h"
#include "vexa/device/tracks/track_types.h"
#include "vexa/sequencer/sequencer_types.h"

class QazEvent;

/// One stream of a sequence, as VexaSequencer sees it. This base needs nothing and is always ready.
///
/// The sequencer calls a track with its own lock held, mostly from its worker thread, so a track must not wait for the
/// application there. `tasks` is always the track's own run of a slot's tasks, which keeps what was last written to
/// it. A record lives only for the call.
class VexaSequencerTrack {
 public:
  static constexpr uint32_t kNoTrackID = 0xFFFFFFFF;

  VexaSequencerTrack() = default;
  virtual ~VexaSequencerTrack();
  VexaSequencerTrack(const VexaSequencerTrack&) = delete;
  VexaSequencerTrack& operator=(const VexaSequencerTrack&) = delete;

  /// Only an active track takes part, from the sequencer's next Prepare on.
  virtual void SetActive(bool active);
  virtual bool GetActive();

  /// These are shown in the sequencer widget. The flags are VexaSequencerTrackFlag bits.
  virtual VexaSequencerTrackType GetTrackType();
  virtual void SetTrackID(uint32_t id);
  virtual uint32_t GetTrackID();
  virtual uint32_t GetTrackAdvance();
  virtual uint32_t GetTrackFlags();

  /// The length of the track's run, and the frames of pipeline that it needs. Either may be a failed QazStatus instead.
  virtual uint32_t NumTasksRequired();
  virtual uint32_t PipelineDepthRequired();

  /// Which calls the track needs. A call that one track needs is made on all.
  virtual bool TaskInitRequired();
  virtual bool TaskWriteRequired();
  virtual bool TaskReadRequired();
  virtual bool SeqStateRequired();
  virtual bool SlotValidRequired();
  virtual bool SlotDoneRequired();

  /// Signalling `event`, from any thread, has the worker make a pass at once.
  virtual QazStatus Prepare(VexaSequencerMode mode, uint32_t slotCount, int64_t clockRate, int64_t clockScale,
                            QazEvent* event);
  /// The application calls this, after the sequencer's Release; the sequencer never does.
  virtual QazStatus Release();

  virtual QazStatus Start(int64_t);
  virtual QazStatus Stop(int64_t);
  virtual QazStatus Step();

  /// The slots after `data->validSlot`, up to but not including `data->slot`, will not run.
  virtual QazStatus Flush(VexaSequencerData* data);

  /// Once for each slot after Prepare; before each hand-over; after each completion.
  virtual QazStatus TaskInit(uint32_t slot, _VexaRegSequenceTask* tasks);
  virtual QazStatus TaskWrite(uint32_t slot, _VexaRegSequenceTask* tasks);
  virtual QazStatus TaskRead(uint32_t slot, _VexaRegSequenceTask* tasks);

  /// 0 holds the slot back for every track. Of other answers the largest goes to the driver as the valid count.
  virtual uint32_t TaskValid(uint32_t slot);

  /// At the end of each pass; before TaskWrite; after TaskRead.
  virtual QazStatus SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData);
  virtual QazStatus SlotValid(VexaSequencerData* data);
  virtual QazStatus SlotDone(VexaSequencerData* data);

 protected:
  bool mActive = true;
  VexaSequencerTrackType mTrackType = VEXA_SequencerTrackType_Unknown;
  uint32_t mTrackID = kNoTrackID;
};
