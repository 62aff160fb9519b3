#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::femu_boot {

inline constexpr NamedValue kHardwareOptions[] = {
    {0, "Version HardwareOption 800MHz512MB"},
    {1, "Version HardwareOption 1200MHz1GB"},
    {2, "Version HardwareOption 800MHz1GB"},
};
inline constexpr NamedValue kFlashSizes[] = {{0, "Version Flash 256M"}, {1, "Version Flash 512M"}};

inline constexpr Register kVersion{0, "Version"};
inline constexpr Register kConfigControl{1, "ConfigControl"};
inline constexpr Register kLedThreshold{4, "LEDPWMTheshold"};
inline constexpr Register kReset{5, "Reset"};
inline constexpr Register kInterruptControl{6, "IRQ3nInterruptControl"};
inline constexpr Register kInterruptSource{7, "IRQ3nInterruptSource"};
inline constexpr Register kPowerGood{13, "PGOOD"};

inline constexpr uint32_t kGpiCount = 8;
inline constexpr Register kGpiIn{28, "GPIIn"};  // Active low.
inline constexpr Register kGpiChange{29, "GPIInChange"};

inline constexpr Register kProductIdLow{50, "PoductIDLow"};
inline constexpr Register kProductIdHigh{51, "PoductIDHigh"};

}  // namespace vexa::femu_boot
