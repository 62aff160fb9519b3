/*
 * Describes an HDMI output block to the rest of the driver: which numbered register holds each
 * setting, which bits of it, and what the codes mean. Fields are cut from the register constants,
 * so each register is declared before the fields that use it. The name tables turn codes into
 * text, and the code tables go the other way, from the driver's enums to the codes to write. A
 * name table and its code table have to agree on the numbers. Everything here is a compile-time
 * constant, so there is no state and no order of calls.
 */
#pragma once

#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/field.h"
#include "vexa/device/routing/video_source.h"
#include "vexa/widgets/frame_rate_codes.h"
#include "vexa/widgets/hdmi/hdmi_out_chip.h"

namespace vexa::hdmi_out {

/// One of the block's two I2C masters.
struct Master {
  uint32_t offset;
  uint32_t number;  ///< In the names of its registers and fields.
  NamedValue device;
};

inline constexpr Master kChipMaster{0, 1, {kChipDevice, "HDMIChip"}};
inline constexpr Master kEdidMaster{16, 2, {kEdidDevice, "EDIDregs"}};

// The keys are decimal, so 32 is sub-address 0x20.
inline constexpr NamedValue kSubAddressNames[] = {
    {1, "DevStatus"}, {2, "LockStatus"}, {5, "DevCtl"}, {32, "InputFormat"}};

// The values go into the two bits of kVideoMode as they are, so 3 is the one code that has no
// name.
enum VideoMode : int32_t { kModeHD = 0, kModeSD = 1, kMode3G = 2 };
inline constexpr NamedValue kModeNames[] = {{kModeHD, "HDSDI"}, {kModeSD, "SDSDI"}, {kMode3G, "3GSDI"}};

// Has to match videoStdToRegister. The names count total lines where the driver's enums count
// active ones: 486i is code 2, "VidStd525i", and 576i is code 3, "VidStd625i". Code 5 has no name.
inline constexpr NamedValue kStandardNames[] = {
    {0, "VidStd1080i"}, {1, "VidStd720p"},    {2, "VidStd525i"},    {3, "VidStd625i"},
    {4, "VidStd1080p"}, {6, "VidStd10802Kp"}, {7, "VidStd10802Ki"},
};

// The digits are hundredths of a frame per second, so 5994 is 59.94. The codes that get written
// come from kCommonRateCodes, so a change to that shared table has to be followed here.
inline constexpr NamedValue kRateNames[] = {
    {0, "FrameRateInvalid"}, {1, "FrameRate6000"}, {2, "FrameRate5994"}, {3, "FrameRate3000"}, {4, "FrameRate2997"},
    {5, "FrameRate2500"},    {6, "FrameRate2400"}, {7, "FrameRate2398"}, {8, "FrameRate5000"},
};

// A standard or a rate that is not listed has code 0.
inline constexpr auto frameRateToRegister = kCommonRateCodes;
// 1080i has code 0 too, so a result of 0 does not tell it from a standard that is missing here. A
// caller that cares has to check the standard itself.
inline constexpr auto videoStdToRegister = MakeCodeTable<VexaVideoStandard>({
    {VEXA_VideoStandard_1080i, 0},
    {VEXA_VideoStandard_720p, 1},
    {VEXA_VideoStandard_486i, 2},
    {VEXA_VideoStandard_576i, 3},
    {VEXA_VideoStandard_1080p, 4},
    {VEXA_VideoStandard_2k1080p, 6},
    {VEXA_VideoStandard_2k1080i, 7},
});

// One word carries mode, standard and rate. 3G (2), 1080p (4) and 60 frames (1) make 2 + (4 << 8)
// + (1 << 16) = 0x10402.
inline constexpr Register kVideoSetup{2, "VideoSetup"};
inline constexpr Field kVideoMode = kVideoSetup.Bits(0, 1, "VideoMode", kModeNames);
// Bit ranges include both ends, so this field has three bits, and 7, the highest standard code,
// just fits.
inline constexpr Field kVideoStandard = kVideoSetup.Bits(8, 10, "VideoStandard", kStandardNames);
inline constexpr Field kFramesPerSec = kVideoSetup.Bits(16, 19, "FramesPerSec", kRateNames);

inline constexpr Register kHorizontalFrontPorch = Register{3, "HorizontalFrontPorch"}.Decimal();
inline constexpr Register kHorizontalSync = Register{4, "HorizontalSyncDuration"}.Decimal();
inline constexpr Register kHorizontalBackPorch = Register{5, "HorizontalBackPorch"}.Decimal();
inline constexpr Register kHorizontalActive = Register{6, "HorizontalActive"}.Decimal();
inline constexpr Register kHorizontalTotal = Register{7, "HorizontalTotal"}.Decimal();
inline constexpr Register kVerticalFrontPorch = Register{8, "VerticalFrontPorch"}.Decimal();
inline constexpr Register kVerticalSync = Register{9, "VerticalSyncDuration"}.Decimal();
inline constexpr Register kVerticalBackPorch = Register{10, "VerticalBackPorch"}.Decimal();
inline constexpr Register kVerticalBlankingField1 = Register{11, "VerticalBlankingField1"}.Decimal();
inline constexpr Register kVerticalBlankingField2 = Register{12, "VerticalBlankingField2"}.Decimal();
inline constexpr Register kVerticalActive = Register{13, "VerticalActive"}.Decimal();
inline constexpr Register kVerticalTotal = Register{14, "VerticalTotal"}.Decimal();
inline constexpr Register kField2 = Register{15, "Field2Offset"}.Decimal();

inline constexpr Field kHFrontPorch = kHorizontalFrontPorch.Bits(0, 15, "HFrontPorchOffset");
inline constexpr Field kHSync = kHorizontalSync.Bits(0, 15, "HSyncDuration");
inline constexpr Field kHBackPorch = kHorizontalBackPorch.Bits(0, 15, "HorizontalBackPorch");
inline constexpr Field kHActive = kHorizontalActive.Bits(0, 15, "HorizontalActive");
inline constexpr Field kHTotal = kHorizontalTotal.Bits(0, 15, "HorizontalTotal");
// Porch and sync registers hold field 1 in the low half and field 2 in the high half: 2 and 3
// lines make 0x00030002. Writing the whole register for one field would wipe the other.
inline constexpr Field kVFrontPorch1 = kVerticalFrontPorch.Bits(0, 15, "VFrontPorchOffsetField1");
inline constexpr Field kVFrontPorch2 = kVerticalFrontPorch.Bits(16, 31, "VFrontPorchOffsetField2");
inline constexpr Field kVSync1 = kVerticalSync.Bits(0, 15, "VSyncDurationField1");
inline constexpr Field kVSync2 = kVerticalSync.Bits(16, 31, "VSyncDurationField2");
inline constexpr Field kVBackPorch = kVerticalBackPorch.Whole("VerticalBackPorch");
// Unlike porch and sync, blanking has a full register for each field.
inline constexpr Field kVBlanking1 = kVerticalBlankingField1.Whole("VerticalBlankingField1");
inline constexpr Field kVBlanking2 = kVerticalBlankingField2.Whole("VerticalBlankingField2");
inline constexpr Field kVActive = kVerticalActive.Whole("VerticalActive");
inline constexpr Field kVTotal = kVerticalTotal.Whole("VerticalTotal");
inline constexpr Field kField2Offset = kField2.Bits(0, 15, "Field2Offset");

inline constexpr Register kHotPlug{18, "Hot Plug Detect"};
// Twelve bits hold 0 to 4095, and the detect flag sits in the same register, so the raw word is
// not the count.
inline constexpr Field kHotPlugEventCount = kHotPlug.Bits(0, 11, "HotPlugEventCount");
inline constexpr Field kHotPlugDetect = kHotPlug.Bit(15, "HotPlugDetect");

inline constexpr Register kInputSelect = Register{63, "HDMIOut InputSelect"}.Decimal();
inline constexpr Field kInputXptSel =
    kInputSelect.Bits(0, 7, "InputXptSel").Described("Current input source widget").VideoSources();

/// The select codes on a board whose block is not on the crosspoint.
inline constexpr auto kFixedSourceCodes = MakeCodeTable<VexaVideoSource>({
    {VEXA_VideoSource_VideoProcessor1, 0},
    {VEXA_VideoSource_VideoProcessor2, 1},
    {VEXA_VideoSource_TestPatternGen1, 2},
    {VEXA_VideoSource_SDIIn1, 4},
});

}  // namespace vexa::hdmi_out
