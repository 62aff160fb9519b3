/*
 * Fixes the byte layout of a shared memory block that lists up to eight sequences, eight video
 * tracks and eight audio tracks, with the last status stored for each. A track names its owner by
 * the index of a sequence entry, and an inUse byte in each entry tells whether it is taken.
 * Explicit padding and static asserts on sizes and offsets hold the layout in place, so a change
 * to a record has to keep both in step.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "vexa/device/tracks/track_types.h"
#include "vexa/sequencer/sequencer_types.h"

// The layout of the sequence directory, which is the same for every process and processor but for the byte order.
// The records mirror those of the tracks. A pointer is kept as its low 32 bits: it identifies, and cannot be followed.
namespace vexa::directory {

// Written into a block whose version is still 0, so 0 cannot serve as a version. A block that
// holds any other number is refused, so a new layout needs a new number.
inline constexpr uint32_t kVersion = 1;
inline constexpr uint32_t kEntryCount = 8;
inline constexpr uint32_t kWidgetCount = 8;
// Lies outside the valid indexes 0 to 7, so no accepted sequence index can match it.
inline constexpr uint32_t kNoEntry = 0xFFFFFFFF;

struct SequenceEntry {
  uint8_t inUse = 0;
  std::array<char, 32> name = {};  ///< Not terminated if it fills the array.
  // 1 + 32 + 7 = 40 puts data on a multiple of 8.
  std::array<uint8_t, 7> padding = {};
  VexaSequencerData data;
};

struct BufferProgress {
  uint8_t transferStarted = 0;
  uint8_t transferDone = 0;
  uint16_t padding1 = 0;
  int32_t transferStatus = 0;
  uint8_t slotValid = 0;
  uint8_t slotDone = 0;
  uint16_t padding2 = 0;
  int32_t slotStatus = 0;
  uint8_t bufferComplete = 0;
  uint8_t bufferFlushed = 0;
  uint16_t padding3 = 0;
};

struct VideoStatus {
  uint32_t bufferLevel = 0;
  uint32_t lastBufferNumber = 0;
  uint32_t currentBufferNumber = 0;
  uint32_t currentSlot = 0;
  VexaSequencerTimes times = {};
};

struct VideoBufferStatus {
  uint32_t hostBuffer = 0;
  uint32_t hostBufferSize = 0;
  uint32_t bufferNumber = 0;
  uint32_t context = 0;
  VexaSequencerTimes times = {};
  BufferProgress progress;
  uint32_t deviceAddress = 0;
};

struct AudioStatus {
  uint32_t bufferLevel = 0;
  uint32_t lastBufferNumber = 0;
  uint32_t currentBufferNumber = 0;
  // Four 32-bit fields bring the 64-bit sample position to offset 16.
  uint32_t padding = 0;
  uint64_t currentSamplePosition = 0;
  uint32_t currentSlot = 0;
  uint32_t resyncCount = 0;
  VexaSequencerTimes times = {};
};

struct AudioBufferStatus {
  uint32_t hostBuffer = 0;
  uint32_t hostBufferSize = 0;
  uint32_t transferSize = 0;
  uint32_t bufferNumber = 0;
  uint64_t samplePosition = 0;
  uint32_t sampleCount = 0;
  uint32_t context = 0;
  VexaSequencerTimes times = {};
  BufferProgress progress;
  uint32_t padding = 0;
};

struct WidgetRecord {
  uint32_t widget = 0;
  uint32_t numTasks = 0;
  uint32_t taskIndex = 0;
  uint32_t pipelineDepth = 0;
};

// Both kinds of track share this frame, so one set of templates can claim, release and fill
// either.
template <typename Status, typename BufferStatus>
struct TrackEntry {
  uint8_t inUse = 0;
  std::array<uint8_t, 3> padding1 = {};
  uint32_t sequence = 0;  ///< The entry of the owner; kNoEntry after a release.
  Status status;
  BufferStatus bufferStatus;
  // Records past this count may be left over from a longer list.
  uint32_t widgetCount = 0;
  std::array<WidgetRecord, kWidgetCount> widgets;
  uint32_t padding2 = 0;
};

using VideoTrackEntry = TrackEntry<VideoStatus, VideoBufferStatus>;
using AudioTrackEntry = TrackEntry<AudioStatus, AudioBufferStatus>;

static_assert(sizeof(SequenceEntry) == 136 && offsetof(SequenceEntry, data) == 40);
static_assert(sizeof(VideoStatus) == 48 && sizeof(VideoBufferStatus) == 72);
static_assert(sizeof(AudioStatus) == 64 && sizeof(AudioBufferStatus) == 88);
// 8 + 48 + 72 + 4 = 132; eight widget records of 16 bytes and the last padding make 264.
static_assert(sizeof(VideoTrackEntry) == 264 && offsetof(VideoTrackEntry, widgets) == 132);
static_assert(sizeof(AudioTrackEntry) == 296 && offsetof(AudioTrackEntry, widgets) == 164);

}  // namespace vexa::directory

/// The whole sequence directory.
struct cSeqInfo {
  uint32_t version = 0;
  uint32_t padding = 0;
  std::array<vexa::directory::SequenceEntry, vexa::directory::kEntryCount> sequences;
  std::array<vexa::directory::VideoTrackEntry, vexa::directory::kEntryCount> videoTracks;
  std::array<vexa::directory::AudioTrackEntry, vexa::directory::kEntryCount> audioTracks;
};

// 8 + 8 * 136 + 8 * 264 + 8 * 296 = 5576.
static_assert(sizeof(cSeqInfo) == 5576);
static_assert(offsetof(cSeqInfo, videoTracks) == 1096 && offsetof(cSeqInfo, audioTracks) == 3208);
static_assert(std::has_unique_object_representations_v<cSeqInfo>, "all padding is declared, and so is 0");
