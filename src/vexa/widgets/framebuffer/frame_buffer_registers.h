/*
 * Describes the register layout of a frame buffer block and the codes that its control fields
 * take. The code tables turn API enums into field values, and the name tables label those values.
 * Registers are declared by number, and the fields are then cut out of them by bit range, so a
 * field always refers to the register it was made from. A new format or mode needs its entry in
 * both the code table and the name table.
 */
#pragma once

#include "vexa/common/code_table.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"
#include "vexa/widgets/input_select.h"

namespace vexa::frame_buffer {

// Playback is code 0, so a control register of all zeros selects playback and not off, which is
// code 2. The field is two bits wide, and its fourth value, 3, has neither a name nor an enum.
inline constexpr NamedValue kModeNames[] = {{0, "Display"}, {1, "Capture"}, {2, "Disable"}};
inline constexpr auto kModeCodes = MakeCodeTable<VexaFrameBufferVideoMode>({
    {VEXA_FrameBufferVideoMode_Playback, 0},
    {VEXA_FrameBufferVideoMode_Capture, 1},
    {VEXA_FrameBufferVideoMode_Off, 2},
});

inline constexpr auto kDoubleCodes = MakeCodeTable<VexaFrameBufferPixelDisplayDouble>({
    {VEXA_FrameBufferPixelDisplayDouble_Off, 0},
    {VEXA_FrameBufferPixelDisplayDouble_On, 1},
});

inline constexpr NamedValue kDitherNames[] = {{0, "Round"}, {1, "Truncate"}};
inline constexpr auto kDitherCodes = MakeCodeTable<VexaFrameBufferPixelDisplayDither>({
    {VEXA_FrameBufferPixelDisplayDither_Round, 0},
    {VEXA_FrameBufferPixelDisplayDither_Truncate, 1},
});

// One set of names is enough for both enums below: capture and playback have their own types, but
// MSB is 0 and Zeros is 1 in each.
inline constexpr NamedValue kConvertNames[] = {{0, "MSB"}, {1, "b00"}};
inline constexpr auto kCaptureConvertCodes = MakeCodeTable<VexaFrameBufferPixelCaptureConvert>({
    {VEXA_FrameBufferPixelCaptureConvert_MSB, 0},
    {VEXA_FrameBufferPixelCaptureConvert_Zeros, 1},
});
inline constexpr auto kDisplayConvertCodes = MakeCodeTable<VexaFrameBufferPixelDisplayConvert>({
    {VEXA_FrameBufferPixelDisplayConvert_MSB, 0},
    {VEXA_FrameBufferPixelDisplayConvert_Zeros, 1},
});

// clang-format off
inline constexpr NamedValue kPixelFormatNames[] = {
    {0, "YCbCr10"},
    {1, "YCbCr8"},
    {2, "ARGB8"},
    {3, "RGBA8"},
    {4, "RGB10"},
    {5, "YUY28"},
    {6, "ABGR8"},
    {7, "RGB DPX"},
    {8, "YCbCr DPX"},
    {9, "DVCPRO"},
    {10, "ZEMQ"},
    {11, "HDV"},
    {12, "RGB8 PACK"},
    {13, "BGR8 PACK"},
    {14, "YCbCrA10"},
    {15, "RGB DPX LE"},
    {16, "RGB12"},
    {17, "PRORES"},
    {18, "PRORES DVCPRO"},
    {19, "PRORES HDV"},
    {20, "RGB10 PACK"},
    {21, "YCbCr12 422"},
    {22, "YCbCr10 422 LJ"},
    {23, "YCbCr10 4K LQ"},
    {24, "Bayer12 DPX LJ"},
    {25, "Bayer10 DPX LJ"},
    {26, "YCbCr12 422 BE"},
    {27, "Bayer12 HS"},
    {28, "Bayer10 HS"},
    {29, "Bayer12 PACK HS"},
    {30, "YCbCr DPX 4K LQ"},
    {31, "Bayer12 PACK BE"},
};
// The codes run from 0 to 31 without a gap and have to agree with kPixelFormatNames entry by
// entry, or a dump would name another format than the one that was set. VEXA_PixelFormat_ARGB8,
// for instance, is code 2, which kPixelFormat puts in bits 8 to 15 as 0x200.
inline constexpr auto kPixelFormatCodes = MakeCodeTable<VexaPixelFormat>({
    {VEXA_PixelFormat_YCbCr10, 0},
    {VEXA_PixelFormat_YCbCr8, 1},
    {VEXA_PixelFormat_ARGB8, 2},
    {VEXA_PixelFormat_RGBA8, 3},
    {VEXA_PixelFormat_RGB10, 4},
    {VEXA_PixelFormat_YUY28, 5},
    {VEXA_PixelFormat_ABGR8, 6},
    {VEXA_PixelFormat_RGB_DPX, 7},
    {VEXA_PixelFormat_YCbCr_DPX, 8},
    {VEXA_PixelFormat_DVCPRO, 9},
    {VEXA_PixelFormat_ZEMQ, 10},
    {VEXA_PixelFormat_HDV, 11},
    {VEXA_PixelFormat_RGB8_PACK, 12},
    {VEXA_PixelFormat_BGR8_PACK, 13},
    {VEXA_PixelFormat_YCbCrA10, 14},
    {VEXA_PixelFormat_RGB_DPX_LE, 15},
    {VEXA_PixelFormat_RGB12, 16},
    {VEXA_PixelFormat_PRORES, 17},
    {VEXA_PixelFormat_PRORES_DVCPRO, 18},
    {VEXA_PixelFormat_PRORES_HDV, 19},
    {VEXA_PixelFormat_RGB10_PACK, 20},
    {VEXA_PixelFormat_YCbCr12_422, 21},
    {VEXA_PixelFormat_YCbCr10_422_LJ, 22},
    {VEXA_PixelFormat_YCbCr10_4K_LQ, 23},
    {VEXA_PixelFormat_Bayer12_DPX_LJ, 24},
    {VEXA_PixelFormat_Bayer10_DPX_LJ, 25},
    {VEXA_PixelFormat_YCbCr12_422_BE, 26},
    {VEXA_PixelFormat_Bayer12_HS, 27},
    {VEXA_PixelFormat_Bayer10_HS, 28},
    {VEXA_PixelFormat_Bayer12_PACK_HS, 29},
    {VEXA_PixelFormat_YCbCr_DPX_4K_LQ, 30},
    {VEXA_PixelFormat_Bayer12_PACK_BE, 31},
});
// clang-format on

// Code 0 is named after the 27 MHz word clock of a 13.5 MHz picture. The block has no 27 MHz sample clock.
inline constexpr NamedValue kPixelClockNames[] = {
    {0, "27MHz"}, {1, "74P1758MHz"}, {2, "74P25MHz"}, {3, "148P3516MHz"}, {4, "148P5MHz"}};
// Five rates have a code, while the three-bit field could hold eight, so 5 to 7 can be read
// without having a name or an enum. VEXA_PixelRate_14850 is code 4, which is 0x40000 in the
// control register.
inline constexpr auto kPixelClockCodes = MakeCodeTable<VexaPixelRate>({
    {VEXA_PixelRate_1350, 0},
    {VEXA_PixelRate_7417, 1},
    {VEXA_PixelRate_7425, 2},
    {VEXA_PixelRate_14835, 3},
    {VEXA_PixelRate_14850, 4},
});

// There is no code table beside these names, so the sync field is handled by number. External is
// 3, which sets both bits of the field, 0x300000.
inline constexpr NamedValue kSyncNames[] = {{0, "Frame"}, {1, "Field"}, {2, "Immediate"}, {3, "External"}};
inline constexpr NamedValue kFieldNames[] = {{0, "Field0"}, {1, "Field1"}};

inline constexpr Register kLinePitch = Register{0, "LinePitch"}.Decimal();
inline constexpr Field kPitch = kLinePitch.Bits(0, 15, "Pitch");
inline constexpr Field kLineLength = kLinePitch.Bits(16, 31, "Length");

// Sizes and positions share one packing: horizontal in the low half, vertical in the high half. A
// region of 1920 by 1080 is 0x04380780. Each half ends at 65535.
inline constexpr Register kRegionSize = Register{1, "ROISize"}.Decimal();
inline constexpr Field kRegionWidth = kRegionSize.Bits(0, 15, "H");
inline constexpr Field kRegionHeight = kRegionSize.Bits(16, 31, "V");

// An address takes the whole register, so it has no fields. Each field of the picture has its own
// start address, and its own position below.
inline constexpr Register kField1Address{2, "ROIField1StartAddress"};
inline constexpr Register kField2Address{3, "ROIField2StartAddress"};

inline constexpr Register kField1Position = Register{4, "ROIField1Offset"}.Decimal();
inline constexpr Field kField1Pixel = kField1Position.Bits(0, 15, "H");
inline constexpr Field kField1Line = kField1Position.Bits(16, 31, "V");

inline constexpr Register kField2Position = Register{5, "ROIField2Offset"}.Decimal();
inline constexpr Field kField2Pixel = kField2Position.Bits(0, 15, "H");
inline constexpr Field kField2Line = kField2Position.Bits(16, 31, "V");

// The active count is in the low half and the total in the high half. With 1920 active samples out
// of 2200 the register holds 0x08980780.
inline constexpr Register kVideoH = Register{6, "VideoH"}.Decimal();
inline constexpr Field kActiveSamples = kVideoH.Bits(0, 15, "Active");
inline constexpr Field kTotalSamples = kVideoH.Bits(16, 31, "Total");

// High is in the low half and Low in the high half, so the names do not tell the bit position.
inline constexpr Register kVideoFid = Register{7, "VideoFID"}.Decimal();
inline constexpr Field kFidHigh = kVideoFid.Bits(0, 15, "High");
inline constexpr Field kFidLow = kVideoFid.Bits(16, 31, "Low");

inline constexpr Register kField1Active = Register{8, "Field1Active"}.Decimal();
inline constexpr Field kField1Start = kField1Active.Bits(0, 15, "Start");
inline constexpr Field kField1End = kField1Active.Bits(16, 31, "End");

inline constexpr Register kField2Active = Register{9, "Field2Active"}.Decimal();
inline constexpr Field kField2Start = kField2Active.Bits(0, 15, "Start");
inline constexpr Field kField2End = kField2Active.Bits(16, 31, "End");

// The mode, the format, the clock and the sync share this register, so a change to one field has
// to keep the others. Playback of progressive YCbCr8 at 74.25 MHz with external sync is 0x320140:
// mode 0, 0x40, format 1 as 0x100, clock 2 as 0x20000 and sync 3 as 0x300000. Bits 19 and 22 to 31
// belong to no field.
inline constexpr Register kControl{10, "Control"};
inline constexpr Field kMode = kControl.Bits(0, 1, "Mode", kModeNames);
inline constexpr Field kDouble = kControl.Bit(2, "Double");
inline constexpr Field kFillBit = kControl.Bit(3, "FillBit");
inline constexpr Field kDither = kControl.Bit(4, "Dither", kDitherNames);
inline constexpr Field kConvert = kControl.Bit(5, "8b10bConvert", kConvertNames);
inline constexpr Field kProgressive = kControl.Bit(6, "Progressive");
inline constexpr Field kTwoSampleInterleave = kControl.Bit(7, "TwoSampleInterleave", kDisableEnable);
inline constexpr Field kPixelFormat = kControl.Bits(8, 15, "PixelFormat", kPixelFormatNames);
inline constexpr Field kPixelClock = kControl.Bits(16, 18, "PixelClock", kPixelClockNames);
inline constexpr Field kSync = kControl.Bits(20, 21, "RegSync", kSyncNames);

inline constexpr Register kPixelSkip = Register{11, "PixelSkip"}.Decimal();
inline constexpr Field kSkipCount = kPixelSkip.Bits(0, 15, "Count");

// The fill colour is spread over two registers with 16 bits for each component, so a new colour
// takes two register writes. The alpha of the region fill is separate, in kRegionFill.
inline constexpr Register kVideoFillA = Register{12, "VideoFillA"}.Decimal();
inline constexpr Field kFillBlue = kVideoFillA.Bits(0, 15, "Blue");
inline constexpr Field kFillGreen = kVideoFillA.Bits(16, 31, "Green");

inline constexpr Register kVideoFillB = Register{13, "VideoFillB"}.Decimal();
inline constexpr Field kFillRed = kVideoFillB.Bits(0, 15, "Red");
inline constexpr Field kFillAlpha = kVideoFillB.Bits(16, 31, "Alpha");

inline constexpr Register kRegionFill = Register{14, "ROIFillAlpha"}.Decimal();
inline constexpr Field kRegionAlpha = kRegionFill.Bits(0, 15, "ROIFill Alpha");

inline constexpr Register kStatus{15, "Status"};
inline constexpr Field kFieldId = kStatus.Bit(0, "FieldID", kFieldNames);
// Eleven bits count to 2047 at most, so a line number of a 2250-line raster does not always fit.
inline constexpr Field kLineCount = kStatus.Bits(16, 26, "LineCount");

inline constexpr Register kTimingPreset = Register{16, "TimingPreset"}.Decimal();
// The 24 bits reach 16777215, enough for an offset anywhere in a frame of 4400 by 2250 samples,
// which has 9900000.
inline constexpr Field kTimingOffset = kTimingPreset.Bits(0, 23, "Offset");

inline constexpr Register kTotalLines{17, "VTotal"};

inline constexpr Register kFramePulse = Register{18, "SMPTEFramePulse"}.Decimal();
inline constexpr Field kPulsePixel = kFramePulse.Bits(0, 15, "pixelNumber");
inline constexpr Field kPulseLine = kFramePulse.Bits(16, 31, "LineNumber");

// The order is green, blue, red, alpha, so the numbers cannot be derived from an RGBA index.
inline constexpr Register kOffsetGreen{19, "OffsetGreen"};
inline constexpr Register kOffsetBlue{20, "OffsetBlue"};
inline constexpr Register kOffsetRed{21, "OffsetRed"};
inline constexpr Register kOffsetAlpha{22, "OffsetAlpha"};

inline constexpr InputSelect kInputSelect{"FrameBufferBase InputSelect", "InputSelect SourceA"};
inline constexpr Field kSourceA = kInputSelect.source;
// Made from source A's field, moved and renamed, so that a change to the shape of A carries over
// to B.
inline constexpr Field kSourceB = kSourceA.Moved(0, 8).Named("InputSelect SourceB");

// Marked as virtual, which keeps its number 0 apart from kLinePitch, the block's own register 0.
inline constexpr Register kConfiguration = Register{0, "FrameBufferConfiguration"}.Virtual();

}  // namespace vexa::frame_buffer
