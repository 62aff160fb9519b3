/*
 * Checks the gain table and the widget that stores gain and phase for 16 channels, one register a
 * channel. Gains are whole numbers of half decibels from -36 to 36; the table turns them into
 * register codes and back, and SetGain and GetGain go through it. The table tests need no board.
 * The widget tests look at the log, at the order of argument checks and at outputs that must stay
 * untouched on failure.
 */
#include "vexa/widgets/audio/audio_proc_widget.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "tests/support/comma_locale.h"
#include "tests/widgets/audio/audio_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAudioProcWidget;
using AudioProc = WidgetTest<Widget, kPelsk, 1>;

TEST(GainTable, FollowsTheDecibelFormulaInBothDirections) {
  for (int32_t gain = -36; gain <= 36; ++gain) {
    // A step is half a decibel, so the usual division by 20 becomes one by 40. The ends are 16 and
    // 1017, with 128 for 0 dB. Rounding leaves all 73 codes distinct, which makes the way back
    // exact.
    const auto code = static_cast<uint32_t>(std::lround(128 * std::pow(10.0, gain / 40.0)));
    EXPECT_EQ(EncodeGain(gain), code);
    EXPECT_EQ(DecodeGain(code), gain);
  }
  for (const int32_t gain : {-37, 37, std::numeric_limits<int32_t>::max()}) EXPECT_EQ(EncodeGain(gain), std::nullopt);
  // 129 lies between the codes for 0 and 0.5 dB and is not rounded to either. 0x10080 has 128 in
  // its low bits, so the caller has to mask the gain field before decoding.
  for (const uint32_t code : {0u, 129u, 1023u, 0x10080u}) EXPECT_EQ(DecodeGain(code), std::nullopt);
}

TEST(GainTable, IsAPlainArrayThatClientsTakeAsAPointer) {
  // Client code depends on the array's type and length and on the plain function pointers below,
  // so a change to either must fail at compile time.
  static_assert(std::is_same_v<decltype(gainTable), const GainTableType[73]>);
  const GainTableType* rows = gainTable;
  EXPECT_EQ(rows[36].registerValue, 128);
  EXPECT_EQ(rows[72].gainValue, 18.0f);
  static_assert(std::is_same_v<decltype(&Widget::ConvertGainFloatToInt), int (*)(float)>);
  static_assert(std::is_same_v<decltype(&Widget::ConvertGainIntToFloat), float (*)(int)>);
}

TEST(GainTable, RoundsHalfStepsAwayFromZeroWithoutLimitingTheRange) {
  // Decibels are doubled and then rounded: 1.25 gives 2.5 and so 3. 40 dB gives 80, beyond the
  // table, so the limit is left to SetGain. 1e30 stops at the largest int, as converting it
  // directly would be undefined.
  const std::pair<float, int32_t> cases[] = {{0.0f, 0},  {0.2f, 0},    {0.25f, 1},  {-0.25f, -1},
                                             {1.25f, 3}, {-1.25f, -3}, {40.0f, 80}, {1e30f, 2147483647}};
  for (const auto& [decibels, gain] : cases) EXPECT_EQ(Widget::ConvertGainFloatToInt(decibels), gain) << decibels;
  EXPECT_EQ(Widget::ConvertGainIntToFloat(-3), -1.5f);
}

TEST_F(AudioProc, KeepsGainAndPhaseInTheChannelsRegister) {
  EXPECT_EQ(widget.SetGain(15, 36), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPhaseInversion(15, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(2703, 1017, 0x3FF, 0), Write(2703, 1, 0x10000, 16)));
  EXPECT_EQ(GetAt<int32_t>(widget, &Widget::GetGain, 15), 36);
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetPhaseInversion, 15));

  // Channel 0's register holds 0, which is no gain code. The read itself works, yet GetGain fails
  // and leaves the 5 in place.
  int32_t gain = 5;
  EXPECT_EQ(widget.GetGain(0, gain), QAZ_STATUS_FAIL);
  EXPECT_EQ(gain, 5);
  ExpectEveryFailureReported([&] { return widget.GetGain(15, gain); }, StatusOne::kStops);
}

TEST_F(AudioProc, PassesOnAReadThatIsNoSuccessAndKeepsItsOutput) {
  constexpr QazStatus kNoSuccess{1};
  board.FailReads(2703, sim::Failure::Status(kNoSuccess));
  int32_t gain = 5;
  bool invert = true;
  // Unlike the audio buffer's getters, these hand on a status above zero and leave their outputs
  // alone.
  EXPECT_EQ(widget.GetGain(15, gain), kNoSuccess);
  EXPECT_EQ(widget.GetPhaseInversion(15, invert), kNoSuccess);
  EXPECT_EQ(std::pair(gain, invert), std::pair(5, true));
}

TEST_F(AudioProc, RefusesAGainOrChannelOutOfRangeBeforeAnyAccess) {
  int32_t gain = 0;
  bool invert = false;
  // Gain and channel are both wrong here, and RANGE shows that the gain is checked first.
  EXPECT_EQ(widget.SetGain(16, 37), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetGain(16, 0), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetGain(16, gain), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetPhaseInversion(16, true), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetPhaseInversion(16, invert), QAZ_STATUS_BAD_PARAM);
  // The limits are the same for all channels, so the channel number is not checked.
  EXPECT_EQ(GetAt<int32_t>(widget, &Widget::GetGainMin, 99), -36);
  EXPECT_EQ(GetAt<int32_t>(widget, &Widget::GetGainMax, 99), 36);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(AudioProc, DescribesEachChannelWithTheGainScale) {
  // 16 registers of 2 fields, with 73 gains and 2 phases named in each: 16 * 75 = 1200.
  EXPECT_EQ(TotalsOf(widget), (Totals{16, 32, 1200}));
  EXPECT_THAT(Layout(widget, "Channel 16 Control"),
              testing::AllOf(testing::StartsWith("15: Gain[0:9]{16=-18.0,17=-17.5,"),
                             testing::HasSubstr("121=-0.5,128=0.0,136=0.5"),
                             testing::EndsWith("1017=18.0} Phase[16]{0=Normal,1=Invert}")));
  EXPECT_EQ(widget.GetRegister(15).GetRegisterDescription(), "Control register for audio channel 16");
  // A widget that was not set up for a board describes no registers.
  EXPECT_EQ(Widget().GetNumberOfRegisters(), 0u);
}

TEST_F(AudioProc, NamesTheGainsWithAPointWhateverTheClientsLocale) {
  CommaLocale locale;
  // Without a locale that writes a decimal comma the check below would pass and prove nothing, so
  // its absence is a failure.
  ASSERT_TRUE(locale.Available()) << "no de_DE.UTF-8 locale: scripts/common.sh compiles it";
  EXPECT_THAT(Layout(widget, "Channel 1 Control"),
              testing::AllOf(testing::StartsWith("0: Gain[0:9]{16=-18.0,17=-17.5,"),
                             testing::HasSubstr("121=-0.5,128=0.0,136=0.5"), testing::HasSubstr("1017=18.0}")));
}

}  // namespace
}  // namespace vexa::test
