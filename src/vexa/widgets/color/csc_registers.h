/*
 * Defines the converter's key, input select and shared state registers, with the tables that
 * translate enumerations to register codes.
 */
#pragma once

#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/input_select.h"

namespace vexa::csc {

// Codes start at 0 but the enumeration keeps 0 for Unknown, so AlphaIn, 1, must be translated to
// 0. Written directly it would select YIn.
inline constexpr NamedValue kKeySources[] = {{0, "KeySourceAlphaIn"}, {1, "KeySourceYIn"}};
inline constexpr auto kKeySourceCodes = MakeCodeTable<VexaCSCKeySourceSelect>({
    {VEXA_CSCKeySourceSelect_AlphaIn, 0},
    {VEXA_CSCKeySourceSelect_YIn, 1},
});

inline constexpr NamedValue kKeyRanges[] = {{0, "KeyOutputRangeFull"}, {1, "KeyOutputRangeSMPTE"}};
inline constexpr auto kKeyRangeCodes = MakeCodeTable<VexaCSCKeyOutputRangeSelect>({
    {VEXA_CSCKeyOutputRangeSelect_Full, 0},
    {VEXA_CSCKeyOutputRangeSelect_SMPTE, 1},
});

inline constexpr Register kKeyMode{14, "CSC KeyProcMode"};
inline constexpr Field kKeySource = kKeyMode.Bit(0, "CSC KeySourceSelect", kKeySources);
inline constexpr Field kKeyRange = kKeyMode.Bit(4, "CSC KeyOutputRange", kKeyRanges);

inline constexpr Register kKeyOffsets{15, "CSC KeyClipOffset"};
inline constexpr Field kKeyInputOffset = kKeyOffsets.Bits(0, 15, "CSC KeyInputOffset").Signed();
inline constexpr Field kKeyOutputOffset = kKeyOffsets.Bits(16, 31, "CSC KeyOutputOffset").Signed();

inline constexpr Register kKeyGain{16, "CSC KeyGain"};
// 25 bits with a sign hold -16777216 to 16777215, which at 4096 to 1.0 is a gain from -4096 to
// just below 4096.
inline constexpr Field kKeyGainWord = kKeyGain.Bits(4, 28, "CSC KeyGain").Signed();
inline constexpr float kUnityKeyGain = 4096;

inline constexpr InputSelect kInput{"CSC InputSelect", "CSC InputSelect"};

// The numbering leaves 16 registers for each configuration before the next item begins.
inline constexpr Register kInputConfiguration = Register{0, "InputVideoConfig"}.Virtual();
inline constexpr Register kOutputConfiguration = Register{16, "OutputVideoConfig"}.Virtual();
inline constexpr Register kPreset = Register{32, "PresetNum"}.Virtual();

}  // namespace vexa::csc
