/*
 * Checks the embedded audio input widget: the SD or HD setting, link selection and group presence
 * of each SDI input. Most tests use the fixture's board and compare register contents or the
 * access log with expected words. The others build a bench for boards without a table of sources,
 * or for a source beyond the last bank. Each input has a bank of eight registers starting at 1536,
 * with control first and status right after it.
 */
#include "vexa/widgets/audio/embedded_audio_in_widget.h"

#include "tests/widgets/audio/audio_test.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/audio/global_audio_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaEmbeddedAudioInWidget;
using EmbeddedAudioIn = WidgetTest<Widget, kFemu>;

TEST_F(EmbeddedAudioIn, VerifiesWhatItWroteAtEveryRate) {
  const std::pair<VexaVideoFormat, uint32_t> cases[] = {{VEXA_VideoFormat_720x486i_2997, 1},
                                                        {VEXA_VideoFormat_1920x1080i_2997, 0},
                                                        {VEXA_VideoFormat_1920x1080p_5994, 0}};
  for (const auto& [format, word] : cases) {
    VexaVideoConfiguration configuration(format);
    // Starting from the opposite bit makes the first verification fail and proves that the setter
    // really changes the register. SD formats want 1 and HD formats 0.
    board.SetRegister(1552, word ^ 1);
    EXPECT_FALSE(GetAt<bool>(widget, &Widget::VerifySourceConfiguration, VEXA_AudioSource_SDIIn3, &configuration));
    EXPECT_EQ(widget.SetSourceConfiguration(VEXA_AudioSource_SDIIn3, &configuration), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(1552), word);
    EXPECT_TRUE(GetAt<bool>(widget, &Widget::VerifySourceConfiguration, VEXA_AudioSource_SDIIn3, &configuration));
  }
}

TEST_F(EmbeddedAudioIn, SelectsALinkOnEverySecondInput) {
  auto link = VEXA_EmbeddedAudioInLink_A;
  // The odd inputs 1 and 3 have no link to select, and the refusal leaves no trace in the log
  // checked below.
  EXPECT_EQ(widget.SetSourceLink(VEXA_AudioSource_SDIIn3, VEXA_EmbeddedAudioInLink_B), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetSourceLink(VEXA_AudioSource_SDIIn1, link), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceLink(VEXA_AudioSource_SDIIn4, VEXA_EmbeddedAudioInLink_B), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceLink(VEXA_AudioSource_SDIIn8, VexaEmbeddedAudioInLinkSelector{3}), QAZ_STATUS_SUCCESS);
  // Input 4 is at 1536 + 3 * 8 = 1560 and input 8 at 1592. Link B writes 1 to bit 4, while the
  // out-of-range selector 3 is accepted and writes 0.
  EXPECT_THAT(board.Log(), ElementsAre(Write(1560, 1, 0x10, 4), Write(1592, 0, 0x10, 4)));
  EXPECT_EQ(widget.GetSourceLink(VEXA_AudioSource_SDIIn4, link), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(link, VEXA_EmbeddedAudioInLink_B);
}

TEST_F(EmbeddedAudioIn, ReportsTheGroupsPresent) {
  bool groups[4] = {};
  // 0x5 has bits 0 and 2 set, which mark the first and third groups.
  board.SetRegister(1593, 0x5);
  EXPECT_EQ(widget.GetGroupsPresent(VEXA_AudioSource_SDIIn8, groups), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(groups, ElementsAre(true, false, true, false));

  // Only success itself fills the array.
  board.SetRegister(1593, 0xA);
  board.FailReads(1593, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetGroupsPresent(VEXA_AudioSource_SDIIn8, groups), QazStatus(1));
  EXPECT_THAT(groups, ElementsAre(true, false, true, false));
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return widget.GetGroupsPresent(VEXA_AudioSource_SDIIn8, groups); },
                             StatusOne::kStops);
}

