#pragma once

#include <cstddef>
#include <cstdint>

enum VexaSequencerState : uint32_t {
  VEXA_SequencerState_None = 0,
  VEXA_SequencerState_Open = 2,    ///< Prepared, and not yet started.
  VEXA_SequencerState_Closed = 3,  ///< Released.
  VEXA_SequencerState_Start = 4,   ///< Started, and waiting for the first slot.
  VEXA_SequencerState_Stop = 5,
  VEXA_SequencerState_Fill = 6,   ///< The first slot is on its way through the pipeline.
  VEXA_SequencerState_Flush = 7,  ///< Draining after a stop request.
  VEXA_SequencerState_Run = 8,
  VEXA_SequencerState_Drop = 9,    ///< Running without a slot: frames are being dropped.
  VEXA_SequencerState_Error = 10,  ///< The driver reports no known state, or the worker could not be started.
};

enum VexaSequencerMode : uint32_t {
  VEXA_SequencerMode_None = 0,       ///< Of a track that has never been prepared.
  VEXA_SequencerMode_ValidWait = 1,  ///< A slot goes to the driver only when every track is ready for it.
  VEXA_SequencerMode_FreeRun = 2,    ///< The driver cycles through the slots by itself; there are no transfers.
};

/// What the sequencer tells a track about a hand-over, a completion, a flush or the end of a pass. The times are the
/// driver's. The layout is that of the sequence directory.
struct VexaSequencerData {
  bool operator==(const VexaSequencerData&) const = default;

  int32_t driverState = 0;  ///< A VexaRegSequenceState. Of a completed slot: negative if it failed.
  uint32_t padding = 0;
  int64_t runTime = 0;  ///< The interrupt time, counted from the start time.
  int64_t interruptTime = 0;
  int64_t deviceTime = 0;
  int64_t systemTime = 0;
  int64_t startTime = 0;
  int64_t stopTime = 0;
  uint32_t slot = 0;       ///< The slot handed over or completed; otherwise the driver's current slot.
  uint32_t validSlot = 0;  ///< Only at a flush: the last slot that the driver keeps.
  uint32_t validCount = 0;
  uint32_t slotCount = 0;  ///< The driver's count word, not the size of the ring.

  // Only at the end of a pass; see VexaSequencerStatus.
  uint32_t queuedCount = 0;
  uint32_t startStateCount = 0;
  uint32_t fillStateCount = 0;
  uint32_t runStateCount = 0;
  uint32_t dropStateCount = 0;
  uint32_t flushStateCount = 0;
};

static_assert(sizeof(VexaSequencerData) == 96);
static_assert(offsetof(VexaSequencerData, runTime) == 8);
static_assert(offsetof(VexaSequencerData, slot) == 56);
static_assert(offsetof(VexaSequencerData, queuedCount) == 72);

/// What a track tells the sequencer at the end of a pass.
struct VexaSequencerTrackData {
  uint32_t validSlot = 0;     ///< The track's last slot for the driver.
  uint32_t completeSlot = 0;  ///< Its last completed slot.
  uint32_t dropCount = 0;
};

struct VexaSequencerStatus {
  VexaSequencerState state = VEXA_SequencerState_None;
  int64_t runTime = 0;  ///< 0 unless the sequence is started.
  int64_t interruptTime = 0;
  int64_t deviceTime = 0;
  int64_t systemTime = 0;
  int64_t startTime = 0;
  int64_t stopTime = 0;
  uint32_t queuedCount = 0;  ///< Slots handed to the driver and not yet collected.

  // How often the driver was found in each state since Start. It is asked at each interrupt and after each transfer.
  uint32_t startStateCount = 0;
  uint32_t fillStateCount = 0;
  uint32_t runStateCount = 0;
  uint32_t dropStateCount = 0;
  uint32_t flushStateCount = 0;
};

/// One completed slot.
struct VexaSequencerHistory {
  VexaSequencerState state = VEXA_SequencerState_None;
  int64_t runTime = 0;
  int64_t interruptTime = 0;
  int64_t deviceTime = 0;
  int64_t systemTime = 0;
  uint32_t slotCount = 0;  ///< The driver's count word.
  bool slotComplete = false;
  bool slotFlushed = false;
};
