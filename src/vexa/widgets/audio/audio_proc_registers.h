#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::audio_proc {

inline constexpr uint32_t kChannels = 16;

inline constexpr NamedValue kPhases[] = {{0, "Normal"}, {1, "Invert"}};

// Of the first channel; each has one register.
inline constexpr Register kControl = Register{0}.Decimal();
inline constexpr Field kGain = kControl.Bits(0, 9, "Gain");
inline constexpr Field kPhase = kControl.Bit(16, "Phase", kPhases);

}  // namespace vexa::audio_proc