TEST_F(EmbeddedAudioIn, RefusesAnAbsentSourceAndANullArray) {
  bool groups[4] = {};
  // A source this board does not have and a null array give the same status, so a caller cannot
  // tell them apart by it. The Count value is refused as out of range instead.
  EXPECT_EQ(widget.GetGroupsPresent(VEXA_AudioSource_AESIn, groups), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetGroupsPresent(VEXA_AudioSource_Count, groups), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetGroupsPresent(VEXA_AudioSource_SDIIn1, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

// These boards have the blocks but no table of audio sources, so no source reaches a bank or the monitor.
TEST(EmbeddedAudioInBanks, NeedTheBoardsTableOfSources) {
  for (const BoardKind* kind : {&kPelsk, &kVelm, &kMorvU4K}) {
    SCOPED_TRACE(kind->name);
    Bench bench(*kind);
    auto& embedded = bench.Map<Widget>();
    VexaVideoConfiguration configuration(VEXA_VideoFormat_1920x1080i_2997);
    bool groups[4] = {};
    bool matches = false;
    auto link = VEXA_EmbeddedAudioInLink_A;
    EXPECT_EQ(embedded.SetSourceConfiguration(VEXA_AudioSource_SDIIn1, &configuration), QAZ_STATUS_NULL);
    EXPECT_EQ(embedded.VerifySourceConfiguration(VEXA_AudioSource_SDIIn1, &configuration, matches), QAZ_STATUS_NULL);
    // Input 2 is used because an odd input is refused for having no link on the fixture's board,
    // which would hide the missing table.
    EXPECT_EQ(embedded.SetSourceLink(VEXA_AudioSource_SDIIn2, VEXA_EmbeddedAudioInLink_B), QAZ_STATUS_NULL);
    EXPECT_EQ(embedded.GetSourceLink(VEXA_AudioSource_SDIIn2, link), QAZ_STATUS_NULL);
    EXPECT_EQ(embedded.GetGroupsPresent(VEXA_AudioSource_SDIIn1, groups), QAZ_STATUS_NULL);

    auto& global = bench.Map<VexaGlobalAudioWidget>();
    auto source = VEXA_AudioSource_SDIIn1;
    EXPECT_EQ(global.SetHDMIMonitorAudioSource(VEXA_AudioSource_SDIIn1), QAZ_STATUS_NULL);
    EXPECT_EQ(global.GetHDMIMonitorAudioSource(source), QAZ_STATUS_NULL);
  }
}

TEST(EmbeddedAudioInBanks, EndAtTheEighth) {
  static constexpr FeatureRow kBlock[] = {{VEXA_Feature_EmbeddedAudioInWidget, {1536}}};
  Bench bench(kOstrander, kBlock);  // Whose map gives this source the code 8.
  // The eight banks take codes 0 to 7. Code 8 would reach 1536 + 8 * 8 = 1600, past the last bank,
  // so no register may be touched.
  EXPECT_EQ(bench.Map<Widget>().SetSourceConfiguration(VEXA_AudioSource_SDI1Audio, nullptr), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(bench.board.Log(), IsEmpty());
}

TEST_F(EmbeddedAudioIn, DescribesItsRegisters) {
  // Eight control and eight status registers. Eight SD/HD fields, four link fields and 8 * 4 group
  // fields make 44, and two names for each make 88.
  EXPECT_EQ(TotalsOf(widget), (Totals{16, 44, 88}));
  EXPECT_EQ(Layout(widget, "ControlSDI2"), "8: SDI2SDHD[0]{0=HD,1=SD} SDI2LinkBSel[4]{0=LinkA,1=LinkPrevB}");
  EXPECT_EQ(Layout(widget, "ControlSDI4"), "24: SDI4SDHD[0]{0=HD,1=SD} SDI4LinkBSel[4]{0=LinkA,1=LinkB}");
  EXPECT_THAT(Layout(widget, "StatusSDI5"), testing::StartsWith("33: SDI5Grp1Present[0]{0=Absent,1=Present} "));
}

}  // namespace
}  // namespace vexa::test
