/*
 * Covers a set of three 4096-entry lookup tables, one per channel, each built from curve
 * parameters. Parameters and tables are separate: SetChannelData stores values, and GetLUT
 * reflects them after Construct. Each channel also stores a checksum, while GenerateChecksum works
 * one out from the parameters. The last two tests go down to a single channel's arithmetic and its
 * saved state.
 */
#include "vexa/common/color/lut_configuration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

int32_t Entry(const VexaVideoLut* table, int32_t level) {
  // Starts outside 0 to 4095, so a lookup that writes nothing cannot pass for an entry.
  int32_t value = -1;
  EXPECT_EQ(table->GetLUTValueForInputLevel(level, value), QAZ_STATUS_SUCCESS);
  return value;
}

TEST(LUTConfiguration, StartsWithThreeIdentityTables) {
  VexaLUTConfiguration configuration;
  for (uint32_t channel = 0; channel < 3; ++channel) {
    for (int32_t level = 0; level < 4096; ++level) ASSERT_EQ(Entry(configuration.GetLUT(channel), level), level);
  }
}

TEST(LUTConfiguration, BuildsATableFromItsParameters) {
  const struct {
    VexaLUTData data;
    std::vector<std::pair<int32_t, int32_t>> entries;
  } cases[] = {
      {{.gamma = 2, .whiteLevel = 4095}, {{1, 0}, {64, 1}, {1024, 256}, {2048, 1024}, {3000, 2197}, {4095, 4095}}},
      {{.gamma = 0.5, .whiteLevel = 4095}, {{1, 63}, {4, 127}, {1024, 2047}}},
      {{.whiteLevel = 4095, .pivotInput = 1024, .pivotLevel = 2048, .pivotEnable = 1},
       {{512, 1024}, {1024, 2048}, {1025, 2048}, {2048, 2730}, {4095, 4095}}},
      {{.whiteLevel = 4095, .offset = 100}, {{0, 100}, {3994, 4094}, {3995, 4095}, {4095, 4095}}},
      {{.whiteLevel = 4095, .offset = -100}, {{0, 0}, {4095, 3995}}},
      {{.whiteLevel = 3000, .blackLevel = 1000}, {{0, 1000}, {2048, 2000}, {4095, 3000}}},
      {{.gamma = 2, .whiteLevel = 0, .blackLevel = 4095}, {{0, 4095}, {95, 4000}, {4095, 0}}},
      // What the parameters leave undefined is 0.
      {{}, {{0, 0}, {4095, 0}}},
      {{.whiteLevel = 4095, .pivotInput = 0, .pivotEnable = 1}, {{0, 0}, {1, 2039}}},
      {{.whiteLevel = INFINITY, .offset = NAN}, {{0, 0}, {4095, 0}}},
  };
  for (const auto& [data, entries] : cases) {
    VexaLUTConfiguration configuration;
    ASSERT_EQ(configuration.SetChannelData(1, &data), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(configuration.Construct(1), QAZ_STATUS_SUCCESS);
    // Results are cut, not rounded: gamma 2 at level 3000 gives 3000 * 3000 / 4095 = 2197.8,
    // stored as 2197. With white below black the gamma has no effect, so level 95 gives 4095 - 95
    // = 4000. Above a pivot a second line takes over: level 2048 gives 2048 + 1024 * 2047 / 3071,
    // or 2730.
    for (const auto& [level, value] : entries) EXPECT_EQ(Entry(configuration.GetLUT(1), level), value) << level;
  }
}

TEST(LUTConfiguration, TablesFollowTheParametersOnlyWhenConstructed) {
  VexaLUTConfiguration configuration;
  const VexaLUTData raised{.whiteLevel = 4095, .offset = 100, .checksum = 77};
  configuration.SetChannelData(2, &raised);
  EXPECT_EQ(Entry(configuration.GetLUT(2), 0), 0);
  configuration.Construct();
  configuration.SetUnity();
  EXPECT_EQ(Entry(configuration.GetLUT(2), 0), 100);

  VexaLUTData data;
  EXPECT_EQ(configuration.GetChannelData(2, data), QAZ_STATUS_SUCCESS);
  // SetUnity resets the parameters, but neither the table, which still starts at 100, nor the
  // checksum. The channel equals a new one all the same, so the comparison does not cover the
  // checksum.
  EXPECT_EQ(data.offset, 0);
  EXPECT_EQ(data.checksum, 77u);
  EXPECT_EQ(*configuration.GetChannel(2), VexaLUTChannel());
}

TEST(LUTConfiguration, ChecksumCoversTheParametersAndNotItself) {
  VexaLUTConfiguration configuration;
  const VexaLUTData defaults;
  configuration.SetChecksum(0, 5);
  configuration.GetChannel(1)->RestoreState(6, 1);
  // Default data is not the same as a default channel: its white level is 0, so channel 2 gets
  // another sum than channel 0.
  configuration.SetChannelData(2, &defaults);
  EXPECT_EQ(configuration.GetChecksum(0), 5u);
  EXPECT_EQ(configuration.GenerateChecksum(0), 0x8B090F78u);
  EXPECT_EQ(configuration.GenerateChecksum(1), 0x8B090F79u);
  EXPECT_EQ(configuration.GenerateChecksum(2), 0x7F010AB0u);
}

TEST(LUTConfiguration, RefusesAFourthChannelAndNullData) {
  VexaLUTConfiguration configuration;
  VexaLUTData data;
  // The 5 would expose a checksum getter that falls back to channel 0 for a bad index. GetLUT does
  // fall back, so its caller gets a table rather than null.
  configuration.SetChecksum(0, 5);
  EXPECT_EQ(configuration.SetChannelData(0, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(configuration.SetChannelData(3, &data), QAZ_STATUS_RANGE);
  EXPECT_EQ(configuration.GetChannelData(3, data), QAZ_STATUS_RANGE);
  EXPECT_EQ(configuration.Construct(3), QAZ_STATUS_RANGE);
  EXPECT_EQ(configuration.SetChecksum(3, 1), QAZ_STATUS_RANGE);
  EXPECT_EQ(configuration.GetChecksum(3), 0u);
  EXPECT_EQ(configuration.GenerateChecksum(3), 0u);
  EXPECT_EQ(configuration.GetLUT(3), configuration.GetChannel(0)->GetLut());
}

TEST(LUTChannel, AChannelLimitsALevelAndRotatesAWord) {
  double (VexaLUTChannel::*limit)(double) = &VexaLUTChannel::Limit;
  uint32_t (VexaLUTChannel::*rotate)(uint32_t) = &VexaLUTChannel::Rotate;
  VexaLUTChannel channel;
  EXPECT_EQ((channel.*limit)(4095.5), 4095.0);
  EXPECT_EQ((channel.*limit)(-0.5), 0.0);
  EXPECT_EQ((channel.*limit)(12.25), 12.25);
  EXPECT_EQ((channel.*rotate)(0x80000001u), 0x00000003u);
}

TEST(LUTChannel, StoresItsParametersInSinglePrecision) {
  const VexaLUTData data{1 / 2.2, 4095, 64, -2, 1024, 2047.5, 7, 0xCAFE};
  const uint32_t words[] = {0x3EE8BA2F, 0x457FF000, 0x42800000, 0xC0000000, 0x44800000, 0x44FFF000, 7, 0xCAFE, 0};
  VexaLUTChannel channel, restored;
  channel.SetData(&data);
  EXPECT_EQ(channel.GetStateSize(), 8u);
  // Index 8 lies past the eight state words: it saves as 0, and restoring it changes nothing.
  for (uint32_t i = 0; i < std::size(words); ++i) {
    EXPECT_EQ(channel.SaveState(i), words[i]) << i;
    restored.RestoreState(i, words[i]);
    EXPECT_EQ(restored.SaveState(i), words[i]) << i;
  }
  EXPECT_NE(restored, channel);  // Gamma has lost digits.
  // The channel held gamma as a double until now. Restoring its own saved word rounds it to the
  // same float as in the other channel.
  channel.RestoreState(0, words[0]);
  EXPECT_EQ(restored, channel);
}

}  // namespace
