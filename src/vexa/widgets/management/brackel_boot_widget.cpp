#include "vexa/widgets/management/brackel_boot_widget.h"

#include "vexa/widgets/management/recorder_boot_registers.h"

using namespace vexa::recorder_boot;

namespace {
constexpr vexa::Field kFanOverride = kPowerControl.Bit(6, "FanSafeVoltOverride");
}  // namespace

QazStatus VexaBrackelBootWidget::GetPowerOvervoltForFan(bool& high) { return mBank.Read(kHighVoltage, high); }
QazStatus VexaBrackelBootWidget::SetFanSafeVoltOverride(bool on) { return mBank.Write(kFanOverride, on); }
QazStatus VexaBrackelBootWidget::GetFanSafeVoltOverride(bool& on) { return mBank.Read(kFanOverride, on); }

QazStatus VexaBrackelBootWidget::BuildRegisterIndex() {
  Describe(kVersion, {kBoardId, kFirmwareVersion, kHardwareOption});
  Describe(kConfigControl, {kConfigControl.Bit(0, "ConfigRun"), kConfigControl.Bit(1, "ConfigReady"),
                            kConfigControl.Bit(2, "ConfigDone"), kConfigControl.Bit(3, "ConfigInit")});
  DescribeKeys(kKeyState, kMenuKeys);
  DescribeKeys(kKeyChange, kMenuKeys);
  Describe(kLedLevels, {kDrive2Level, kDrive1Level, kPowerLevel, kBacklightLevel});
  Describe(kPowerControl, {kAssertIrq, kBacklight, kEthernetReset, kPcieClockDisable, kMemoryReset, kSataReset,
                           kFanOverride, kFanPowerDisable, kHardwareReset, kDrive2Power, kDrive1Power, kFlashReset,
                           kDrive2Led, kDrive1Led, kPowerLed});
  Describe(kIrqControl, {kButtonEnable, kDriveEnable, kPowerEnable});
  Describe(kIrqSource, {kButtonAssert, kDriveAssert, kPowerAssert});
  Describe(kAnalogFlags, {kHighVoltage});
  DescribeTwoDrives();
  Describe(kGeneralPurpose);
  DescribeSensors();
  DescribeProductId();
  return QAZ_STATUS_SUCCESS;
}
