/*
 * Lays out the key opacity, the alpha override and the input selection of the keyer.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::simple_keyer {

inline constexpr Register kOpacityControl{1, "KeyOpacityControl"};
inline constexpr Field kOpacity = kOpacityControl.Bits(0, 7, "KeyOpacity");

inline constexpr Register kAlphaOverride{2, "ForegroundAlphaOverride"};
inline constexpr Field kOverrideLevel = kAlphaOverride.Bits(0, 7, "AlphaOverride");
// Sits just above the eight-bit level, so level and switch share a register but remain separate
// fields.
inline constexpr Field kOverrideEnable = kAlphaOverride.Bit(8, "AlphaOverrideEnable");

// Each input has a byte of its own, background in bits 8 to 15 and foreground in 24 to 31.
inline constexpr Register kInputSelect{63, "InputSelect"};
inline constexpr Field kBackground = kInputSelect.Bits(8, 15, "BackgroundKey");
inline constexpr Field kForeground = kInputSelect.Bits(24, 31, "ForegroundKey");

}  // namespace vexa::simple_keyer
