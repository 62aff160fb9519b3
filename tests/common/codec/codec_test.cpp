/*
 * Checks the lookup tables of two codecs, DNx and ProRes, and the words their configuration saves.
 * A video format is first mapped to a standard or a compression id, and that number then selects
 * frame sizes, bit rates, slice shares and matrices. Share and Sizes gather related getters into
 * one vector, so a row of the table is compared as a whole. Unknown inputs yield zeros or null
 * pointers, while the configuration stores what it is given.
 */
#include <gmock/gmock.h>

#include <array>
#include <utility>
#include <vector>

#include "vexa/common/codec/codec_configuration.h"

namespace {

using Dnx = VexaDNxStandardInfo;
using ProRes = VexaProResStandardInfo;
using Numbers = std::vector<uint32_t>;

TEST(CodecStandards, AgreeExceptThatProResTakesNoSidFormat) {
  // The columns are format, DNx standard and ProRes standard, with 0 for none. Formats 94 and 108
  // are where the two disagree, and -1 and 251 show that values without an entry also give 0.
  constexpr std::array<int, 3> kCases[] = {{-1, 0, 0}, {4, 1, 1},    {8, 2, 2},  {14, 0, 0},   {15, 3, 3}, {25, 4, 4},
                                           {30, 5, 5}, {48, 6, 6},   {31, 7, 7}, {53, 8, 8},   {68, 9, 9}, {69, 0, 0},
                                           {85, 0, 0}, {86, 10, 10}, {94, 9, 0}, {108, 10, 0}, {251, 0, 0}};
  for (const auto& [format, dnx, proRes] : kCases) {
    EXPECT_EQ(Dnx::GetDNxStandard(VexaVideoFormat(format)), dnx) << format;
    EXPECT_EQ(ProRes::GetProResStandard(VexaVideoFormat(format)), proRes) << format;
  }
}

// The augmented id adds a multiple of 4096 that depends on the format: 1273 + 4096 = 5369, 1271 +
// 8192 = 9463 and 1274 + 12288 = 13562. Formats 16, 26 and 36 add nothing. Qualities 1 to 3 need a
// format with a matching id, while quality 5 gives 1271 even for format 0.
TEST(DnxStandardInfo, ChoosesTheCompressionId) {
  // Format, quality, plain id, augmented id.
  constexpr std::array<uint32_t, 4> kCases[] = {
      {16, 1, 1250, 1250},  {16, 2, 1252, 1252}, {16, 3, 0, 0},       {18, 1, 1241, 1241}, {18, 2, 1242, 1242},
      {18, 3, 0, 0},        {21, 1, 1235, 1235}, {45, 2, 1237, 1237}, {26, 3, 1253, 1253}, {64, 1, 0, 0},
      {26, 9, 0, 0},        {26, 4, 1270, 1270}, {64, 5, 1271, 9463}, {39, 7, 1273, 5369}, {36, 7, 1273, 1273},
      {99, 8, 1274, 13562}, {16, 6, 1272, 1272}, {0, 5, 1271, 1271}};
  for (const auto& [format, quality, plain, augmented] : kCases) {
    EXPECT_EQ(Dnx::GetDNxVCID(VexaVideoFormat(format), VexaDNxQuality(quality), false), plain) << format;
    EXPECT_EQ(Dnx::GetDNxVCID(VexaVideoFormat(format), VexaDNxQuality(quality), true), augmented) << format;
  }
}

TEST(DnxStandardInfo, DescribesACompressionId) {
  // The columns are id, frame size, bit rate and bit depth. An id can be known in part: 1270 has a
  // depth but no size or rate, and the augmented 9463 has a size but no depth.
  constexpr std::array<uint32_t, 4> kCases[] = {{1235, 917504, 220, 10}, {1253, 188416, 36, 8}, {1270, 0, 0, 10},
                                                {1271, 909312, 0, 10},   {9463, 3641344, 0, 0}, {4095, 0, 0, 0}};
  for (const auto& [vcid, frameSize, bitRate, bitDepth] : kCases) {
    EXPECT_EQ((Numbers{Dnx::GetDNxFrameSize(vcid), Dnx::GetDNxBitRate(vcid), Dnx::GetDNxBitDepth(vcid)}),
              (Numbers{frameSize, bitRate, bitDepth}))
        << vcid;
  }
  // ElementsAre compares length and order too, so adding or moving an id breaks this line.
  EXPECT_THAT(sSupportedVCID, testing::ElementsAre(1235, 1237, 1241, 1242, 1250, 1252, 1253, 1271, 5367, 9463, 13559,
                                                   1272, 1273, 5369, 9465, 13561, 1274, 5370, 9466, 13562));
}

Numbers Share(uint32_t engine, int standard) {
  const auto s = VexaProResStandard(standard);
  return {ProRes::GetMemoryEnable(engine, s),       ProRes::GetStartOnHalfSlice(engine, s),
          ProRes::GetEndOnHalfSlice(engine, s),     ProRes::GetStartSliceNumber(engine, s),
          ProRes::GetEndSliceNumber(engine, s),     ProRes::GetSliceLinePitch(engine, s),
          ProRes::GetSliceLineIncrement(engine, s), ProRes::GetField1Repeats(engine, s)};
}

TEST(ProResStandardInfo, SharesTheSlicesAmongTheEngines) {
  // A single engine takes the whole picture, slices 0 to 223, without half slices.
  EXPECT_EQ(Share(0, 1), (Numbers{1, 0, 0, 0, 223, 7, 7, 13}));
  // Four engines split a picture of 32 slices a row and 135 rows into quarters. Engine 1 has the
  // right half of the upper part: it starts at slice 16, takes 16 a row and steps 32. Its share
  // ends in the middle of row 67, at 67 * 32 + 31 = 2175.
  EXPECT_EQ(Share(1, 10), (Numbers{1, 0, 1, 16, 2175, 16, 32, 0}));
  // The lower left quarter with 30 slices a row begins inside the shared row, at 67 * 30 = 2010,
  // and ends at 134 * 30 + 14 = 4034.
  EXPECT_EQ(Share(2, 9), (Numbers{1, 1, 0, 2010, 4034, 15, 30, 0}));
  // The pairs are a second engine for a standard that uses one, an engine past the last, and
  // standards below and above the known range.
  for (const auto& [engine, standard] : {std::pair{1u, 5}, {4u, 9}, {0u, 0}, {0u, 11}})
    EXPECT_EQ(Share(engine, standard), Numbers(8, 0));
}

Numbers Sizes(int standard, int quality) {
  const auto s = VexaProResStandard(standard);
  const auto q = VexaProResQuality(quality);
  return {ProRes::GetNumSlices(s),          ProRes::GetRasterHSize(s),         ProRes::GetRasterVSize(s),
          ProRes::GetTargetFrameSize(s, q), ProRes::GetMaximumFrameSize(s, q), ProRes::GetAverageSliceSize(s, q),
          ProRes::GetFifthSliceSize(s, q)};
}

// The slice sizes follow from the target with integer division: 909172 / 1020 = 891 and 891 / 5 =
// 178. An unknown quality clears the four size values but leaves the slice count and raster, which
// depend on the standard alone.
TEST(ProResStandardInfo, SizesFramesByStandardAndQuality) {
  EXPECT_EQ(Sizes(7, 2), (Numbers{1020, 1920, 1080, 909172, 1023860, 891, 178}));
  EXPECT_EQ(Sizes(10, 6), (Numbers{4320, 4096, 2160, 8794112, 9900032, 2035, 407}));
  EXPECT_EQ(Sizes(1, 7), (Numbers{224, 720, 486, 0, 0, 0, 0}));
  EXPECT_EQ(Sizes(11, 1), Numbers(7, 0));
}

TEST(ProResStandardInfo, PacksTheHeaderMatrices) {
  const uint32_t* proxy = ProRes::GetHeaderQuantizationMatrix(VEXA_ProResQuality_Proxy);
  // Four weights share a word, the first in the highest byte: 4, 7, 9 and 11 become 0x0407090B.
  // Words 0 to 15 are luma and 16 to 31 chroma.
  EXPECT_EQ((Numbers{proxy[0], proxy[1], proxy[17], proxy[31]}),
            (Numbers{0x0407090B, 0x0D0E0F3F, 0x0D0E3F3F, 0x3F3F3F3F}));

  // The last luma and the last chroma word.
  constexpr std::array<uint32_t, 3> kEnds[] = {{1, 0x0B0E1115, 0x0B0E1115},
                                               {2, 0x05060707, 0x05060707},
                                               {3, 0x151C2329, 0x151C2329},
                                               {5, 0x05060707, 0x05060707},
                                               {6, 0x03030404, 0x05060707}};
  for (const auto& [quality, luma, chroma] : kEnds) {
    const uint32_t* words = ProRes::GetHeaderQuantizationMatrix(VexaProResQuality(quality));
    EXPECT_EQ((Numbers{words[15], words[31]}), (Numbers{luma, chroma})) << quality;
  }
}

TEST(ProResStandardInfo, PacksTheReciprocalsInScanOrder) {
  // Positions 22 and 23 of the progressive scan are row 0, column 7 and row 1, column 6.
  const uint32_t* progressive = ProRes::GetEncodeQuantizationMatrix(VEXA_ProResQuality_Standard, true);
  const uint32_t* interlaced = ProRes::GetEncodeQuantizationMatrix(VEXA_ProResQuality_Standard, false);
  // An entry is 32768 divided by the weight, rounded down: 32768 / 9 = 3640 and 32768 / 7 = 4681.
  // Two entries share a word, so word 11 holds positions 22 and 23.
  EXPECT_EQ(progressive[11], 3640u << 16 | 3640);
  EXPECT_EQ(interlaced[11], 4681u << 16 | 4681);

  const uint32_t* proxy = ProRes::GetEncodeQuantizationMatrix(VEXA_ProResQuality_Proxy, true);
  // The first position sits in the low half: weight 4 gives 8192 there, and weight 7 gives 4681
  // above it.
  EXPECT_EQ(proxy[0], 4681u << 16 | 8192);
  EXPECT_EQ(proxy[10], 2184u << 16 | 2184);
  // Chroma starts at word 32, so this is the same place in the scan as word 10, with weight 63
  // instead of 15.
  EXPECT_EQ(proxy[42], 520u << 16 | 520);
}

TEST(ProResStandardInfo, HasNoMatricesForAnUnknownQuality) {
  for (const int quality : {-1, 0, 7}) {
    EXPECT_EQ(ProRes::GetHeaderQuantizationMatrix(VexaProResQuality(quality)), nullptr);
    EXPECT_EQ(ProRes::GetEncodeQuantizationMatrix(VexaProResQuality(quality), true), nullptr);
  }
}

TEST(CodecConfiguration, SavesItsFieldsUnchecked) {
  // Quality 99 matches no known quality, yet it has to come back unchanged in word 1.
  VexaDNxcodecConfiguration configuration(VEXA_VideoFormat_1920x1080i_2997, VexaDNxQuality(99));
  configuration.SetFrameBufferBaseAddress(0x8000);
  configuration.SetFrameBufferSize(0x4000);
  configuration.SetFrameBufferNumber(3);
  Numbers words;
  for (uint32_t i = 0; i < configuration.GetStateSize(); ++i) words.push_back(configuration.SaveState(i));
  EXPECT_EQ(words, (Numbers{19, 99, 0x8000, 0x4000, 3, 0, 0, 0}));
}

}  // namespace
