/*
 * Checks how two sync outputs share one register block, by setting values through the widget and
 * comparing the raw words, or by planting words and reading them back decoded. The first register
 * holds the first output's rate and scan together with the reference, clock select and analog bits
 * that belong to the block as a whole; the second output has its rate and scan in the next
 * register. Setting either output therefore also sets the clock that both run from. Other tests
 * inject a status of 1, which is neither success nor an error, and check that the widget stops
 * there.
 */
#include "vexa/widgets/sync/dual_sync_generator_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaDualSyncGeneratorWidget;
using DualSync = WidgetTest<Widget, kMorvU4K, 1>;

constexpr uint32_t kBase = 1280;
constexpr auto kSecond = VEXA_DualSyncGeneratorOutput_2;

TEST_F(DualSync, TimesItsSecondOutputWithTheSharedClock) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.SetReferenceSource(VEXA_DualSyncGeneratorReferenceSource_ComponentIn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDestinationConfiguration(kSecond, &picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutputPixelOffset(kSecond, &picture, 1, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutputFrameOffset(kSecond, 2), QAZ_STATUS_SUCCESS);
  // Bit 20 of the first word is the shared 148.5 MHz clock and 0x6000 is the reference. The second
  // word, 0x28, is rate code 8 with the progressive bit 0x20. A 720p50 line has 1980 pixels at two
  // clocks each, so one line is 3960 clocks, and the frame offset of 2 sits above it from bit 24.
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(0x106000, 0x28, 0, 0x2000000 + 3960));

  bool matches = false;
  EXPECT_EQ(widget.VerifyForDestinationConfiguration(kSecond, &picture, matches), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(matches);
  EXPECT_EQ(Get(widget, &Widget::GetReferenceSource), VEXA_DualSyncGeneratorReferenceSource_ComponentIn1);

  int lines = 0;
  int pixels = 0;
  uint32_t frames = 0;
  EXPECT_EQ(widget.GetOutputPixelOffset(kSecond, &picture, lines, pixels, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetOutputFrameOffset(kSecond, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(lines, pixels, frames), std::tuple(1, 0, 2u));
  ExpectEveryFailureReported([&] { return widget.GetOutputPixelOffset(kSecond, &picture, lines, pixels, 0); },
                             StatusOne::kPassesOn);

  board.ClearLog();
  int moved = 0;
  // The distance is worked out before the output is checked, so moved is filled in even though the
  // call is refused: 3960 for the line, plus 5, plus 100. No register is touched.
  EXPECT_EQ(widget.AdjustOutputPixelOffset(static_cast<Widget::Output>(2), &picture, 1, 5, moved, 100),
            QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(moved, 4065);
  EXPECT_EQ(widget.GetOutputPixelOffset(static_cast<Widget::Output>(2), &picture, lines, pixels, 0),
            QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(DualSync, CountsOnlySuccessItselfForTheRateAndTheChecks) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  // Only the second output's own register answers 1. A clock write to the first register would
  // have succeeded and been logged, so the empty log shows that the call ended at the rate.
  board.FailWrites(kBase + 1, sim::Failure::Status(QazStatus(1)));
  board.ClearLog();
  EXPECT_EQ(widget.SetDestinationConfiguration(kSecond, &picture), 1);
  EXPECT_THAT(board.Log(), IsEmpty());
  board.ClearFailures();

  ASSERT_EQ(widget.SetDestinationConfiguration(kSecond, &picture), QAZ_STATUS_SUCCESS);
  // The first register holds the clock select, so here the second output's rate can still be read
  // and the check fails at the clock.
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  bool matches = true;
  auto systemClock = VEXA_DualSyncGeneratorSystemSourceClock_148p5;
  auto mode = VEXA_DualSyncGeneratorProgressiveMode_Progressive;
  EXPECT_EQ(widget.VerifyForDestinationConfiguration(kSecond, &picture, matches), 1);
  EXPECT_FALSE(matches);
  board.ClearFailures();
  // With the rate's register answering 1, a single message is sent: the check ends at its first
  // read.
  board.FailReads(kBase + 1, sim::Failure::Status(QazStatus(1)));
  size_t start = board.MessageCount();
  EXPECT_EQ(widget.VerifyForDestinationConfiguration(kSecond, &picture, matches), 1);
  EXPECT_EQ(board.MessageCount() - start, 1u);
  board.ClearFailures();
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetSystemSourceClock(systemClock), 1);
  // The caller's old value is replaced by Invalid, so a caller that ignores the status does not go
  // on with a stale clock.
  EXPECT_EQ(systemClock, VEXA_DualSyncGeneratorSystemSourceClock_Invalid);
  EXPECT_EQ(widget.GetProgressiveMode(VEXA_DualSyncGeneratorOutput_1, mode), 1);
  EXPECT_EQ(mode, VEXA_DualSyncGeneratorProgressiveMode_Invalid);
}

TEST_F(DualSync, SetsTheFirstOutputToAFormatAndRecognisesItAgain) {
  const auto first = VEXA_DualSyncGeneratorOutput_1;
  EXPECT_EQ(widget.SetDestinationFormat(first, VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  // Rate code 4 is 29.97. The scan bit is clear for interlaced, and a clear clock bit selects
  // 148.35 MHz.
  EXPECT_THAT(board.Registers(kBase, 2), ElementsAre(0x4, 0));

  // Against the format just set, the second row differs in scan alone and the third in rate and
  // clock. The last asks about the second output, whose register is still 0.
  const std::tuple<Widget::Output, VexaVideoFormat, bool> checks[] = {
      {first, VEXA_VideoFormat_1920x1080i_2997, true},
      {first, VEXA_VideoFormat_1920x1080p_2997, false},
      {first, VEXA_VideoFormat_1920x1080i_3000, false},
      {kSecond, VEXA_VideoFormat_1920x1080i_2997, false},
  };
  for (const auto& [output, format, expected] : checks) {
    // Starting from the opposite answer makes a call that leaves matches alone fail the test.
    bool matches = !expected;
    EXPECT_EQ(widget.VerifyForDestinationFormat(output, format, matches), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(matches, expected) << format;
  }

  auto rate = VEXA_VideoRate_6000;
  auto scan = VEXA_DualSyncGeneratorProgressiveMode_Progressive;
  auto systemClock = VEXA_DualSyncGeneratorSystemSourceClock_148p5;
  EXPECT_EQ(widget.GetFrameRate(first, rate), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetProgressiveMode(first, scan), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSystemSourceClock(systemClock), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(rate, scan, systemClock),
            std::tuple(VEXA_VideoRate_2997, VEXA_DualSyncGeneratorProgressiveMode_Interlaced,
                       VEXA_DualSyncGeneratorSystemSourceClock_148p35));

  // Code 15 stands for no rate: the getter fails and also overwrites the rate with Unknown.
  board.SetRegister(kBase, 0xF);
  EXPECT_EQ(widget.GetFrameRate(first, rate), QAZ_STATUS_FAIL);
  EXPECT_EQ(rate, VEXA_VideoRate_Unknown);
}

TEST_F(DualSync, DrivesTheAnalogColourFieldAndCadenceBits) {
  EXPECT_EQ(widget.SetColorFieldManualUpdateEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetColorFieldAutoUpdateEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAnalogSubcarrierReset(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTwoFrameCadenceDetectSelect(VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_VP2),
            QAZ_STATUS_SUCCESS);
  // The cadence choice is the 2 in bits 16 and 17, and the three switches are bits 21 to 23. The
  // refused Invalid below must leave all of them as they are.
  EXPECT_EQ(board.Register(kBase), 0xE20000u);
  EXPECT_EQ(widget.SetTwoFrameCadenceDetectSelect(VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_Invalid),
            QAZ_STATUS_RANGE);
  EXPECT_EQ(board.Register(kBase), 0xE20000u);

  // The D gives field ID 5 in its lower three bits and NTSC in its top one. The 4 is the automatic
  // update bit, and the 3 is a cadence code that has no choice of its own.
  board.SetRegister(kBase, 0x0D430000);
  EXPECT_FALSE(Get(widget, &Widget::GetColorFieldManualUpdateEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetColorFieldAutoUpdateEnable));
  EXPECT_FALSE(Get(widget, &Widget::GetAnalogSubcarrierReset));
  EXPECT_EQ(Get(widget, &Widget::GetColorFieldID), 5u);
  EXPECT_TRUE(Get(widget, &Widget::GetAnalogIsNTSC));
  EXPECT_EQ(Get(widget, &Widget::GetTwoFrameCadenceDetectSelect),
            VEXA_DualSyncGeneratorTwoFrameCadenceDetectSelect_Invalid);
}

TEST_F(DualSync, WritesNoRateForOneThatItLacksAndRefusesAThirdOutput) {
  EXPECT_EQ(widget.SetOutputFrameOffset(static_cast<Widget::Output>(2), 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetFrameRate(kSecond, static_cast<VexaVideoRate>(18)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetReferenceSource(static_cast<VexaDualSyncGeneratorReferenceSource>(10)), QAZ_STATUS_RANGE);
  // 48 is a rate that the enumeration has and the block lacks, so code 0 is written under the
  // rate's mask and the call succeeds. It is the one write logged, which shows that the three
  // refused calls wrote nothing.
  EXPECT_EQ(widget.SetFrameRate(kSecond, VEXA_VideoRate_4800), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 1, 0, 0xF)));
}

TEST_F(DualSync, ScalesTheSubPixelDelayAndDecodesTheReference) {
  // The register counts coarser steps than the argument: 10 is stored as 1 step and reads back as
  // 9, so a delay need not survive the round trip.
  EXPECT_EQ(widget.SetAnalogSubPixelDelay(10), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 5), 1u);
  EXPECT_EQ(Get(widget, &Widget::GetAnalogSubPixelDelay), 9u);
  uint32_t delay = 0;
  ExpectEveryFailureReported([&] { return widget.GetAnalogSubPixelDelay(delay); }, StatusOne::kPassesOn);

  // The low 4 is the 29.97 rate and the upper 4 is 1080 lines; with no progressive bit that makes
  // 1080i.
  board.SetRegister(kBase + 4, 0x44);
  EXPECT_EQ(Get(widget, &Widget::GetExternalReferenceFormat), VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_THAT(Layout(widget, "SourceFrameRate2"),
              testing::EndsWith("14=Ch2 FrameRate1498} Progressive2[5]{0=Ch2 Interlaced,1=Ch2 Progressive}"));
}

}  // namespace
}  // namespace vexa::test
