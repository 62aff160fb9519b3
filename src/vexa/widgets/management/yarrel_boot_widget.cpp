#include "vexa/widgets/management/yarrel_boot_widget.h"

#include <array>

#include "vexa/widgets/management/recorder_boot_registers.h"

using namespace vexa::recorder_boot;

namespace {

constexpr vexa::NamedValue kRevisions[] = {{0, "Sharp LCD"}};
constexpr vexa::NamedValue kFlashCounts[] = {{0, "1"}, {1, "2"}};

constexpr ConfigPin kConfigPins[] = {
    {0, "Altera ConfigControl CONFIG", {{0, "CONFIG Reset"}, {1, "CONFIG Run"}}},
    {1, "Altera ConfigControl STATUS", {{0, "STATUS Reset"}, {1, "STATUS Ready"}}},
    {2, "Altera ConfigControl CFGDONE", {{0, "CFGDONE CfgData"}, {1, "CFGDONE EndData"}}},
    {3, "Altera ConfigControl INITDONE", {{0, "INITDONE Init"}, {1, "INITDONE Done"}}},
    {4, "Spartan ConfigControl PROG", {{0, "PROG Reset"}, {1, "PROG Run"}}},
    {5, "Spartan ConfigControl INIT", {{0, "INIT Init"}, {1, "INIT Rdy"}}},
    {6, "Spartan ConfigControl DONE", {{0, "DONE Cfg"}, {1, "DONE Done"}}},
};

constexpr auto OwnKeys(const char* clockwise, const char* counterclockwise) {
  return std::array{kKeyState.Bit(8, "FormatFPS"),       kKeyState.Bit(9, "ISOShutter"),
                    kKeyState.Bit(10, "WBColor"),        kKeyState.Bit(11, clockwise),
                    kKeyState.Bit(12, counterclockwise), kSlotKey,
                    kKeyState.Bit(14, "Thumbwheel"),     kPowerKey};
}

}  // namespace

QazStatus VexaYarrelBootWidget::IsSlotPresent(uint16_t slot, bool& present) {
  // The presence follows what the register cache gave, whatever the read's status; a failed read gives no drive.
  const QazStatus status = ReadSlotPresence(mBank.Straight(), slot, present);
  if (QazFailed(status)) present = false;
  return status;
}

QazStatus VexaYarrelBootWidget::BuildRegisterIndex() {
  Describe(kVersion, {kVersion.Bits(0, 3, "HWRev", kRevisions), kFirmwareVersion.Named("Version"),
                      kHardwareOption.Named("Option"), kFlashFitted.Values(kFlashCounts)});
  Describe(kConfigControl);
  for (const ConfigPin& pin : kConfigPins) DescribeField(pin.AsField());
  DescribeKeys(kKeyState, OwnKeys("ThumbwheelCW", "ThumbwheelCCW"));
  DescribeKeys(kKeyChange, OwnKeys("EncoderCW", "EncoderCCW"));
  Describe(kLedLevels, {kDrive1Level.Named("Drive"), kPowerLevel, kBacklightLevel});
  Describe(kPowerControl, {kAssertIrq, kBacklight, kEthernetReset, kPowerControl.Bit(3, "USBReset"), kMemoryReset,
                           kSataReset, kFanOnOff, kPowerControl.Bit(7, "USBVBUSEnable"), kHardwareReset,
                           kDrive1Power.Named("DrivePowerEnable"), kPcieReset.Named("PERST N"),
                           kPowerControl.Bit(12, "ThunderboltReset"), kDrive1Led.Named("DriveLEDEnable"), kPowerLed});
  DescribeInterruptsToKnob();
  for (const vexa::Register& reg : {kDriveState, kDriveChange}) {
    Describe(reg, {kDrive1Contacts[0].Named("DrivePresent"), kDrive1Contacts[1].Named("DrivePresent2")});
  }
  Describe(kPowerGood.Named("PowerGood EthernetLEDDisable"));
  Describe(kGeneralPurpose);
  DescribeSensors();
  DescribeProductId();
  Describe({128, "SpartanConfigData"});
  return QAZ_STATUS_SUCCESS;
}
