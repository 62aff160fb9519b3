/*
 * Constants that place the third-generation receiver's measurements, frame configuration and time
 * code in its registers, with the codes and names for their values. Fields are cut from registers
 * by inclusive bit ranges, and the widget reads, writes and describes the block through them.
 * Whatever the generations share goes through `kLayout`, which the base classes receive by
 * reference.
 */
#pragma once

#include "vexa/widgets/sdi/sdi_input_registers.h"

namespace vexa::sdi_input::v3 {

// The position of each enumerator is the code written to `kLinesPerFrame`, from 0 for `kNoLines`
// to 4 for `k1125`, so inserting or reordering entries changes what the hardware is given.
enum LinesCode : uint32_t { kNoLines, k525, k625, k750, k1125 };
enum ScanCode : uint32_t { kProgressive, kInterlaced };

/// Every other standard is given 1125 lines.
inline constexpr auto kLinesCodes = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_486i, k525},
    {VEXA_VideoStandard_486p, k525},
    {VEXA_VideoStandard_576i, k625},
    {VEXA_VideoStandard_576p, k625},
    {VEXA_VideoStandard_720p, k750},
});

inline constexpr NamedValue kLinesNames[] = {
    {kNoLines, "Invalid"}, {k525, "525"}, {k625, "625"}, {k750, "750"}, {k1125, "1125"}};
inline constexpr NamedValue kScanNames[] = {{kProgressive, "Progressive"}, {kInterlaced, "Interlaced"}};

// Members that are not named here, such as the mode, level and rxm fields, keep the defaults of
// `Layout`.
inline constexpr Layout kLayout{
    .controlOffset = 22,
    .status = {16, "RXStatus"},
    .pllBit = 17,  // The PLL has no flag of its own; this is the receiver's lock.
    .badFieldBit = 28,
    .vpidOffset = 20,
    .vBlankOffset = 24,
    .crop = {41},
};
inline constexpr Field kScan = kLayout.status.Bit(0, "RXIntProgNot", kScanNames);

// Two 16-bit halves, total width low and active width high: 0x07800898 means 1920 active samples
// (0x780) in a line of 2200 (0x898).
inline constexpr Register kWidths = Register{17, "LineWidth"}.Decimal();
inline constexpr Field kLineWidth = kWidths.Bits(0, 15, "LineWidth");
inline constexpr Field kActiveWidth = kWidths.Bits(16, 31, "ActiveWidth");

inline constexpr Register kLengths = Register{18, "FrameLength"}.Decimal();
inline constexpr Field kFrameLength = kLengths.Bits(0, 15, "FrameLength");
inline constexpr Field kVFallToFRise = kLengths.Bits(16, 31, "VFallToFRise");

inline constexpr Register kActiveLengths = Register{19, "ActiveLength"}.Decimal();
inline constexpr Field kField1Length = kActiveLengths.Bits(0, 15, "F1ActiveLength");
inline constexpr Field kField2Length = kActiveLengths.Bits(16, 31, "F2ActiveLength");

inline constexpr Register kVideoConfig{23, "VideoConfig"};
inline constexpr Field kFrameRate = kVideoConfig.Bits(0, 3, "FrameRate", sdi::kRateNamesV3);
// Three bits, enough for the largest code, 4. For 720p the code is 3, which puts 0x30000 in the
// register word.
inline constexpr Field kLinesPerFrame = kVideoConfig.Bits(16, 18, "LinesPerFrame", kLinesNames);

inline constexpr Register kTimeCodeControl{36, "TimeCodeControl"};
inline constexpr Field kExtractSelect = kTimeCodeControl.Bits(0, 7, "ExtractSelect");
inline constexpr Register kTimeCodeLow{37, "TimeCodeDataLow"};
inline constexpr Register kTimeCodeHigh{38, "TimeCodeDataHigh"};

inline constexpr Register kTimeCodeStatus{39, "TimeCodeStatus"};
inline constexpr Field kDbb1 = kTimeCodeStatus.Bits(0, 7, "DBB1");
inline constexpr Field kDbb2 = kTimeCodeStatus.Bits(8, 15, "DBB2");
inline constexpr Field kPresentAny = kTimeCodeStatus.Bit(16, "PresentAny");
inline constexpr Field kPresentSelect = kTimeCodeStatus.Bit(17, "PresentSelect");

}  // namespace vexa::sdi_input::v3
