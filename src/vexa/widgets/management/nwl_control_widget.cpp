#include "vexa/widgets/management/nwl_control_widget.h"

#include "vexa/device/features/device_features.h"

using vexa::NamedValue;
using vexa::Register;

namespace {

constexpr NamedValue kDirections[] = {{0, "SystemToCard"}, {1, "CardToSystem"}};
constexpr NamedValue kEngineTypes[] = {{0, "BlockDma"}, {1, "PacketDma"}};
constexpr NamedValue kPacketSizes[] = {{0, "128Bytes"}, {1, "256Bytes"}, {2, "512Bytes"}};

constexpr uint32_t kFirstInterruptBit = 16;
constexpr const char* kInterruptNames[] = {
    "S2CInterruptStatus 0", "S2CInterruptStatus 1",  "S2CInterruptStatus 2", "S2CInterruptStatus 3",
    "S2CInterruptStatus 4", "S2CInterruptStatus 5",  "S2CInterruptStatus 6", "S2CInterruptStatus 7",
    "C2SInterruptStatus 0", "CC2SInterruptStatus 1", "C2SInterruptStatus 2", "C2SInterruptStatus 3",
    "C2SInterruptStatus 4", "C2SInterruptStatus 5",  "C2SInterruptStatus 6", "C2SInterruptStatus 7",
};

}  // namespace

QazStatus VexaNwlControlWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  if (!HasInstance(VEXA_Feature_NwlRegisterBase)) return QAZ_STATUS_NO_FEATURE;
  mBank = {mRegisterCache, FeatureValue(VEXA_Feature_NwlRegisterBase, instance)};
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaNwlControlWidget::BuildRegisterIndex() {
  const uint32_t engines = mFeatures != nullptr ? mFeatures->QueryNumValues(VEXA_Feature_NwlEngineWidget) : 0;
  for (uint32_t i = 0; i < engines; ++i) DescribeEngine(FeatureValue(VEXA_Feature_NwlEngineWidget, i));
  DescribeCommon(FeatureValue(VEXA_Feature_NwlCommonWidget));
  return QAZ_STATUS_SUCCESS;
}

void VexaNwlControlWidget::DescribeEngine(uint32_t offset) {
  const Register capabilities{offset, "Capabilities"};
  Describe(capabilities);
  DescribeField(capabilities.Bit(0, "Present"));
  DescribeField(capabilities.Bit(1, "EngineDirection", kDirections));
  DescribeField(capabilities.Bits(4, 5, "EngineType", kEngineTypes));
  DescribeField(capabilities.Bits(8, 15, "EngineNumber"));
  DescribeField(capabilities.Bits(16, 23, "AddressSize"));

  const Register control{offset + 1, "ControlStatus"};
  Describe(control);
  DescribeField(control.Bit(0, "InterruptEnable"));
  DescribeField(control.Bit(1, "InterruptActive"));
  DescribeField(control.Bit(8, "ChainStart"));
  DescribeField(control.Bit(9, "DmaResetRequest"));
  DescribeField(control.Bit(10, "ChainRunning"));
  DescribeField(control.Bit(11, "ChainComplete"));
  DescribeField(control.Bit(12, "ChainErrorShort"));
  DescribeField(control.Bit(13, "ChainSoftwareShort"));
  DescribeField(control.Bit(14, "ChainHardwareShort"));
  DescribeField(control.Bit(15, "AlignmentError"));
  DescribeField(control.Bit(23, "DmaReset"));

  Describe({offset + 2, "ChainStartAddressLow"});
  Describe({offset + 3, "ChainStartAddressHigh"});
  Describe({offset + 4, "HardwareTime"});
  Describe({offset + 5, "ChainCompleteByteCount"});
}

void VexaNwlControlWidget::DescribeCommon(uint32_t offset) {
  const Register status{offset, "CommonStatus"};
  Describe(status);
  DescribeField(status.Bit(0, "DmaInterruptEnable"));
  DescribeField(status.Bit(1, "DmaInterruptActive"));
  DescribeField(status.Bit(2, "DmaInterruptPending"));
  DescribeField(status.Bit(3, "InterruptMode"));
  DescribeField(status.Bit(4, "UserInterruptEnable"));
  DescribeField(status.Bit(5, "UserInterruptActive"));
  DescribeField(status.Bits(8, 10, "MaxPayloadSize", kPacketSizes));
  DescribeField(status.Bits(12, 14, "MaxReadRequestSize", kPacketSizes));
  uint32_t bit = kFirstInterruptBit;
  for (const char* name : kInterruptNames) DescribeField(status.Bit(bit++, name));

  Describe({offset + 1, "BackEndCoreVersion"});
  Describe({offset + 2, "PCIExpressCoreVersion"});
  Describe({offset + 3, "UserVersion"});
}
