#pragma once

#include "vexa/widgets/management/recorder_boot.h"

/// The boot FPGA of the Brackel recorder, with two media slots and a guard for the fan's supply.
class VexaBrackelBootWidget : public vexa::RecorderBootWithLcd {
 public:
  VexaBrackelBootWidget() : RecorderBootWithLcd(VEXA_Feature_BrackelBootWidget, /*slotCount=*/2) {}

  QazStatus BuildRegisterIndex() override;

  QazStatus GetPowerOvervoltForFan(bool& high) override;
  QazStatus SetFanSafeVoltOverride(bool on) override;
  QazStatus GetFanSafeVoltOverride(bool& on) override;
};
