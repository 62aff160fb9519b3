/*
 * Checks the control widgets of five recorder boards: temperature limits, supply and die readings,
 * alarms, and the LANC and capture status words that some boards add. Shared expectations go
 * through helpers that take the common base, so each board runs the same checks with its own
 * numbers. Register tests then compare the decoded values with hand-made words. The closing tests
 * inject failures, because the boards disagree on whether a status above 0 is passed on or becomes
 * success.
 */
#include <functional>

#include "tests/support/widget_test.h"
#include "vexa/widgets/management/brackel_control_widget.h"
#include "vexa/widgets/management/dunmo_control_widget.h"
#include "vexa/widgets/management/ostrander_control_widget.h"
#include "vexa/widgets/management/sorvent_control_widget.h"
#include "vexa/widgets/management/yarrel_control_widget.h"

namespace vexa::test {
namespace {

using testing::Each;

using Control = VexaLumoControlWidget;
using Yarrel = VexaYarrelControlWidget;
using Ostrander = VexaOstranderControlWidget;

// Stands in for the Sorvent control widget throughout these tests. Both DDR answers are fixed at
// unsupported and leave the caller's flag untouched, so no DDR check is made for this board.
struct Sorvent : VexaSorventControlWidget {
  QazStatus GetC0DDRPhyStatus(bool&) override { return QAZ_STATUS_UNSUPPORTED; }
  QazStatus GetC1DDRPhyStatus(bool&) override { return QAZ_STATUS_UNSUPPORTED; }
};

using BrackelControl = WidgetTest<VexaBrackelControlWidget, kBrackel>;
using DunmoControl = WidgetTest<VexaDunmoControlWidget, kDunmo>;
using SorventControl = WidgetTest<Sorvent, kSorvent, 1>;
using YarrelControl = WidgetTest<Yarrel, kYarrel>;
using OstranderControl = WidgetTest<Ostrander, kOstrander>;

// Takes an rvalue reference so that a temporary widget can be handed in, and works without a
// board. On each board the upper alarm lies 2 degrees below the shutdown and the lower alarm 4
// below.
void ExpectBoard(Control&& control, float shutdown, float upper, float lower, uint32_t registers) {
  EXPECT_EQ(Get(control, &Control::GetLumoOvertempShutdownThreshold), shutdown);
  EXPECT_EQ(Get(control, &Control::GetLumoOvertempAlarmUpperThreshold), upper);
  EXPECT_EQ(Get(control, &Control::GetLumoOvertempAlarmLowerThreshold), lower);
  EXPECT_EQ(control.GetNumberOfRegisters(), registers);
}

TEST(RecorderControl, EachHasItsOwnThresholdsAndRegisters) {
  ExpectBoard(VexaBrackelControlWidget(), 85, 83, 81, 11);
  ExpectBoard(VexaDunmoControlWidget(), 85, 83, 81, 11);
  ExpectBoard(Yarrel(), 85, 83, 81, 15);
  ExpectBoard(Sorvent(), 80, 78, 76, 9);
  ExpectBoard(Ostrander(), 83, 81, 79, 29);
}

void ExpectVolts(Control&& control) {
  // The low six bits are dropped and the rest counts in steps of 3/1024 volt. 0xFFC0 >> 6 is 1023,
  // which gives 2.9970703125; 0x4000 gives 256 steps, or 0.75; 0x3F has nothing left.
  EXPECT_EQ(control.DecodeVoltage(0xFFC0), 2.9970703125f);
  EXPECT_EQ(control.DecodeVoltage(0x4000), 0.75f);
  EXPECT_EQ(control.DecodeVoltage(0x3F), 0.0f);
  // Code 0x1000001 has no float of its own and converts as 0x1000000.
  EXPECT_EQ(control.DecodeVoltage(0x40000040), 49152.0f);
}

TEST(RecorderControl, EachConvertsASupplyCodeThroughAFloat) {
  ExpectVolts(VexaBrackelControlWidget());
  ExpectVolts(VexaDunmoControlWidget());
  ExpectVolts(Yarrel());
  ExpectVolts(Sorvent());
  ExpectVolts(Ostrander());
}

TEST_F(DunmoControl, ReadsWholeDegreesAndItsFlags) {
  // The temperature is in the low bits, 0x34 or 52, and bit 16 must not count. In the DDR word 2,
  // bit 0 is clear for C0 and bit 1 is set for C1.
  board.SetRegister(64 + 11, 0x10034);
  board.SetRegister(64 + 13, 1);
  board.SetRegister(64 + 6, 2);
  EXPECT_EQ(Get(widget, &Control::GetDieTemp), 52.0f);
  EXPECT_EQ(Get(widget, &VexaDunmoControlWidget::GetDieTempRegValue), 52u);
  EXPECT_TRUE(Get(widget, &Control::GetAlarmTemp));
  EXPECT_FALSE(Get(widget, &Control::GetC0DDRPhyStatus));
  EXPECT_TRUE(Get(widget, &Control::GetC1DDRPhyStatus));

  float celsius = 7;
  board.FailRegister(64 + 11, sim::Failure::Transport());
  // A failed read leaves the caller's temperature as it was.
  EXPECT_EQ(widget.GetDieTemp(celsius), QAZ_STATUS_IO);
  EXPECT_EQ(celsius, 7);
}

TEST_F(BrackelControl, HasAnApertureAndNoSupplyReadings) {
  float volts = 1;
  bool raised = true;
  // Both outputs start from the opposite value, to show that they are written. These calls succeed
  // with zero and false and touch no register, as the log below holds just the aperture write.
  EXPECT_EQ(FirstFailure({widget.GetVccInt(volts), widget.GetAlarmVccAux(raised)}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(volts, 0);
  EXPECT_FALSE(raised);
  EXPECT_EQ(widget.SetFrameApertureBaseAddress(0x80000000), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(16, 0x80000000)));
  EXPECT_EQ(Get(widget, &VexaBrackelControlWidget::GetFrameApertureBaseAddress), 0x80000000u);
}

TEST_F(SorventControl, ConvertsTheSystemMonitor) {
  // Each reading is a ten-bit code from bit 6 or bit 22, and the 0x3F below the first one must be
  // ignored. 1023 needs its u, because shifted by 22 it no longer fits a signed int.
  board.SetRegisters(1280 + 11, {341 << 22 | 614 << 6 | 0x3F, 1023u << 22 | 853 << 6, 0x3});
  // Code 614 gives 614 * 503.975 / 1024 - 273.15, about 29.038 degrees. The codes 341, 853 and
  // 1023 are voltages in steps of 3/1024.
  EXPECT_NEAR(Get(widget, &Control::GetDieTemp), 29.0381, 1e-4);
  EXPECT_EQ(Get(widget, &Control::GetVccInt), 0.9990234375f);
  EXPECT_EQ(Get(widget, &Control::GetVccAux), 2.4990234375f);
  EXPECT_EQ(Get(widget, &Control::GetVccExt), 2.9970703125f);
  // With bits 0 and 1 set, the alarms of VccInt and VccExt are raised and the other two stay down.
  EXPECT_FALSE(Get(widget, &Control::GetAlarmTemp));
  EXPECT_TRUE(Get(widget, &Control::GetAlarmVccInt));
  EXPECT_FALSE(Get(widget, &Control::GetAlarmVccAux));
  EXPECT_TRUE(Get(widget, &Control::GetAlarmVccExt));
}

TEST_F(YarrelControl, KeepsTheLancFlags) {
  constexpr uint32_t kStartStop = 5;
  constexpr uint32_t kRecording = 7;
  EXPECT_EQ(FirstFailure({widget.SetLANCRecordingState(true), widget.SetLANCRecordingStateDiag(false, true),
                          widget.ResetLANCStartStopState()}),
            QAZ_STATUS_SUCCESS);
  // The plain setter writes both flags alike, hence 3. The diagnostic one puts its first argument
  // in bit 0 and its second in bit 1, so false and true give 2. The reset replaces the low sixteen
  // bits.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kRecording, 3, 3), Write(kRecording, 2, 3), Write(kStartStop, 0x101, 0xFFFF)));

  board.SetRegister(kStartStop, 0x102);
  // The recording register still holds 2 from the setters, so bit 1 is enough to count as
  // recording.
  EXPECT_TRUE(Get(widget, &Yarrel::GetLANCRecordingState));
  EXPECT_TRUE(Get(widget, &Yarrel::GetLANCStartStopState));
  // std::invoke, as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  for (const auto getter : {&Yarrel::GetLANCRecordingStateDiag, &Yarrel::GetLANCStartStopStateDiag}) {
    // Start values are the reverse of the expected ones, so a getter that leaves either output
    // alone is noticed.
    bool first = true;
    bool second = false;
    EXPECT_EQ(std::invoke(getter, widget, first, second), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(first, second), std::pair(false, true));
    // Set up again for each getter. The second flag was true until now, so the false afterwards
    // shows that a failure clears it.
    board.FailMessage(0, sim::Failure::Transport());
    EXPECT_EQ(std::invoke(getter, widget, first, second), QAZ_STATUS_IO);
    EXPECT_FALSE(second);
  }
}

TEST_F(YarrelControl, KeepsTheLastStartStateInAWholePersistentWord) {
  // Bit 8 alone already reads as true. Setting the state then writes the whole word, so 0x100 is
  // gone and 1 remains.
  board.SetRegister(0x9000000, 0x100);
  EXPECT_TRUE(Get(widget, &Yarrel::GetLANCLastStartState));
  EXPECT_EQ(widget.SetLANCLastStartState(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(0x9000000), 1u);
}

TEST_F(OstranderControl, GivesEachStatusWordItsOwnRegister) {
  uint32_t reg = 48;
  // std::invoke, for GCC's vptr check, as above.
  for (const auto& [set, get] : {
           // The order of the rows is part of the test: reg starts at 48 and goes up by one for
           // each row, ending with 59. A new row belongs at the place of its register.
           std::pair{&Ostrander::SetV4L2CaptureStatusReg1Ch1, &Ostrander::GetV4L2CaptureStatusReg1Ch1},
           {&Ostrander::SetV4L2CaptureStatusReg1Ch2, &Ostrander::GetV4L2CaptureStatusReg1Ch2},
           {&Ostrander::SetV4L2CaptureStatusReg1Ch3, &Ostrander::GetV4L2CaptureStatusReg1Ch3},
           {&Ostrander::SetV4L2CaptureStatusReg1Ch4, &Ostrander::GetV4L2CaptureStatusReg1Ch4},
           {&Ostrander::SetV4L2CaptureStatusReg2Ch1, &Ostrander::GetV4L2CaptureStatusReg2Ch1},
           {&Ostrander::SetV4L2CaptureStatusReg2Ch2, &Ostrander::GetV4L2CaptureStatusReg2Ch2},
           {&Ostrander::SetV4L2CaptureStatusReg2Ch3, &Ostrander::GetV4L2CaptureStatusReg2Ch3},
           {&Ostrander::SetV4L2CaptureStatusReg2Ch4, &Ostrander::GetV4L2CaptureStatusReg2Ch4},
           {&Ostrander::SetVexaAudioSrcStatusCh1, &Ostrander::GetVexaAudioSrcStatusCh1},
           {&Ostrander::SetVexaAudioSrcStatusCh2, &Ostrander::GetVexaAudioSrcStatusCh2},
           {&Ostrander::SetVexaAudioSrcStatusCh3, &Ostrander::GetVexaAudioSrcStatusCh3},
           {&Ostrander::SetVexaAudioSrcStatusCh4, &Ostrander::GetVexaAudioSrcStatusCh4},
       }) {
    // The value contains the register number, so a setter and getter that share a wrong register
    // are caught, and the top bit shows that the full word is kept.
    EXPECT_EQ(std::invoke(set, widget, 0x80000000 + reg), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(reg), 0x80000000 + reg);
    EXPECT_EQ(Get(widget, get), 0x80000000 + reg);
    ++reg;
  }
  EXPECT_EQ(Layout(widget, "V4L2CaptureStatus2Ch4"), "55: DroppedFrames[0:15] DropEvents[16:31]");
}

TEST_F(OstranderControl, ReadsDropsByChannel) {
  uint32_t events = 0;
  uint32_t frames = 0;
  // Channels run from 1 to 4, and the numbers on either side are refused before any access.
  for (const uint32_t channel : {0, 5}) {
    EXPECT_EQ(widget.GetV4L2CaptureStatus(channel, events, frames), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetVexaAudioSrcStatus(channel, 1), QAZ_STATUS_RANGE);
  }
  EXPECT_THAT(board.Log(), IsEmpty());

  // Channel 1 is register 52 and channel 2 is 53. The upper half counts events and the lower half
  // frames, so 0x00050003 means 5 events and 3 frames.
  board.SetRegisters(52, {0x00050003, 0x00070009});
  EXPECT_EQ(widget.GetV4L2CaptureStatus(1, events, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(events, frames), std::pair(5u, 3u));
  EXPECT_EQ(widget.GetV4L2CaptureStatusDropEvents(2, events), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetV4L2CaptureStatusDropFrames(2, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(events, frames), std::pair(7u, 9u));

  EXPECT_EQ(widget.SetVexaAudioSrcStatus(3, 0x12345678), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(58), 0x12345678u);
  // An audio word keeps its events in the top byte alone: 0x12345678 gives 0x12, not 0x1234.
  EXPECT_EQ(widget.GetVexaAudioSrcStatusDropEvents(3, events), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(events, 0x12u);
}

TEST_F(BrackelControl, AnswersSuccessForAReadWithAnyStatusAbove0) {
  float celsius = 0;
  bool flag = false;
  // On this board a status above 0 from the read comes back as success.
  ExpectEveryFailureReported([&] { return widget.GetDieTemp(celsius); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetAlarmTemp(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetC0DDRPhyStatus(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetC1DDRPhyStatus(flag); }, StatusOne::kSucceeds);
}

TEST_F(DunmoControl, AnswersTheRawTemperatureWithSuccessForAReadWithAnyStatusAbove0) {
  uint32_t raw = 0;
  ExpectEveryFailureReported([&] { return widget.GetDieTempRegValue(raw); }, StatusOne::kSucceeds);
}

TEST_F(SorventControl, AnswersSuccessForAReadWithAnyStatusAbove0) {
  float value = 0;
  bool alarm = false;
  ExpectEveryFailureReported([&] { return widget.GetDieTemp(value); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetVccExt(value); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetAlarmTemp(alarm); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetAlarmVccExt(alarm); }, StatusOne::kSucceeds);
}

TEST_F(YarrelControl, AnswersWithTheReadsOwnStatus) {
  float celsius = 0;
  bool flag = false;
  // The same getters that answer success on Brackel pass the status of the read on here, so shared
  // code cannot compare the two boards' answers directly.
  ExpectEveryFailureReported([&] { return widget.GetDieTemp(celsius); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetAlarmTemp(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetC0DDRPhyStatus(flag); }, StatusOne::kPassesOn);
}

TEST_F(YarrelControl, ClearsTheLancFlagsForAnyReadThatIsNotASuccess) {
  board.SetRegisters(5, {0x101, 0, 0x3});
  // All flags start as true, so each false below was written by its getter in spite of the
  // unsuccessful read.
  bool flags[6] = {true, true, true, true, true, true};
  for (const uint32_t reg : {5, 7}) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  EXPECT_THAT(
      (std::array{widget.GetLANCRecordingState(flags[0]), widget.GetLANCRecordingStateDiag(flags[1], flags[2]),
                  widget.GetLANCStartStopState(flags[3]), widget.GetLANCStartStopStateDiag(flags[4], flags[5])}),
      Each(1));
  EXPECT_THAT(flags, Each(false));
}

TEST_F(OstranderControl, AnswersBothCountsWithTheReadsOwnStatus) {
  uint32_t events = 0;
  uint32_t frames = 0;
  ExpectEveryFailureReported([&] { return widget.GetV4L2CaptureStatus(2, events, frames); }, StatusOne::kPassesOn);
}

TEST_F(OstranderControl, AnswersTheFamilyWithSuccessAndEachWordWithItsOwnStatus) {
  float celsius = 0;
  bool flag = false;
  uint32_t word = 0;
  ExpectEveryFailureReported([&] { return widget.GetDieTemp(celsius); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetAlarmTemp(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetC1DDRPhyStatus(flag); }, StatusOne::kSucceeds);
  // From here on the words that this board adds return the status as it came, unlike the three
  // getters above, which it has in common with other boards.
  ExpectEveryFailureReported([&] { return widget.SetFrameApertureBaseAddress(0x1000); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFrameApertureBaseAddress(word); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetV4L2CaptureStatusReg1Ch3(7); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetVexaAudioSrcStatusCh2(word); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetVexaAudioSrcStatus(4, 7); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetV4L2CaptureStatusDropFrames(1, word); }, StatusOne::kPassesOn);
}

}  // namespace
}  // namespace vexa::test
