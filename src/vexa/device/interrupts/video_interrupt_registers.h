#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::video_interrupt {

inline constexpr uint32_t kLineCount = 32;

inline constexpr NamedValue kInactiveActive[] = {{0, "Inactive"}, {1, "Active"}};
inline constexpr NamedValue kIdleClear[] = {{0, "Idle"}, {1, "Clear"}};

// The fields are those of line 0; line n has bit n.
inline constexpr Register kEnable{0, "Interrupt Enable"};
inline constexpr Field kEnableBit = kEnable.Bit(0).Values(kDisabledEnabled).Described("Interrupt Enable Bit").Decimal();

inline constexpr Register kActive{1, "Interrupt Active"};
inline constexpr Field kActiveBit = kActive.Bit(0).Values(kInactiveActive).Described("Interrupt Active Bit").Decimal();

inline constexpr Register kClear{2, "Interrupt Clear"};
inline constexpr Field kClearBit = kClear.Bit(0).Values(kIdleClear).Described("Interrupt Clear Bit").Decimal();

inline constexpr Register kAuxData{3, "Interrupt Aux Data"};

}  // namespace vexa::video_interrupt
