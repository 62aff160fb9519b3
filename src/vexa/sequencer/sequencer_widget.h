#pragma once

#include <cstdint>

#include "vexa/device/tracks/track_types.h"
#include "vexa/device/widget.h"

/// Shows one of the driver's register sequences, and up to 16 of its tracks, in virtual registers for diagnostics.
/// Instance n belongs to the sequence with handle n + 1. VexaSequencer writes the registers of the tracks.
class VexaSequencerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Both show the low 8 bits of each number. The DNx tracks have no type code and show as unknown.
  virtual QazStatus SetTrackState(uint32_t track, uint32_t validSlot, uint32_t completeSlot, uint32_t slotCount,
                                  uint32_t dropCount);
  QazStatus SetTrackConfig(uint32_t track, uint32_t id, VexaSequencerTrackType type, uint32_t advance, bool read,
                           bool write, bool transfer);
};
