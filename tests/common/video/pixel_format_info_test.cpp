/*
 * Checks the pixel format table and the conversions built on it. A cadence is a group of pixels
 * that takes a whole number of bytes, with one size for the width of a row and another for its
 * pitch.
 */
#include "vexa/common/video/pixel_format_info.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Info = VexaPixelFormatInfo;
using Numbers = std::vector<int64_t>;

Numbers Columns(int value) {
  const auto f = VexaPixelFormat(value);
  return {Info::GetPixelsPerCadenceWidth(f), Info::GetBytesPerCadenceWidth(f), Info::GetPixelsPerCadencePitch(f),
          Info::GetBytesPerCadencePitch(f),  Info::GetComponentsPerPixel(f),   Info::GetVideoColorSpace(f, false),
          Info::GetVideoColorSpace(f, true), Info::GetVideoSampling(f),        Info::GetVideoBitDepth(f)};
}

TEST(PixelFormatInfo, DescribesAFormat) {
  EXPECT_EQ(Columns(1), (Numbers{6, 16, 48, 128, 2, 2, 1, 2, 2}));
  EXPECT_EQ(Columns(6), (Numbers{1, 4, 2, 4, 2, 2, 1, 2, 1}));
  EXPECT_EQ(Columns(21), (Numbers{12, 15, 12, 15, 3, 3, 3, 5, 2}));
  EXPECT_EQ(Columns(34), (Numbers{16, 24, 16, 24, 1, 3, 3, 7, 3}));
  for (const int none : {-1, 0, 35}) EXPECT_EQ(Columns(none), Numbers(9, 0)) << none;
}

TEST(PixelFormatInfo, ConvertsInWholeCadences) {
  EXPECT_EQ(Info::ConvertPixelsToBytesPitch(VEXA_PixelFormat_YCbCr10, 0), 0u);
  // Pixels round up to whole cadences, ceil(1280 / 48) = 27 times 128 bytes; the width takes
  // ceil(1280 / 6) = 214 times 16.
  EXPECT_EQ(Info::ConvertPixelsToBytesPitch(VEXA_PixelFormat_YCbCr10, 1280), 3456u);
  EXPECT_EQ(Info::ConvertPixelsToBytesWidth(VEXA_PixelFormat_YCbCr10, 1280), 3424u);
  // Bytes round down: 5119 / 128 gives 39 cadences of 48 pixels, and 5119 / 16 gives 319 of 6.
  EXPECT_EQ(Info::ConvertBytesToPixelsPitch(VEXA_PixelFormat_YCbCr10, 5119), 1872u);
  EXPECT_EQ(Info::ConvertBytesToPixelsWidth(VEXA_PixelFormat_YCbCr10, 5119), 1914u);
  EXPECT_EQ(Info::ConvertPixelsToBytesWidth(VEXA_PixelFormat_PRORES, 1920), 0u);
  EXPECT_EQ(Info::ConvertBytesToPixelsPitch(VEXA_PixelFormat_PRORES, 5120), 0u);
}

TEST(PixelFormatInfo, TranslatesToTheBaseLibrary) {
  // Format 26 has no counterpart, and from 27 to 30 the codes are one lower, so a plain cast would
  // be wrong.
  for (const auto& [format, code] : {std::pair{-1, 0}, {1, 1}, {25, 25}, {26, 0}, {27, 26}, {30, 29}, {31, 0}}) {
    EXPECT_EQ(Info::GetQazPixelFormat(VexaPixelFormat(format)), code) << format;
  }
}

}  // namespace
