#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::sdram {

inline constexpr NamedValue kWriteStates[] = {{0, "WriteIdle"}, {1, "WriteInProgress"}};
inline constexpr NamedValue kReadStates[] = {{0, "ReadIdle"}, {1, "ReadInProgress"}};
inline constexpr NamedValue kWriteEmpty[] = {{0, "WriteFIFONotEmpty"}, {1, "WriteFIFOEmpty"}};
inline constexpr NamedValue kWriteFull[] = {{0, "WriteFIFONotFull"}, {1, "WriteFIFOFull"}};
inline constexpr NamedValue kReadEmpty[] = {{0, "ReadFIFONotEmpty"}, {1, "ReadFIFOEmpty"}};
inline constexpr NamedValue kReadFull[] = {{0, "ReadFIFONotFull"}, {1, "ReadFIFOFull"}};
inline constexpr NamedValue kWriteStarts[] = {{0, "WriteReady"}, {1, "WriteStart"}};
inline constexpr NamedValue kReadStarts[] = {{0, "ReadReady"}, {1, "ReadStart"}};
inline constexpr NamedValue kWriteResets[] = {{0, "WriteFIFOIdle"}, {1, "WriteFIFOReset"}};
inline constexpr NamedValue kReadResets[] = {{0, "ReadFIFOIdle"}, {1, "ReadFIFOReset"}};

inline constexpr Register kStatus{0, "Status"};
inline constexpr Field kWriteInProgress = kStatus.Bit(0, "WriteInProgress", kWriteStates);
inline constexpr Field kReadInProgress = kStatus.Bit(1, "ReadInProgress", kReadStates);
inline constexpr Field kWriteFifoEmpty = kStatus.Bit(28, "WriteFIFOEmpty", kWriteEmpty);
inline constexpr Field kWriteFifoFull = kStatus.Bit(29, "WriteFIFOFull", kWriteFull);
inline constexpr Field kReadFifoEmpty = kStatus.Bit(30, "ReadFIFOEmpty", kReadEmpty);
inline constexpr Field kReadFifoFull = kStatus.Bit(31, "ReadFIFOFull", kReadFull);

inline constexpr Register kMode{1, "Mode"};
inline constexpr Field kWriteStart = kMode.Bit(0, "WriteStart", kWriteStarts);
inline constexpr Field kReadStart = kMode.Bit(1, "ReadStart", kReadStarts);
inline constexpr Field kWriteFifoReset = kMode.Bit(16, "WriteFIFOReset", kWriteResets);
inline constexpr Field kReadFifoReset = kMode.Bit(17, "ReadFIFOReset", kReadResets);

inline constexpr Register kAddress{2, "MemoryAddress"};
inline constexpr Register kDataWrite{3, "MemoryDataWrite"};
inline constexpr Register kDataRead{4, "MemoryDataRead"};
inline constexpr Register kDataReadNext = Register{5, "MemoryDataReadAutoIncrement"}.WriteOnly();
inline constexpr Register kBurstSize{6, "MemoryBurstSize"};

inline constexpr Register kLimits = Register{7, "HardwareLimits"}.Decimal();
inline constexpr Field kMinBurstSize = kLimits.Bits(0, 15, "HWLimit MinBurstSize");
inline constexpr Field kMaxBurstSize = kLimits.Bits(16, 31, "HWLimit MaxBurstSize");

}  // namespace vexa::sdram
