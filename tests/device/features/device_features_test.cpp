/*
 * Checks a store of device features that is filled from rows and queried by feature and index. A
 * row holds the values of one feature, all of one type, and an include row makes the store load
 * whole tables on the way. The version given at loading decides which rows for a feature apply.
 * Loading ends at the first row that fails, and what was taken before it stays.
 */
#include "vexa/device/features/device_features.h"

#include <gmock/gmock.h>

#include <vector>

#include "tests/support/report_capture.h"

namespace {

using vexa::FeatureRow;
using vexa::FeatureTable;

constexpr _VexaFeatureTable kFirst{1};
constexpr _VexaFeatureTable kSecond{2};

// Two values in each row let index 1 prove that the index is used and index 2 lie just past the
// end. The second integer needs more than 32 bits.
constexpr FeatureRow kOneOfEachType[] = {
    {.feature = VEXA_Feature_WidgetA, .integers = {7, 0x100000000}},
    {.feature = VEXA_Feature_WidgetB, .booleans = {false, true}},
    {.feature = VEXA_Feature_VirtualDeviceName, .strings = {"a", "three"}},
    {.feature = VEXA_Feature_RouteTable, .features = {VEXA_Feature_WidgetA, VEXA_Feature_WidgetB}},
    {.feature = VEXA_Feature_AudioBufferTable, .includes = {kFirst, kFirst}},
};

TEST(DeviceFeatures, AnswersOnlyTheQueryOfAFeaturesType) {
  constexpr struct {
    _VexaFeature feature;
    uint32_t type;
    // Size of the value at index 1: 5 for "three", without its terminator, and 0 for a reference
    // to a feature.
    uint32_t size;
    // The defaults are what a query for the wrong type must give, so each case names only the
    // answer of its own type.
    uint64_t integer = 0;
    bool boolean = false;
    const char* string = nullptr;
    _VexaFeature reference = VEXA_Feature_None;
  } kCases[] = {
      {.feature = VEXA_Feature_WidgetB, .type = 1, .size = 1, .boolean = true},
      {.feature = VEXA_Feature_RouteTable, .type = 2, .size = 0, .reference = VEXA_Feature_WidgetB},
      {.feature = VEXA_Feature_WidgetA, .type = 3, .size = 8, .integer = 0x100000000},
      {.feature = VEXA_Feature_VirtualDeviceName, .type = 4, .size = 5, .string = "three"},
      {.feature = VEXA_Feature_AudioBufferTable, .type = 5, .size = 4},
  };
  VexaDeviceFeatures store;
  ASSERT_EQ(store.AddRows(kOneOfEachType, 0), QAZ_STATUS_SUCCESS);

  for (const auto& [feature, type, size, integer, boolean, string, reference] : kCases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(store.QueryType(feature), type);
    EXPECT_EQ(store.QueryNumValues(feature), 2u);
    EXPECT_EQ(store.QueryValueSize(feature, 1), size);
    EXPECT_EQ(store.QueryInteger(feature, 1), integer);
    EXPECT_EQ(store.QueryBoolean(feature, 1), boolean);
    // EXPECT_STREQ takes two null pointers as equal, which lets the cases without a string pass
    // through the same line.
    EXPECT_STREQ(store.QueryString(feature, 1), string);
    EXPECT_EQ(store.QueryFeature(feature, 1), reference);

    EXPECT_EQ(store.QueryValueSize(feature, 2), 0u);
    EXPECT_EQ(store.QueryInteger(feature, 2), 0u);
    EXPECT_FALSE(store.QueryBoolean(feature, 2));
    EXPECT_EQ(store.QueryString(feature, 2), nullptr);
    EXPECT_EQ(store.QueryFeature(feature, 2), 0u);
  }
}

TEST(DeviceFeatures, AClearedOrUnknownFeatureIsAbsent) {
  VexaDeviceFeatures store;
  ASSERT_EQ(store.AddRows(kOneOfEachType, 0), QAZ_STATUS_SUCCESS);
  // Asked before Clear, so that the null name below is known to come from clearing.
  EXPECT_STREQ(store.QueryName(VEXA_Feature_WidgetA), "VEXA_Feature_WidgetA");
  EXPECT_EQ(store.Clear(), QAZ_STATUS_SUCCESS);

  // The last two numbers belong to no feature; they must give the same empty answers and not reach
  // outside the store.
  for (const auto feature : {VEXA_Feature_WidgetA, VEXA_Feature_None, _VexaFeature{577}, _VexaFeature{0xFFFFFFFF}}) {
    EXPECT_FALSE(store.QueryExist(feature));
    EXPECT_EQ(store.QueryType(feature), 0u);
    EXPECT_EQ(store.QueryNumValues(feature), 0u);
    EXPECT_EQ(store.QueryInteger(feature, 0), 0u);
    EXPECT_EQ(store.QueryName(feature), nullptr);
  }
}

TEST(DeviceFeatures, HoldsTheHighestVersionThatAppliesInEitherOrder) {
  static constexpr FeatureRow kRows[] = {
      {.feature = VEXA_Feature_WidgetA, .integers = {10}},
      {.feature = VEXA_Feature_WidgetA, .integers = {13}, .minimumVersion = 3},
      {.feature = VEXA_Feature_WidgetB, .integers = {13}, .minimumVersion = 3},
      {.feature = VEXA_Feature_WidgetB, .integers = {10}},
  };
  VexaDeviceFeatures store;
  // Version 2 leaves out the rows that need 3 and gives 10; version 3 takes them and gives 13; 0
  // sets no limit, so all rows apply. The two features list their rows in opposite order, and the
  // result must not depend on it.
  for (const auto& [version, value] : {std::pair{2u, 10u}, {3u, 13u}, {0u, 13u}}) {
    EXPECT_EQ(store.AddRows(kRows, version), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(store.QueryInteger(VEXA_Feature_WidgetA, 0), value) << version;
    EXPECT_EQ(store.QueryInteger(VEXA_Feature_WidgetB, 0), value) << version;
  }
}

TEST(DeviceFeatures, FollowsEveryTableOfAnIncludeInOrder) {
  static constexpr FeatureRow kRows[] = {
      {.feature = VEXA_Feature_AudioBufferTable, .includes = {VEXA_FeatureTable_BrackelBase, kFirst, kSecond}}};
  VexaDeviceFeatures store;
  EXPECT_EQ(store.AddRows(kRows, 0), QAZ_STATUS_SUCCESS);
  // kRows does not set this feature or the next one itself, so both values must come from the
  // included tables.
  EXPECT_EQ(store.QueryInteger(VEXA_Feature_AudioBufferWidget_NumPlayStreams, 0), 2u);
  EXPECT_STREQ(store.QueryString(VEXA_Feature_TamselDeviceName, 0), "Tamsel");
}

TEST(DeviceFeatures, RefusesWhatItCannotFindAndKeepsTheRowsBefore) {
  static constexpr FeatureRow kRows[] = {
      {VEXA_Feature_WidgetA, {1}},
      {.feature = VEXA_Feature_AudioBufferTable, .includes = {VEXA_FeatureTable_None}},
      {VEXA_Feature_WidgetB, {1}},
  };
  static constexpr FeatureRow kUnknownFeature[] = {{_VexaFeature{577}, {1}}};
  VexaDeviceFeatures store;
  // None gives FAIL, while a number beyond the known tables gives RANGE; features outside the
  // range are refused in the same way.
  EXPECT_EQ(store.AddTable(VEXA_FeatureTable_None, 0), QAZ_STATUS_FAIL);
  EXPECT_EQ(store.AddTable(_VexaFeatureTable{22}, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(store.AddRows(kUnknownFeature, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(store.AddRows(kRows, 0), QAZ_STATUS_FAIL);
  // A failed load is not undone: the row before the bad include stays, and the row after it is not
  // reached.
  EXPECT_TRUE(store.QueryExist(VEXA_Feature_WidgetA));
  EXPECT_FALSE(store.QueryExist(VEXA_Feature_WidgetB));
}

// Each row of the table includes the table again, and so nests one level deeper.
QazStatus LoadNested(uint32_t levels) {
  static constexpr FeatureRow kInclude{.includes = {kFirst}};
  std::vector<FeatureRow> rows(levels, kInclude);
  // The features must differ. A row already held is not followed again, or the table would include
  // itself without end, so each new level gets its depth from the next row.
  for (uint32_t i = 0; i < levels; ++i) rows[i].feature = _VexaFeature{i + 1};
  const FeatureTable table = rows;
  // kFirst is 1 and picks the second entry; entry 0 is left null.
  const FeatureTable* const tables[] = {nullptr, &table};
  return VexaDeviceFeatures(tables).AddTable(kFirst, 0);
}

TEST(DeviceFeatures, NestsSixtyThreeIncludesAndNoMore) {
  vexa::test::ReportCapture reports;
  // The outer table counts as a level too: with 63 includes it makes 64, the limit, and one more
  // include goes over it. Only that second load reports, and just once, however many levels the
  // failure passes back through.
  EXPECT_EQ(LoadNested(63), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(LoadNested(64), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(),
              testing::ElementsAre("VexaDeviceFeatures::AddTable() table add exceeded maximum stack depth 64"));
}

}  // namespace
