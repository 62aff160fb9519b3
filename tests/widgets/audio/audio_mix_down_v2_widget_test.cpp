/*
 * Checks how the mix-down widget maps a mixer and a location to registers, packs crosspoint, gain
 * and valid bit into one word, and refuses bad arguments. Location 2, the centre, is kept in two
 * registers, so its setters write twice while its getters read one of them. Most tests write
 * through the widget and compare the board's log or words; the failure tests make single registers
 * fail and look at the status and at what was still written.
 */
#include "vexa/widgets/audio/audio_mix_down_v2_widget.h"

#include "tests/widgets/audio/audio_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAudioMixDownV2Widget;
using AudioMixDownV2 = WidgetTest<Widget, kFemu>;

TEST_F(AudioMixDownV2, PlacesEachLocationAndWritesTheCentreTwice) {
  // Seven locations for each of two mixers, 14 calls in all, but 16 writes because the centre
  // takes two.
  for (const int32_t mixer : {0, 1}) {
    for (uint32_t location = 0; location < 7; ++location) {
      EXPECT_EQ(widget.SetValid(mixer, location, true), QAZ_STATUS_SUCCESS);
    }
  }
  std::vector<sim::Access> expected;
  // Left locations count up from 0 and right ones from 32, and the second mixer lies 16 further
  // on. The centre's pair is 33 and then 1: the right copy is written first.
  for (const uint32_t offset : {0, 32, 33, 1, 2, 34, 3, 35, 16, 48, 49, 17, 18, 50, 19, 51}) {
    expected.push_back(Write(1792 + offset, 1, 0x10000000, 28));
  }
  EXPECT_EQ(board.Log(), expected);
}

TEST_F(AudioMixDownV2, ReadsBackAnInternalSourceAndANegativeGain) {
  EXPECT_EQ(widget.SetCrosspoint(0, 2, 274), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetGain(0, 2, -7), QAZ_STATUS_SUCCESS);
  // Source 274 is stored as 278 = 0x116, as internal sources lie 4 higher in the register. Gain -7
  // is 128 * 10^(-7/40), rounded to 86 = 0x56.
  EXPECT_EQ(board.Register(1793), 0x560116u);
  EXPECT_EQ(board.Register(1825), 0x560116u);

  // Clearing the right copy shows that the getters read the left one alone.
  board.SetRegister(1825, 0);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetCrosspoint, 0, 2), 274u);
  // The getter hands out an unsigned value, so -7 arrives as its two's complement.
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetGain, 0, 2), 0xFFFFFFF9u);
}

TEST_F(AudioMixDownV2, ReportsWhatItCannotRead) {
  uint32_t value = 0;
  // Crosspoint 0x118 = 280 is 276 after the shift of 4, the first source past the end. Gain code
  // 129 is not in the table; GetGain fails but leaves the raw code in value.
  board.SetRegister(1792, 0x810118);
  EXPECT_EQ(widget.GetCrosspoint(0, 0, value), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetGain(0, 0, value), QAZ_STATUS_FAIL);
  EXPECT_EQ(value, 129u);

  // This word holds a good crosspoint and a good gain, so the errors below can come from the
  // failed read alone. The getters answer RANGE and FAIL here, not IO.
  board.SetRegister(1792, 0x800000);
  board.FailRegister(1792, sim::Failure::Transport());
  EXPECT_EQ(widget.GetCrosspoint(0, 0, value), QAZ_STATUS_RANGE);
  EXPECT_EQ(value, 129u);
  EXPECT_EQ(widget.GetGain(0, 0, value), QAZ_STATUS_FAIL);
  EXPECT_EQ(value, 129u);  // The register cache wrote nothing.
}

TEST_F(AudioMixDownV2, ReportsAFailedRightCentre) {
  board.FailRegister(1825, sim::Failure::Transport());
  EXPECT_EQ(widget.SetCrosspoint(0, 2, 0), QAZ_STATUS_IO);
  EXPECT_EQ(widget.SetGain(0, 2, 0), QAZ_STATUS_IO);
  EXPECT_EQ(widget.SetValid(0, 2, true), QAZ_STATUS_IO);
  // The left copy got gain code 128 and the valid bit although the right one failed: an error does
  // not undo or stop the other write, so the two copies may differ afterwards.
  EXPECT_EQ(board.Register(1793), 0x10800000u);
}

TEST_F(AudioMixDownV2, AnswersWithTheLocationsOwnWrite) {
  // Location 4 takes a single write, whose status is the answer; the centre below takes two.
  ExpectEveryFailureReported([&] { return widget.SetGain(1, 4, 0); }, StatusOne::kPassesOn);
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetValid(0, 2, true); }), ElementsAre(2, 1));
}

TEST_F(AudioMixDownV2, RefusesArgumentsOutOfRange) {
  const std::string lines = StandardErrorOf([&] {
    uint32_t value = 0;
    EXPECT_EQ(widget.SetCrosspoint(0, 0, 276), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetCrosspoint(-1, 0, value), QAZ_STATUS_RANGE);
    // The one call without a line of text. With mixer 2 the same gain does print one, since mixer
    // and location are checked before the gain.
    EXPECT_EQ(widget.SetGain(0, 0, 37), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetGain(2, 0, 37), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetGain(0, 7, value), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetValid(1, 7, true), QAZ_STATUS_RANGE);
  });
  EXPECT_EQ(lines,
            "VexaAudioMixDownV2Widget::SetCrosspoint: Out of Range -- Mixer:0 Location:0 applicationCrosspoint:276\n"
            "VexaAudioMixDownV2Widget::GetCrosspoint: Out of Range -- Mixer:-1 Location:0\n"
            "VexaAudioMixDownV2Widget::SetGain: Out of Range -- Mixer:2 Location:0\n"
            "VexaAudioMixDownV2Widget::GetGain: Out of Range -- Mixer:0 Location:7\n"
            "VexaAudioMixDownV2Widget::SetValid: Out of Range -- Mixer:1 Location:7\n");
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(widget.InitializeMixDownRegisterTable(2, 0, 0), QAZ_STATUS_RANGE);
}

TEST(AudioMixDownV2Layout, RefusesAMixerThatTheBoardDoesNotPlace) {
  static constexpr FeatureRow kOneMixer[] = {{VEXA_Feature_AudioMixDownNumberOfMixers, {1}}};
  static constexpr FeatureRow kEmptyGroups[] = {{VEXA_Feature_AudioMixDownNumberOfRegistersPerGroup, {0}}};
  // Catches the messages of the refused calls to keep them out of the test's output; the text
  // itself is not compared.
  StandardErrorOf([] {
    EXPECT_EQ(Bench(kFemu, kOneMixer).Map<Widget>().SetValid(0, 0, true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Bench(kFemu, kOneMixer).Map<Widget>().SetValid(1, 0, true), QAZ_STATUS_RANGE);
    // With no registers in a group there is no room for a location, so even mixer 0 is refused.
    EXPECT_EQ(Bench(kFemu, kEmptyGroups).Map<Widget>().SetValid(0, 0, true), QAZ_STATUS_RANGE);
  });
}

TEST_F(AudioMixDownV2, DescribesItsRegisters) {
  // 16 registers of 4 fields each, and no named values.
  EXPECT_EQ(TotalsOf(widget), (Totals{16, 64, 0}));
  EXPECT_EQ(Layout(widget, "Mixer2_RS"), "51: Crosspoint[0:8] Gain[16:25] Valid[28] Phase[31]");
}

}  // namespace
}  // namespace vexa::test
