#include "vexa/widgets/management/dunmo_boot_widget.h"

#include "vexa/widgets/management/recorder_boot_registers.h"

using namespace vexa::recorder_boot;

namespace {

constexpr vexa::NamedValue kPresence[] = {{0, "Absent"}, {1, "Present"}};
constexpr vexa::NamedValue kFlashSizes[] = {{0, "256M"}, {1, "512M"}};
constexpr vexa::NamedValue kIdentStates[] = {{0, "PGOOD IdentLED Off"}, {1, "PGOOD IdentLED On"}};
constexpr vexa::NamedValue kPanels[] = {
    {1, "LCI Id ID Ortustech 4 8"},
    {5, "LCI Id ID Ortustech 4 8 oldhw"},
    {2, "LCI Id ID GoWorld 5 0"},
    {6, "LCI Id ID GoWorld 5 0 oldhw"},
};

constexpr ConfigPin kConfigPins[] = {
    {0, "Altera CONFIG", {{0, "ConfigControl Altera CONFIG Reset"}, {1, "ConfigControl Altera CONFIG Run"}}},
    {1, "Altera STATUS", {{0, "ConfigControl Altera STATUS InReset"}, {1, "ConfigControl Altera STATUS Ready"}}},
    {2,
     "Altera CFG DONE",
     {{0, "ConfigControl Altera CFG DONE Cfg Data"}, {1, "ConfigControl Altera CFG DONE End Data"}}},
    {3, "Altera INIT DONE", {{0, "ConfigControl Altera INIT DONE Init"}, {1, "ConfigControl Altera INIT DONE Done"}}},
    {4, "Spartan PROG", {{0, "ConfigControl Spartan PROG Reset"}, {1, "ConfigControl Spartan PROG Run"}}},
    {5, "Spartan INIT", {{0, "ConfigControl Spartan INIT In Init"}, {1, "ConfigControl Spartan INIT Init Rdy"}}},
    {6, "Spartan DONE", {{0, "ConfigControl Spartan DONE Cfg"}, {1, "ConfigControl Spartan DONE Done"}}},
    {7, "Atmel PGM", {{0, "ConfigControl Atmel PGM Normal"}, {1, "ConfigControl Atmel PGM SSHigh"}}},
};

constexpr vexa::Field kOwnKeys[] = {kKeyState.Bit(10, "DisplayMode"), kSlotKey, kKeyState.Bit(14, "KnobButton"),
                                    kPowerKey};

constexpr vexa::Register kLcd{14, "LCD Id"};
constexpr vexa::Field kPanel = kLcd.Bits(0, 3, "LCD Id ID", kPanels);

}  // namespace

QazStatus VexaDunmoBootWidget::SetLCDBacklight(bool on) { return mBank.Write(kBacklight, on); }
QazStatus VexaDunmoBootWidget::GetLCDBacklight(bool& on) { return mBank.Read(kBacklight, on); }
QazStatus VexaDunmoBootWidget::Get_LCD_Id(uint32_t& id) { return mBank.Exact().Read(kPanel, id); }

QazStatus VexaDunmoBootWidget::BuildRegisterIndex() {
  Describe(kVersion, {kBoardId.Named("HWRev"), kVersion.Bit(3, "2nd SATA Bus", kPresence), kFirmwareVersion,
                      kHardwareOption, kFlashFitted.Values(kFlashSizes)});
  Describe(kConfigControl);
  for (const ConfigPin& pin : kConfigPins) DescribeField(pin.AsField());
  DescribeKeys(kKeyState, kOwnKeys);
  DescribeKeys(kKeyChange, kOwnKeys);
  Describe(kLedLevels, {kDrive2Level, kDrive1Level, kPowerLevel, kBacklightLevel});
  Describe(kPowerControl, {kAssertIrq, kBacklight, kEthernetReset, kPowerControl.Bit(3, "AtmelReset"), kMemoryReset,
                           kSataReset.Named("SATACtrl1Reset"), kFanOnOff, kPowerControl.Bit(7, "SATACtrl2Reset"),
                           kHardwareReset, kDrive2Power, kDrive1Power, kPcieReset,
                           kPowerControl.Bit(12, "SPISClkToAtmelLow"), kDrive2Led, kDrive1Led, kPowerLed});
  DescribeInterruptsToKnob();
  DescribeTwoDrives();
  Describe(kPowerGood, {kPowerGood.Bit(0, "RJ45LEDsOff"), kPowerGood.Bit(1, "SSD1PwrGood"),
                        kPowerGood.Bit(3, "SSD2PwrGood"), kPowerGood.Bit(4, "IdentLED", kIdentStates)});
  Describe(kLcd, {kPanel});
  Describe(kGeneralPurpose);
  DescribeProductId();
  return QAZ_STATUS_SUCCESS;
}
