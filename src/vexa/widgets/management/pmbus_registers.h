/*
 * Lays out the register block that carries out PMBus transfers: one data register per byte, and a
 * control register that names the command, device, direction and count.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::pmbus {

// Byte i of a transfer has register i.
inline constexpr uint32_t kListedDataRegisters = 16;
inline constexpr Register kData = Unlisted(0).Decimal();
// Outgoing and incoming bytes use different halves of the same register, so a read does not return
// what was written for sending.
inline constexpr Field kWriteData = kData.Bits(0, 7, "Write Data");
inline constexpr Field kReadData = kData.Bits(8, 15, "Read Data");

inline constexpr Register kControl{255, "Control"};
inline constexpr Field kCommand = kControl.Bits(0, 7, "Command");
inline constexpr Field kAddress = kControl.Bits(8, 14, "Address");
inline constexpr Field kReceiveByte = kControl.Bit(15, "Recieve Byte");
inline constexpr Field kReadDisable = kControl.Bit(16, "I2C Read Disable");
inline constexpr Field kRead = kControl.Bit(17, "PM Bus Read");
inline constexpr Field kWrite = kControl.Bit(18, "PM Bus Write");
inline constexpr Field kReset = kControl.Bit(19, "I2C Reset");
inline constexpr Field kWriteBusy = kControl.Bit(20, "I2C Write Busy");
inline constexpr Field kError = kControl.Bit(21, "I2C Error");
inline constexpr Field kBusy = kControl.Bit(22, "I2C Busy");
// At most 255 bytes, which fill registers 0 to 254 and stop just short of kControl.
inline constexpr Field kByteCount = kControl.Bits(24, 31, "PM Bus Byte Count");

}  // namespace vexa::pmbus
