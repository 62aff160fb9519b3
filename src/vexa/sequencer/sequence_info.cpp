/*
 * Publishes the state of sequences and their tracks in a shared memory block that several
 * processes can map. Open maps the block once per process and counts its users, and Close unmaps
 * it when the last one leaves. In between, the other methods go through WithDirectory, which
 * checks the indexes and finds the block. Entries change hands by atomic operations on their inUse
 * and sequence fields, because mLock covers only the mapping within one process.
 */
#include "vexa/sequencer/sequence_info.h"

#include <algorithm>
#include <string_view>

#include "qaz/memory.h"

using namespace vexa::directory;

namespace {

constexpr char kBlockName[] = "VexaSequenceMemoy";

// An entry is "being claimed" until its owner is stored, so that nobody releases it by the owner that it had before.
constexpr uint8_t kFree = 0;
constexpr uint8_t kInUse = 1;
constexpr uint8_t kBeingClaimed = 2;

// Only lock-free atomics work between processes.
static_assert(std::atomic_ref<uint8_t>::is_always_lock_free && std::atomic_ref<uint32_t>::is_always_lock_free);

// Tells whether this caller made the change. The strong form does not fail spuriously, which
// matters because callers do not retry: a failure means that the word held another value.
template <typename Word>
bool Replace(Word& word, Word expected, Word desired) {
  return std::atomic_ref(word).compare_exchange_strong(expected, desired);
}

// Gives the first free entry's number, after `fill(entry)`, or kNoEntry.
template <typename Entries, typename Fill>
uint32_t Claim(Entries& entries, Fill fill) {
  // With entries 0 and 1 taken, the swap fails twice, then turns entry 2 from kFree to
  // kBeingClaimed. Other claimers now skip it, so `fill` has the entry to itself until kInUse is
  // stored.
  for (uint32_t i = 0; i < kEntryCount; ++i) {
    if (!Replace(entries[i].inUse, kFree, kBeingClaimed)) continue;
    fill(entries[i]);
    std::atomic_ref(entries[i].inUse) = kInUse;
    return i;
  }
  return kNoEntry;
}

// On failure `id` is overwritten too, with kNoEntry. The status fields keep their former values
// until the next Put call.
template <typename Entries>
QazStatus ClaimTrack(Entries& entries, uint32_t sequence, uint32_t& id) {
  id = Claim(entries, [sequence](auto& entry) { std::atomic_ref(entry.sequence) = sequence; });
  return id != kNoEntry ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

template <typename Entry>
QazStatus ReleaseTrack(Entry& entry, uint32_t sequence) {
  // The inUse test comes first because an entry of a zeroed block names sequence 0, a valid index,
  // without ever having been claimed. The swap of the owner then lets just one of two simultaneous
  // releases succeed.
  if (std::atomic_ref(entry.inUse) != kInUse || !Replace(entry.sequence, sequence, kNoEntry)) return QAZ_STATUS_FAIL;
  // Freed last: once this is stored, another process may claim the entry and write its own
  // sequence there.
  std::atomic_ref(entry.inUse) = kFree;
  return QAZ_STATUS_SUCCESS;
}

template <typename Entries>
QazStatus ReleaseTracks(Entries& entries, uint32_t sequence) {
  // A failure here just means that the entry is free or belongs to another sequence, so the
  // results are dropped.
  for (auto& entry : entries) ReleaseTrack(entry, sequence);
  return QAZ_STATUS_SUCCESS;
}

// On a 64-bit system 0x7F1234567890 becomes 0x34567890. Null gives 0, and two different pointers
// can give the same number.
uint32_t Low32(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

// Serves the video and the audio buffer status, which name these fields alike. The padding is not
// listed and so stays 0.
template <typename BufferStatus>
BufferProgress ProgressOf(const BufferStatus& status) {
  return {.transferStarted = status.transferStarted,
          .transferDone = status.transferDone,
          .transferStatus = status.transferStatus,
          .slotValid = status.slotValid,
          .slotDone = status.slotDone,
          .slotStatus = status.slotStatus,
          .bufferComplete = status.bufferComplete,
          .bufferFlushed = status.bufferFlushed};
}

template <typename Entry, typename Info>
void StoreWidgets(Entry& entry, const std::list<Info>& widgets) {
  uint32_t count = 0;
  for (const Info& info : widgets) {
    // Of ten widgets the first eight are kept and the count becomes 8; without this stop the ninth
    // would be written past the array.
    if (count == kWidgetCount) break;
    entry.widgets[count++] = {Low32(info.widget), info.numTasks, info.taskIndex, info.pipelineDepth};
  }
  entry.widgetCount = count;
}

}  // namespace

QazLock VexaSequenceInfo::mLock;
int32_t VexaSequenceInfo::mRefCount = 0;
// Written under mLock but read without it by WithDirectory, hence the atomic.
std::atomic<cSeqInfo*> VexaSequenceInfo::mpSharedMemory = nullptr;

// Needs mLock held by the caller. Exceptions become false, so that Open can answer with a status.
bool VexaSequenceInfo::Attach() try {
  size_t size = sizeof(cSeqInfo);
  void* memory = QazMemory::AllocateShared(&size, kBlockName);
  if (memory == nullptr) return false;

  auto* directory = static_cast<cSeqInfo*>(memory);
  // The size comes back through the pointer and is tested before the version is touched. The first
  // process turns version 0 into kVersion, and later ones find it already there.
  if (size >= sizeof(cSeqInfo) &&
      (Replace(directory->version, 0u, kVersion) || std::atomic_ref(directory->version) == kVersion)) {
    mpSharedMemory = directory;
    return true;
  }
  QazMemory::FreeShared(memory);
  return false;
} catch (...) {
  return false;
}

QazStatus VexaSequenceInfo::Open() {
  const QazAutoLock lock(&mLock);
  if (mpSharedMemory == nullptr && !Attach()) return QAZ_STATUS_FAIL;
  // Counted only after the block is mapped, so a failed Open needs no Close.
  ++mRefCount;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSequenceInfo::Close() try {
  const QazAutoLock lock(&mLock);
  // The lower bound keeps a surplus Close from driving the count to -1, which would make the next
  // Open count as none.
  mRefCount = std::max(mRefCount - 1, 0);
  if (mRefCount > 0 || mpSharedMemory == nullptr) return QAZ_STATUS_SUCCESS;
  // If this fails the pointer stays set, so a later Close tries again and a later Open goes on
  // using the mapping.
  if (QazFailed(QazMemory::FreeShared(mpSharedMemory))) return QAZ_STATUS_FAIL;
  mpSharedMemory = nullptr;
  return QAZ_STATUS_SUCCESS;
} catch (...) {
  return QAZ_STATUS_FAIL;
}

// Index errors are reported before a missing block. The pointer is loaded once and no lock is
// taken, so a caller's Open must last until `work` returns.
template <typename Work>
QazStatus VexaSequenceInfo::WithDirectory(std::initializer_list<uint32_t> entries, Work work) {
  if (std::ranges::any_of(entries, [](uint32_t entry) { return entry >= kEntryCount; })) return QAZ_STATUS_BAD_PARAM;
  cSeqInfo* directory = mpSharedMemory;
  return directory != nullptr ? work(*directory) : QAZ_STATUS_NOT_INITIALIZED;
}

QazStatus VexaSequenceInfo::CreateSequence(const char* name, uint32_t& index) {
  return WithDirectory({}, [&](cSeqInfo& directory) {
    // Tested before an entry is claimed, as a string_view cannot be built from null.
    if (name == nullptr) return QAZ_STATUS_NULL;
    const uint32_t claimed = Claim(directory.sequences, [name](SequenceEntry& entry) {
      // Cleared first, or "camera" written over "microphone" would read "camerahone". The copy
      // stops at 32 characters and adds no terminator.
      entry.name = {};
      std::string_view(name).copy(entry.name.data(), entry.name.size());
    });
    if (claimed == kNoEntry) return QAZ_STATUS_FAIL;
    // Unlike a track id, `index` is left untouched on failure.
    index = claimed;
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaSequenceInfo::ReleaseSequence(uint32_t index) {
  return WithDirectory({index}, [&](cSeqInfo& directory) {
    // Tracks go before the sequence entry. Were the index freed first, a new sequence could claim
    // it and lose its own tracks to these calls.
    ReleaseTracks(directory.videoTracks, index);
    ReleaseTracks(directory.audioTracks, index);
    std::atomic_ref(directory.sequences[index].inUse) = kFree;
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaSequenceInfo::PutSequenceData(uint32_t index, const VexaSequencerData& data) {
  return WithDirectory({index}, [&](cSeqInfo& directory) {
    directory.sequences[index].data = data;
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaSequenceInfo::PutVideoTrackData(uint32_t sequence, uint32_t track, const VexaVideoTrackStatus& status,
                                              const VexaVideoTrackBufferStatus& bufferStatus,
                                              const std::list<VexaFrameBufferInfo>& widgets) {
  return WithDirectory({sequence, track}, [&](cSeqInfo& directory) {
    VideoTrackEntry& entry = directory.videoTracks[track];
    entry.status = {.bufferLevel = status.bufferLevel,
                    .lastBufferNumber = status.lastBufferNumber,
                    .currentBufferNumber = status.currentBufferNumber,
                    .currentSlot = status.currentSlot};
    // Has to follow the assignment above, which resets the times to their defaults.
    vexa::CopyTimes(status.times, entry.status.times);
    entry.bufferStatus = {.hostBuffer = Low32(bufferStatus.hostBuffer),
                          .hostBufferSize = bufferStatus.hostBufferSize,
                          .bufferNumber = bufferStatus.bufferNumber,
                          .context = Low32(bufferStatus.context),
                          .progress = ProgressOf(bufferStatus),
                          .deviceAddress = bufferStatus.deviceAddress};
    vexa::CopyTimes(bufferStatus.times, entry.bufferStatus.times);
    // Replaces the previous list, so an empty one sets the count to 0.
    StoreWidgets(entry, widgets);
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaSequenceInfo::PutAudioTrackData(uint32_t sequence, uint32_t track, const VexaAudioTrackStatus& status,
                                              const VexaAudioTrackBufferStatus& bufferStatus,
                                              const std::list<VexaAudioWidgetInfo>& widgets) {
  return WithDirectory({sequence, track}, [&](cSeqInfo& directory) {
    AudioTrackEntry& entry = directory.audioTracks[track];
    entry.status = {.bufferLevel = status.bufferLevel,
                    .lastBufferNumber = status.lastBufferNumber,
                    .currentBufferNumber = status.currentBufferNumber,
                    .currentSamplePosition = status.currentSamplePosition,
                    .currentSlot = status.currentSlot,
                    .resyncCount = status.resyncCount};
    vexa::CopyTimes(status.times, entry.status.times);
    // Assigning a whole new record also puts the padding back to 0.
    entry.bufferStatus = {.hostBuffer = Low32(bufferStatus.hostBuffer),
                          .hostBufferSize = bufferStatus.hostBufferSize,
                          .transferSize = bufferStatus.transferSize,
                          .bufferNumber = bufferStatus.bufferNumber,
                          .samplePosition = bufferStatus.samplePosition,
                          .sampleCount = bufferStatus.sampleCount,
                          .context = Low32(bufferStatus.context),
                          .progress = ProgressOf(bufferStatus)};
    vexa::CopyTimes(bufferStatus.times, entry.bufferStatus.times);
    StoreWidgets(entry, widgets);
    return QAZ_STATUS_SUCCESS;
  });
}

// Each call claims one more entry, so a sequence can own several tracks; all sequences draw on the
// same eight.
QazStatus VexaSequenceInfo::GetVideoTrackId(uint32_t sequence, uint32_t& id) {
  return WithDirectory({sequence},
                       [&](cSeqInfo& directory) { return ClaimTrack(directory.videoTracks, sequence, id); });
}

QazStatus VexaSequenceInfo::ReleaseVideoTrackId(uint32_t sequence, uint32_t id) {
  // If sequence 3 asks to release an entry owned by 2, the call fails and the entry stays as it
  // was.
  return WithDirectory({sequence, id},
                       [&](cSeqInfo& directory) { return ReleaseTrack(directory.videoTracks[id], sequence); });
}

// Succeeds even if the sequence owns no video track.
QazStatus VexaSequenceInfo::ReleaseVideoTracks(uint32_t sequence) {
  return WithDirectory({sequence}, [&](cSeqInfo& directory) { return ReleaseTracks(directory.videoTracks, sequence); });
}

// Audio ids count separately from video ids, so id 0 can stand for one of each.
QazStatus VexaSequenceInfo::GetAudioTrackId(uint32_t sequence, uint32_t& id) {
  return WithDirectory({sequence},
                       [&](cSeqInfo& directory) { return ClaimTrack(directory.audioTracks, sequence, id); });
}

QazStatus VexaSequenceInfo::ReleaseAudioTrackId(uint32_t sequence, uint32_t id) {
  return WithDirectory({sequence, id},
                       [&](cSeqInfo& directory) { return ReleaseTrack(directory.audioTracks[id], sequence); });
}

QazStatus VexaSequenceInfo::ReleaseAudioTracks(uint32_t sequence) {
  return WithDirectory({sequence}, [&](cSeqInfo& directory) { return ReleaseTracks(directory.audioTracks, sequence); });
}

QazStatus VexaSequenceInfo::GetSequenceInfo(cSeqInfo& info) {
  return WithDirectory({}, [&](const cSeqInfo& directory) {
    // Copies all 5576 bytes, free entries included, so a reader has to look at inUse before using
    // an entry.
    info = directory;
    return QAZ_STATUS_SUCCESS;
  });
}
