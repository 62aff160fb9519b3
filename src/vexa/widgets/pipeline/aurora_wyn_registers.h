/*
 * Maps one end of the link to registers: resets, link status, a FIFO register for each lane and
 * four source selects of one byte each, which the widget reads and writes through these fields.
 */
#pragma once

#include "vexa/device/registers/field.h"

// A field or register without a name is that of lane 0. Those of the other lanes follow it.
namespace vexa::aurora {

inline constexpr uint32_t kLanes = 4;

inline constexpr Register kReset{0, "Reset"};
// Lane n takes bit n, so the input retimers fill bits 0 to 3 and the output retimers bits 4 to 7.
inline constexpr Field kInRetimerReset = kReset.Bit(0);
inline constexpr Field kOutRetimerReset = kReset.Bit(4);
inline constexpr Field kFullReset = kReset.Bit(8, "FullReset");

inline constexpr Register kStatus{1, "Status"};
inline constexpr Field kHardError = kStatus.Bit(0, "HardError");
inline constexpr Field kSoftError = kStatus.Bit(1, "SoftError");
inline constexpr Field kChannelUp = kStatus.Bit(2, "ChannelUp");
inline constexpr Field kLaneUp = kStatus.Bit(4);

// Moved by whole registers, not bits: lanes 0 to 3 have registers 2 to 5.
inline constexpr Register kFifoStatus{2};
inline constexpr Field kFifoActive = kFifoStatus.Bit(0);
inline constexpr Field kInFifoMaxDepth = kFifoStatus.Bits(8, 15);
inline constexpr Field kInFifoMinDepth = kFifoStatus.Bits(16, 23);
inline constexpr Field kOutFifoMaxDepth = kFifoStatus.Bits(24, 31);

inline constexpr Register kSourceSelect{63, "SourceSelect"};
inline constexpr Field kInput1 = kSourceSelect.Bits(0, 7, "SourceSelect1");
inline constexpr Field kInput2 = kSourceSelect.Bits(8, 15, "SourceSelect2");
inline constexpr Field kInput3 = kSourceSelect.Bits(16, 23, "SourceSelect3");
inline constexpr Field kInput4 = kSourceSelect.Bits(24, 31, "SourceSelect4");

}  // namespace vexa::aurora
