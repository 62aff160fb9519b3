/*
 * Describes the histogram block's registers as compile-time constants, which the widget uses both
 * to reach the fields and to list them by name. Registers 60 to 62 belong to the block itself,
 * while the virtual ones hold the state that clients share.
 */
#pragma once

#include "vexa/widgets/input_select.h"
#include "vexa/widgets/matrix_stage.h"

namespace vexa::histogram {

inline constexpr NamedValue kInputFormats[] = {
    {0, "InputPixelFormatRGB444"}, {1, "InputPixelFormatYCbCr444"}, {2, "InputPixelFormatYC422"}};
inline constexpr NamedValue kOutputFormats[] = {
    {0, "OutputPixelFormatRGB444"}, {1, "OutputPixelFormatYCbCr444"}, {2, "OutputPixelFormatYC422"}};
inline constexpr NamedValue kLongEdges[] = {{0, "ChromaFilterEdgeBlack"}, {1, "ChromaFilterEdgeExtend"}};

inline constexpr Register kInfo{60, "Histogram Info"};
inline constexpr Field kFrameCount = kInfo.Bits(0, 3, "Frame Count");

// The bucket field is four bits wide and could hold 0 to 15, so these bounds are what
// SetBucketsLog checks against.
inline constexpr uint32_t kMinBucketsLog = 1;
inline constexpr uint32_t kMaxBucketsLog = 10;
// clang-format off
inline constexpr NamedValue kBuckets[] = {
    {1, "2"}, {2, "4"}, {3, "8"}, {4, "16"}, {5, "32"}, {6, "64"}, {7, "128"}, {8, "256"}, {9, "512"}, {10, "1024"},
    {kMinBucketsLog, "minBucketLog"}, {kMaxBucketsLog, "maxBucketLog"},
};
// clang-format on

inline constexpr Register kControl{61, "Histogram Control"};
inline constexpr Field kBucketsLog = kControl.Bits(0, 3, "log2 Buckets", kBuckets);
inline constexpr Field kLittleEndian = kControl.Bit(4, "Little Endian");
inline constexpr Field kWriteEnable = kControl.Bit(5, "Write Enable");
inline constexpr Field kMatrixReset = kControl.Bit(8, "CSC Reset");
inline constexpr Field kReset = kControl.Bit(9, "Reset");

inline constexpr Register kWriteAddress{62, "Histogram Write Address"};
inline constexpr Field kAddress = kWriteAddress.Whole("Write Address").Decimal();

inline constexpr InputSelect kInput{"Histogram InputSelect"};

// Offsets 0, 16 and 32 leave 16 places for each configuration; a larger one would run into its
// neighbour.
inline constexpr Register kBufferConfiguration = Register{0, "HistogramConfig"}.Virtual();
inline constexpr Register kSourceConfiguration = Register{16, "VideoConfig"}.Virtual();
inline constexpr Register kPreset = Register{32, "CSCPresetNum"}.Virtual();

}  // namespace vexa::histogram
