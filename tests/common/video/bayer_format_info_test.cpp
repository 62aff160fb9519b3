/*
 * Checks the lookup tables for Bayer rasters and for the raw video formats that carry them.
 * Columns gathers all numbers of one raster, so a row is compared at once. The other tests go from
 * a raw video format to its Bayer format and to the format it has after de-Bayering.
 */
#include "vexa/common/video/bayer_format_info.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "vexa/common/video/video_format_info.h"

namespace {

using Info = VexaBayerFormatInfo;
using Numbers = std::vector<uint32_t>;

Numbers Columns(int value) {
  const auto f = VexaBayerFormat(value);
  return {Info::GetLeftBlankWidth(f),    Info::GetLeftEdgeWidth(f),     Info::GetImageWidth(f),
          Info::GetRightEdgeWidth(f),    Info::GetRightBlankWidth(f),   Info::GetTotalWidth(f),
          Info::GetTopBlankHeight(f),    Info::GetTopEdgeHeight(f),     Info::GetImageHeight(f),
          Info::GetBottomEdgeHeight(f),  Info::GetBottomBlankHeight(f), Info::GetTotalHeight(f),
          Info::GetBufferField1Start(f), Info::GetBufferField2Start(f), Info::GetPixelsPerClock(f),
          Info::GetMinEdgeWidth(f),      Info::GetMinEdgeHeight(f)};
}

TEST(BayerFormatInfo, DescribesARaster) {
  // The totals are sums of the parts before them: 4 + 8 + 3840 + 8 + 0 = 3860 across and 2 + 8 +
  // 2160 + 8 + 0 = 2178 down.
  EXPECT_EQ(Columns(1), (Numbers{4, 8, 3840, 8, 0, 3860, 2, 8, 2160, 8, 0, 2178, 2170, 0, 2, 0, 0}));
  EXPECT_EQ(Columns(9), (Numbers{0, 0, 4096, 0, 0, 4096, 0, 0, 2160, 0, 0, 2160, 0, 0, 1, 4, 4}));
  // Parentheses matter here: Numbers(17, 0) is seventeen zeros, while braces would give the two
  // elements 17 and 0.
  for (const int none : {-1, 0, 13}) EXPECT_EQ(Columns(none), Numbers(17, 0)) << none;
}

TEST(BayerFormatInfo, KnowsTheRawVideoFormats) {
  for (const auto& [video, bayer] :
       {std::pair{118, 0}, {119, 1}, {154, 6}, {189, 7}, {197, 7}, {222, 10}, {223, 0}, {247, 12}}) {
    EXPECT_EQ(Info::GetBayerFormat(VexaVideoFormat(video)), bayer) << video;
  }
}

TEST(BayerFormatInfo, DeBayeringKeepsTheImageWidthAndTheRate) {
  int inputs = 0;
  for (int value = -1; value <= 254; ++value) {
    const auto raw = VexaVideoFormat(value);
    const VexaVideoFormat output = Info::GetDeBayerFormat(raw);
    if (output == VEXA_VideoFormat_Unknown) continue;
    ++inputs;
    EXPECT_EQ(VexaVideoFormatInfo::GetFrameRate(output), VexaVideoFormatInfo::GetFrameRate(raw)) << value;
    // The width compared is that of the image alone, without edges and blanks.
    EXPECT_EQ(VexaVideoFormatInfo::GetImageWidth(output), Info::GetImageWidth(Info::GetBayerFormat(raw))) << value;
  }
  // Without this count the loop would also pass if every format were skipped as unknown.
  EXPECT_EQ(inputs, 37);
  for (const auto& [raw, output] : {std::pair{129, 64}, {153, 87}, {203, 0}, {222, 227}}) {
    EXPECT_EQ(Info::GetDeBayerFormat(VexaVideoFormat(raw)), output) << raw;
  }
}

}  // namespace
