#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::expansion_slot {

inline constexpr Register kBusA{0, "BusASource"};
inline constexpr Register kBusB{2, "BusBSource"};
inline constexpr Register kBusC{1, "BusCSource"};
inline constexpr Register kBusD{3, "BusDSource"};
constexpr Field InputSelect(const Register& bus) { return bus.Bits(0, 7, "InputSelect"); }

inline constexpr Register kAuroraControl{4, "AuroraControl"};
inline constexpr Field kPowerDown = kAuroraControl.Bit(0, "PowerDown");
inline constexpr Field kTxReset = kAuroraControl.Bit(4, "TxReset");
inline constexpr Field kRxReset = kAuroraControl.Bit(8, "RxReset");
inline constexpr Field kLoopback = kAuroraControl.Bits(12, 14, "Loopback");

inline constexpr Register kAuroraStatus{5, "AuroraStatus"};
inline constexpr Field kTxLock = kAuroraStatus.Bit(0, "TxLock");
inline constexpr Field kTxChannelUp = kAuroraStatus.Bit(4, "TxChannelUp");
inline constexpr Field kRxChannelUp = kAuroraStatus.Bit(8, "RxChannelUp");
inline constexpr Field kTxLaneUp = kAuroraStatus.Bits(12, 17, "TxLaneUp");
inline constexpr Field kRxLaneUp = kAuroraStatus.Bits(20, 25, "RxLaneUp");
inline constexpr Field kBoardPresent = kAuroraStatus.Bit(28, "BoardPresent");

}  // namespace vexa::expansion_slot
