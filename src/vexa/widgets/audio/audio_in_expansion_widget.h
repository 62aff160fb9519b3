#pragma once

#include "vexa/widgets/audio/audio_in_block_widget.h"
#include "vexa/widgets/audio/dolby_module_control.h"

/// The audio input crosspoint of Pelsk's expansion FPGA, and the control of the Dolby decoder modules.
class VexaAudioInExpansionWidget : public vexa::AudioInBlockWidget, public vexa::DolbyModuleControl {
 public:
  VexaAudioInExpansionWidget() : AudioInBlockWidget(VEXA_AudioInSubWidget_Expansion) {}

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;
};
