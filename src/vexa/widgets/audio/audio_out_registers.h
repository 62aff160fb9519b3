#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::audio_out {

// The expansion block: a register for each group.
inline constexpr NamedValue kProcessors[] = {{0, "Processor1"}, {1, "Processor2"}};
inline constexpr NamedValue kSwaps[] = {{0, "Straight"}, {1, "Swap"}};
inline constexpr const char* kGroupNames[] = {"AES", "Analog", "HDMI", "Module1", "Module2"};
inline constexpr Register kGroupControl{0, " Control"};
inline constexpr Field kProcessor = kGroupControl.Bit(0, " ProcSelect", kProcessors);
inline constexpr Field kSwap = kGroupControl.Bit(8, " SwapUpperLower", kSwaps);

inline constexpr uint32_t kEncoderRegisters = 32;
inline constexpr NamedValue kEncoderResets[] = {{0, "Idle"}, {1, "Reset"}};

// The main block: a register for each processor, with a bit for each pair.
inline constexpr uint32_t kPairs = 8;
inline constexpr NamedValue kOverwrites[] = {{0, "Pass"}, {1, "Overwrite"}};
inline constexpr Register kDolbyEControl[] = {{0, "DolbyEProc1 Control"}, {1, "DolbyEProc2 Control"}};
constexpr Field Overwrite(uint32_t processor, uint32_t pair) {
  return kDolbyEControl[processor].Bit(pair).Values(kOverwrites);
}
constexpr Field AllOverwrites(uint32_t processor) { return kDolbyEControl[processor].Bits(0, kPairs - 1); }

}  // namespace vexa::audio_out
