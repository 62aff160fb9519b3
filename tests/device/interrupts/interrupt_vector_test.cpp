/*
 * Checks how an interrupt source becomes mask bits, which takes two steps: a board's table maps
 * the source to a feature and an index, and the features hold the mask stored at that index. The
 * fixture fills one feature set that its tests share, and the vector must be initialized with a
 * board name and a version before it translates. Further tests read the library's table array
 * directly or pass in small tables of their own, to pin the layout and the choice by version.
 */
#include "vexa/device/interrupts/interrupt_vector.h"

#include <gmock/gmock.h>

#include <type_traits>

#include "vexa/device/features/device_features.h"

namespace vexa::test {
namespace {

// A table row's index picks among the values of a feature. Index 1 of the first row is
// 0x300000000, so a mask can hold several bits and reach above bit 31.
constexpr FeatureRow kMasks[] = {
    {VEXA_Feature_InterruptSource_SDIInput, {0x10, 0x300000000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x20}},
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_VP4OutputVBI_Field1, {0x10000}},
};

class InterruptVector : public testing::Test {
 protected:
  InterruptVector() { features.AddRows(kMasks, 0); }

  VexaDeviceFeatures features;
  VexaInterruptVector vector;
};

// Source 63 shows that the feature depends on the board: Dunmo's table leads to the frame pulse
// and 0x200, Tamsel's to the plain output and 0x100.
TEST_F(InterruptVector, TranslatesThroughTheBoardTableAndTheFeatures) {
  const struct {
    const char* board;
    int32_t source;
    QazStatus status;
    uint64_t mask;
  } cases[] = {
      {"Dunmo", 25, QAZ_STATUS_SUCCESS, 0x300000000},
      {"Dunmo", 24, QAZ_STATUS_SUCCESS, 0x20},
      {"Dunmo", 63, QAZ_STATUS_SUCCESS, 0x200},
      {"Tamsel", 63, QAZ_STATUS_SUCCESS, 0x100},
      {"YarrelPPC", 63, QAZ_STATUS_SUCCESS, 0x100},
      {"Ostrander", 6, QAZ_STATUS_SUCCESS, 0x8000},
      {"Femu", 58, QAZ_STATUS_SUCCESS, 0x10000},
      {"Pelsk", 58, QAZ_STATUS_NO_FEATURE, 0},  // Not in the table.
      {"Dunmo", 27, QAZ_STATUS_NO_FEATURE, 0},  // Beyond the feature's values.
      {"Dunmo", 60, QAZ_STATUS_NO_FEATURE, 0},  // Not among the features.
      {"Dunmo", 0, QAZ_STATUS_NO_FEATURE, 0},
      {"Dunmo", 64, QAZ_STATUS_RANGE, 0},
      {"Dunmo", -1, QAZ_STATUS_RANGE, 0},
      {"dunmo", 25, QAZ_STATUS_NULL, 99},
  };
  for (const auto& [board, source, status, expected] : cases) {
    SCOPED_TRACE(testing::Message() << board << " " << source);
    // The 99 reveals whether the output was written: NO_FEATURE and RANGE set it to 0, while
    // "dunmo", which differs from the table's name in case, leaves it alone.
    uint64_t mask = 99;
    // The same vector is initialized anew for each case, so a later board has to replace the
    // earlier one's table. An unmatched name still succeeds here and shows only on translation.
    ASSERT_EQ(vector.Initialize(&features, board, 0), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(vector.SourceToMask(VexaInterruptSource(source), mask), status);
    EXPECT_EQ(mask, expected);
  }
  EXPECT_EQ(vector.Initialize(nullptr, "Dunmo", 0), QAZ_STATUS_NULL);
}

// The expected counts follow the order of the array, so adding, dropping or moving a table means
// changing this list.
TEST(InterruptTables, DefineTheirBoardsNumbersOfSources) {
  std::vector<uint32_t> counts;
  for (const auto& entry : SystemInterruptTables) counts.push_back(entry.count);
  EXPECT_THAT(counts, testing::ElementsAre(6, 12, 11, 10, 14, 17, 9, 13, 12, 12, 24, 12, 24, 24, 10));
}

TEST(InterruptTables, AreAnArrayOfEntriesEachPointingAtItsRowsOfThreeWords) {
  const _VexaDeviceInterruptTable* entries = SystemInterruptTables;
  const _VexaDeviceInterruptTable& dunmo = entries[10];
  EXPECT_EQ(dunmo.boardName, "Dunmo");
  const InterruptRow& row = dunmo.table[25];
  static_assert(std::is_same_v<decltype(row.source), uint32_t>);
  static_assert(std::is_same_v<decltype(row.feature), uint32_t>);
  EXPECT_EQ(row.source, 25u);
  EXPECT_EQ(row.feature, uint32_t{VEXA_Feature_InterruptSource_SDIInput});
  EXPECT_EQ(row.index, 1u);
  EXPECT_EQ(dunmo.table[63].feature, uint32_t{VEXA_Feature_InterruptSource_VideoOutputFramePulse});
  // Rows lie at the position of their source number. This table's count is 6, yet its row 63 is
  // filled, so the count is no bound for the position.
  EXPECT_EQ(entries[0].table[63].feature, uint32_t{VEXA_Feature_InterruptSource_VideoOutput});
}

TEST_F(InterruptVector, OverlaysTheTablesUpToTheBoardsVersion) {
  InterruptTable base{};
  base[23] = {VEXA_InterruptSource_SDIInput1, VEXA_Feature_InterruptSource_SDIInput, 0};
  const InterruptTable overlay = {{
      {VEXA_InterruptSource_SDIInput1, VEXA_Feature_InterruptSource_SDIInput, 1},
      {VEXA_InterruptSource_SDIInput1, VEXA_Feature_InterruptSource_VideoOutput, 0},  // Beyond the count.
  }};
  const _VexaDeviceInterruptTable tables[] = {{overlay.data(), 3, 1, "Board"}, {base.data(), 1, 1, "Board"}};

  // Versions 0 and 2 give 4, the bit number of 0x10, so even version 0 uses the table marked 1.
  // Version 3 takes the overlay's index 1 instead, and 0x300000000 has its lowest bit at 32. The
  // overlay wins although it stands first in the array.
  for (const auto& [version, expected] : {std::pair{0u, 4u}, {2u, 4u}, {3u, 32u}}) {
    VexaInterruptVector versioned(tables);
    uint32_t index = 0;
    versioned.Initialize(&features, "Board", version);
    EXPECT_EQ(versioned.SourceToIndex(VEXA_InterruptSource_SDIInput1, index), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(index, expected);
  }
}

TEST_F(InterruptVector, BuildsAMaskSourceBySource) {
  vector.Initialize(&features, "Dunmo", 0);
  // The extra bit 0x1 must survive: 0x1, 0x10 and 0x300000000 are joined, then 0x10 is taken out.
  // The refused source changes nothing.
  vector.SetMask(0x1);
  EXPECT_EQ(vector.SetSource(VEXA_InterruptSource_SDIInput1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(vector.SetSource(VEXA_InterruptSource_SDIInput2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(vector.ClearSource(VEXA_InterruptSource_SDIInput1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(vector.SetSource(VEXA_InterruptSource_SDIInput3), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(vector.GetMask(), 0x300000001u);
  EXPECT_TRUE(vector.IsSource(VEXA_InterruptSource_SDIInput2));
  EXPECT_FALSE(vector.IsSource(VEXA_InterruptSource_SDIInput1));

  vector.ClearMask();
  uint32_t index = 9;
  // An empty mask has no lowest bit, so the call fails, yet it still overwrites the 9 with 0.
  EXPECT_EQ(vector.MaskToIndex(vector.GetMask(), index), QAZ_STATUS_FAIL);
  EXPECT_EQ(index, 0u);
}

}  // namespace
}  // namespace vexa::test
