#pragma once

#include "vexa/widgets/audio/audio_in_block_widget.h"

/// The audio input crosspoint of Pelsk's main FPGA.
class VexaAudioInMainWidget : public vexa::AudioInBlockWidget {
 public:
  VexaAudioInMainWidget() : AudioInBlockWidget(VEXA_AudioInSubWidget_Main) {}

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Whether an input of a destination carries PCM audio and not data. One above 15 does not.
  virtual QazStatus GetPCMStatus(VEXA_AudioInProcID proc, uint32_t channel, bool& pcm);
};
