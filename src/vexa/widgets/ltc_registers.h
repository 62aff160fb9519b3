#pragma once

#include "vexa/device/registers/field.h"

// An LTC transmitter and receiver: a block of its own, or the tail of the Gorrin board's sync generator.
namespace vexa::ltc {

inline constexpr NamedValue kRateNames[] = {{0, "Unknown"}, {1, "6000"}, {2, "5994"}, {8, "5000"}, {3, "3000"},
                                            {4, "2997"},    {5, "2500"}, {6, "2400"}, {7, "2398"}};

inline constexpr Register kOutLow{0, "TimeCodeOut 31 0"};
inline constexpr Register kOutHigh{1, "TimeCodeOut 63 32"};
inline constexpr Register kInLow{2, "TimeCodeIn 31 0"};
inline constexpr Register kInHigh{3, "TimeCodeIn 63 32"};

inline constexpr Register kControl{4, "TimeCodeControl"};
inline constexpr Field kFrameRate = kControl.Bits(0, 3, "FrameRate", kRateNames);
inline constexpr Field kLoopback = kControl.Bit(4, "Loopback Enable");

inline constexpr Register kStatus{5, "TimeCodeStatus"};
inline constexpr Field kDetect = kStatus.Bit(0, "Detect");

}  // namespace vexa::ltc
