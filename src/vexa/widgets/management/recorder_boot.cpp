/*
 * Gives access to a recorder's keypad, drive slots, product number, indicator brightness and fan
 * through a register bank. Initialize binds that bank to the feature held in mFeature, so it has
 * to run before the calls that use registers. The supply and overvoltage queries of the base class
 * touch no register and give fixed answers. The LCD and knob classes add brightness and fan
 * control, and the Describe helpers put groups of registers into the index.
 */
#include "vexa/widgets/management/recorder_boot.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/widgets/management/recorder_boot_registers.h"

namespace vexa {

using namespace recorder_boot;

QazStatus RecorderBoot::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(mFeature, VEXA_Feature_CS3RegisterBase);
}

// The key words count any read above 0 as success itself.
QazStatus RecorderBoot::ReadKeyPadState(uint16_t& keys) {
  return vexa::SuccessUnlessFailed(mBank.Read(kKeyState, keys));
}

QazStatus RecorderBoot::ReadKeyPadChange(uint16_t& keys) {
  return vexa::SuccessUnlessFailed(mBank.Read(kKeyChange, keys));
}

// The number is split over two registers: 0x1234 in the high one and 0x5678 in the low one give
// 0x12345678. It is stored only after both reads worked, so a failure leaves id unchanged.
QazStatus RecorderBoot::GetProductID(uint32_t& id) {
  uint32_t low = 0;
  uint32_t high = 0;
  VEXA_TRY(mBank.Read(kProductIdLow, low));
  VEXA_TRY(mBank.Read(kProductIdHigh, high));
  return Assign(id, high << 16 | low);
}

QazStatus RecorderBoot::SetSlotStatusLED(uint16_t slot, bool on) {
  // Slots count from 1, and any accepted slot other than 1 is taken as drive 2. HasSlot must
  // therefore admit no others, here and in the slot functions below.
  return HasSlot(slot) ? mBank.Write(slot == 1 ? kDrive1Led : kDrive2Led, on) : QAZ_STATUS_FAIL;
}

QazStatus RecorderBoot::SetSlotPower(uint16_t slot, bool on) {
  return HasSlot(slot) ? mBank.Write(slot == 1 ? kDrive1Power : kDrive2Power, on) : QAZ_STATUS_FAIL;
}

QazStatus RecorderBoot::IsSlotPresent(uint16_t slot, bool& present) { return ReadSlotPresence(mBank, slot, present); }

// A drive counts as present only when both of its contacts are closed; one alone gives false.
// Because present is also an input, the caller must set it before the call.
QazStatus RecorderBoot::ReadSlotPresence(const RegisterBank& bank, uint16_t slot, bool& present) {
  if (!HasSlot(slot)) {
    present = false;
    return QAZ_STATUS_FAIL;
  }
  const auto& contacts = slot == 1 ? kDrive1Contacts : kDrive2Contacts;
  const uint32_t both = contacts[0].Mask() | contacts[1].Mask();
  // Starts from the answer that `present` holds, so that a read the bank does not store leaves it as it was.
  uint32_t closed = present ? both : 0;
  // The shift of 0 keeps the bits at their register positions, where they can be compared with the
  // mask.
  const QazStatus status = bank.ReadMasked(kDriveState.offset, closed, both, 0);
  present = closed == both;
  return status;
}

// The supply number is ignored: the answer is true for each of them.
QazStatus RecorderBoot::GetPSActive(uint32_t, bool& active) { return Assign(active, true); }
QazStatus RecorderBoot::GetPowerOvervoltForFan(bool& high) { return Assign(high, false); }
// Accepts the request without storing it, so the getter still reports false afterwards.
QazStatus RecorderBoot::SetFanSafeVoltOverride(bool) { return QAZ_STATUS_SUCCESS; }
QazStatus RecorderBoot::GetFanSafeVoltOverride(bool& on) { return Assign(on, false); }

void RecorderBoot::DescribeKeys(const Register& reg, std::span<const Field> own) {
  Describe(reg);
  for (const Field& key : kCommonKeys) DescribeField(key);
  for (const Field& key : own) DescribeField(key);
}

void RecorderBoot::DescribeTwoDrives() {
  // The change register is described with the contact fields of the state register, which relies
  // on both having the same bit layout.
  for (const Register& reg : {kDriveState, kDriveChange}) {
    Describe(reg, {kDrive1Contacts[0], kDrive1Contacts[1], kDrive2Contacts[0], kDrive2Contacts[1]});
  }
}

void RecorderBoot::DescribeSensors() {
  for (const Register& sensor : kSensors) Describe(sensor);
}

void RecorderBoot::DescribeProductId() {
  Describe(kProductIdLow);
  Describe(kProductIdHigh);
}

QazStatus RecorderBootWithLcd::SetLCDIntensity(uint16_t level) {
  // A level too large for the field is held at its maximum, so 65535 means full brightness. The
  // getter returns the limited level.
  return mBank.Write(kBacklightLevel, std::min<uint32_t>(level, kBacklightLevel.Max()));
}

QazStatus RecorderBootWithLcd::SetPowerLEDIntensity(uint16_t level) {
  return mBank.Write(kPowerLevel, std::min<uint32_t>(level, kPowerLevel.Max()));
}

QazStatus RecorderBootWithLcd::GetLCDIntensity(uint16_t& level) { return mBank.Read(kBacklightLevel, level); }
QazStatus RecorderBootWithLcd::GetPowerLEDIntensity(uint16_t& level) { return mBank.Read(kPowerLevel, level); }

QazStatus RecorderBootWithKnob::SetFanSpeedControlPWM(uint16_t duty) {
  return mBank.Write(kFanDuty, std::min<uint32_t>(duty, kFanDuty.Max()));
}

// Turning and stopped are separate fields, each read by itself; neither is derived by negating the
// other.
QazStatus RecorderBootWithKnob::IsFanActive(bool& active) { return mBank.Exact().Read(kFanTurning, active); }
QazStatus RecorderBootWithKnob::IsFanStopped(bool& stopped) { return mBank.Exact().Read(kFanStopped, stopped); }
QazStatus RecorderBootWithKnob::GetFanTachometerCount(uint16_t& count) {
  return mBank.Exact().Read(kTachometer, count);
}
QazStatus RecorderBootWithKnob::ReadShaftEncoder(int16_t& count) { return mBank.Read(kShaftEncoder, count); }

void RecorderBootWithKnob::DescribeInterruptsToKnob() {
  Describe(kIrqControl, {kButtonEnable, kKnobEnable, kDriveEnable, kPowerEnable});
  Describe(kIrqSource, {kButtonAssert, kKnobAssert, kDriveAssert, kPowerAssert});
  Describe(kFanSpeed, {kFanDuty});
  Describe(kFanStatus);
  Describe(kShaftEncoder);
}

}  // namespace vexa
