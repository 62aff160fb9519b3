#pragma once

#include <cstdint>
#include <string>

#include "qaz/status.h"
#include "vexa/common/audio/audio_stream.h"
#include "vexa/device/routing/routing_table.h"

/// What a board knows of one audio stream.
struct _VexaAudioStreamElement {
  VexaAudioStream source = VEXA_AudioStream_Unused;
  uint32_t select = 0;
  const char* description = "Unused";
};

using _VexaDeviceAudioStreamTable = vexa::BoardTable<_VexaAudioStreamElement>;

/// Translates between audio streams and the codes by which one board's playout block numbers them.
///
/// A lookup writes its output only on success, and may run on any thread. It gives QAZ_STATUS_NULL if the board has no
/// table and QAZ_STATUS_RANGE for a value that is no stream.
class VexaAudioStreamMap {
 public:
  virtual ~VexaAudioStreamMap() = default;

  /// Chooses the board's table. Succeeds even if it has none.
  virtual QazStatus Initialize(std::string boardName, uint32_t version);

  /// The select value of a stream: QAZ_STATUS_NULL if the board lacks it. No stream gives 0.
  QazStatus MapAudioStream(VexaAudioStream stream, uint32_t& select) const;

  /// The lowest stream that has this select value, else QAZ_STATUS_FAIL. 0 is always no stream.
  QazStatus MapAudioStream(uint32_t select, VexaAudioStream& stream) const;

  /// The display text of a stream, "Unused" if the board lacks it.
  QazStatus GetAudioStreamDescription(VexaAudioStream stream, const char*& description) const;

 private:
  vexa::RoutingTable<_VexaAudioStreamElement, VEXA_AudioStream_Count> mTable;
};
