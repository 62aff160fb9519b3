#pragma once

#include <atomic>
#include <cstdint>
#include <list>

#include "qaz/lock.h"
#include "vexa/sequencer/audio_track.h"
#include "vexa/sequencer/sequence_directory.h"
#include "vexa/sequencer/video_track.h"

/// The machine's directory of running sequences, in shared memory: 8 sequences, 8 video tracks and 8 audio tracks. An
/// application publishes its own there if it likes; the sequencer never does.
///
/// An entry number above 7 gives QAZ_STATUS_BAD_PARAM, and any operation outside Open and Close gives
/// QAZ_STATUS_NOT_INITIALIZED. No two callers can claim one entry, but a reader may see a record half written. The
/// entries of a process that ends without releasing them stay in use.
class VexaSequenceInfo {
 public:
  /// Each successful Open is matched by one Close.
  static QazStatus Open();
  static QazStatus Close();

  /// Claims the first free entry, under the first 32 characters of the name.
  static QazStatus CreateSequence(const char* name, uint32_t& index);
  /// Releases the sequence's tracks too.
  static QazStatus ReleaseSequence(uint32_t index);

  /// These do not ask whose the entry is. The first 8 widgets are kept.
  static QazStatus PutSequenceData(uint32_t index, const VexaSequencerData& data);
  static QazStatus PutVideoTrackData(uint32_t sequence, uint32_t track, const VexaVideoTrackStatus& status,
                                     const VexaVideoTrackBufferStatus& bufferStatus,
                                     const std::list<VexaFrameBufferInfo>& widgets);
  static QazStatus PutAudioTrackData(uint32_t sequence, uint32_t track, const VexaAudioTrackStatus& status,
                                     const VexaAudioTrackBufferStatus& bufferStatus,
                                     const std::list<VexaAudioWidgetInfo>& widgets);

  /// Claims the first free track entry for the sequence; only that sequence can release it.
  static QazStatus GetVideoTrackId(uint32_t sequence, uint32_t& id);
  static QazStatus ReleaseVideoTrackId(uint32_t sequence, uint32_t id);
  static QazStatus ReleaseVideoTracks(uint32_t sequence);

  static QazStatus GetAudioTrackId(uint32_t sequence, uint32_t& id);
  static QazStatus ReleaseAudioTrackId(uint32_t sequence, uint32_t id);
  static QazStatus ReleaseAudioTracks(uint32_t sequence);

  static QazStatus GetSequenceInfo(cSeqInfo& info);

 private:
  static bool Attach();

  /// Gives `work(directory)` once the entry numbers and the attachment have been checked.
  template <typename Work>
  static QazStatus WithDirectory(std::initializer_list<uint32_t> entries, Work work);

  static QazLock mLock;
  static int32_t mRefCount;
  static std::atomic<cSeqInfo*> mpSharedMemory;
};
