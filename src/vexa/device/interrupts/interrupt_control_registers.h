#pragma once

#include "vexa/common/code_table.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/device/registers/field.h"

namespace vexa::interrupt_control {

inline constexpr auto kRateCodes = MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_6000, 1},
    {VEXA_VideoRate_5994, 2},
    {VEXA_VideoRate_3000, 3},
    {VEXA_VideoRate_2997, 4},
    {VEXA_VideoRate_2500, 5},
    {VEXA_VideoRate_2400, 6},
    {VEXA_VideoRate_2398, 7},
    {VEXA_VideoRate_5000, 8},
    {VEXA_VideoRate_4800, 9},
    {VEXA_VideoRate_4795, 12},  // The SDI blocks use 10.
    {VEXA_VideoRate_12000, 1},
    {VEXA_VideoRate_11988, 2},
});

inline constexpr auto kLineCodes = MakeCodeTable<uint32_t>({{525, 1}, {625, 2}, {750, 3}, {1125, 4}});

// clang-format off
inline constexpr NamedValue kRateNames[] = {
    {0, "SyncFrameRate NotValid"},
    {1, "SyncFrameRate 6000"},
    {2, "SyncFrameRate 5994"},
    {3, "SyncFrameRate 3000"},
    {4, "SyncFrameRate 2997"},
    {5, "SyncFrameRate 2500"},
    {6, "SyncFrameRate 2400"},
    {7, "SyncFrameRate 2398"},
    {8, "SyncFrameRate 5000"},
    {9, "SyncFrameRate 4800"},
};
inline constexpr NamedValue kLineNames[] = {
    {0, "SyncLinesPerFrame NotValid"},
    {1, "SyncLinesPerFrame 525"},
    {2, "SyncLinesPerFrame 625"},
    {3, "SyncLinesPerFrame 750"},
    {4, "SyncLinesPerFrame 1125"},
};
// clang-format on
inline constexpr NamedValue kScanNames[] = {{0, "SyncScanMode Interlaced"}, {1, "SyncScanMode Progressive"}};
inline constexpr NamedValue kModeNames[] = {{0, "InterruptMode Disabled"}, {1, "InterruptMode Enabled"}};

inline constexpr Register kCapabilities{0, "Capabilities"};
inline constexpr Field kNumInterrupts = kCapabilities.Bits(0, 7, "Capabilities NumInterrupts");
inline constexpr Field kMinLines = kCapabilities.Bits(8, 15, "Capabilities MinLines");
inline constexpr Field kMaxLineBits = kCapabilities.Bits(16, 23, "Capabilities MaxLineBits");

// The rest are those of channel 0. Each further channel has its own, this many registers on.
inline constexpr uint32_t kChannelStride = 3;

inline constexpr Register kConfig{2, "Config"};
inline constexpr Field kSyncSource = kConfig.Bits(0, 7, "Config SyncSourceSelect");
inline constexpr Field kDisableCountResetPulses = kConfig.Bit(8);
inline constexpr Field kFirstInterrupt = kConfig.Bit(12, "Config FirstInterrupt");
inline constexpr Field kFrameRate = kConfig.Bits(16, 19, "Config SyncFrameRate", kRateNames);
inline constexpr Field kLinesPerFrame = kConfig.Bits(20, 22, "Config SyncLinesPerFrame", kLineNames);
inline constexpr Field kProgressive = kConfig.Bit(24, "Config SyncScanMode", kScanNames);
inline constexpr Field kEnable = kConfig.Bit(28, "Config InterruptMode", kModeNames);

inline constexpr Register kClocks{3, "IntClocks"};
inline constexpr Register kClockOffset{4, "IntClockOffset"};

inline constexpr Register kPerFrame = Register{0, "IntPerFrame"}.Virtual();
inline constexpr Register kCount = Register{1, "IntCount"}.Virtual();

}  // namespace vexa::interrupt_control
