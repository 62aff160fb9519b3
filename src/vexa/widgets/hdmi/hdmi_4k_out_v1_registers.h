/*
 * Describes what only the first generation of the output has: its mode, standard and range limit
 * fields in kVideoSetup, and a set of timing registers that spell out the raster. Horizontal
 * timings take the low half of a register, while vertical ones either pair the two fields of an
 * interlaced picture in one word or fill the whole word. Status and correction registers for
 * measured timings follow, and then the stored words of this generation.
 */
#pragma once

#include "vexa/widgets/hdmi/hdmi_4k_out_registers.h"

namespace vexa::hdmi_4k::v1 {

// HD is 0 and SD is 1 here, the reverse of the second generation, so the two enums must not be
// mixed.
enum VideoMode : int32_t { kModeHD = 0, kModeSD = 1, kMode3G = 2 };
inline constexpr NamedValue kModeNames[] = {{kModeHD, "HDSDI"}, {kModeSD, "SDSDI"}, {kMode3G, "3GSDI"}};

// The sense is inverted: a cleared bit turns the limit on.
enum Limit : int32_t { kLimitOn = 0, kLimitOff = 1 };
inline constexpr NamedValue kLimitNames[] = {{kLimitOn, "Enable"}, {kLimitOff, "Disable"}};

inline constexpr Field kVideoMode = kVideoSetup.Bits(0, 1, "VideoMode", kModeNames);
// Three bits hold codes 0 to 7, so the 2160-line standards, 8 and 9 in videoStdToRegister, do not
// fit.
inline constexpr Field kVideoStandard = kVideoSetup.Bits(8, 10, "VideoStandard", std::span(kStandardNames).first(8));
// The same bits as kFrameRate under another name, so frameRateToRegister serves both.
inline constexpr Field kFramesPerSec = kFrameRate.Named("FramesPerSec");
inline constexpr Field kSMPTELimit = kVideoSetup.Bit(24, "SMPTELimit", kLimitNames);
inline constexpr Field kRGBLimit = kVideoSetup.Bit(25, "RGBLimit", kLimitNames);

inline constexpr Register kHorizontalFrontPorch = Register{3, "HorizontalFrontPorch"}.Decimal();
inline constexpr Register kHorizontalSync = Register{4, "HorizontalSync"}.Decimal();
inline constexpr Register kHorizontalBackPorch = Register{5, "HorizontalBackPorch"}.Decimal();
inline constexpr Register kHorizontalActive = Register{6, "HorizontalActive"}.Decimal();
inline constexpr Register kHorizontalTotal = Register{7, "HorizontalTotal"}.Decimal();
inline constexpr Register kVerticalFrontPorch = Register{8, "VerticalFrontPorch"}.Decimal();
inline constexpr Register kVerticalSync = Register{9, "VerticalSync"}.Decimal();
inline constexpr Register kVerticalBackPorch = Register{10, "VerticalBackPorch"}.Decimal();
inline constexpr Register kVerticalBlankingField1 = Register{11, "VerticalBlankingField1"}.Decimal();
inline constexpr Register kVerticalBlankingField2 = Register{12, "VerticalBlankingField2"}.Decimal();
inline constexpr Register kVerticalActive = Register{13, "VerticalActive"}.Decimal();
inline constexpr Register kVerticalTotal = Register{14, "VerticalTotal"}.Decimal();
inline constexpr Register kField2 = Register{15, "Field2"}.Decimal();

inline constexpr Field kHFrontPorch = kHorizontalFrontPorch.Bits(0, 15, "Offset");
inline constexpr Field kHSync = kHorizontalSync.Bits(0, 15, "Duration");
inline constexpr Field kHBackPorch = kHorizontalBackPorch.Bits(0, 15, "Offset");
inline constexpr Field kHActive = kHorizontalActive.Bits(0, 15, "Duration");
inline constexpr Field kHTotal = kHorizontalTotal.Bits(0, 15, "Duration");
// Field 1 is in the low half and field 2 in the high half. Offsets of 4 and 5 make the word
// 0x00050004.
inline constexpr Field kVFrontPorch1 = kVerticalFrontPorch.Bits(0, 15, "OffsetField1");
inline constexpr Field kVFrontPorch2 = kVerticalFrontPorch.Bits(16, 31, "OffsetField2");
inline constexpr Field kVSync1 = kVerticalSync.Bits(0, 15, "DurationField1");
inline constexpr Field kVSync2 = kVerticalSync.Bits(16, 31, "DurationField2");
inline constexpr Field kVBackPorch = kVerticalBackPorch.Whole("Offset");
inline constexpr Field kVBlanking1 = kVerticalBlankingField1.Whole("Offset");
inline constexpr Field kVBlanking2 = kVerticalBlankingField2.Whole("Offset");
inline constexpr Field kVActive = kVerticalActive.Whole("Duration");
inline constexpr Field kVTotal = kVerticalTotal.Whole("Duration");
inline constexpr Field kField2Offset = kField2.Bits(0, 15, "Offset");

// Each of these has a status register and a correction register, which only the description lists.
inline constexpr const char* kMeasurements[] = {
    "HActive",      "HBlanking",   "HEnableLow",       "HEnableHigh",      "VField1Blanking",   "VField2Blanking",
    "VActivePixel", "VTotalPixel", "VField1EnableLow", "VField2EnableLow", "VField1EnableHigh", "VField2EnableHigh",
};
// The 16 numbers up to kFirstCorrection leave room for one status register for each of the twelve
// measurements.
inline constexpr Register kFirstStatus{16, "Status"};
inline constexpr Register kFirstCorrection{32, "Correct"};

// Takes the first word after the common ones. The second generation keeps its count at 54 and uses
// 52 for something else.
inline constexpr Register kStoredHotPlugCount = Register{52, "HotPlugCount"}.Virtual();

/// The description lists the single stored words from here on, although they lie from kStoredAudioFormat on.
inline constexpr Register kFirstListedWord = Register{40}.Virtual();

}  // namespace vexa::hdmi_4k::v1
