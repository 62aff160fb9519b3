/*
 * Lays out a timing generator's registers and fields from a few numbers that differ between
 * decoder blocks. A block gives its first offset and field widths, and the default initializers
 * work out the rest.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa {

/// The seven registers of a decoder's timing generator. The blocks differ in the first six members only.
struct OutputTimingRegisters {
  // Members are initialized in the order of declaration and the later ones read these, so the
  // parameters must stay on top. The widths must not be left at 0, or the upper bit, width - 1,
  // wraps around.
  uint32_t first = 0;
  uint32_t lineBits = 0;
  uint32_t widthBits = 0;
  uint32_t hPhaseBits = 0;
  uint32_t cadenceShift = 0;
  VexaFieldDisplayPreference display = VEXA_FieldDisplayPreference_Hex;

  Register phase{.offset = first, .name = "VideoTimingPhase", .display = display};
  Field hPhase = phase.Bits(0, hPhaseBits - 1, "HPhase");
  // Bounds are inclusive: with 11 line bits this is 16 to 26.
  Field vPhase = phase.Bits(16, 15 + lineBits, "VPhase");

  Register mode{first + 1, "VideoTimingMode"};
  // Three bits wide, at a place that each block chooses.
  Field hCadence = mode.Bits(cadenceShift, cadenceShift + 2, "HCadence");

  Register horizontal{.offset = first + 2, .name = "VideoTimingHParams", .display = display};
  Field totalWidth = horizontal.Bits(0, widthBits - 1, "TotalWidth");
  Field activeWidth = horizontal.Bits(16, 15 + widthBits, "ActiveWidth");

  Register vertical{.offset = first + 3, .name = "VideoTimingVParams", .display = display};
  Field totalHeight = vertical.Bits(0, lineBits - 1, "TotalHeight");

  Register blankStart{.offset = first + 4, .name = "VideoTimingVBlankStart", .display = display};
  Field field2BlankStart = blankStart.Bits(0, lineBits - 1, "Field2Line");

  Register blankEnd{.offset = first + 5, .name = "VideoTimingVBlankEnd", .display = display};
  Field field2BlankEnd = blankEnd.Bits(0, lineBits - 1, "Field2Line");
  Field field1BlankEnd = blankEnd.Bits(16, 15 + lineBits, "Field1Line");

  Register fieldId{.offset = first + 6, .name = "VideoTimingFieldID", .display = display};
  Field fieldIdHigh = fieldId.Bits(0, lineBits - 1, "Field2Line");
  Field fieldIdLow = fieldId.Bits(16, 15 + lineBits, "Field1Line");
};

}  // namespace vexa
