/*
 * Lays out the registers of the two-output sync generator as constants and small functions that
 * the widget uses both for access and for its register descriptions. Registers 0 and 1 hold the
 * rate and scan of each output, 2 and 3 their offsets, and 5 the sub-pixel delay. Bit ranges name
 * the first and the last bit, both included.
 */
#pragma once

#include "vexa/widgets/sync/reference.h"

namespace vexa::dual_sync {

inline constexpr uint32_t kOutputCount = 2;

// The names of rate codes 1 to 14 end in these.
inline constexpr uint32_t kRatesInHundredths[] = {6000, 5994, 3000, 2997, 2500, 2400, 2398,
                                                  5000, 1900, 1898, 1800, 1798, 1500, 1498};
// These are the codes in the register, not the values of the public source enum: external is 0
// here but 1 there.
inline constexpr NamedValue kSourceNames[] = {{0, "RefSrcExternal"},  {1, "RefSrcSDIIn1"},    {2, "RefSrcSDIIn2"},
                                              {3, "RefSrcSDIIn3"},    {4, "RefSrcSDIIn4"},    {5, "RefSrcHDMIIn1"},
                                              {6, "RefSrcAnalogIn1"}, {7, "RefSrcAnalogIn2"}, {8, "RefSrcFreeRun"}};
inline constexpr NamedValue kCadenceNames[] = {{0, "Off"}, {1, "VP1"}, {2, "VP2"}};
inline constexpr NamedValue kClockNames[] = {{0, "HD 14835"}, {1, "HD 1485"}};
inline constexpr NamedValue kManualNames[] = {{0, "Normal"}, {1, "ResetEveryFrame"}};
inline constexpr NamedValue kStandardNames[] = {{0, "NTSC"}, {1, "PAL"}};

// Outputs count from 0 here. The first one's register also holds what the two share.
constexpr Register Setup(uint32_t output) { return Unlisted(output); }
// Needs an output of 0 or 1. Output 2 would land on register 2, which holds the offsets of the
// first output, so the widget checks the number before it uses these functions.
constexpr Field Rate(uint32_t output) { return Setup(output).Bits(0, 3); }
constexpr Field Scan(uint32_t output) { return Setup(output).Bit(5); }
inline constexpr Field kSource = Setup(0).Bits(12, 15, "RefSrc1", kSourceNames);
inline constexpr Field kCadence = Setup(0).Bits(16, 17, "TwoFrameCadenceDetectSelect", kCadenceNames);
inline constexpr Field kClock = Setup(0).Bit(20, "HD 1485 14835", kClockNames);
inline constexpr Field kManualUpdate = Setup(0).Bit(21, "Cf Manual", kManualNames);
inline constexpr Field kAutoUpdate = Setup(0).Bit(22, "Cf AutoEnable", kDisableEnable);
inline constexpr Field kSubcarrierReset = Setup(0).Bit(23, "SubcarrierReset", kDisableEnable);
inline constexpr Field kColorField = Setup(0).Bits(24, 26, "Ch1 Color fid");
inline constexpr Field kAnalogStandard = Setup(0).Bit(27, "Ch1 AnlgStd", kStandardNames);

constexpr Register Offsets(uint32_t output) { return Unlisted(2 + output); }
// Clock and frame offsets share a register, 24 bits below 4.
constexpr Field ClockOffset(uint32_t output) { return Offsets(output).Bits(0, 23).Decimal(); }
constexpr Field FrameOffset(uint32_t output) { return Offsets(output).Bits(24, 27); }

inline constexpr Register kSubPixel{5, "SubPixelDelay"};
inline constexpr Field kSubPixelDelay = kSubPixel.Bits(0, 5, "SubPixelDelay");

}  // namespace vexa::dual_sync
