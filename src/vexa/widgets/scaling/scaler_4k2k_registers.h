/*
 * Lays out the quadrant scaler's registers as constants: a control word, a base address, a word of
 * four source selects, and a virtual register for the stored picture.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::scaler_4k2k {

inline constexpr NamedValue kFlag[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kDebugTaps[] = {
    {0, "Filter Out"}, {1, "Center Stream"}, {2, "Lead Stream"}, {3, "Follow Stream"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kRgb = kControl.Bit(0, "RGB", kFlag);
inline constexpr Field k444 = kControl.Bit(1, "444", kFlag);
inline constexpr Field kPsfInput = kControl.Bit(2, "Psf Input", kFlag);
inline constexpr Field kPsfOutput = kControl.Bit(3, "Psf Output", kFlag);
inline constexpr Field kDebug = kControl.Bits(4, 5, "Debug", kDebugTaps);
// Freezing has one bit for the write side and one for the read side, and SetFreeze writes both.
inline constexpr Field kFreezeWrite = kControl.Bit(7, "FreezeWrite", kDisableEnable);
inline constexpr Field k12Bit = kControl.Bit(8, "12Bit", kFlag);
inline constexpr Field kFreezeRead = kControl.Bit(12, "FreezeRead", kDisableEnable);

inline constexpr Register kBaseAddress{1, "BaseAddress"};

inline constexpr Register kInputSelect = Register{63, "Scaler4k2k InputSelect"}.Decimal();
inline constexpr Field kSourceA =
    kInputSelect.Bits(0, 7, "InputSelect SourceA").Described("Current input source widget").VideoSources();
// Each select is one byte of the same word: B is A moved up by 8 bits, so bits 8 to 15, and D ends
// at bit 31.
inline constexpr Field kSourceB = kSourceA.Moved(0, 8).Named("InputSelect SourceB");
inline constexpr Field kSourceC = kSourceA.Moved(0, 16).Named("InputSelect SourceC");
inline constexpr Field kSourceD = kSourceA.Moved(0, 24).Named("InputSelect SourceD");

// Number 0 counts among the virtual registers, so it does not clash with Control.
inline constexpr Register kConfiguration = Register{0, "BufferConfiguration"}.Virtual();

}  // namespace vexa::scaler_4k2k
