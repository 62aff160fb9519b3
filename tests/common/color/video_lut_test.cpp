/*
 * Exercises a lookup table that maps a range of input levels to output values, from allocation
 * through preset curves to composing and reversing tables. Reads clamp a level to the input range,
 * while writes outside it are refused. A failed composition leaves the receiver as it was, and a
 * table may be its own argument, so new entries have to be worked out before old ones go. Lut
 * opens up the members the tests need; Grudging and Recording override virtual operations to show
 * how the table uses them.
 */
#include "vexa/common/color/video_lut.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

struct Lut : VexaVideoLut {
  using VexaVideoLut::mPreset;

  Lut() = default;
  Lut(std::initializer_list<int16_t> values) {
    EXPECT_EQ(LoadLut(static_cast<uint32_t>(values.size()), values.begin()), QAZ_STATUS_SUCCESS);
  }

  std::vector<int32_t> At(std::vector<int32_t> levels) const {
    for (int32_t& level : levels) EXPECT_EQ(GetLUTValueForInputLevel(level, level), QAZ_STATUS_SUCCESS);
    return levels;
  }

  // Pointers do not convert to int32_t, so the braces pick the iterator-pair constructor. Without
  // a table both pointers are null and the vector is empty.
  std::vector<int32_t> Entries() const { return {mLut.get(), mLut.get() + (mLut ? mNumEntries : 0)}; }
  uint32_t NumEntries() const { return mNumEntries; }
  bool TableIsNull() const { return mLut == nullptr; }
  const int32_t* Table() const { return mLut.get(); }
};

TEST(VideoLut, AnOwnedPointerHoldsTheEntriesAndIsNullWithoutATable) {
  Lut lut;
  EXPECT_TRUE(lut.TableIsNull());
  ASSERT_EQ(lut.Init(2, 0), QAZ_STATUS_SUCCESS);
  lut.GenerateLut(VEXA_VideoLut_Preset_Invert, 0, 0);
  ASSERT_FALSE(lut.TableIsNull());
  EXPECT_EQ(lut.Table()[0], 2);
  EXPECT_EQ(lut.Table()[2], 0);

  Lut copy;
  copy = lut;
  EXPECT_NE(copy.Table(), lut.Table());
  EXPECT_THAT(copy.Entries(), ElementsAre(2, 1, 0));

  lut.FreeLutMemory();
  EXPECT_TRUE(lut.TableIsNull());
  EXPECT_EQ(lut.NumEntries(), 0u);
}

TEST(VideoLut, InitTakesTheEndsInEitherOrder) {
  for (const auto& [a, b] : {std::pair{-512, 1535}, {1535, -512}}) {
    VexaVideoLut lut;
    ASSERT_EQ(lut.Init(a, b), QAZ_STATUS_SUCCESS);
    uint32_t count = 0;
    std::array<int32_t, 4> levels{};
    lut.GetNumEntries(count);
    lut.GetMaxMinInputLevel(levels[0], levels[1]);
    lut.GetBlackWhiteInputLevel(levels[2], levels[3]);
    EXPECT_EQ(count, 2048u);
    EXPECT_THAT(levels, ElementsAre(1535, -512, -512, 1535));
  }
}

