#pragma once

#include <span>

#include "vexa/widgets/management/lumo_boot_widget.h"

namespace vexa {

/// What the boot blocks of all recorder and camera boards share.
class RecorderBoot : public VexaLumoBootWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  QazStatus ReadKeyPadState(uint16_t& keys) override;
  QazStatus ReadKeyPadChange(uint16_t& keys) override;
  QazStatus GetProductID(uint32_t& id) override;
  QazStatus GetPSActive(uint32_t supply, bool& active) override;
  QazStatus SetSlotStatusLED(uint16_t slot, bool on) override;
  QazStatus IsSlotPresent(uint16_t slot, bool& present) override;
  QazStatus SetSlotPower(uint16_t slot, bool on) override;
  QazStatus GetPowerOvervoltForFan(bool& high) override;
  QazStatus SetFanSafeVoltOverride(bool on) override;
  QazStatus GetFanSafeVoltOverride(bool& on) override;

 protected:
  RecorderBoot(_VexaFeature feature, uint16_t slotCount) : mFeature(feature), mSlotCount(slotCount) {}

  /// A register with the keys that every board has, followed by the board's own.
  void DescribeKeys(const Register& reg, std::span<const Field> own);
  void DescribeTwoDrives();
  void DescribeSensors();
  void DescribeProductId();

  /// Whether both detect bits of the slot read 1, read under the bank's rule.
  QazStatus ReadSlotPresence(const RegisterBank& bank, uint16_t slot, bool& present);

 private:
  bool HasSlot(uint16_t slot) const { return slot >= 1 && slot <= mSlotCount; }

  const _VexaFeature mFeature;
  const uint16_t mSlotCount;
};

/// The boot block of a board with an LCD.
class RecorderBootWithLcd : public RecorderBoot {
 public:
  /// 0 to 15; more counts as 15.
  QazStatus SetLCDIntensity(uint16_t level);
  QazStatus GetLCDIntensity(uint16_t& level);
  QazStatus SetPowerLEDIntensity(uint16_t level);
  QazStatus GetPowerLEDIntensity(uint16_t& level);

 protected:
  using RecorderBoot::RecorderBoot;
};

/// The boot block of a board that also has a knob, and a fan whose speed is set and measured.
class RecorderBootWithKnob : public RecorderBootWithLcd {
 public:
  QazStatus ReadShaftEncoder(int16_t& count);

  QazStatus SetFanSpeedControlPWM(uint16_t duty) override;
  QazStatus IsFanActive(bool& active);
  QazStatus IsFanStopped(bool& stopped);
  /// The raw count, 0 to 255.
  QazStatus GetFanTachometerCount(uint16_t& count);

 protected:
  using RecorderBootWithLcd::RecorderBootWithLcd;

  void DescribeInterruptsToKnob();
};

}  // namespace vexa
