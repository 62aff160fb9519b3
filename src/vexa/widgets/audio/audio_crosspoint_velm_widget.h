#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/audio_channel_group.h"

/// Selects the source of every audio output channel on Velm and MorvU4K. VexaAudioChannelGroup numbers the outputs and
/// the sources; one out of range gives QAZ_STATUS_RANGE and a line on stderr.
class VexaAudioCrosspointVelmWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetCrosspoint(uint32_t audio_output, int32_t ch, uint32_t sourceCh);
  /// Gives the hardware's select code, not the source channel: the register description names the codes. A failed read
  /// gives 0xFFFFFFFF.
  virtual QazStatus GetCrosspoint(uint32_t audio_output, int32_t ch, uint32_t& sourceCh);
};
