#pragma once

#include "vexa/device/registers/field.h"

// What the boot FPGAs of several recorder and camera boards have in common. A field that only one of them has stands
// with that board's widget.
namespace vexa::recorder_boot {

inline constexpr NamedValue kHardwareOptions[] = {{0, "800MHz 512MB"}, {1, "1200MHz 1GB"}, {2, "800MHz 1GB"}};

inline constexpr Register kVersion{0, "Version"};
inline constexpr Field kBoardId = kVersion.Bits(0, 2, "BoardID");
inline constexpr Field kFirmwareVersion = kVersion.Bits(4, 7, "FirmwareVersion");
inline constexpr Field kHardwareOption = kVersion.Bits(8, 11, "HardwareOption", kHardwareOptions);
inline constexpr Field kFlashFitted = kVersion.Bit(12, "Flash");

inline constexpr Register kConfigControl{1, "ConfigControl"};

// A line of kConfigControl, with the names of its two levels.
struct ConfigPin {
  constexpr Field AsField() const { return kConfigControl.Bit(bit, name, levels); }

  uint32_t bit = 0;
  const char* name = "";
  NamedValue levels[2];
};

// Both have the same bits.
inline constexpr Register kKeyState{2, "PanelButtonState"};
inline constexpr Register kKeyChange{3, "PanelButtonChange"};
inline constexpr Field kCommonKeys[] = {
    kKeyState.Bit(0, "Status"), kKeyState.Bit(1, "Config"),      kKeyState.Bit(2, "Media"), kKeyState.Bit(3, "Rewind"),
    kKeyState.Bit(4, "Play"),   kKeyState.Bit(5, "FastForward"), kKeyState.Bit(6, "Stop"),  kKeyState.Bit(7, "Record"),
};
inline constexpr Field kSlotKey = kKeyState.Bit(13, "Slot");
inline constexpr Field kPowerKey = kKeyState.Bit(15, "Power");
inline constexpr Field kMenuKeys[] = {
    kKeyState.Bit(8, "SelectUp"),
    kKeyState.Bit(9, "SelectDown"),
    kKeyState.Bit(10, "DeleteClip"),
    kKeyState.Bit(11, "AdjustUp"),
    kKeyState.Bit(12, "AdjustDown"),
    kSlotKey,
    kPowerKey,
};

inline constexpr Register kLedLevels{4, "LEDPWMTheshold"};
inline constexpr Field kDrive2Level = kLedLevels.Bits(0, 3, "Drive2");
inline constexpr Field kDrive1Level = kLedLevels.Bits(4, 7, "Drive1");
inline constexpr Field kPowerLevel = kLedLevels.Bits(8, 11, "Power");
inline constexpr Field kBacklightLevel = kLedLevels.Bits(12, 15, "LCDBacklight");

inline constexpr Register kPowerControl{5, "PowerControl"};
inline constexpr Field kAssertIrq = kPowerControl.Bit(0, "AssertIRQ3");
inline constexpr Field kBacklight = kPowerControl.Bit(1, "LCDBacklightEnable");
inline constexpr Field kEthernetReset = kPowerControl.Bit(2, "EthernetReset");
inline constexpr Field kPcieClockDisable = kPowerControl.Bit(3, "PCIeClockDisable");
inline constexpr Field kMemoryReset = kPowerControl.Bit(4, "DDR3Reset");
inline constexpr Field kSataReset = kPowerControl.Bit(5, "SATAReset");
inline constexpr Field kFanOnOff = kPowerControl.Bit(6, "FanOnOff");
inline constexpr Field kFanPowerDisable = kPowerControl.Bit(7, "FanPowerDisable");
inline constexpr Field kHardwareReset = kPowerControl.Bit(8, "HardwareReset");
inline constexpr Field kDrive2Power = kPowerControl.Bit(9, "Drive2PowerEnable");
inline constexpr Field kDrive1Power = kPowerControl.Bit(10, "Drive1PowerEnable");
inline constexpr Field kPcieReset = kPowerControl.Bit(11, "AlteraPCIeReset");
inline constexpr Field kFlashReset = kPowerControl.Bit(12, "FlashReset");
inline constexpr Field kDrive2Led = kPowerControl.Bit(13, "Drive2LEDEnable");
inline constexpr Field kDrive1Led = kPowerControl.Bit(14, "Drive1LEDEnable");
inline constexpr Field kPowerLed = kPowerControl.Bit(15, "PowerLEDEnable");

inline constexpr Register kIrqControl{6, "IRQ3nInterruptControl"};
inline constexpr Field kButtonEnable = kIrqControl.Bit(0, "ButtonEnable");
inline constexpr Field kKnobEnable = kIrqControl.Bit(2, "KnobCountEnable");
inline constexpr Field kDriveEnable = kIrqControl.Bit(3, "DriveEnable");
inline constexpr Field kPowerEnable = kIrqControl.Bit(6, "PowerEnable");

inline constexpr Register kIrqSource{7, "IRQ3nInterruptSource"};
inline constexpr Field kButtonAssert = kIrqSource.Bit(0, "ButtonAssert");
inline constexpr Field kKnobAssert = kIrqSource.Bit(2, "IRQ3nInterruptControl KnobCountAssert");
inline constexpr Field kDriveAssert = kIrqSource.Bit(3, "DriveAssert");
inline constexpr Field kPowerAssert = kIrqSource.Bit(6, "PowerAssert");

inline constexpr Register kFanSpeed{8, "FanSpeedControl"};
inline constexpr Field kFanDuty = kFanSpeed.Bits(0, 4, "PWM");

inline constexpr Register kFanStatus{9, "FanTachometerStatus"};
inline constexpr Field kTachometer = kFanStatus.Bits(0, 7);
inline constexpr Field kFanTurning = kFanStatus.Bit(14);
inline constexpr Field kFanStopped = kFanStatus.Bit(15);

// A board has one or the other.
inline constexpr Register kShaftEncoder{10, "ShaftEncoderCount"};
inline constexpr Register kAnalogFlags{10, "AnalogFlags"};
inline constexpr Field kHighVoltage = kAnalogFlags.Bit(3, "PowerHighVoltage");

// Both have the same bits: two contacts for each drive.
inline constexpr Register kDriveState{11, "SATADriveState"};
inline constexpr Register kDriveChange{12, "SATADriveChange"};
inline constexpr Field kDrive1Contacts[] = {kDriveState.Bit(0, "Drive1Present"), kDriveState.Bit(1, "Drive1Present2")};
inline constexpr Field kDrive2Contacts[] = {kDriveState.Bit(2, "Drive2Present"), kDriveState.Bit(3, "Drive2Present2")};

inline constexpr Register kPowerGood{13, "PGOOD"};
inline constexpr Register kGeneralPurpose{15, "GeneralPurpose"};

inline constexpr Register kSensors[] = {
    {16, "TempSensor1"},     {17, "TempSensor2"},    {18, "PowerRail 5d0v"}, {19, "PowerRail 2d5v"},
    {20, "PowerRail 1d95v"}, {21, "PowerRail 1d8v"}, {22, "PowerRail 1d5v"}, {23, "PowerRail 1d0v"},
    {24, "PowerRail 12d0v"}, {25, "PowerRail 3d3v"},
};

inline constexpr Register kProductIdLow{50, "PoductIDLow"};
inline constexpr Register kProductIdHigh{51, "PoductIDHigh"};

}  // namespace vexa::recorder_boot
