/*
 * Describes what only the second generation of the output has: wider mode and standard fields that
 * reach 4K, resets, a choice of video source, and delays for the lines to the transmitter. The
 * fields add to the shared kVideoSetup word, and the delays are addressed through a table of
 * registers with four lines each.
 */
#pragma once

#include "vexa/widgets/hdmi/hdmi_4k_out_registers.h"

namespace vexa::hdmi_4k::v2 {

// SD and HD have swapped codes compared with the first generation.
enum VideoMode : int32_t { kModeSD = 0, kModeHD = 1, kMode3G = 2, kMode4K = 3 };
inline constexpr NamedValue kModeNames[] = {{kModeSD, "SD"}, {kModeHD, "HD"}, {kMode3G, "3G"}, {kMode4K, "4K"}};

// Code 1 has no name here.
enum VideoSrc : int32_t { kFromCrossPoint = 0, kFromFrameBuffer = 2, kFromColorBars = 3 };
inline constexpr NamedValue kSrcNames[] = {
    {kFromCrossPoint, "CrossPoint"}, {kFromFrameBuffer, "FrameBuffer"}, {kFromColorBars, "ColorBars"}};

inline constexpr NamedValue kResetNames[] = {{0, "Normal"}, {1, "Active"}};
inline constexpr NamedValue k420Names[] = {{0, "420 Disable"}, {1, "420 Enable"}};

inline constexpr Field kVideoMode = kVideoSetup.Bits(0, 1, "VideoMode", kModeNames);
inline constexpr Field kChipReset = kVideoSetup.Bit(2, "ChipReset", kResetNames);
// The fourth bit makes room for codes 8 and 9, the 2160-line standards.
inline constexpr Field kVideoStandard = kVideoSetup.Bits(8, 11, "VideoStandard", kStandardNames);
inline constexpr Field kPllReset = kVideoSetup.Bit(12, "PllReset", kResetNames);
inline constexpr Field kFramesRate = kFrameRate.Named("FramesRate");
inline constexpr Field kClockInvert = kVideoSetup.Bit(24, "ClockInvert", kDisableEnable);
inline constexpr Field k420Chrominance = kVideoSetup.Bit(27, "420 Chrominance", k420Names);
inline constexpr Field kVideoSrc = kVideoSetup.Bits(30, 31, "VideoSrc", kSrcNames);

/// The delays of four of the lines to the transmitter.
struct DelayRegister {
  static constexpr uint32_t kLines = 4;

  constexpr Field Line(uint32_t line) const { return reg.Bits(8 * line, 8 * line + 4, lineNames[line]); }

  Register reg;
  const char* lineNames[kLines];
};

// clang-format off
inline constexpr DelayRegister kDelays[] = {
    {{45, "Delay0"}, {"Clock",  "Data0",  "Data1",  "Data2"}},
    {{46, "Delay1"}, {"Data3",  "Data4",  "Data5",  "Data6"}},
    {{47, "Delay2"}, {"Data7",  "Data8",  "Data9",  "Data10"}},
    {{48, "Delay3"}, {"Data11", "Data12", "Data13", "Data14"}},
    {{49, "Delay4"}, {"Data15", "Data16", "Data17", "SDR0"}},
    {{50, "Delay5"}, {"SDR1",   "SDR2",   "SDR3",   "SDR4"}},
    {{51, "Delay6"}, {"SDR5",   "DE",     "VS",     "HS"}},
};
// clang-format on
inline constexpr Field kLoadDelays = kDelays[0].reg.Bit(31, "Load");

// These words follow the common stored ones, which end at 51.
inline constexpr Register kStoredOutputFixed = Register{52, "HDMIConfigFixed"}.Virtual();
inline constexpr Register kStoredAudioModeFixed = Register{53, "HDMIModeFixed"}.Virtual();
inline constexpr Register kStoredHotPlugCount = Register{54, "HotPlugCount"}.Virtual();
inline constexpr Register kStoredDefaultRange = Register{55, "DefaultVideoRange"}.Virtual();

}  // namespace vexa::hdmi_4k::v2
