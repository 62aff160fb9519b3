#pragma once

#include <array>

#include "vexa/common/color/lut_configuration.h"
#include "vexa/device/widget.h"

/// Keeps, for all clients of a device, the parameters of two banks of 1-D LUTs and five picture adjustments. It has no
/// hardware and loads no block: a client takes the tables from here to a VexaLUT1DWidget.
///
/// Channels 0, 1 and 2 are green, blue and red. A bank above 1 or a channel above 2 gives QAZ_STATUS_RANGE.
class VexaLUT1DMasterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Write bank 0, hue angle 0 and saturation 1.
  QazStatus InitializeHardware() override;

  /// A note among clients, which no other operation consults.
  virtual QazStatus SetWriteBank(uint32_t bank);
  virtual QazStatus GetWriteBank(uint32_t& bank);

  /// Both also set this object's own parameters of the channel. Other clients get them in single precision.
  virtual QazStatus WriteLUTData(uint32_t bank, uint32_t channel, VexaLUTData& data);
  virtual QazStatus ReadLUTData(uint32_t bank, uint32_t channel, VexaLUTData& data);

  /// Builds the tables of all three channels of the bank from this object's parameters.
  virtual QazStatus GenerateLUTS(uint32_t bank, uint32_t channel);
  /// Copies out the table as it was last built.
  virtual QazStatus GetLUTPtr(uint32_t bank, uint32_t channel, VexaVideoLut& lut);

  /// Stored as they are; their meaning is the clients'.
  virtual QazStatus WriteHueAngle(float angle);
  virtual QazStatus GetHueAngle(float& angle);
  virtual QazStatus WriteSaturation(float saturation);
  virtual QazStatus GetSaturation(float& saturation);
  virtual QazStatus WriteBrightness(float brightness);
  virtual QazStatus GetBrightness(float& brightness);
  virtual QazStatus WriteWhiteBalanceRed(float balance);
  virtual QazStatus GetWhiteBalanceRed(float& balance);
  virtual QazStatus WriteWhiteBalanceBlue(float balance);
  virtual QazStatus GetWhiteBalanceblue(float& balance);

 private:
  std::array<VexaLUTConfiguration, 2> mConfigurations;
};
