/*
 * Reports whether each of the recorder's two power supplies is good and describes the boot FPGA's
 * registers. The two supply bits are defined here and serve both the query and the register
 * listing, while most other fields come from the shared recorder definitions. Questions about
 * media slots are refused without touching the hardware.
 */
#include "vexa/widgets/management/sorvent_boot_widget.h"

#include "vexa/widgets/management/recorder_boot_registers.h"

using namespace vexa::recorder_boot;

namespace {

// Each entry carries its own bit value, so the order of the table does not matter: 1 is the master
// and 0 the slave.
constexpr vexa::NamedValue kSerialRoles[] = {{1, "PowerControl RS422Master"}, {0, "PowerControl RS422Slave"}};

constexpr vexa::Field kSupply1Ok = kPowerControl.Bit(5, "PowerSupply1Ok");
constexpr vexa::Field kSupply2Ok = kPowerControl.Bit(6, "PowerSupply2Ok");

}  // namespace

QazStatus VexaSorventBootWidget::GetPSActive(uint32_t supply, bool& active) {
  // Supplies count from 1. Without this check the choice below would take 0 or 3 for supply 2.
  // `active` is left alone on this path.
  if (supply != 1 && supply != 2) return QAZ_STATUS_RANGE;
  VEXA_TRY(mBank.Read(supply == 1 ? kSupply1Ok : kSupply2Ok, active));
  return QAZ_STATUS_SUCCESS;
}

// Matches the slot count of 0 that the constructor passes to the base class.
QazStatus VexaSorventBootWidget::IsSlotPresent(uint16_t, bool&) { return QAZ_STATUS_FAIL; }

QazStatus VexaSorventBootWidget::BuildRegisterIndex() {
  Describe(kVersion, {kBoardId, kFirmwareVersion, kHardwareOption});
  Describe(kConfigControl, {kConfigControl.Bit(0, "CodecConfigProg"), kConfigControl.Bit(1, "CodecConfigInit"),
                            kConfigControl.Bit(2, "CodecConfigDone"), kConfigControl.Bit(0, "VideoConfigProg"),
                            kConfigControl.Bit(1, "VideoConfigInit"), kConfigControl.Bit(2, "VideoConfigDone")});
  // Both key registers use the same list of keys.
  DescribeKeys(kKeyState, kMenuKeys);
  DescribeKeys(kKeyChange, kMenuKeys);
  Describe(kLedLevels, {kDrive2Level, kDrive1Level, kPowerLevel, kLedLevels.Bits(12, 15, "IDENT")});
  Describe(kPowerControl,
           {kAssertIrq, kPowerControl.Bit(1, "IDENTLEDEnable"), kEthernetReset, kPcieClockDisable, kMemoryReset,
            kSupply1Ok, kSupply2Ok, kFanPowerDisable, kHardwareReset, kDrive2Power, kDrive1Power,
            kPowerControl.Bit(11, "RS422Mode", kSerialRoles), kFlashReset, kDrive2Led, kDrive1Led, kPowerLed});
  Describe(kIrqControl, {kButtonEnable, kIrqControl.Bit(2, "DisplayEnable"), kDriveEnable,
                         kIrqControl.Bit(4, "Temp1Enable"), kIrqControl.Bit(5, "Temp2Enable"), kPowerEnable});
  // The sources sit at the same bits as their enables where both are spelled out here: display at
  // 2, and the temperatures at 4 and 5.
  Describe(kIrqSource, {kButtonAssert, kIrqSource.Bit(2, "DisplayAssert"), kDriveAssert,
                        kIrqSource.Bit(4, "Temp1Assert"), kIrqSource.Bit(5, "Temp2Assert"), kPowerAssert});
  Describe(kAnalogFlags, {kHighVoltage});
  DescribeTwoDrives();
  Describe(kGeneralPurpose);
  DescribeSensors();
  DescribeProductId();
  return QAZ_STATUS_SUCCESS;
}
