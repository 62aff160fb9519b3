/*
 * Register map of the frame synchroniser: ports and reset in register 0, status and memory layout
 * in 1 to 3, the sync generator from 6, debug at 16 and 17, and the input crosspoint at 63. The
 * sync generator's field shapes come from sync_gen, so its entries here give little more than
 * register numbers and display names.
 */
#pragma once

#include "vexa/widgets/pipeline/sync_gen_registers.h"

namespace vexa::frame_sync_di {

// The port bits are disables, so 0 is the enabled state. The widget inverts its bool on the way in
// and out.
inline constexpr NamedValue kPortStates[] = {{0, "Enable"}, {1, "Disable"}};

inline constexpr Register kMode{0, "Mode"};
inline constexpr Field kFreeze = kMode.Bit(0, "Freeze", kOffOn);
inline constexpr Field kBadFieldDelay = kMode.Bits(4, 7, "BadFieldDelay");
inline constexpr Field kPrefetchLines = kMode.Bits(16, 21, "PrefetchLines");
inline constexpr Field kRead2Disable = kMode.Bit(24, "MemoryRead2", kPortStates);
inline constexpr Field kRead1Disable = kMode.Bit(25, "MemoryRead1", kPortStates);
inline constexpr Field kRead0Disable = kMode.Bit(26, "MemoryRead0", kPortStates);
inline constexpr Field kWriteDisable = kMode.Bit(27, "MemoryWrite", kPortStates);
inline constexpr Field kHostReset = kMode.Bit(28, "HostReset");

inline constexpr Register kStatus{1, "Status"};
inline constexpr Field kBadField = kStatus.Bit(0, "BadField");

inline constexpr Register kMemoryBase{2, "MemoryBase"};
inline constexpr Field kBaseAddress = kMemoryBase.Whole("MemoryBase").Decimal();

inline constexpr Register kMemorySize{3, "MemorySize"};
// Size and count share one register: 24 bits hold a size up to 16777215, and the top 8 a count up
// to 255.
inline constexpr Field kFrameSize = kMemorySize.Bits(0, 23, "FrameSize").Decimal();
inline constexpr Field kFrameCount = kMemorySize.Bits(24, 31, "NumFrames");

using sync_gen::Interval;
inline constexpr sync_gen::Horizontal kHorizontal{6};
inline constexpr Interval kHBlanking{8, "SyncGen HBlanking", "SyncGen HBlkg Start", "SyncGen HBlkg End"};
inline constexpr sync_gen::Vertical kVertical{9};
inline constexpr Interval kVBlankingF1{11, "SyncGen VBlanking F1", "SyncGen VBlkg F1 Start", "SyncGen VBlkg F1 End"};
inline constexpr Interval kVBlankingF2{12, "SyncGen VBlanking F2", "SyncGen VBlkg F2 Start", "SyncGen VBlkg F2 End"};
inline constexpr Interval kFieldId = sync_gen::FieldIdAt(13);

// These are the only codes named for the three-bit select field; the others, such as 1, have no
// name.
inline constexpr int32_t kOutputNormal = 0;
inline constexpr int32_t kOutputBlack = 4;
inline constexpr NamedValue kOutputs[] = {{kOutputNormal, "Debug OutputSelectNormal"},
                                          {kOutputBlack, "Debug OutputSelectBlack"}};

inline constexpr Register kDebug{16, "Debug"};
inline constexpr Field kOutputSelect = kDebug.Bits(0, 2, "OutputSelect", kOutputs);

inline constexpr Register kDebugStatus{17, "DebugStatus"};
// Four eight-bit indices fill the register, so each runs from 0 to 255 at most.
inline constexpr Field kWriteIndex = kDebugStatus.Bits(0, 7, "WriteFieldIndex");
inline constexpr Field kRead0Index = kDebugStatus.Bits(8, 15, "Read0FieldIndex");
inline constexpr Field kRead1Index = kDebugStatus.Bits(16, 23, "Read1FieldIndex");
inline constexpr Field kRead2Index = kDebugStatus.Bits(24, 31, "Read2FieldIndex");

inline constexpr Register kInputSelect{63, "SourceSelect"};
inline constexpr Field kSource = kInputSelect.Bits(0, 7, "SourceSelect");

}  // namespace vexa::frame_sync_di
