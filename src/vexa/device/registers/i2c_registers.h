/*
 * Lays out the control and data registers of an I2C master as constants, with offsets counted from
 * the control register, so one set serves a master at any base.
 */
#pragma once

#include "vexa/device/registers/field.h"

// The two registers of an I2C master. A block that lists them under other names uses Named().
namespace vexa::i2c {

// The bit disables, so 0 is the running state.
inline constexpr NamedValue kReadCycles[] = {{0, "EnableRead"}, {1, "DisableRead"}};
inline constexpr NamedValue kIdleBusy[] = {{0, "Idle"}, {1, "Busy"}};
inline constexpr NamedValue kErrors[] = {{0, "NoError"}, {1, "Error"}};
inline constexpr NamedValue kIdleReset[] = {{0, "Idle"}, {1, "Reset"}};

inline constexpr Register kControl{0, "i2cControl"};
inline constexpr Field kSubAddr = kControl.Bits(0, 7, "SubAddr");
inline constexpr Field kDevAddr = kControl.Bits(8, 14, "DevAddr");
// Overlaps kDevAddr and adds bit 15. Use one or the other in a joined write, depending on whether
// the bank bit may change.
inline constexpr Field kDevAddrAndBank = kControl.Bits(8, 15);
inline constexpr Field kReadDisable = kControl.Bit(16, "ReadDisable", kReadCycles);
inline constexpr Field kWriteBusy = kControl.Bit(20, "WriteBusy", kIdleBusy);
inline constexpr Field kI2cError = kControl.Bit(21, "I2cError", kErrors);
inline constexpr Field kI2cBusy = kControl.Bit(22, "I2cBusy", kIdleBusy);
inline constexpr Field kReseti2c = kControl.Bit(24, "Reseti2c", kIdleReset);

inline constexpr Register kData{1, "i2cData"};
inline constexpr Field kDataOut = kData.Bits(0, 7, "DataOut");
// The received byte shares its register with the byte to send, one byte higher up.
inline constexpr Field kDataIn = kData.Bits(8, 15, "DataIn");

}  // namespace vexa::i2c
