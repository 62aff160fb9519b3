#pragma once

#include <cstdint>
#include <string>

#include "qaz/status.h"
#include "vexa/device/routing/audio_source.h"
#include "vexa/device/routing/routing_table.h"

/// What a board knows of one audio source.
struct _VexaAudioSourceElement {
  VexaAudioSource source = VEXA_AudioSource_Unused;
  uint32_t select = 0;
  const char* description = "Unused";
};

using _VexaDeviceAudioSourceTable = vexa::BoardTable<_VexaAudioSourceElement>;

/// Translates between audio sources and the select values of one board's audio blocks.
///
/// A lookup writes its output only on success, and may run on any thread. It gives QAZ_STATUS_NULL if the board has no
/// table and QAZ_STATUS_RANGE for a value that is no source.
class VexaAudioSourceMap {
 public:
  virtual ~VexaAudioSourceMap() = default;

  /// Chooses the board's table. Succeeds even if it has none.
  virtual QazStatus Initialize(std::string boardName, uint32_t version);

  /// The select value of a source: QAZ_STATUS_NULL if the board lacks it. No source gives 0.
  QazStatus MapAudioSource(VexaAudioSource source, uint32_t& select) const;

  /// The lowest source that has this select value, else QAZ_STATUS_FAIL. 0 is always no source.
  QazStatus MapAudioSource(uint32_t select, VexaAudioSource& source) const;

  /// The display text of a source, "Unused" if the board lacks it.
  QazStatus GetAudioSourceDescription(VexaAudioSource source, const char*& description) const;

 private:
  vexa::RoutingTable<_VexaAudioSourceElement, VEXA_AudioSource_Count> mTable;
};
