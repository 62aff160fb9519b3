#pragma once

#include "vexa/common/audio/audio_format.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/audio/dolby_module_control.h"

enum VEXA_AudioOutExpansionGroup : int32_t {
  VEXA_AudioOutExpansionGroup_AES = 0,
  VEXA_AudioOutExpansionGroup_Analog = 1,
  VEXA_AudioOutExpansionGroup_HDMI = 2,
  VEXA_AudioOutExpansionGroup_Module1 = 3,
  VEXA_AudioOutExpansionGroup_Module2 = 4,
};

/// The audio outputs of Pelsk's expansion FPGA, and the control of the Dolby encoder modules.
class VexaAudioOutExpansionWidget : public VexaWidget, public vexa::DolbyModuleControl {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Feeds a group from processor 1 or 2, with its upper and lower halves swapped or not. Any other group or processor
  /// gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus SetGroupSource(VEXA_AudioOutExpansionGroup group, VexaAudioProcessor processor, bool swap);
  virtual QazStatus GetGroupSource(VEXA_AudioOutExpansionGroup group, VexaAudioProcessor& processor, bool& swap);
};
