#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::audio_memory {

inline constexpr uint32_t kProcessors = 2;
inline constexpr uint32_t kChannels = 16;

inline constexpr NamedValue kEnableDisable[] = {{0, "Enable"}, {1, "Disable"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kWriteDisable = kControl.Bit(0, "MemoryWrite", kEnableDisable);
inline constexpr Field kReadDisable = kControl.Bit(4, "MemoryRead", kEnableDisable);

constexpr Field Delay(uint32_t processor, uint32_t channel) {
  return Register{1}.Bits(0, 14).Moved((processor * kChannels + channel) / 2, channel % 2 * 16);
}

inline constexpr Register kStart = Register{17, "MemStart"}.Decimal();

constexpr Field SubFrameDelay(uint32_t processor) { return Register{33}.Bits(0, 11).Moved(processor * 8); }

inline constexpr Register kMeasured{62, "MeasuredDelay"};
constexpr Field MeasuredDelay(int32_t processor) { return kMeasured.Bits(0, 10).Moved(0, processor % 2 * 16); }

}  // namespace vexa::audio_memory