TEST(VideoLut, GeneratesEachPreset) {
  const struct {
    VexaVideoLut_Preset preset;
    double p1, p2;
    std::vector<int32_t> levels, values;
  } cases[] = {
      {VEXA_VideoLut_Preset_Unity, 0, 0, {-5, 0, 700, 1023, 2000}, {0, 0, 700, 1023, 1023}},
      {VEXA_VideoLut_Preset_Invert, 0, 0, {0, 23, 1023}, {1023, 1000, 0}},
      {VEXA_VideoLut_Preset_Power, 2.2, 0, {0, 512, 1023}, {0, 223, 1023}},
      {VEXA_VideoLut_Preset_Power, -2.2, 0, {0, 512, 1023}, {0, 746, 1023}},
      {VEXA_VideoLut_Preset_Power, 0, 0, {0, 512, 1023}, {0, 0, 0}},
      {VEXA_VideoLut_Preset_Clip, 940.9, 64.9, {0, 65, 939, 1023}, {64, 65, 939, 940}},
      {VEXA_VideoLut_Preset_Clip, 1e30, NAN, {0, 1023}, {0, 1023}},
      {VEXA_VideoLut_Preset_Clip, 10, 20, {19, 20}, {20, 10}},
      {VEXA_VideoLut_Preset_LinToRec709, 0, 0, {0, 18, 512, 1023}, {0, 81, 722, 1023}},
      {VEXA_VideoLut_Preset_Rec709ToLin, 0, 0, {0, 81, 722, 1023}, {0, 18, 511, 1021}},
      {VexaVideoLut_Preset{9}, 0, 0, {0, 1023}, {0, 0}},
  };
  for (const auto& [preset, p1, p2, levels, values] : cases) {
    Lut lut;
    lut.Init(1023, 0);
    EXPECT_EQ(lut.GenerateLut(preset, p1, p2), QAZ_STATUS_SUCCESS);
    // Values are cut, not rounded. A negative power means its reciprocal: -2.2 at level 512 gives
    // 1023 * (512 / 1023) ^ (1 / 2.2) = 746.9, stored as 746. Clip takes the upper limit first and
    // applies the lower one first, so with 10 and 20 level 19 becomes 20 and level 20 becomes 10.
    EXPECT_EQ(lut.At(levels), values) << preset << ' ' << p1;
    EXPECT_EQ(lut.mPreset, preset);
  }
}

TEST(VideoLut, ThePowerCurveIsOddAboutBlackAndDefinedEverywhere) {
  VexaVideoLut lut;
  lut.SetBlackWhiteInputLevel(100, 200);
  EXPECT_EQ(lut.GetPowerFunction(150, 2), 125);
  // Below black the distance is raised as a magnitude and keeps its sign: (50 - 100) / 100 is
  // -0.5, so the result is 100 - 100 * 0.25 = 75.
  EXPECT_EQ(lut.GetPowerFunction(50, 2), 75);
  EXPECT_EQ(lut.GetPowerFunction(1000, 100), INT32_MAX);
  EXPECT_EQ(lut.GetPowerFunction(-1000, 100), INT32_MIN);
  EXPECT_EQ(lut.GetPowerFunction(150, NAN), 100);

  lut.SetBlackWhiteInputLevel(100, 100);
  EXPECT_EQ(lut.GetPowerFunction(150, 2), 100);
  // A power of 0 is a case of its own: it gives 0, not the black level of 100.
  EXPECT_EQ(lut.GetPowerFunction(150, 0), 0);
}

