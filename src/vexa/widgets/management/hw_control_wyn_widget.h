#pragma once

#include "vexa/device/widget.h"

/// A push button, as its bit in a button word.
enum VexaWynButton : int32_t {
  VEXA_WynButton_Status = 0,
  VEXA_WynButton_Config = 1,
  VEXA_WynButton_Media = 2,
  VEXA_WynButton_Rewind = 3,
  VEXA_WynButton_Play = 4,
  VEXA_WynButton_FastFwd = 5,
  VEXA_WynButton_Stop = 6,
  VEXA_WynButton_Record = 7,
  VEXA_WynButton_Display = 10,
  VEXA_WynButton_Slot = 13,
  VEXA_WynButton_Knob = 14,
};

/// The front panel and the fan of the Ostrander recorder.
///
/// The hardware remembers changes. Reading one acknowledges it, for all clients; peeking does not. If only the
/// acknowledgement fails, the output is still valid.
class VexaHwControlWynWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus ReadKeyPadState(uint16_t& buttons);
  virtual QazStatus ReadKeyPadState(VexaWynButton button, bool& pressed);
  virtual QazStatus ReadKeyPadChange(uint16_t& buttons);
  virtual QazStatus ReadKeyPadChange(VexaWynButton button, bool& changed);
  virtual QazStatus PeekKeyPadChange(uint16_t& buttons);
  virtual QazStatus PeekKeyPadChange(VexaWynButton button, bool& changed);

  /// Each gives 0 or 1.
  virtual QazStatus ReadPowerButtonState(uint16_t& pressed);
  virtual QazStatus ReadPowerButtonChange(uint16_t& changed);
  virtual QazStatus PeekPowerButtonChange(uint16_t& changed);

  /// The knob's steps that have not been acknowledged, -31 to 32.
  virtual QazStatus ReadShaftEncoder(int16_t& steps);
  virtual QazStatus PeekShaftEncoder(int16_t& steps);

  /// 0 to 31; more counts as 31.
  virtual QazStatus SetFanSpeedControlPWM(uint16_t duty);
  virtual QazStatus GetFanSpeedControlPWM(uint16_t& duty);
  virtual QazStatus IsFanStopped(bool& stopped);
  virtual QazStatus IsFanActive(bool& active);
  /// The raw period, 0 to 255.
  virtual QazStatus GetFanTachometerCount(uint16_t& period);

  /// 0 to 15; more counts as 15.
  QazStatus SetPowerLEDIntensity(uint16_t level);
  QazStatus GetPowerLEDIntensity(uint16_t& level);

 private:
  QazStatus ReadButton(const vexa::Field& field, VexaWynButton button, bool& set);
  QazStatus ReadAndAcknowledge(const vexa::Field& field, uint16_t& value);
  void DescribeButtons(const vexa::Field& word, const char* suffix);
};
