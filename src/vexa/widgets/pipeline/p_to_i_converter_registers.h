/*
 * Lays out the eight registers of the progressive-to-interlaced converter as named bit fields,
 * which the widget writes one at a time and lists in its register index. Bit numbers include both
 * ends, so Bits(0, 13) is 14 bits wide and holds up to 16383, and an 11-bit line field holds up to
 * 2047.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::p_to_i {

inline constexpr Register kPhase{0, "Phase"};
inline constexpr Field kHPhase = kPhase.Bits(0, 13, "HPhase");
inline constexpr Field kVPhase = kPhase.Bits(16, 26, "VPhase");

inline constexpr Register kCadence{1, "Cadence"};
inline constexpr Field kHCadence = kCadence.Bits(0, 2, "HCadence");

inline constexpr Register kWidth{2, "ActivePixels"};
inline constexpr Field kTotalClocks = kWidth.Bits(0, 13, "HTotalClocks");
inline constexpr Field kActivePixels = kWidth.Bits(16, 29, "HActivePixels");

inline constexpr Register kHeight{3, "TotalLines"};
inline constexpr Field kLinesPerFrame = kHeight.Bits(0, 10, "LinesPerFrame");

inline constexpr Register kBlankStart{4, "F2StartLine"};
inline constexpr Field kField2BlankStart = kBlankStart.Bits(0, 10, "VBlankF2StartLine");

// Field 1 sits in the high half and field 2 in the low half, here and in StartLine.
inline constexpr Register kEndLine{5, "EndLine"};
inline constexpr Field kField2End = kEndLine.Bits(0, 10, "F2EndLine");
inline constexpr Field kField1End = kEndLine.Bits(16, 26, "F1EndLine");

inline constexpr Register kStartLine{6, "StartLine"};
inline constexpr Field kField2Start = kStartLine.Bits(0, 10, "F2StartLine");
inline constexpr Field kField1Start = kStartLine.Bits(16, 26, "F1StartLine");

inline constexpr Register kEnable{7, "Enable"};
inline constexpr Field kInterlacerEnable = kEnable.Bit(0, "InterlacerEnable");
inline constexpr Field kBlankingToggle = kEnable.Bit(1, "VBToggle");

}  // namespace vexa::p_to_i
