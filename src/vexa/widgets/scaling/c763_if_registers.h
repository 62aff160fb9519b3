#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::c763_if {

inline constexpr NamedValue kPixelFormats[] = {
    {0, "PixelFormatYC422"}, {1, "PixelFormatGBR444"}, {2, "PixelFormatYCbCr444"}};
inline constexpr NamedValue kVideoModes[] = {{0, "InputNot525i"}, {1, "InputIs525i"}};
inline constexpr NamedValue kInputSources[] = {{0, "InputVideo"}, {1, "InputHDMI"}};
inline constexpr NamedValue kClockRates[] = {{0, "HDMIClk 1x"}, {1, "HDMIClk 2x"}};
inline constexpr NamedValue kBypassModes[] = {{0, "NormalProcessing"}, {1, "BypassC763"}};
inline constexpr NamedValue kSyncModes[] = {{0, "OutputSyncLocked"}, {1, "OutputSyncFreerun"}};

inline constexpr Register kInputMode{0, "C763If InputMode"};
inline constexpr Field kInputPixelFormat = kInputMode.Bits(0, 1, "InputPixelFormat", kPixelFormats);
inline constexpr Field kInput525i = kInputMode.Bit(4, "Input525i", kVideoModes);
inline constexpr Field kInputSource = kInputMode.Bit(8, "InputSource", kInputSources);
inline constexpr Field kHdmiClockRate = kInputMode.Bit(12, "HDMIClkRate", kClockRates);

inline constexpr Register kInputVBlanking{1, "C763If Input VBlanking"};
inline constexpr Field kVBlankingF1 = kInputVBlanking.Bits(0, 5, "Input VBlkg F1");
inline constexpr Field kExtraBlankingF1 = kInputVBlanking.Bits(12, 14, "Input ExtraBlkg F1");
inline constexpr Field kVBlankingF2 = kInputVBlanking.Bits(16, 21, "Input VBlkg F2");
inline constexpr Field kExtraBlankingF2 = kInputVBlanking.Bits(28, 30, "Input ExtraBlkg F2");

inline constexpr Register kOutputMode{2, "C763If OutputMode"};
inline constexpr Field kOutputPixelFormat = kOutputMode.Bits(0, 1, "OutputPixelFormat");
inline constexpr Field kOutputBypass = kOutputMode.Bit(4, "OutputBypass", kBypassModes);
inline constexpr Field kOutputSyncMode = kOutputMode.Bit(8, "OutputSyncMode", kSyncModes);

inline constexpr Register kOutputHClocks{3, "C763If OutputHClocks"};
inline constexpr Field kHTotalClocks = kOutputHClocks.Bits(0, 13, "Output HTotalClocks");
inline constexpr Field kHActivePixels = kOutputHClocks.Bits(16, 29, "Output HActivePixels");

inline constexpr Register kOutputHTiming{4, "C763If OutputHTiming"};
inline constexpr Field kHCadence = kOutputHTiming.Bits(0, 2, "Output HCadence");
inline constexpr Field kHOffset = kOutputHTiming.Bits(16, 29, "Output HOffset");

enum Cadence : uint8_t {
  kCadenceNone = 0,
  kCadence525p5994 = 2,
  kCadence525i2997 = 4,
  kCadence525i2398 = 5,
  kCadence525p4795 = 6,
};

inline constexpr Register kOutputVLines{5, "C763If OutputVLines"};
inline constexpr Field kVTotalLines = kOutputVLines.Bits(0, 10, "Output VTotalLines");
inline constexpr Field kVBlankingLines = kOutputVLines.Bits(16, 26, "Output VBlkgLines");

inline constexpr Register kSelect{63, "C763If InputSelect"};
inline constexpr Field kInputSelect =
    kSelect.Bits(0, 7, "InputSelect").Described("Current input source widget").Decimal().VideoSources();

}  // namespace vexa::c763_if
