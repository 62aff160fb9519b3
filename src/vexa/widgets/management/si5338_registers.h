#pragma once

#include "vexa/device/registers/i2c_registers.h"

namespace vexa::si5338 {

inline constexpr uint8_t kChipAddress = 112;

inline constexpr NamedValue kChipNames[] = {{kChipAddress, "Si5338"}};
inline constexpr NamedValue kBankNames[] = {{0, "Regs0 254"}, {1, "Regs256 347"}};
inline constexpr NamedValue kClearSet[] = {{0, "Clear"}, {1, "Set"}};
inline constexpr NamedValue kLoadStates[] = {{0, "Idle"}, {1, "Running"}};

// What the block adds to its I2C master.
inline constexpr Field kBankSelect = i2c::kControl.Bit(15, "BankSelect", kBankNames);
inline constexpr Field kWriteAllRegs = i2c::kControl.Bit(25, "WriteAllRegs", kClearSet);
inline constexpr Field kLoadRunning = i2c::kControl.Bit(26, "WAR Pending", kLoadStates);

// Registers of the chip.
inline constexpr Field kCalibrationOverride[] = {Unlisted(47).Bits(0, 1), Unlisted(46).Bits(0, 7),
                                                 Unlisted(45).Bits(0, 7)};
inline constexpr uint8_t kCalibrationResult[] = {237, 236, 235};
inline constexpr Field kCalibrationReserved = Unlisted(47).Bits(2, 7);
inline constexpr Field kUseCalibrationOverride = Unlisted(49).Bit(7);
inline constexpr Field kLosses = Unlisted(218).Bits(2, 4);  // Of the input clock, the feedback clock and the lock.
inline constexpr Field kDisableOutputs = Unlisted(230).Bit(4);
inline constexpr Field kLockDetection = Unlisted(241).Bits(0, 7);
inline constexpr Field kPauseLockDetection = Unlisted(241).Bit(7);
inline constexpr Field kSoftReset = Unlisted(246).Bit(1);

}  // namespace vexa::si5338
