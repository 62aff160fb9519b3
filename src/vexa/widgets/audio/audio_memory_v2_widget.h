#pragma once

#include "vexa/widgets/audio/input_channels_widget.h"

/// Delays each pair of audio channels on Femu and Glaw.
///
/// A pair is an input's name from the board's features ("AES") and a number from 0. An unknown one gives
/// QAZ_STATUS_RANGE.
class VexaAudioMemoryV2Widget : public vexa::InputChannelsWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// The delay is the register's own value; bits beyond the field fall away.
  virtual QazStatus SetDelay(const std::string& input, uint32_t pair, uint32_t delay);
  virtual QazStatus GetDelay(const std::string& input, uint32_t pair, uint32_t& delay);

  /// Lays the block out from the board's features. Initialize calls it.
  QazStatus CreateRegisters();

 private:
  vexa::Field mDelay;
};
