/*
 * Maps the Si5345 block's registers 0 to 4, and one virtual register, to bit fields that the
 * widget reads and writes through its register banks. Register 0 mixes strobes, status bits and
 * the length of a coming FIFO load. Register 1 takes that load word by word, while register 2
 * holds a read address and the data that comes back for it. The tables of named values give the
 * text for what a field can hold.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::si5345 {

inline constexpr NamedValue kClearSet[] = {{0, "Clear"}, {1, "Set"}};
inline constexpr NamedValue kLockStates[] = {{0, "Unlocked"}, {1, "Locked"}};
// The bit is active low: 0 means a pending interrupt, so GetInterruptStatus maps a clear bit to
// Interrupt.
inline constexpr NamedValue kIrqStates[] = {{0, "Interrupt"}, {1, "Clear"}};
inline constexpr NamedValue kDeviceStates[] = {{0, "Busy"}, {1, "Ready"}};

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kLockStatus = kControl.Bit(0, "LockStatus", kLockStates);
inline constexpr Field kIrqN = kControl.Bit(1, "IRQn", kIrqStates);
inline constexpr Field kSpiRead = kControl.Bit(4, "SpiRead", kClearSet);
inline constexpr Field kSpiReset = kControl.Bit(5, "SpiReset", kClearSet);
inline constexpr Field kSpiError = kControl.Bit(6, "SpiError", kClearSet);
inline constexpr Field kSpiReadError = kControl.Bit(7, "SpiReadError", kClearSet);
inline constexpr Field kSpiRomWrite = kControl.Bit(8, "SpiRomWrite", kClearSet);
inline constexpr Field kHostFifoWrite = kControl.Bit(9, "HostFifoWrite", kClearSet);
inline constexpr Field kHostFifoFull = kControl.Bit(10, "HostFifoFull", kClearSet);
inline constexpr Field kDeviceStatus = kControl.Bit(11, "DeviceStatus", kDeviceStates);
inline constexpr Field kSi5345Reset = kControl.Bit(15, "Si5345Reset", kClearSet);
inline constexpr Field kFifoCount = kControl.Bits(16, 31, "HostFifoNumRegs").Decimal();

inline constexpr Register kFifo{1, "HostFifoDataWrite"};
inline constexpr Field kWriteData = kFifo.Bits(0, 7, "WriteData");
inline constexpr Field kWriteOffset = kFifo.Bits(8, 15, "WriteOffsetAddr");
inline constexpr Field kWritePage = kFifo.Bits(16, 23, "WritePageAddr");
// Spans the offset and page fields above as one 16-bit number: page 0x0B with offset 0x24 is
// 0x0B24.
inline constexpr Field kWriteAddress = kFifo.Bits(8, 23);

inline constexpr Register kSpiDataRead{2, "SpiDataRead"};
inline constexpr Field kReadData = kSpiDataRead.Bits(0, 7, "ReadData");
inline constexpr Field kReadOffset = kSpiDataRead.Bits(8, 15, "ReadOffsetAddr");
inline constexpr Field kReadPage = kSpiDataRead.Bits(16, 23, "ReadPageAddr");
inline constexpr Field kReadAddress = kSpiDataRead.Bits(8, 23);

inline constexpr Register kFrequencyCounter{3, "FrequencyCounter"};

// Has bits 8, 9, 12, 13 and 14 set. Bits 8 and 9 are kLockMask and kCoreLockMask, so the write
// that clears the latches also leaves both masks set.
inline constexpr uint16_t kAllLatchClear = 0x7300;
inline constexpr NamedValue kAllLatchedName[] = {{1, "AllClksLatched"}};
inline constexpr NamedValue kLockMaskName[] = {{1, "LockMask"}};
inline constexpr NamedValue kCoreLockMaskName[] = {{1, "CoreClkLockMask"}};
inline constexpr NamedValue kAllLatchClearName[] = {{kAllLatchClear, "AllLatchClear"}};

inline constexpr Register kLatchControl{4, "ClockLatchControl"};
inline constexpr Field kLockIndicator = kLatchControl.Bit(0, "LockIndicator");
inline constexpr Field kCoreLockIndicator = kLatchControl.Bit(1, "CoreClkLockIndicator");
inline constexpr Field kLockLatched = kLatchControl.Bit(4, "LockLatched");
inline constexpr Field kCoreLockLatched = kLatchControl.Bit(5, "CoreClkLockLatched");
inline constexpr Field kAllLatched = kLatchControl.Bit(6, "AllClksLockLatched", kAllLatchedName);
inline constexpr Field kLockMask = kLatchControl.Bit(8, "LockMask", kLockMaskName);
inline constexpr Field kCoreLockMask = kLatchControl.Bit(9, "CoreClkLockMask", kCoreLockMaskName);
inline constexpr Field kClearAllLatches = kLatchControl.Bits(0, 15, "ClearAllLatches", kAllLatchClearName).Decimal();

// Number 0 does not clash with kControl, because the widget reaches this register through
// mVirtualBank and the others through mBank.
inline constexpr Register kVideoFormat = Register{0, "VideoFormat"}.Virtual();

}  // namespace vexa::si5345
