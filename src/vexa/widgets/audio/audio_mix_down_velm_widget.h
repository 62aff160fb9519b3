#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/audio_channel_group.h"
#include "vexa/widgets/audio/down_mixer.h"

/// The two down-mixers of Velm and MorvU4K. A mixer is 0 or 1, a location a VexaSpeakerLocation, and
/// VexaAudioChannelGroup numbers the sources; one out of range gives QAZ_STATUS_RANGE and a line on stderr.
class VexaAudioMixDownVelmWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetCrosspoint(int32_t mixer, uint32_t speakerlocation, uint32_t sourceCh);
  /// Gives the hardware's select code, not the source channel: the register description names the codes.
  virtual QazStatus GetCrosspoint(int32_t mixer, uint32_t speakerlocation, uint32_t& sourceCh);

  /// In half decibels, -36 to 36; cast what is read to a signed number. A code that is no step of that scale gives
  /// QAZ_STATUS_FAIL and is left in `gain`.
  virtual QazStatus SetGain(int32_t mixer, uint32_t speakerlocation, int32_t gain);
  virtual QazStatus GetGain(int32_t mixer, uint32_t speakerlocation, uint32_t& gain);

  virtual QazStatus SetValid(int32_t mixer, uint32_t speakerlocation, bool valid);
};
