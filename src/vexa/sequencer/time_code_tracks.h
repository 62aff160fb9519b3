#pragma once

#include <cstdint>

#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/sequencer/register_track.h"

/// Collects the time code that its widgets capture with each frame: a register track in sync read mode.
class VexaTimeCodeReadTrack : public VexaRegisterTrack {
 public:
  VexaTimeCodeReadTrack();

  virtual QazStatus TransferTimeCodeData(VexaTimeCodeReadTrackData* data);
  virtual QazStatus WaitForTimeCodeData(uint32_t timeoutMs);
};

/// Gives its widgets the time code to put out with each frame: a register track in sync write mode.
class VexaTimeCodeWriteTrack : public VexaRegisterTrack {
 public:
  VexaTimeCodeWriteTrack();

  /// Null puts out zeros.
  virtual QazStatus TransferTimeCodeData(VexaTimeCodeWriteTrackData* data);
  virtual QazStatus WaitForTimeCodeData(uint32_t timeoutMs);
};
