#include "vexa/device/interrupts/video_interrupt_widget.h"

#include <string>
#include <utility>

#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/video_interrupt_registers.h"

using namespace vexa::video_interrupt;

QazStatus VexaVideoInterruptWidget::Initialize(VexaDeviceControl* control, uint32_t index) {
  VEXA_TRY(VexaWidget::Initialize(control, index));
  return BindRegisters(VEXA_Feature_VideoInterruptWidget);
}

QazStatus VexaVideoInterruptWidget::SetEnableBits(uint32_t bits) { return mBank.Write(kEnable, bits); }

QazStatus VexaVideoInterruptWidget::GetEnableBits(uint32_t& bits) { return mBank.Read(kEnable, bits); }

QazStatus VexaVideoInterruptWidget::GetActiveBits(uint32_t& bits) { return mBank.Read(kActive, bits); }

QazStatus VexaVideoInterruptWidget::SetClearBits(uint32_t bits) { return mBank.Write(kClear, bits); }

QazStatus VexaVideoInterruptWidget::BuildRegisterIndex() {
  if (mFeatures == nullptr || !mFeatures->QueryExist(VEXA_Feature_VideoInterruptWidget)) return QAZ_STATUS_SUCCESS;

  for (const auto& [reg, bit] : {std::pair{kEnable, kEnableBit}, {kActive, kActiveBit}, {kClear, kClearBit}}) {
    Describe(reg);
    for (uint32_t line = 0; line < kLineCount; ++line) {
      const std::string name = "Interrupt " + std::to_string(line);
      DescribeField(bit.Moved(0, line).Named(name.c_str()));
    }
  }
  Describe(kAuxData);
  return QAZ_STATUS_SUCCESS;
}
