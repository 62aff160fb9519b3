/*
 * Describes where each raster value sits in a run of seven consecutive registers, so that blocks
 * with the same arrangement at different offsets can share the code that uses it. Everything is
 * derived from the first offset and a few names through default member initializers, and
 * DescribeWith hands the finished registers and fields to a callback.
 */
#pragma once

#include <initializer_list>

#include "vexa/device/registers/field.h"

namespace vexa::sdi {

/// The seven registers of a programmable raster, from offset `first` on.
struct RasterLayout {
  /// Calls `describe(register, fields)` for each, in order.
  void DescribeWith(auto describe) const {
    using Fields = std::initializer_list<Field>;
    // The field list is a temporary that ends with the call, so a callback that keeps the fields
    // has to copy them.
    describe(phase, Fields{hPhase, vPhase});
    describe(mode, Fields{hCadence});
    describe(horizontal, Fields{totalWidth, activeWidth});
    describe(vertical, Fields{totalHeight});
    describe(blankStart, Fields{field2BlankStart});
    describe(blankEnd, Fields{field2BlankEnd, field1BlankEnd});
    describe(fieldID, Fields{fieldIDHigh, fieldIDLow});
  }

  // Members are initialized in declaration order, so the offset and the names must stay above the
  // registers, and each register above its fields. With a first offset of 64, the mode register is
  // at 66 - 1 = 65 and the last register at 70.
  uint32_t first = 0;
  const char* modeName = "VideoTimingMode";
  const char* totalWidthName = "TotalWidth";
  const char* activeWidthName = "ActiveWidth";
  const char* verticalName = "VideoTimingVParams";
  const char* totalHeightName = "TotalHeight";

  Register phase = Register{first, "VideoTimingPhase"}.Decimal();
  Field hPhase = phase.Bits(0, 15, "HPhase");
  Field vPhase = phase.Bits(16, 31, "VPhase");

  Register mode{first + 1, modeName};
  // Three bits, so the cadence ranges from 0 to 7.
  Field hCadence = mode.Bits(12, 14, "HCadence");

  Register horizontal = Register{first + 2, "VideoTimingHParams"}.Decimal();
  Field totalWidth = horizontal.Bits(0, 15, totalWidthName);
  Field activeWidth = horizontal.Bits(16, 31, activeWidthName);

  Register vertical = Register{first + 3, verticalName}.Decimal();
  Field totalHeight = vertical.Bits(0, 15, totalHeightName);

  Register blankStart = Register{first + 4, "VideoTimingVBlankStart"}.Decimal();
  // Field 1 has no counterpart here because the block counts its lines from that very point.
  Field field2BlankStart = blankStart.Bits(0, 15, "Field2Line");

  Register blankEnd = Register{first + 5, "VideoTimingVBlankEnd"}.Decimal();
  Field field2BlankEnd = blankEnd.Bits(0, 15, "Field2Line");
  Field field1BlankEnd = blankEnd.Bits(16, 31, "Field1Line");

  Register fieldID = Register{first + 6, "VideoTimingFieldID"}.Decimal();
  // The high transition is in the lower half of the register and the low transition in the upper
  // half.
  Field fieldIDHigh = fieldID.Bits(0, 15, "Field2Line");
  Field fieldIDLow = fieldID.Bits(16, 31, "Field1Line");
};

}  // namespace vexa::sdi
