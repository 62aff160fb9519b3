#pragma once

#include "vexa/device/widget.h"

/// The boot FPGA of any recorder or camera board: front-panel keys, media slots, power supplies and fan. Slots and
/// supplies are numbered from 1; a slot that the board lacks gives QAZ_STATUS_FAIL.
class VexaLumoBootWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override = 0;
  QazStatus BuildRegisterIndex() override = 0;

  /// A bit for each key, as the hardware gives it. The register description names the board's keys.
  virtual QazStatus ReadKeyPadState(uint16_t& keys) = 0;
  virtual QazStatus ReadKeyPadChange(uint16_t& keys) = 0;

  virtual QazStatus GetProductID(uint32_t& id) = 0;

  /// A board that does not watch its supplies calls each active.
  virtual QazStatus GetPSActive(uint32_t supply, bool& active) = 0;

  virtual QazStatus SetSlotStatusLED(uint16_t slot, bool on) = 0;
  virtual QazStatus IsSlotPresent(uint16_t slot, bool& present) = 0;
  virtual QazStatus SetSlotPower(uint16_t slot, bool on) = 0;

  /// Whether the supply is too high for the fan, and the override that guards it. A board without them succeeds and
  /// gives false.
  virtual QazStatus GetPowerOvervoltForFan(bool& high) = 0;
  virtual QazStatus SetFanSafeVoltOverride(bool on) = 0;
  virtual QazStatus GetFanSafeVoltOverride(bool& on) = 0;

  /// 0 to 31; more counts as 31. QAZ_STATUS_FAIL if the board cannot set its fan's speed.
  virtual QazStatus SetFanSpeedControlPWM(uint16_t /*duty*/) { return QAZ_STATUS_FAIL; }
};
