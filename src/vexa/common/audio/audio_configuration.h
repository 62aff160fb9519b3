/*
 * Holds a single audio format that can be set, compared, and saved or restored as state words. The
 * rate, channel count and sample rate have getters but no setters, because they follow from the
 * format.
 */
#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/common/state_register_object.h"

/// Describes an audio signal. Any format is stored; what follows from an unknown one reads as 0.
class VexaAudioConfiguration : public VexaStateRegisterObject {
 public:
  VexaAudioConfiguration() = default;
  // Not explicit, so a plain VexaAudioFormat converts to a configuration wherever one is expected,
  // for example on the right of a comparison with ==.
  VexaAudioConfiguration(VexaAudioFormat format) : mAudioFormat(format) {}

  bool operator==(const VexaAudioConfiguration& other) const { return mAudioFormat == other.mAudioFormat; }
  bool operator!=(const VexaAudioConfiguration& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  virtual QazStatus SetDefaultFormat(VexaAudioFormat format);
  virtual QazStatus SetAudioFormat(VexaAudioFormat format);
  virtual QazStatus GetAudioFormat(VexaAudioFormat& format) const;

  virtual QazStatus GetAudioRate(VexaAudioRate& rate) const;
  virtual QazStatus GetNumberOfAudioChannels(uint32_t& count) const;
  virtual uint32_t GetAudioSamplesPerSecond() const;

 private:
  VexaAudioFormat mAudioFormat = VEXA_AudioFormat_Unknown;
};
