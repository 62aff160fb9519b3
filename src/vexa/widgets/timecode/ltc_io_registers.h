#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::ltc_io {

inline constexpr NamedValue kRateNames[] = {{0, "Invalid"}, {1, "6000"}, {2, "5994"}, {3, "3000"},
                                            {4, "2997"},    {5, "2500"}, {6, "2400"}, {7, "2398"},
                                            {8, "5000"},    {9, "4800"}, {10, "4795"}};
inline constexpr NamedValue kEtoENames[] = {{0, "Normal"}, {1, "EtoE"}};
inline constexpr NamedValue kModeNames[] = {{0, "LTCDecode"}, {1, "LTCEncode"}};

inline constexpr Register kSetup{0, "Setup"};
inline constexpr Field kFrameRate = kSetup.Bits(0, 3, "FrameRate", kRateNames);
inline constexpr Field kEtoE = kSetup.Bit(8, "EtoE", kEtoENames);
inline constexpr Field kMode = kSetup.Bit(9, "LTCMode", kModeNames);

inline constexpr Register kStatus{1, "Status"};
inline constexpr Field kInputPresent = kStatus.Bit(0, "InputPresent");
inline constexpr Field kCanDecode = kStatus.Bit(24, "CanDoDecode");
inline constexpr Field kCanEncode = kStatus.Bit(28, "CanDoEncode");

inline constexpr Register kInLow{2, "TimeCodeInLow"};
inline constexpr Register kInHigh{3, "TimeCodeInHigh"};
inline constexpr Register kOutLow{4, "TimeCodeOutLow"};
inline constexpr Register kOutHigh{5, "TimeCodeOutHigh"};

inline constexpr Register kConfiguration = Register{0, "VideoConfiguration"}.Virtual();

}  // namespace vexa::ltc_io
