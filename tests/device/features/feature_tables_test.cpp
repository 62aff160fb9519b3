/*
 * Checks the built-in feature tables both directly, through cVexaFeatureTableArray, and as a
 * VexaDeviceFeatures store presents them. Load puts one table into a fresh store, from which Held
 * lists the features and Integers the values of one feature. A table can include another, so a
 * store may hold more features than the table has rows. The expected numbers are fixed here, so an
 * edit to a table usually needs a matching change in this code.
 */
#include "vexa/device/features/feature_tables.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vexa/device/features/device_features.h"

namespace {

using testing::ElementsAre;

VexaDeviceFeatures Load(uint32_t table) {
  VexaDeviceFeatures store;
  EXPECT_EQ(store.AddTable(_VexaFeatureTable{table}, 0), QAZ_STATUS_SUCCESS);
  return store;
}

// Probes each number from 0 to 576, the last that has a name, so the result ascends by number and
// does not show the order of the rows. A feature with a higher number would be missed until the
// bound is raised.
std::vector<_VexaFeature> Held(const VexaDeviceFeatures& store) {
  std::vector<_VexaFeature> features;
  for (uint32_t number = 0; number <= 576; ++number) {
    if (store.QueryExist(_VexaFeature{number})) features.push_back(_VexaFeature{number});
  }
  return features;
}

std::vector<uint64_t> Integers(const VexaDeviceFeatures& store, _VexaFeature feature) {
  std::vector<uint64_t> values;
  for (uint32_t i = 0; i < store.QueryNumValues(feature); ++i) values.push_back(store.QueryInteger(feature, i));
  return values;
}

TEST(FeatureTables, EachHasItsRowsAndItsInclude) {
  constexpr int kNone = -1;
  // An include row counts as a feature itself: table 8 has 19 rows and takes in the 108 features
  // of table 9, which makes 127. The sum comes out lower when rows bring nothing new, as in table
  // 2, where 147 + 8 is 155 but 153 are held. Table 12 includes itself, which adds nothing and
  // must not recurse for ever.
  constexpr struct {
    uint32_t table;
    size_t rows;
    size_t held;
    int includeRow = kNone;
    uint32_t included = 0;
  } kCases[] = {
      {1, 8, 8},           {2, 147, 153, 108, 1}, {3, 123, 123},
      {4, 120, 119},       {5, 75, 80, 61, 1},    {6, 74, 80, 61, 1},
      {7, 49, 49},         {8, 19, 127, 1, 9},    {9, 108, 108},
      {10, 27, 135, 1, 9}, {11, 103, 100, 79, 1}, {12, 112, 112, 0, 12},
      {13, 113, 112},      {14, 165, 164},        {15, 20, 151, 1, 16},
      {16, 131, 131},      {17, 29, 160, 1, 16},  {18, 167, 166},
      {19, 12, 12},        {20, 29, 170, 1, 21},  {21, 141, 141},
  };
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.table);
    const vexa::FeatureTable rows = *cVexaFeatureTableArray[expected.table];
    // Stops on a wrong size, since includeRow is used as an index below.
    ASSERT_EQ(rows.size(), expected.rows);
    EXPECT_EQ(Held(Load(expected.table)).size(), expected.held);
    if (expected.includeRow != kNone) {
      EXPECT_THAT(rows[expected.includeRow].includes, ElementsAre(expected.included));
    }
  }
}

TEST(FeatureTables, TheArrayIsAPlainArrayOfTwentyTwoReferences) {
  // Slot 0 is null so that a table's number is its index, which leaves 21 tables in 22 slots.
  // Loops over the tables have to start at 1.
  static_assert(std::extent_v<decltype(cVexaFeatureTableArray)> == 22);
  const vexa::FeatureTable* const* slots = cVexaFeatureTableArray;
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[1]->size(), 8u);
  EXPECT_EQ(slots[13], &cVexaVelmFeatureTable);
  EXPECT_EQ(slots[21], &cVexaDunmoBaseFeatureTable);
  EXPECT_EQ(slots[21]->size(), 141u);
}

// Pins the position of single rows, because their order decides which of several rows for one
// feature counts. Inserting a row above one of these shifts its index.
TEST(FeatureTables, LandmarkRowsStandInTheirPlaces) {
  constexpr struct {
    uint32_t table;
    size_t row;
    _VexaFeature feature;
  } kCases[] = {
      {5, 63, VEXA_Feature_AudioBufferWidget_NumPlayStreams},
      {6, 33, VEXA_Feature_DecryptorDmaWidget},
      {11, 39, VEXA_Feature_AudioBufferWidget},
      {11, 60, VEXA_Feature_InterruptSource_ButtonChange},
      {16, 59, VEXA_Feature_VirtualRegisterBase},
      {16, 83, VEXA_Feature_SequencerWidget},
      {18, 69, VEXA_Feature_LUT3DWidget},
      {21, 73, VEXA_Feature_VirtualRegisterBase},
      {21, 100, VEXA_Feature_HDMIOutV4_1_1Virtual},
  };
  for (const auto& [table, row, feature] : kCases) {
    EXPECT_EQ((*cVexaFeatureTableArray[table])[row].feature, feature) << "table " << table << " row " << row;
  }
}

