#pragma once

#include <algorithm>
#include <cstdint>

enum VexaSequencerTrackType : uint32_t {
  VEXA_SequencerTrackType_Unknown = 0,
  VEXA_SequencerTrackType_Video = 1,
  VEXA_SequencerTrackType_Audio = 2,
  VEXA_SequencerTrackType_Effect = 3,
  VEXA_SequencerTrackType_Frame = 4,
  VEXA_SequencerTrackType_Register = 5,
  VEXA_SequencerTrackType_AncExtractor = 6,
  VEXA_SequencerTrackType_AncInserter = 7,
  VEXA_SequencerTrackType_ProResEncoder = 8,
  VEXA_SequencerTrackType_ProResDecoder = 9,
  VEXA_SequencerTrackType_TimeCodeRead = 10,
  VEXA_SequencerTrackType_TimeCodeWrite = 11,
  VEXA_SequencerTrackType_DNxEncoder = 12,
  VEXA_SequencerTrackType_DNxDecoder = 13,
};

/// The bits of a track's flag word.
enum VexaSequencerTrackFlag : uint32_t {
  VEXA_SequencerTrackFlag_Read = 0x1,      ///< The track reads from the hardware: capture.
  VEXA_SequencerTrackFlag_Write = 0x2,     ///< The track writes to the hardware: playback.
  VEXA_SequencerTrackFlag_Transfer = 0x4,  ///< The application moves data through the track.
};

/// The driver's clocks at one interrupt of a sequence, in the driver's units, indexed by VexaSequencerTime.
using VexaSequencerTimes = int64_t[4];

enum VexaSequencerTime : uint32_t {
  VEXA_SequencerTime_Run = 0,  ///< The interrupt time, counted from the start of the sequence.
  VEXA_SequencerTime_Interrupt = 1,
  VEXA_SequencerTime_Device = 2,
  VEXA_SequencerTime_System = 3,
};

namespace vexa {

inline void CopyTimes(const VexaSequencerTimes& from, VexaSequencerTimes& to) { std::ranges::copy(from, to); }

}  // namespace vexa
