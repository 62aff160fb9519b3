#pragma once

#include "vexa/widgets/audio/crosspoint_map.h"
#include "vexa/widgets/audio/input_channels_widget.h"

/// Selects the source of every audio channel on Femu and Glaw.
///
/// A channel is an input's name from the board's features ("SDI3") and a number from 0. A source is an application
/// crosspoint value: its input's application offset plus its channel. An unknown one of either gives QAZ_STATUS_RANGE.
class VexaAudioCrosspointWidget : public vexa::InputChannelsWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  virtual QazStatus SetCrosspoint(const std::string& input, uint32_t channel, uint32_t applicationCrosspoint);
  /// A source inside the FPGA, such as a mix-down or the signal generator, reads as QAZ_STATUS_RANGE.
  virtual QazStatus GetCrosspoint(const std::string& input, uint32_t channel, uint32_t& applicationCrosspoint);

  /// Lays the block out from the board's features. Initialize calls it.
  QazStatus CreateRegisters();

 private:
  vexa::Field mSelect;
  vexa::CrosspointMap mSources;
};
