/*
 * Lays out the four registers of the 4K frame synchroniser and gives the codes of its one-bit
 * states. The enums keep 0 for Unknown, so an enum is one more than its code and has to go through
 * a table.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/framebuffer/frame_sync_4k_widget.h"

namespace vexa::frame_sync_4k {

inline constexpr NamedValue kFreezeNames[] = {{0, "Normal"}, {1, "Freeze"}};
inline constexpr auto kFreezeCodes = MakeCodeTable<VexaFrameSync4KFreeze>({
    {VEXA_FrameSync4KFreeze_Normal, 0},
    {VEXA_FrameSync4KFreeze_Freeze, 1},
});

// Names only: the reset bit is written as a bool and has no enum.
inline constexpr NamedValue kResetNames[] = {{0, "ClearReset"}, {1, "Reset"}};

inline constexpr NamedValue kBadFieldNames[] = {{0, "OK"}, {1, "Bad"}};
inline constexpr auto kBadFieldCodes = MakeCodeTable<VexaFrameSync4KBadFieldStatus>({
    {VEXA_FrameSync4KBadFieldStatus_OK, 0},
    {VEXA_FrameSync4KBadFieldStatus_Bad, 1},
});

inline constexpr Register kSize{0, "FrameSize"};
inline constexpr Field kFrameSize = kSize.Whole("FrameSize").Decimal();

// Both counts end at 255. A ring of 8 frames with a delay of 2 is 0x0208.
inline constexpr Register kRing{1, "FrameCount Delay"};
inline constexpr Field kFrameCount = kRing.Bits(0, 7, "FrameCount");
inline constexpr Field kFrameDelay = kRing.Bits(8, 15, "FrameDelay");

inline constexpr Register kControl{2, "FrameControl"};
inline constexpr Field kFreeze = kControl.Bit(0, "Freeze", kFreezeNames);
inline constexpr Field kBadFieldDelay = kControl.Bits(4, 7, "BadFieldFrame Delay");
inline constexpr Field kReset = kControl.Bit(28, "Reset", kResetNames);

inline constexpr Register kStatus{3, "Status"};
// As wide as kFrameCount, so a frame number covers the same range.
inline constexpr Field kWriteFrame = kStatus.Bits(0, 7, "CurrentWriteFrame");
inline constexpr Field kReadFrame = kStatus.Bits(8, 15, "CurrentReadFrame");
inline constexpr Field kBadField = kStatus.Bit(16, "BadField", kBadFieldNames);

}  // namespace vexa::frame_sync_4k
