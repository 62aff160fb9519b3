#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/gain_table.h"

/// Gain and phase inversion for the 16 channels of one of Pelsk's audio processors. Channels count from 0; one above 15
/// gives QAZ_STATUS_BAD_PARAM.
class VexaAudioProcWidget : public VexaWidget, public vexa::GainConversions {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// In half decibels, -36 to 36. A register that holds no step of that scale reads as QAZ_STATUS_FAIL.
  virtual QazStatus SetGain(uint32_t channel, int32_t gain);
  virtual QazStatus GetGain(uint32_t channel, int32_t& gain);
  virtual QazStatus GetGainMin(uint32_t channel, int32_t& gain);
  virtual QazStatus GetGainMax(uint32_t channel, int32_t& gain);

  virtual QazStatus SetPhaseInversion(uint32_t channel, bool invert);
  virtual QazStatus GetPhaseInversion(uint32_t channel, bool& invert);
};
