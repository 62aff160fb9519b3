#pragma once

#include "vexa/device/registers/i2c_registers.h"

namespace vexa::sfp {

inline constexpr NamedValue kReadStates[] = {{0, "Enable"}, {1, "Disable"}};
inline constexpr NamedValue kCycleStates[] = {{0, "Incomplete"}, {1, "Complete"}};
inline constexpr NamedValue kPresence[] = {{0, "NotPresent"}, {1, "Present"}};

inline constexpr Field kReadCycle = i2c::kControl.Bit(28, "ReadCycle", kCycleStates);

inline constexpr Register kStatus{2, "SfpStatus"};
inline constexpr Field kId = kStatus.Bits(0, 7, "SfpID");
inline constexpr Field kPresent = kStatus.Bit(8, "SfpStatus", kPresence);

}  // namespace vexa::sfp
