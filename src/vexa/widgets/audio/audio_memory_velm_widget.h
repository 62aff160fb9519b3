#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/audio_channel_group.h"

/// Delays each pair of audio output channels on Velm and MorvU4K. An output is a VexaAudioChannelGroup and its pairs
/// count from 0; one out of range gives QAZ_STATUS_RANGE and a line on stderr.
class VexaAudioMemoryVelmWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The delay is the register's own value, of 16 bits.
  virtual QazStatus SetDelay(uint32_t audio_output, uint32_t pair, uint32_t delay);
  virtual QazStatus GetDelay(uint32_t audio_output, uint32_t pair, uint32_t& delay);
};
