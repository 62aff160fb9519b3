#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/scaling/scaler_4k_registers.h"
#include "vexa/widgets/scaling/scaler_4k_widget.h"

using namespace vexa::scaler_4k;
using vexa::Format;

QazStatus VexaScaler4kWidget::BuildRegisterIndex() {
  uint32_t index = 0;
  for (const Fpga fpga : {kLH, kRH, kTH, kBH}) {
    uint32_t base = 0, control = 0, wim1 = 0, wim2 = 0, rsm = 0, scaler = 0, coefficients = 0;
    mScalers[fpga].GetRegisterOffsets(base, control, wim1, wim2, rsm, scaler, coefficients);
    base -= mBank.Base();

    const std::string name = Format("Scaler %s", kFpgaNames[fpga]);
    if (vexa::IsOneOf(fpga, kLH, kTH)) BuildRegisterFPGA(name + " / FPGA / ", index, base + control);
    BuildRegisterWIM(name + " / WIM1 / ", index, base + wim1);
    BuildRegisterWIM(name + " / WIM2 / ", index, base + wim2);
    BuildRegisterRSM(name + " / RSM / ", index, base + rsm);
    BuildRegisterScaler(name + " / Scaler / ", index, base + scaler);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::BuildRegisterFPGA(const std::string& prefix, uint32_t& index, uint32_t offset) {
  const std::initializer_list<DescribedRegister> registers = {
      {kGlobalControl, {kNotBypass, kImmediateMode, kActiveReadback, kWriteBank, kPlayoutBank, kInterlacedOutput}},
      {kGlobalStatus},
      {kFpgaVersion},
      {kScalerVersion},
      {kDnaHigh},
      {kDnaLow},
      {kFuse},
      {kAuroraControl, {kPowerDown, kResetTx, kResetRx, kLoopback}},
      {kAuroraStatus, {kTxChannelUp, kRxChannelUp, kTxLanesUp, kRxLanesUp}},
      {kFilterTaps},
      {kSubPixelResolution},
      {kHSyncAdvance, {kHAdvance}},
      {kVSyncAdvance, {kVAdvance}},
  };
  return DescribeGroup(prefix, index, offset, registers);
}

QazStatus VexaScaler4kWidget::BuildRegisterWIM(const std::string& prefix, uint32_t& index, uint32_t offset) {
  const std::initializer_list<DescribedRegister> registers = {
      {kCropStartColumn, {kCropStartColumn.Bits(0, 10, kCropStartColumn.name)}},
      {kCropEndColumn, {kCropEndColumn.Bits(0, 10, kCropEndColumn.name)}},
      {kCropStartRow, {kCropStartRow.Bits(0, 11, kCropStartRow.name)}},
      {kCropEndRow, {kCropEndRow.Bits(0, 11, kCropEndRow.name)}},
      {kBufferPointer,
       {kBufferPointer.Bits(0, 10, "Buffer Column"), kBufferPointer.Bits(12, 22, "Buffer Row"),
        kBufferPointer.Bits(23, 24, "Image Buffer")}},
  };
  return DescribeGroup(prefix, index, offset, registers);
}

QazStatus VexaScaler4kWidget::BuildRegisterRSM(const std::string& prefix, uint32_t& index, uint32_t offset) {
  const std::initializer_list<DescribedRegister> registers = {
      {kInitialRow, {kInitialRow.Bits(0, 11, kInitialRow.name)}},
      {kLastRow, {kLastRow.Bits(0, 11, kLastRow.name)}},
      {kInitialColumn, {kInitialColumn.Bits(0, 10, kInitialColumn.name)}},
      {kLastColumn, {kLastColumn.Bits(0, 10, kLastColumn.name)}},
      {kHsBlankWidth, {kHsBlankWidth.Bits(0, 15, "Blank Width")}},
      {kHsActiveWidth, {kHsActiveWidth.Bits(0, 15, "Active Width")}},
      {kLsBlankWidth, {kLsBlankWidth.Bits(0, 15, "Blank Width")}},
      {kLsActiveWidth, {kLsActiveWidth.Bits(0, 15, "Active Width")}},
      {kSplitColumn, {kSplitColumn.Bits(0, 11, kSplitColumn.name)}},
  };
  return DescribeGroup(prefix, index, offset, registers);
}

QazStatus VexaScaler4kWidget::BuildRegisterScaler(const std::string& prefix, uint32_t& index, uint32_t offset) {
  const std::initializer_list<DescribedRegister> registers = {
      {kScalingRatio, {kScalingRatio.Bits(0, 19, "Ratio Fraction"), kScalingRatio.Bits(20, 31, "Ratio Integer")}},
      {kInputStart, {kInputStart.Bits(0, 4, "Start Fraction"), kInputStart.Bits(5, 16, "Start Integer")}},
      {kInputStop, {kInputStop.Bits(0, 11, "Stop")}},
      {kOutputStart, {kOutputStart.Bits(0, 11, "Start")}},
      {kOutputStop, {kOutputStop.Bits(0, 11, "Stop")}},
  };
  return DescribeGroup(prefix, index, offset, registers);
}

QazStatus VexaScaler4kWidget::BuildRegisterCoef(const std::string& prefix, uint32_t& index, uint32_t offset,
                                                uint32_t positions, uint32_t stride, uint32_t taps) {
  for (uint32_t position = 0; position < positions; ++position, offset += stride) {
    for (uint32_t tap = 0; tap < taps; ++tap) {
      const std::string name = Format("Coef Pos %u Tap %u", position, tap);
      const vexa::Register reg{tap, name.c_str()};
      DescribeGroup(prefix, index, offset,
                    {{reg, {reg.Bits(0, 22, "Fraction"), reg.Bit(23, "Unit"), reg.Bit(24, "Sign")}}});
    }
    const std::string name = Format("Divider Pos %u", position);
    const vexa::Register divider{taps, name.c_str()};
    DescribeGroup(prefix, index, offset, {{divider, {divider.Bits(0, 2, "Shift"), divider.Bit(3, "Negation")}}});
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4kWidget::DescribeGroup(const std::string& prefix, uint32_t& index, uint32_t offset,
                                            std::initializer_list<DescribedRegister> registers) {
  for (const auto& [reg, fields] : registers) {
    Describe(reg.Moved(offset).Named((prefix + reg.name).c_str()), fields);
    ++index;
  }
  return QAZ_STATUS_SUCCESS;
}
