#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::hardware_registers {

inline constexpr NamedValue kStrobeNames[] = {{0, "StrobeNextField"}, {1, "StrobeNextFrame"}, {2, "StrobeImmediate"}};
inline constexpr NamedValue kScanNames[] = {{0, "StrobeInterlaced"}, {1, "StrobeProgressive"}};

inline constexpr Register kStrobe{0, "StrobeMode"};
inline constexpr Field kStrobeMode = kStrobe.Bits(0, 3, "StrobeMode", kStrobeNames);
inline constexpr Field kProgressive = kStrobe.Bit(4, "Progressive", kScanNames);

inline constexpr Register kDebugOut{1, "DebugOut"};
inline constexpr Field kLeds[] = {
    kDebugOut.Bit(0, "V6 LED1", kOffOn),
    kDebugOut.Bit(1, "V6 LED2", kOffOn),
    kDebugOut.Bit(2, "V6 LED3", kOffOn),
};

inline constexpr Register kDebugIn{2, "DebugIn"};

inline constexpr Register kCounters12{3, "DebugCounters"};
inline constexpr Field kVP2Out = kCounters12.Bits(0, 7, "VP2 Out FieldCount");
inline constexpr Field kVP2In = kCounters12.Bits(8, 15, "VP2 In FieldCount");
inline constexpr Field kVP1Out = kCounters12.Bits(16, 23, "VP1 Out FieldCount");
inline constexpr Field kVP1In = kCounters12.Bits(24, 31, "VP1 In FieldCount");

inline constexpr Register kVersion{4, "FpgaVersion"};
inline constexpr Field kRevision = kVersion.Bits(0, 7, "FpgaVersionRevision");
inline constexpr Field kMinor = kVersion.Bits(8, 15, "FpgaVersionMinor");
inline constexpr Field kMajor = kVersion.Bits(16, 23, "FpgaVersionMajor");
inline constexpr Field kId = kVersion.Bits(24, 31, "FpgaID");

inline constexpr Register kCounters34{5, "DebugCounters34"};
inline constexpr Field kVP4Out = kCounters34.Bits(0, 7, "VP4 Out FieldCount");
inline constexpr Field kVP4In = kCounters34.Bits(8, 15, "VP4 In FieldCount");
inline constexpr Field kVP3Out = kCounters34.Bits(16, 23, "VP3 Out FieldCount");
inline constexpr Field kVP3In = kCounters34.Bits(24, 31, "VP3 In FieldCount");

}  // namespace vexa::hardware_registers
