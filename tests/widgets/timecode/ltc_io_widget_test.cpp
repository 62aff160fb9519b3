/*
 * Exercises the LTC input and output widget on a simulated board, both through direct register
 * calls and through the task lists a sequencer would run. Direct calls set the control word, send
 * time code out and read it in. For sequencing, the widget first checks that the block has the
 * wanted direction, then fills in tasks, puts data into the write tasks and finally takes results
 * from the read tasks.
 */
#include "vexa/widgets/timecode/ltc_io_widget.h"

#include "tests/support/widget_test.h"
#include "vexa/device/tracks/sequence_task.h"
#include "vexa/device/tracks/time_code_track_data.h"

namespace vexa::test {
namespace {

using Widget = VexaLTCIOWidget;
using LtcIO = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 3200;

TEST_F(LtcIO, StoresOnlyAConfigurationWhoseRateItHas) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_4795);
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetMode(static_cast<Widget::LTCModeType>(4)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetEtoE(true), QAZ_STATUS_SUCCESS);
  // 0x30A is rate code 10, for 47.95, plus one bit each for the mode and for end to end. The mode
  // value 4 sets no more than its single bit.
  EXPECT_EQ(board.Register(kBase), 0x30Au);
  EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_9600), QAZ_STATUS_FAIL);

  VexaVideoConfiguration stored;
  // A second mapping of the widget gets the format back, so the configuration doesn't live in the
  // object that set it. The refused 96.00 rate hasn't disturbed it.
  EXPECT_EQ(Map<Widget>().GetConfiguration(&stored), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(stored, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_1920x1080p_4795);
}

TEST_F(LtcIO, MovesTimeCodeAtOnceAndReadsItsSetupBack) {
  EXPECT_EQ(widget.SetOutputTimeCode(0x01020304, 0x05060708), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 4, 2), ElementsAre(0x01020304, 0x05060708));
  // A word answered 1 is no failure; the answer is that of the last write.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetOutputTimeCode(1, 2); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));
  // Bit 0 of the status word says that input is present, bit 24 that the block can take input and
  // bit 28 that it can give output. The two words after it are the incoming time code.
  board.SetRegisters(kBase + 1, {0x11000001, 0xAA, 0xBB});
  EXPECT_EQ(GetBoth(widget, &Widget::GetInputTimeCode), std::pair(0xAAu, 0xBBu));
  EXPECT_TRUE(widget.InputPresent());
  EXPECT_TRUE(widget.CanDoInput());
  EXPECT_TRUE(widget.CanDoOutput());

  board.SetRegister(kBase, 0x30A);
  EXPECT_EQ(Get(widget, &Widget::GetFrameRate), VEXA_VideoRate_4795);
  EXPECT_EQ(Get(widget, &Widget::GetMode), Widget::LTCEncode);
  EXPECT_TRUE(Get(widget, &Widget::GetEtoE));
  // Codes 0, 11 and 15 stand for no rate: the getter fails and leaves the caller's 2500 alone.
  for (const uint32_t code : {0u, 11u, 15u}) {
    board.SetRegister(kBase, code);
    auto rate = VEXA_VideoRate_2500;
    EXPECT_EQ(widget.GetFrameRate(rate), QAZ_STATUS_FAIL) << code;
    EXPECT_EQ(rate, VEXA_VideoRate_2500);
  }

  board.FailRegister(kBase + 1, sim::Failure::Transport());
  EXPECT_FALSE(widget.InputPresent());
}

TEST_F(LtcIO, AnswersSuccessForAReadAnsweredOne) {
  board.SetRegisters(kBase, {0x308, 1, 0x11, 0x22});
  for (uint32_t reg = kBase; reg < kBase + 4; ++reg) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  // The starting values are the opposite of what a zero word decodes to, so the test shows that
  // the outputs really are overwritten.
  auto mode = Widget::LTCEncode;
  bool through = true;
  uint32_t low = 7;
  uint32_t high = 7;
  EXPECT_EQ(widget.GetMode(mode), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetEtoE(through), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetInputTimeCode(low, high), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(mode, through, low, high), std::tuple(Widget::LTCDecode, false, 0u, 0u));
}

TEST_F(LtcIO, SequencesOnlyTheDirectionsThatTheBlockHas) {
  // Only the input bit is set. Reading, the second flag, is accepted, while writing, the first
  // flag, is refused for want of bit 28.
  board.SetRegister(kBase + 1, 1 << 24);
  EXPECT_EQ(widget.PrepareSequence(false, true, 4, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.PrepareSequence(true, false, 4, true), QAZ_STATUS_FAIL);
}

TEST_F(LtcIO, PutsItsReadsAfterItsWrites) {
  uint32_t count = 0;
  uint32_t depth = 0;
  EXPECT_EQ(widget.GetSequenceNumTasks(true, true, 4, count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSequencePipelineDepth(true, true, 4, 0, depth), QAZ_STATUS_SUCCESS);
  // Two writes carry the outgoing time code; three reads fetch the status word and then the two
  // incoming words.
  ASSERT_EQ(count, 5u);
  EXPECT_EQ(depth, 1u);

  _VexaRegSequenceTask tasks[5];
  VexaTimeCodeWriteTrackData written;
  written.timeCodeLow = 0x11;
  written.timeCodeHigh = 0x22;
  EXPECT_EQ(widget.InitializeSequenceTasks(true, true, 4, 0, 0, tasks), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.WriteSequenceTasks(true, true, 4, 0, 0, tasks, &written), QAZ_STATUS_SUCCESS);
  const auto task = [](uint32_t type, uint32_t frame, uint32_t reg, uint32_t value, uint32_t mask) {
    return testing::FieldsAre(type, ~0u, ~0u, frame, kBase + reg, value, mask, 0);
  };
  EXPECT_THAT(tasks, ElementsAre(task(1, 1, 4, 0x11, ~0u), task(1, 1, 5, 0x22, ~0u), task(2, ~0u, 1, 0, 0),
                                 task(2, ~0u, 2, 0, 0), task(2, ~0u, 3, 0, 0)));

  // Bit 0 of the status result makes the time code valid; bit 24 is only the input capability and
  // plays no part in the value.
  tasks[2].taskResult = 0x01000001;
  tasks[3].taskResult = 0x33;
  tasks[4].taskResult = 0x44;
  VexaTimeCodeReadTrackData read;
  EXPECT_EQ(widget.ReadSequenceTasks(true, true, 4, 0, 0, tasks, &read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(read.timeCodeValid, read.timeCodeLow, read.timeCodeHigh), std::tuple(true, 0x33u, 0x44u));
}

}  // namespace
}  // namespace vexa::test
