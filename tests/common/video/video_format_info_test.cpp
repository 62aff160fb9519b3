/*
 * Checks the static lookups that describe video formats and video standards, and the conversions
 * between rates, fractions and measured frequencies. A format leads to a standard, a frame rate
 * and a pixel rate, and those three together give the total line width. Rows of columns pin down
 * chosen entries, while loops over the whole numeric range check validity and classification.
 * Values outside the enumerations must come back as 0.
 */
#include "vexa/common/video/video_format_info.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "vexa/common/video/video_standard_info.h"

namespace {

using Info = VexaVideoFormatInfo;
using Standards = VexaVideoStandardInfo;
using Numbers = std::vector<int64_t>;

// Flattens the lookups for one format into a row, so a single comparison covers them. The expected
// rows follow this order: sizes, first pixel and lines, channels, SDI flag, then standard, rates,
// scan and channel map.
Numbers FormatColumns(int value) {
  const auto f = VexaVideoFormat(value);
  return {Info::GetImageWidth(f),
          Info::GetImageHeight(f),
          Info::GetTallHeight(f),
          Info::GetImagePixelStart(f),
          Info::GetImageField1LineStart(f),
          Info::GetImageField2LineStart(f),
          Info::GetTallField1LineStart(f),
          Info::GetTallField2LineStart(f),
          Info::GetNumberOfChannels(f),
          Info::IsSDIFormat(f),
          Info::GetVideoStandard(f),
          Info::GetFrameRate(f),
          Info::GetPixelRate(f),
          Info::GetVideoScan(f),
          Info::GetVideoChannelMap(f)};
}

TEST(VideoFormatInfo, DescribesAFormat) {
  // The tall picture starts earlier by the lines it adds: 21 - 7 = 14 in each of the two fields,
  // and 514 - 486 = 28 in all.
  EXPECT_EQ(FormatColumns(4), (Numbers{720, 486, 514, 1, 21, 283, 7, 269, 1, 1, 1, 6, 1, 3, 1}));
  EXPECT_EQ(FormatColumns(14), (Numbers{1280, 720, 740, 1, 26, 0, 6, 0, 1, 0, 5, 7, 4, 1, 1}));
  // With four channels the extra lines count per channel: 42 - 10 = 32, and two channels stacked
  // give 2224 - 2160 = 64.
  EXPECT_EQ(FormatColumns(87), (Numbers{4096, 2160, 2224, 1, 42, 0, 10, 0, 4, 1, 9, 11, 5, 1, 2}));
  EXPECT_EQ(FormatColumns(126), (Numbers{2640, 2178, 0, 1, 33, 0, 0, 0, 2, 0, 14, 5, 4, 1, 4}));
  EXPECT_EQ(FormatColumns(163), (Numbers{4096, 2160, 1080, 1, 21, 0, 21, 0, 2, 0, 21, 6, 5, 1, 4}));
  EXPECT_EQ(FormatColumns(227), (Numbers{4096, 2160, 0, 1, 36, 0, 0, 0, 2, 0, 30, 7, 6, 1, 5}));
  EXPECT_EQ(FormatColumns(253), (Numbers{2556, 1440, 0, 1, 26, 0, 0, 0, 4, 1, 5, 12, 4, 1, 3}));
  // Parentheses matter here, as Numbers(15, 0) is fifteen zeros while braces would make a vector
  // of two elements.
  for (const int none : {-1, 0, 254}) EXPECT_EQ(FormatColumns(none), Numbers(15, 0)) << none;
}

TEST(VideoFormatInfo, EveryFormatHasAValidStandardAndRates) {
  for (int value = 1; value <= 253; ++value) {
    const auto f = VexaVideoFormat(value);
    // The total width is 0 as soon as the standard or either rate is invalid, so one check covers
    // all three lookups.
    EXPECT_GT(Standards::GetTotalWidth(Info::GetVideoStandard(f), Info::GetFrameRate(f), Info::GetPixelRate(f)), 0u)
        << value;
  }
}

TEST(VideoFormatInfo, FindsTheLowestMatchingFormat) {
  constexpr auto kProgressive = VEXA_VideoScan_Progressive;
  // Progressive scan takes in the PsF formats: 24 lies in the run 21 to 25 that isPsF accepts.
  EXPECT_EQ(Info::GetVideoFormat(1920, 1080, VEXA_VideoRate_2997, kProgressive), 24);
  EXPECT_EQ(Info::GetVideoFormat(1920, 1080, VEXA_VideoRate_2997, VEXA_VideoScan_TopFieldFirst), 19);
  EXPECT_EQ(Info::GetVideoFormat(1280, 720, VEXA_VideoRate_2398, kProgressive), 0);  // Not an SDI format.
  EXPECT_EQ(Info::GetVideoFormat(2556, 1440, VEXA_VideoRate_5000, kProgressive), 248);
  EXPECT_EQ(Info::GetVideoFormat(VEXA_VideoStandard_1080p, VEXA_VideoRate_2398, 4), 64);
  // 228 is outside the SDI runs listed under ClassifiesEveryFormat, so this overload does not
  // share the SDI condition of the one above.
  EXPECT_EQ(Info::GetVideoFormat(VEXA_VideoStandard_1080p, VEXA_VideoRate_2398, 2), 228);
  // This overload takes the height before the width, the reverse of the four-argument one. Swapped
  // sizes still compile but find nothing, as the second case shows.
  for (const auto [height, width, format] : {std::array{2160u, 3840u, 89u}, {3840u, 2160u, 0u}}) {
    EXPECT_EQ(Info::GetVideoFormat(height, width, 4, VEXA_VideoRate_2398, kProgressive, VEXA_VideoStandard_1080p,
                                   VEXA_VideoChannelMap_SID),
              format);
  }
}

TEST(VideoFormatInfo, RelatesFormats) {
  const struct {
    // GetQuadFormat and GetSingleFormat return their argument when there is nothing to convert, as
    // with 18 and 26, while the other relations give 0. The way back is not unique: both 64 and 89
    // lead to the single format 26.
    VexaVideoFormat (*relate)(VexaVideoFormat);
    std::vector<std::pair<int, int>> cases;
  } kRelations[] = {
      {Info::GetQuadFormat, {{26, 64}, {15, 248}, {53, 88}, {18, 18}}},
      {Info::GetSingleFormat, {{89, 26}, {64, 26}, {253, 17}, {26, 26}}},
      {Info::GetCropFormat, {{44, 26}, {247, 237}, {26, 0}}},
      {Info::Get4KHDMIFormat, {{71, 172}, {108, 182}, {69, 0}}},
      {Info::Get4KHDMIHalfFormat, {{69, 167}, {88, 179}, {64, 0}}},
      {Info::Get4KSIDFormat, {{59, 89}, {88, 108}, {89, 0}}},
      {Info::Get4KQuadFormat, {{89, 64}, {251, 248}, {64, 0}}},
  };
  for (const auto& [relate, cases] : kRelations) {
    for (const auto& [from, to] : cases) EXPECT_EQ(relate(VexaVideoFormat(from)), to) << from;
  }
}

using Runs = std::vector<std::pair<int, int>>;

// Collects the accepted values as inclusive runs, so 4, 8 and 15 to 53 become {4, 4}, {8, 8} and
// {15, 53}. The scan begins and ends one step outside the enumeration to catch a predicate that
// accepts invalid values.
Runs FormatsWhere(bool (*holds)(VexaVideoFormat)) {
  Runs runs;
  for (int value = -1; value <= 254; ++value) {
    if (!holds(VexaVideoFormat(value))) continue;
    // A gap since the last accepted value opens a new run, and the next line then extends
    // whichever run is current.
    if (runs.empty() || runs.back().second != value - 1) runs.emplace_back(value, value);
    runs.back().second = value;
  }
  return runs;
}

TEST(VideoFormatInfo, ClassifiesEveryFormat) {
  EXPECT_EQ(FormatsWhere(CheckVideoFormat), (Runs{{1, 253}}));
  EXPECT_EQ(FormatsWhere(Info::IsSDIFormat), (Runs{{4, 4}, {8, 8}, {15, 53}, {59, 108}, {248, 253}}));
  EXPECT_EQ(FormatsWhere(Info::isSD), (Runs{{1, 9}}));
  EXPECT_EQ(FormatsWhere(Info::isHD), (Runs{{10, 35}}));
  EXPECT_EQ(FormatsWhere(Info::is2K), (Runs{{36, 58}}));
  EXPECT_EQ(FormatsWhere(Info::isPsF), (Runs{{21, 25}, {39, 43}, {54, 63}, {74, 78}}));
  // SD formats are left out even when they have fields: format 4 is 486i with bottom field first,
  // yet it is not in these runs.
  EXPECT_EQ(FormatsWhere(Info::isInterlaced), (Runs{{18, 20}, {36, 38}}));
  EXPECT_EQ(FormatsWhere(Info::isQuad), (Runs{{59, 108}, {248, 253}}));
  EXPECT_EQ(FormatsWhere(Info::isSID), (Runs{{89, 108}, {251, 253}}));
  EXPECT_EQ(FormatsWhere(Info::isSIDDualLink), (Runs{{89, 93}, {99, 103}}));
  EXPECT_EQ(FormatsWhere(Info::is4KInterleave), (Runs{{109, 118}}));
  EXPECT_EQ(FormatsWhere(Info::is1080p3G), (Runs{{32, 35}}));
  EXPECT_EQ(FormatsWhere(Info::is2K3G), (Runs{{49, 53}}));
}

TEST(VideoRates, SurviveTheWayThroughFractionsAndMeasurements) {
  for (int value = 1; value <= 17; ++value) {
    const auto rate = VexaVideoRate(value);
    EXPECT_EQ(Info::GetVideoRate(Info::GetVideoRateScale(rate), Info::GetVideoRateDuration(rate)), value);
    // Rates 1 and 2 can be found from their fraction but not from a measured frequency, which
    // gives 0 for them.
    EXPECT_EQ(Info::ConvertTicksPerSecondToVideoRate(Info::ConvertVideoRateToTicksPerSecond(rate)),
              value < 3 ? 0 : value);
  }
  for (int value = 1; value <= 8; ++value) {
    const auto rate = VexaPixelRate(value);
    EXPECT_EQ(Info::GetPixelRate(Info::GetPixelRateScale(rate), Info::GetPixelRateDuration(rate)), value);
    EXPECT_EQ(Info::ConvertTicksPerSecondToPixelRate(Info::ConvertPixelRateToTicksPerSecond(rate)), value);
  }
  EXPECT_EQ(Info::GetVideoRate(30000, 1001), 6);
  EXPECT_EQ(Info::GetPixelRate(148'500'000'000, 1001), 5);
}

TEST(VideoRates, GiveZeroForWhatIsNoRate) {
  // The fraction is matched as written, not by its quotient: 60000 / 1000 equals 60 but is not the
  // stored pair.
  EXPECT_EQ(Info::GetVideoRate(60000, 1000), 0);
  // 23.99 falls between 24000 / 1001, about 23.976, and 24, and is close enough to neither.
  EXPECT_EQ(Info::ConvertTicksPerSecondToVideoRate(23.99), 0);
  // Comparisons with NaN are false, so a search must not treat a failed "too far away" test as a
  // match.
  EXPECT_EQ(Info::ConvertTicksPerSecondToVideoRate(std::nan("")), 0);
  EXPECT_EQ(Info::ConvertTicksPerSecondToPixelRate(74'260'000), 0);
  EXPECT_EQ(Info::ConvertVideoRateToTicksPerSecond(VexaVideoRate(18)), 0.0);
  EXPECT_EQ(Info::ConvertPixelRateToTicksPerSecond(VEXA_PixelRate_Unknown), 0.0);
}

// The row follows the getters below, with the scan, the active height and the three scan flags
// near its end.
Numbers StandardColumns(int value) {
  const auto s = VexaVideoStandard(value);
  return {Standards::GetActiveWidth(s),
          Standards::GetTotalHeight(s),
          Standards::GetField1PayloadIDLine(s),
          Standards::GetField1ActiveLineStart(s),
          Standards::GetField1ActiveLineEnd(s),
          Standards::GetField2PayloadIDLine(s),
          Standards::GetField2ActiveLineStart(s),
          Standards::GetField2ActiveLineEnd(s),
          Standards::GetFIDTransitionLineLow(s),
          Standards::GetFIDTransitionLineHigh(s),
          Standards::GetAlignmentLine(s),
          Standards::GetField1SwitchingLine(s),
          Standards::GetField2SwitchingLine(s),
          Standards::GetTransportVideoScan(s),
          Standards::GetActiveHeight(s),
          Standards::GetTRSWidth(s),
          Standards::IsTransportProgressive(s),
          Standards::IsTransportTopFieldFirst(s),
          Standards::IsTransportBottomFieldFirst(s)};
}

TEST(VideoStandardInfo, DescribesAStandard) {
  // The active height is the sum of both fields, 20 to 263 with 244 lines and 283 to 525 with 243,
  // which makes 487. Format 4 itself has an image of only 486 lines.
  EXPECT_EQ(StandardColumns(1),
            (Numbers{720, 525, 13, 20, 263, 276, 283, 525, 4, 266, 4, 10, 273, 3, 487, 4, 0, 0, 1}));
  EXPECT_EQ(StandardColumns(6),
            (Numbers{1920, 1125, 10, 21, 560, 572, 584, 1123, 1, 564, 1, 7, 569, 2, 1080, 4, 0, 1, 0}));
  // A standard whose active lines are all 0 still has an active height of 1, in line with counting
  // end - start + 1.
  EXPECT_EQ(StandardColumns(13), (Numbers{1920, 1125, 0, 0, 0, 0, 0, 0, 33, 37, 0, 0, 0, 1, 1, 4, 1, 1, 0}));
  for (const int none : {-1, 0, 31}) EXPECT_EQ(StandardColumns(none), Numbers(19, 0)) << none;
}

TEST(VideoStandardInfo, DerivesTheTotalWidthFromTheRates) {
  // Width is the pixel rate divided by lines per second, so 74,250,000,000 / (1125 x 30000) gives
  // 2200 in the first case. Fractions are dropped: the case with 1072 works out at 1072.5. The
  // last three each hold one invalid value, a standard of 31, a rate of 18 and a pixel rate of 0,
  // and must give 0.
  constexpr std::array<int, 4> kCases[] = {{6, 6, 3, 2200}, {7, 5, 4, 2640}, {5, 12, 4, 1650},
                                           {1, 6, 1, 858},  {1, 3, 1, 1072}, {7, 16, 7, 2200},
                                           {31, 6, 3, 0},   {6, 18, 3, 0},   {6, 6, 0, 0}};
  for (const auto& [standard, rate, pixelRate, width] : kCases) {
    EXPECT_EQ(Standards::GetTotalWidth(VexaVideoStandard(standard), VexaVideoRate(rate), VexaPixelRate(pixelRate)),
              width);
  }
}

}  // namespace
