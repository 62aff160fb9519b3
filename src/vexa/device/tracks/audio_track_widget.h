#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/sequence_task.h"

/// An audio ring buffer as an audio track drives it. `tasks` is always the block's own run of a slot.
class VexaAudioTrackWidget {
 public:
  virtual ~VexaAudioTrackWidget() = default;

  /// Readies the block for a sequence of `clockRate` / `clockScale` frames a second, and describes its ring: card
  /// address, size in bytes, bytes of one sample over all channels, and streams. None of the three counts may be 0.
  virtual QazStatus PrepareSequence(bool capture, int64_t clockRate, int64_t clockScale, uint32_t& ringAddress,
                                    uint32_t& ringSize, uint32_t& bytesPerSample, uint32_t& numStreams) = 0;

  /// Restores what PrepareSequence changed.
  virtual QazStatus ReleaseSequence(bool capture) = 0;

  /// The length of the block's run of tasks in each slot.
  virtual QazStatus GetSequenceNumTasks(bool capture, uint32_t& count) = 0;

  /// The frames of pipeline that the block needs for a track with this advance.
  virtual QazStatus GetSequencePipelineDepth(bool capture, uint32_t advance, uint32_t& depth) = 0;

  /// The samples in frame number `frame` of the sequence.
  virtual QazStatus GetSequenceSamples(bool capture, uint32_t frame, uint32_t& samples) = 0;

  /// Writes the tasks of a slot whose audio starts `ringOffset` bytes into the ring. `frame` is the track's advance;
  /// `resync` moves the hardware's pointers even though the sequence is running.
  virtual QazStatus WriteSequenceTasks(bool capture, uint32_t ringOffset, uint32_t frame, bool resync,
                                       _VexaRegSequenceTask* tasks) = 0;

  /// From a completed slot's reads: the bytes between where its audio was expected and where the hardware was.
  virtual QazStatus ReadSequenceTasks(bool capture, uint32_t ringOffset, _VexaRegSequenceTask* tasks,
                                      int32_t& drift) = 0;
};
