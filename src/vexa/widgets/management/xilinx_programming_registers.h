#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::xilinx_programming {

inline constexpr NamedValue kBegin[] = {{1, "Begin"}};
inline constexpr NamedValue kSetClear[] = {{1, "Set"}, {0, "Clear"}};
inline constexpr NamedValue kFullStates[] = {{1, "FIFO Full"}, {0, "FIFO Available"}};
inline constexpr NamedValue kInitStates[] = {{1, "Init Fail"}, {0, "Init OK"}};
inline constexpr NamedValue kUnderflowStates[] = {{1, "FIFO Underflow"}, {0, "FIFO OK"}};
inline constexpr NamedValue kProgrammerStates[] = {{1, "Waiting"}, {0, "Programming"}};

inline constexpr Register kData{0, "Data"};

inline constexpr Register kControl{1, "Control"};
inline constexpr Field kBeginFlag = kControl.Bit(0, "BeginFlag", kBegin);
inline constexpr Field kHostDone = kControl.Bit(1, "HostProgrammingDone", kSetClear);
inline constexpr Field kReset = kControl.Bit(2, "Reset", kSetClear);
inline constexpr Field kFifoFull = kControl.Bit(3, "FIFOFull", kFullStates);
inline constexpr Field kInitFail = kControl.Bit(4, "InitFail", kInitStates);
inline constexpr Field kFifoUnderflow = kControl.Bit(5, "FIFOUnderflow", kUnderflowStates);
inline constexpr Field kInitB = kControl.Bit(7, "InitB");
inline constexpr Field kProgramReady = kControl.Bit(8, "ProgramReady", kProgrammerStates);
inline constexpr Field kConfigDone = kControl.Bit(12, "ConfigDone");
inline constexpr Field kFifoWordsOpen = kControl.Bits(16, 24, "FifoWordsOpen");

}  // namespace vexa::xilinx_programming