TEST(VideoLut, WorksAtTheTopOfTheIntegerRange) {
  Lut lut;
  ASSERT_EQ(lut.Init(INT32_MAX - 1, INT32_MAX), QAZ_STATUS_SUCCESS);
  // The last level is INT32_MAX, so an int32_t loop that runs up to and including it would
  // overflow.
  EXPECT_EQ(lut.GenerateLut(VEXA_VideoLut_Preset_Unity, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(lut.AppendLUT(lut), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(lut.Entries(), ElementsAre(INT32_MAX - 1, INT32_MAX));
}

TEST(VideoLut, HasNoTableAfterAFailedAllocationOrARelease) {
  // The first range has 2^32 levels, one more than a uint32_t can count. The second needs 2^30
  // entries of 4 bytes, which is 2^32 bytes. A failed allocation also drops the table held before,
  // so there is no old one to fall back on.
  const std::function<bool(Lut&)> emptiers[] = {
      [](Lut& lut) { return lut.Init(INT32_MIN, INT32_MAX) == QAZ_STATUS_FAIL; },
      [](Lut& lut) { return lut.Init(0, 0x3FFFFFFF) == QAZ_STATUS_FAIL; },
      [](Lut& lut) { return lut.AllocLutMemory(0) == QAZ_STATUS_FAIL; },
      [](Lut& lut) { return lut.FreeLutMemory() == QAZ_STATUS_SUCCESS; },
      [](Lut& lut) { return lut.Clear() == QAZ_STATUS_SUCCESS; },
      [](Lut& lut) { return (lut = Lut()).Entries().empty(); },
  };
  for (const auto& empty : emptiers) {
    Lut lut{1, 2}, other{1, 2};
    ASSERT_TRUE(empty(lut));
    EXPECT_EQ(lut.NumEntries(), 0u);
    int32_t value = 0;
    EXPECT_EQ(lut.GetLUTValueForInputLevel(0, value), QAZ_STATUS_NULL);
    EXPECT_EQ(lut.SetLUTValueForInputLevel(0, 0), QAZ_STATUS_NULL);
    EXPECT_EQ(lut.GenerateLut(VEXA_VideoLut_Preset_Unity, 0, 0), QAZ_STATUS_NULL);
    EXPECT_EQ(lut.AppendLUT(other), QAZ_STATUS_NULL);
    EXPECT_EQ(other.PrependLUT(lut), QAZ_STATUS_NULL);
    EXPECT_EQ(other.ReverseLUT(lut), QAZ_STATUS_FAIL);
    EXPECT_THAT(other.Entries(), ElementsAre(1, 2));
  }
}

TEST(VideoLut, NeverReachesOutsideItsTable) {
  Lut lut{-1, 2, -32768};
  EXPECT_EQ(lut.SetLUTValueForInputLevel(-1, 7), QAZ_STATUS_RANGE);
  EXPECT_EQ(lut.SetLUTValueForInputLevel(3, 7), QAZ_STATUS_RANGE);
  EXPECT_EQ(lut.LoadLut(1, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(lut.Entries(), ElementsAre(-1, 2, -32768));

  int32_t value = 0;
  ASSERT_EQ(lut.AllocLutMemory(2), QAZ_STATUS_SUCCESS);
  // AllocLutMemory changed the number of entries but not the input range, still 0 to 2 from the
  // load. Level 2 is now a valid level without an entry, so access has to check the count as well
  // as the range.
  EXPECT_EQ(lut.SetLUTValueForInputLevel(2, 7), QAZ_STATUS_RANGE);
  EXPECT_EQ(lut.GetLUTValueForInputLevel(2, value), QAZ_STATUS_RANGE);
}

TEST(VideoLut, ComposesInEitherOrder) {
  const Lut other{3, 1, 0};
  Lut appended{2, 0, 9, 1};
  appended.GenerateLut(VEXA_VideoLut_Preset_Custom, 0, 0);
  Lut prepended = appended;

  EXPECT_EQ(appended.AppendLUT(other), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(prepended.PrependLUT(other), QAZ_STATUS_SUCCESS);
  // Appending looks up each old value in the other table: 9 is clamped to its last level, 2, and
  // gives 0. Prepending reads the other table first: level 3 is clamped to 2 and gives 0, and
  // entry 0 of the old table is 2.
  EXPECT_THAT(appended.Entries(), ElementsAre(0, 3, 0, 1));
  EXPECT_THAT(prepended.Entries(), ElementsAre(1, 0, 2, 2));
  EXPECT_EQ(appended.mPreset, VEXA_VideoLut_Preset_None);
}

// A table that answers one lookup, or its count, with a status that is above 0 but is not success.
struct Grudging : Lut {
  using Lut::Lut;

  QazStatus GetNumEntries(uint32_t& count) const override {
    std::ignore = Lut::GetNumEntries(count);
    return countStatus;
  }
  QazStatus GetLUTValueForInputLevel(int32_t level, int32_t& value) const override {
    const QazStatus status = Lut::GetLUTValueForInputLevel(level, value);
    // The value has been written all the same, so the status alone tells the caller to stop, and a
    // test for statuses below 0 would miss it.
    return level == grudgedLevel ? QazStatus(1) : status;
  }

  QazStatus countStatus = QAZ_STATUS_SUCCESS;
  int32_t grudgedLevel = -1;
};

TEST(VideoLut, ComposesOnlyWhileEveryLookupSucceeds) {
  Grudging other{3, 1, 0};
  // Level 1 is the last one AppendLUT looks up, after three lookups that succeeded, so entries
  // replaced in place would already be lost.
  for (const auto& [countStatus, grudgedLevel] : {std::pair{QazStatus(1), -1}, {QAZ_STATUS_SUCCESS, 1}}) {
    other.countStatus = countStatus;
    other.grudgedLevel = grudgedLevel;
    Lut appended{2, 0, 9, 1};
    Lut prepended{2, 0, 9, 1};
    EXPECT_EQ(appended.AppendLUT(other), 1);
    EXPECT_EQ(prepended.PrependLUT(other), 1);
    EXPECT_THAT(appended.Entries(), ElementsAre(2, 0, 9, 1));
    EXPECT_THAT(prepended.Entries(), ElementsAre(2, 0, 9, 1));
  }
}

// Records each allocation and release that the table asks of itself.
struct Recording : Lut {
  using Lut::Lut;
  using Lut::operator=;

  QazStatus AllocLutMemory(uint32_t count) override {
    calls.push_back("alloc " + std::to_string(count));
    return Lut::AllocLutMemory(count);
  }
  QazStatus FreeLutMemory() override {
    calls.push_back("free");
    return Lut::FreeLutMemory();
  }

  std::vector<std::string> calls;
};

TEST(VideoLut, AllocatesAndReleasesThroughItsOwnOperations) {
  Recording lut;
  EXPECT_EQ(lut.Init(3, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(lut.GenerateLut(VEXA_VideoLut_Preset_Unity, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(lut.AllocLutMemory(4), QAZ_STATUS_SUCCESS);
  // Init had no earlier table to release, so the first allocation is not followed by a free.
  // AllocLutMemory releases the old table through the virtual FreeLutMemory.
  EXPECT_THAT(lut.calls, ElementsAre("alloc 4", "alloc 4", "free"));

  lut.calls.clear();
  EXPECT_EQ(lut.GenerateLut(VEXA_VideoLut_Preset_Unity, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(lut.AppendLUT(Lut{1, 0, 3, 2}), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(lut.Entries(), ElementsAre(1, 0, 3, 2));
  EXPECT_THAT(lut.calls, ElementsAre("alloc 4", "free"));

  lut.calls.clear();
  lut = Lut();
  EXPECT_THAT(lut.calls, ElementsAre("free"));
  EXPECT_TRUE(lut.Entries().empty());
}

TEST(VideoLut, ReversesAnotherTableOrItself) {
  Lut source{0, 0, 0, 3, 2, 4, 4, 4}, reversed;
  source.SetBlackWhiteInputLevel(0, 13);
  EXPECT_EQ(reversed.ReverseLUT(source), QAZ_STATUS_SUCCESS);
  // Value 1 falls between level 2, the last to hold 0, and level 3, which holds 3: 2 + 1/3 is cut
  // to 2. The dip to 2 at level 4 is passed over. Above the largest entry, 4, a line runs from
  // level 7 to the white level 13 and gives 9, 11 and 13.
  EXPECT_THAT(reversed.Entries(), ElementsAre(0, 2, 2, 3, 5, 9, 11, 13));
  EXPECT_EQ(reversed.mPreset, VEXA_VideoLut_Preset_Unity);

  EXPECT_EQ(source.ReverseLUT(source), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(source.Entries(), reversed.Entries());
}

TEST(VideoLut, ReversingInterpolatesLongStretchesWithoutOverflow) {
  Lut lut{0, 0, 0, 0, 0};
  lut.SetBlackWhiteInputLevel(0, 2000000004);
  EXPECT_EQ(lut.ReverseLUT(lut), QAZ_STATUS_SUCCESS);
  // Entry 3 is 4 + 3 * 2000000000 / 4. The product, 6000000000, does not fit 32 bits, so it has to
  // be formed in a wider type.
  EXPECT_THAT(lut.Entries(), ElementsAre(0, 500000004, 1000000004, 1500000004, 2000000004));
}

TEST(VideoLut, ReversingNeedsEveryValueAndZeroWithinTheRange) {
  Lut source{0, 5}, reversed;
  EXPECT_EQ(reversed.ReverseLUT(source), QAZ_STATUS_RANGE);
  source.Init(16, 1023);
  EXPECT_EQ(reversed.ReverseLUT(source), QAZ_STATUS_RANGE);
}

}  // namespace
