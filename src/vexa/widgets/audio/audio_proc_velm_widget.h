#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/audio_channel_group.h"
#include "vexa/widgets/audio/gain_table.h"

/// Gain and phase inversion for every audio channel on Velm and MorvU4K. An output is a VexaAudioChannelGroup and its
/// channels count from 0; one out of range gives QAZ_STATUS_RANGE and a line on stderr.
class VexaAudioProcVelmWidget : public VexaWidget, public vexa::GainConversions {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// In half decibels, -36 to 36. A register that holds no step of that scale reads as QAZ_STATUS_FAIL.
  virtual QazStatus SetGain(uint32_t audio_output, uint32_t ch, int32_t gain);
  virtual QazStatus GetGain(uint32_t audio_output, uint32_t ch, int32_t& gain);
  virtual QazStatus GetGainMin(uint32_t audio_output, uint32_t ch, int32_t& gain);
  virtual QazStatus GetGainMax(uint32_t audio_output, uint32_t ch, int32_t& gain);

  virtual QazStatus SetPhaseInversion(uint32_t audio_output, uint32_t ch, bool invert);
  virtual QazStatus GetPhaseInversion(uint32_t audio_output, uint32_t ch, bool& invert);
};
