#pragma once

#include "vexa/widgets/audio/gain_table.h"
#include "vexa/widgets/audio/input_channels_widget.h"

/// Gain and phase inversion for every audio channel on Femu and Glaw.
///
/// A channel is an input's name from the board's features ("SDI3") and a number from 0. An unknown one gives
/// QAZ_STATUS_RANGE.
class VexaAudioProcV2Widget : public vexa::InputChannelsWidget, public vexa::GainConversions {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// In half decibels, -36 to 36. A failed read, like a code that is no step of that scale, gives QAZ_STATUS_RANGE.
  virtual QazStatus SetGain(const std::string& input, uint32_t channel, int32_t gain);
  virtual QazStatus GetGain(const std::string& input, uint32_t channel, int32_t& gain);
  virtual QazStatus GetGainMin(const std::string& input, uint32_t channel, int32_t& gain);
  virtual QazStatus GetGainMax(const std::string& input, uint32_t channel, int32_t& gain);

  /// A failed read gives false.
  virtual QazStatus SetPhaseInversion(const std::string& input, uint32_t channel, bool invert);
  virtual QazStatus GetPhaseInversion(const std::string& input, uint32_t channel, bool& invert);

  /// Lays the block out from the board's features. Initialize calls it.
  QazStatus CreateRegisters();

 private:
  vexa::Field mGain;
  vexa::Field mPhase;
};
