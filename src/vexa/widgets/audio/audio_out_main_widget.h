#pragma once

#include "vexa/common/audio/audio_format.h"
#include "vexa/device/widget.h"

/// Chooses the channel pairs of Pelsk's two audio processors that Dolby E overwrites. Another processor, or a pair
/// outside 0 to 7, gives QAZ_STATUS_BAD_PARAM.
class VexaAudioOutMainWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pair, bool overwrite);
  virtual QazStatus GetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pair, bool& overwrite);

  /// All eight pairs, one bit each.
  virtual QazStatus SetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t pairs);
  virtual QazStatus GetDolbyEOverwrite(VexaAudioProcessor processor, uint32_t& pairs);
};