TEST(FeatureTables, TogetherUseEveryFeature) {
  std::set<std::string_view> names;
  for (uint32_t table = 1; table <= 21; ++table) {
    const VexaDeviceFeatures store = Load(table);
    // The views stay in the set after their store is gone, which works only while QueryName
    // returns text that outlives the store.
    for (const _VexaFeature feature : Held(store)) names.insert(store.QueryName(feature));
  }
  EXPECT_EQ(names.size(), 576u);
  EXPECT_STREQ(vexa::FeatureName(_VexaFeature{559}), "VEXA_Feature_VideoRegisterBase");
  EXPECT_STREQ(vexa::FeatureName(_VexaFeature{230}), "VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset");
  EXPECT_EQ(vexa::FeatureName(_VexaFeature{577}), nullptr);
}

TEST(FeatureTables, TheFirstOfRepeatedRowsHolds) {
  const VexaDeviceFeatures sorvent = Load(VEXA_FeatureTable_Sorvent);
  EXPECT_THAT(Integers(sorvent, VEXA_Feature_AudioBufferWidget), ElementsAre(832));
  EXPECT_THAT(Integers(sorvent, VEXA_Feature_InterruptSource_ButtonChange), ElementsAre(0x1000000));
  EXPECT_THAT(Integers(sorvent, VEXA_Feature_AudioBufferWidget_NumPlayStreams), ElementsAre(7));
  EXPECT_THAT(Integers(Load(VEXA_FeatureTable_GorrinPPC), VEXA_Feature_DecryptorDmaWidget), ElementsAre(1664));
}

TEST(FeatureTables, ValuesKeepAllSixtyFourBits) {
  // 0x10000000000 is bit 40 alone, so 32 bits would leave 0 of it. The second value is -3 in two's
  // complement and would shrink to 0xFFFFFFFD.
  EXPECT_THAT(Integers(Load(VEXA_FeatureTable_Dunmo), VEXA_Feature_InterruptSource_KnobCount),
              ElementsAre(0x10000000000));
  EXPECT_THAT(
      Integers(Load(VEXA_FeatureTable_FrameBufferDefault), VEXA_Feature_FrameBufferWidget_Capture_LineOffset_486i),
      ElementsAre(0xFFFFFFFFFFFFFFFD));
}

TEST(FeatureTables, NoTwoWidgetsStoreTheirStateAtOneOffset) {
  for (uint32_t table = 1; table <= 21; ++table) {
    const VexaDeviceFeatures store = Load(table);
    std::map<uint64_t, std::string_view> owners;
    for (const _VexaFeature feature : Held(store)) {
      const std::string_view name = store.QueryName(feature);
      // The interrupt controls of a board may be one block.
      if (!name.ends_with("Virtual") || feature == VEXA_Feature_InterruptControlVirtual) continue;
      for (const uint64_t offset : Integers(store, feature)) {
        // emplace leaves an existing entry alone, so on a clash the message names the first owner.
        // A feature that lists one offset twice fails as well.
        EXPECT_TRUE(owners.emplace(offset, name).second)
            << "table " << table << ": " << name << " lies on " << owners[offset] << " at " << offset;
      }
    }
  }
}

TEST(FeatureTables, EveryInstanceThatStoresStateHasAVirtualBlock) {
  const struct {
    _VexaFeatureTable table;
    _VexaFeature feature;
    std::vector<uint64_t> offsets;
  } kCases[] = {
      {VEXA_FeatureTable_Femu, VEXA_Feature_TestSignalVirtual, {1632, 1696, 1760, 1824, 1888, 1952, 2016, 2080, 2144}},
      {VEXA_FeatureTable_Glaw, VEXA_Feature_TestSignalVirtual, {1632, 1696, 1760, 1824, 1888, 1952, 2016, 2080, 2144}},
      {VEXA_FeatureTable_Brackel, VEXA_Feature_FrameBufferPlayVirtual, {64, 128, 192, 2240}},
      {VEXA_FeatureTable_BrackelPPC, VEXA_Feature_FrameBufferPlayVirtual, {64, 128, 192, 2240}},
      {VEXA_FeatureTable_Sorvent, VEXA_Feature_SDIInputVirtual, {576, 640}},
      {VEXA_FeatureTable_Sorvent, VEXA_Feature_LTCIOVirtual, {704}},
      {VEXA_FeatureTable_Sorvent, VEXA_Feature_TimeCodeBurnVirtual, {768}},
      {VEXA_FeatureTable_Sorvent, VEXA_Feature_TestSignalVirtual, {832}},
      {VEXA_FeatureTable_Ostrander, VEXA_Feature_CSCVirtual, {3648, 3712}},
      {VEXA_FeatureTable_Ostrander, VEXA_Feature_TestSignalVirtual, {3776, 3808}},
      {VEXA_FeatureTable_Dunmo, VEXA_Feature_FrameBufferPlayVirtual, {7616, 7680, 4608, 4672, 4736, 4800, 256, 4928}},
      {VEXA_FeatureTable_Dunmo, VEXA_Feature_DNxcodecVirtual, {320}},
      {VEXA_FeatureTable_Dunmo,
       VEXA_Feature_SDIOutputVirtual,
       {2816, 2880, 2944, 3008, 3072, 3136, 3200, 3264, 3328, 384, 448}},
  };
  // Offsets are compared in index order, so a list such as 7616, 7680, 4608 for Dunmo must not be
  // sorted.
  for (const auto& [table, feature, offsets] : kCases) {
    EXPECT_THAT(Integers(Load(table), feature), testing::ElementsAreArray(offsets))
        << "table " << table << ": " << vexa::FeatureName(feature);
  }
}

}  // namespace
