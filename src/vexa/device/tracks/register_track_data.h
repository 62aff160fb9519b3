#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/tracks/track_types.h"

/// What has become of one exchange of a register track.
struct VexaRegisterTrackSyncStatus {
  uint32_t syncNumber = 0;
  void* context = nullptr;
  VexaSequencerTimes times = {};  ///< When the slot was handed to the driver, then when it completed.
  int32_t slotStatus = 0;         ///< QAZ_STATUS_UNKNOWN while pending.
  bool writeDone = false;         ///< The application's data went into the slot's tasks.
  bool readDone = false;          ///< The application collected the slot's results.
  bool bufferComplete = false;    ///< Nothing further will happen to the exchange.
  bool bufferFlushed = false;
};

struct VexaRegisterTrackStatus {
  uint32_t slotsQueued = 0;
  uint32_t writesQueued = 0;  ///< Queued slots that hold write data; 0 without sync write mode.
  uint32_t readsWaiting = 0;  ///< Results not yet collected; 0 without sync read mode.
  uint32_t lastSyncNumber = 0;
  uint32_t currentSyncNumber = 0;
  uint32_t currentSlot = 0;
  VexaSequencerTimes times = {};
};

/// One frame's exchange between an application and a register track. Blocks tell its kinds apart by dynamic type.
class VexaRegisterTrackData {
 public:
  virtual ~VexaRegisterTrackData();

  /// Clears the sync number and the context.
  void Clear();

  uint32_t syncNumber = 0;             ///< Out.
  void* context = nullptr;             ///< In for a write; a read gives back what the write stored.
  VexaRegisterTrackSyncStatus status;  ///< Out: the slot after the transfer.
};
