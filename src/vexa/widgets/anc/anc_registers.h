#pragma once

#include "vexa/device/registers/field.h"

// What the register maps of the extractor and the inserter have in common.
namespace vexa::anc {

inline constexpr NamedValue kScans[] = {{0, "Interlaced"}, {1, "Progressive"}};

/// A register of line numbers holds one in each half.
constexpr Field LowLine(const Register& reg, const char* name) { return reg.Bits(0, 10, name); }
constexpr Field HighLine(const Register& reg, const char* name) { return reg.Bits(16, 26, name); }

// Only the second versions use these, though the first describe them too.
inline constexpr Register kAncConfiguration = Register{0, "AncConfiguration"}.Virtual();
inline constexpr Register kVideoConfiguration = Register{16, "VideoConfiguration"}.Virtual();
inline constexpr Register kSDITransport = Register{32, "SDITransport"}.Virtual();
inline constexpr Register kStateRegisters[] = {kAncConfiguration, kVideoConfiguration, kSDITransport};

}  // namespace vexa::anc
