#include "vexa/widgets/management/femu_boot_widget.h"

#include "vexa/common/format.h"
#include "vexa/widgets/management/femu_boot_registers.h"

using namespace vexa::femu_boot;
using vexa::Format;

QazStatus VexaFemuBootWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_FemuBootWidget);
}

QazStatus VexaFemuBootWidget::GetGPIState(FemuGPISelector gpi, bool& closed) {
  if (gpi < FemuGPI1 || gpi > FemuGPI8) return QAZ_STATUS_RANGE;
  bool released = false;
  const QazStatus status = mBank.Read(kGpiIn.Bit(gpi), released);
  if (QazSucceeded(status)) closed = !released;
  return status;
}

QazStatus VexaFemuBootWidget::GetProductID(uint32_t& id) {
  uint32_t high = 0;
  uint32_t low = 0;
  VEXA_TRY(vexa::FirstFailure({mBank.Read(kProductIdHigh, high), mBank.Read(kProductIdLow, low)}));
  id = high << 16 | low;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaFemuBootWidget::BuildRegisterIndex() {
  Describe(kVersion,
           {kVersion.Bits(0, 2, "HWRev"), kVersion.Bits(4, 7, "FirmwareVersion"),
            kVersion.Bits(8, 11, "HardwareOption", kHardwareOptions), kVersion.Bit(12, "Flash", kFlashSizes)});
  Describe(kConfigControl);
  DescribeFpgaPins("KU", 0);
  DescribeFpgaPins("SP6AE", 4);
  Describe({2, "PanelButtonState1"});
  Describe({3, "PanelButtonChange1"});
  Describe(kLedThreshold, {kLedThreshold.Bits(8, 11, "Power")});
  Describe(kReset, {kReset.Bit(0, "AssertIRQ3"), kReset.Bit(2, "EthernetReset"), kReset.Bit(4, "DDR3Reset"),
                    kReset.Bit(6, "FPGAReset"), kReset.Bit(8, "HardwareReset"), kReset.Bit(11, "AlteraPCIeReset")});
  Describe(kInterruptControl,
           {kInterruptControl.Bit(0, "ButtonEnable"), kInterruptControl.Bit(1, "LowPowerEnable"),
            kInterruptControl.Bit(2, "AdjKnobCountEnable"), kInterruptControl.Bit(3, "SelKnobCountEnable"),
            kInterruptControl.Bit(4, "DisplayFIFOEnable"), kInterruptControl.Bit(5, "GPIChangeEnable")});
  Describe(kInterruptSource,
           {kInterruptSource.Bit(0, "ButtonAssert"), kInterruptSource.Bit(1, "IRQ3nInterruptControl LowPowerAssert"),
            kInterruptSource.Bit(2, "IRQ3nInterruptControl AdjKnobCountAssert"),
            kInterruptSource.Bit(3, "IRQ3nInterruptControl SelKnobCountAssert"),
            kInterruptSource.Bit(4, "IRQ3nInterruptControl DisplayFIFOAssert"),
            kInterruptSource.Bit(5, "IRQ3nInterruptControl GPIChangeAssert")});
  Describe({10, "SelKnobCount"});
  Describe(kPowerGood, {kPowerGood.Bit(14, "PWR1OK"), kPowerGood.Bit(15, "PWR2OK")});
  Describe({14, "AdjKnobCount"});
  Describe({15, "GeneralPurpose"});
  DescribeGpis(kGpiIn, "Closed", "Released");
  DescribeGpis(kGpiChange, "NoChange", "Changed");
  Describe({30, "PanelButtonState2"});
  Describe({31, "PanelButtonChange2"});
  Describe(kProductIdLow);
  Describe(kProductIdHigh);
  Describe({128, "ConfigSP6AEData"});
  Describe({160, "ConfigKUData"});
  return QAZ_STATUS_SUCCESS;
}

void VexaFemuBootWidget::DescribeFpgaPins(const char* fpga, uint32_t firstBit) {
  DescribeFlag(kConfigControl, firstBit, Format("%sPROG", fpga), "Reset", "Run");
  DescribeFlag(kConfigControl, firstBit + 1, Format("%sINIT", fpga), "InInit", "InitReady");
  DescribeFlag(kConfigControl, firstBit + 2, Format("%sDONE", fpga), "Config", "Done");
}

void VexaFemuBootWidget::DescribeGpis(const vexa::Register& reg, const char* low, const char* high) {
  Describe(reg);
  for (uint32_t gpi = 0; gpi < kGpiCount; ++gpi) DescribeFlag(reg, gpi, std::to_string(gpi + 1), low, high);
}

// The names of the two values start with those of the register and the field.
void VexaFemuBootWidget::DescribeFlag(const vexa::Register& reg, uint32_t bit, const std::string& name, const char* low,
                                      const char* high) {
  DescribeField(reg.Bit(bit, name.c_str()));
  DescribeValue({0, Format("%s %s %s", reg.name, name.c_str(), low).c_str()});
  DescribeValue({1, Format("%s %s %s", reg.name, name.c_str(), high).c_str()});
}
