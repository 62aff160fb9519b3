/*
 * Lays out the registers of the ProRes decoder and encoder: offsets, bit fields with inclusive
 * bounds, display names and the tables between enumerations and register codes. What both blocks
 * share, registers 0 to 10, is in the outer namespace, and each nested namespace adds its own.
 * Bits that the shared part leaves free differ between the blocks: bit 16 of kControl marks 4:4:4
 * in the decoder but starts the quality code in the encoder, so a field must be used only with a
 * bank of its own block.
 */
#pragma once

#include "vexa/widgets/codec/output_timing_registers.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"

/// The decoder and the encoder begin with the same eleven registers.
namespace vexa::prores {

inline constexpr Register kCapabilities{0, "Capabilities"};
inline constexpr Field kApiRevision = kCapabilities.Bits(0, 7, "ApiRevision");
inline constexpr Field kWidgetRevision = kCapabilities.Bits(8, 15, "WidgetRevision");
inline constexpr Field kCanDoQuad = kCapabilities.Bit(16, "CanDoQuad");
inline constexpr Field kCanDoHighRate = kCapabilities.Bit(20, "CanDoHighRate");

inline constexpr Register kControl{1, "ControlStatus"};
// This field and the next two carry no name here; the encoder supplies its own with Named when it
// builds its register index.
inline constexpr Field kBitstreamMemory = kControl.Bit(4);
inline constexpr Field kEngineMemory = kControl.Bit(8);
inline constexpr Field kProgressive = kControl.Bit(12);

inline constexpr Register kFrameAddress{2, "FrameAddress"};

/// From the registers of one DCT engine to those of the next.
inline constexpr uint32_t kEngineStride = 2;

// Registers 3 and 4 belong to the first engine, and kEngineStride leads to the next pair. The
// slice register of the third engine is 3 + 2 * 2 = 7. Registers 3 to 10 hold four such pairs.
inline constexpr Register kDctSlice{3};
inline constexpr Field kStartSlice = kDctSlice.Bits(0, 12, "StartSliceNumber");
inline constexpr Field kEndSlice = kDctSlice.Bits(16, 28, "EndSliceNumber");

inline constexpr Register kDctControl{4};
inline constexpr Field kDctMemory = kDctControl.Bit(0, "MemoryEnable");
inline constexpr Field kStartHalfSlice = kDctControl.Bit(4, "StartHalfSlice");
inline constexpr Field kEndHalfSlice = kDctControl.Bit(8, "EndHalfSlice");
inline constexpr Field kField1Repeats = kDctControl.Bits(12, 15, "Field1Repeats");
inline constexpr Field kLinePitch = kDctControl.Bits(16, 20, "SliceLinePitch");
inline constexpr Field kLineIncrement = kDctControl.Bits(24, 29, "SliceLineIncrement");

namespace decoder {

inline constexpr NamedValue kFalseTrue[] = {{0, "False"}, {1, "True"}};
inline constexpr NamedValue kColorSpaces[] = {{0, "709"}, {1, "608"}};

inline constexpr Field kBitstreamError = kControl.Bit(0, "BitstreamError");
inline constexpr Field k444 = kControl.Bit(16, "444Encoding", kFalseTrue);
inline constexpr Field kHighRate = kControl.Bit(20, "HighRateEnable", kFalseTrue);
inline constexpr Field kColorSpace = kControl.Bit(24, "YUVColorSpace", kColorSpaces);

inline constexpr OutputTimingRegisters kTiming{
    .first = 11,
    .lineBits = 16,
    .widthBits = 16,
    .hPhaseBits = 16,
    .cadenceShift = 12,
    .display = VEXA_FieldDisplayPreference_Decimal,
};

}  // namespace decoder

namespace encoder {

inline constexpr Field kCanDoSD = kCapabilities.Bit(24, "CanDoSD");
inline constexpr Field kRequiresSdm = kCapabilities.Bit(28, "RequiresSDMMemory");

// Has to stay in step with kQualityCodes below: this list gives the text for a code, the table the
// enumeration value for the same code.
inline constexpr NamedValue kQualities[] = {{0, "Proxy"}, {1, "LT"}, {2, "Standard"}, {3, "HQ"}, {4, "444"}, {5, "XQ"}};
inline constexpr auto kQualityCodes = MakeCodeTable<VexaProResQuality>({
    {VEXA_ProResQuality_Proxy, 0},
    {VEXA_ProResQuality_LT, 1},
    {VEXA_ProResQuality_Standard, 2},
    {VEXA_ProResQuality_HQ, 3},
    {VEXA_ProResQuality_444, 4},
    {VEXA_ProResQuality_XQ, 5},
});

inline constexpr NamedValue kVideoModes[] = {{0, "Single"}, {1, "Dual"}, {2, "Quad"}};
inline constexpr auto kVideoModeCodes = MakeCodeTable<VexaProResEncoderVideoMode>({
    {VEXA_ProResEncoderVideoMode_Single, 0},
    {VEXA_ProResEncoderVideoMode_Dual, 1},
    {VEXA_ProResEncoderVideoMode_Quad, 2},
});

inline constexpr NamedValue kFieldOrders[] = {{0, "Upper"}, {1, "Lower"}};

// Three bits allow codes 0 to 7 but the table stops at 5, so reading back 6 or 7 makes
// GetEncodeQuality fail.
inline constexpr Field kQuality = kControl.Bits(16, 18, "EncodeQuality", kQualities);
inline constexpr Field kVideoMode = kControl.Bits(20, 21, "VideoProcessMode", kVideoModes);
inline constexpr Field kLowerFieldFirst = kControl.Bit(24, "FieldOrder", kFieldOrders);

inline constexpr Register kHorizontal{11, "VideoTimingHParams"};
// Twelve bits, up to 4095, are enough for one link. The raster width, which covers the whole
// picture, has 13 bits and reaches 8191.
inline constexpr Field kActiveWidth = kHorizontal.Bits(0, 11, "ActiveWidth");

/// The first of the 14 registers of a colour matrix.
inline constexpr Register kCscMode{12, "CSC Mode"};
inline constexpr Field kCscBypass = kCscMode.Bit(24, "CSC Bypass", kDisableEnable);
// The number 16 also falls among the converter's hardware registers, 12 to 25. Virtual() keeps the
// two apart, and the preset is accessed through mVirtualBank.
inline constexpr Register kCscPreset = Register{16, "CSCPresetNum"}.Virtual();

// Follows directly on the colour matrix: 12 plus its 14 registers is 26.
inline constexpr Register kTargetFrame{26, "TargetFrame"};
inline constexpr Field kTargetSize = kTargetFrame.Bits(0, 23, "Size").Decimal();
inline constexpr Register kMaximumFrame{27, "MaximumFrame"};
inline constexpr Field kMaximumSize = kMaximumFrame.Bits(0, 23, "Size").Decimal();

inline constexpr Register kSliceCount{28, "SliceCount"};
inline constexpr Field kNumSlices = kSliceCount.Bits(0, 12, "NumSlices");
inline constexpr Register kSliceSize{29, "SliceSize"};
inline constexpr Field kAverageSlice = kSliceSize.Bits(0, 11, "Average");
// Shares its register with the average but is narrower: 10 bits, up to 1023, against 12 bits and
// 4095.
inline constexpr Field kFifthAverageSlice = kSliceSize.Bits(16, 25, "FifthAverage");

inline constexpr Register kRaster{30, "FrameHeaderRaster"};
inline constexpr Field kRasterWidth = kRaster.Bits(0, 12, "HSize");
inline constexpr Field kRasterHeight = kRaster.Bits(16, 27, "VSize");

inline constexpr Register kStatus{31, "EncodeStatus"};
inline constexpr Field kEncodedSize = kStatus.Bits(0, 23, "FrameSize").Decimal();

inline constexpr Register kInputSelect{32, "ProResEncoder InputSelect"};
inline constexpr Field kSourceA =
    kInputSelect.Bits(0, 7, "InputSelect SourceA").Described("Current input source widget").Decimal().VideoSources();
// Moved(0, 8) stays in the same register and shifts the field by 8 bits. Description, decimal
// display and source list carry over from source A, so only the name is replaced.
inline constexpr Field kSourceB = kSourceA.Moved(0, 8).Named("InputSelect SourceB");
inline constexpr Field kSourceC = kSourceA.Moved(0, 16).Named("InputSelect SourceC");
inline constexpr Field kSourceD = kSourceA.Moved(0, 24).Named("InputSelect SourceD");

inline constexpr Register kSdmAddress{34, "SDMFrameAddress"};

struct QuantizationMatrix {
  Register first;
  // The exact length that WriteMatrix and ReadMatrix insist on.
  uint32_t words = 0;
};

// Occupies registers 64 to 95, and the encode matrix 128 to 191, so the two ranges do not meet.
inline constexpr QuantizationMatrix kHeaderMatrix{{64, "HeaderQuantMatrix"}, 32};
inline constexpr QuantizationMatrix kEncodeMatrix{{128, "EncodeQuantMatrix"}, 64};

}  // namespace encoder
}  // namespace vexa::prores
