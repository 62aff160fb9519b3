/*
 * Tests the time code generator: its rate and run controls, its interrupt source, the time code it
 * holds, the register it copies from and the registers it copies to. Much of the widget's work is
 * packing settings into words, so the tests compare whole words and then decode them with the
 * getters. The later tests cover driver answers of 1, where a setting of several words carries on
 * to its last write, and the task list used when a sequencer reads and writes the generator
 * together.
 */
#include "vexa/widgets/timecode/time_code_gen_widget.h"

#include "tests/support/widget_test.h"
#include "vexa/device/tracks/time_code_track_data.h"

namespace vexa::test {
namespace {

using Widget = VexaTimeCodeGenWidget;
using TimeCodeGen = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 0x8000000 + 2880;

TEST_F(TimeCodeGen, CountsInFieldsAboveThirtyFrames) {
  // Rates above 30 are counted as half the frames with the field flag 0x200 set: 59.94 becomes 30,
  // or 0x1E, giving 0x21E. 23.98 needs no flag and is stored as 24, or 0x18.
  for (const auto& [format, word] :
       {std::pair{VEXA_VideoFormat_1280x720p_5994, 0x21Eu}, {VEXA_VideoFormat_1920x1080p_2398, 0x18u}}) {
    const VexaVideoConfiguration picture(format);
    EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase), word);
    // The format itself is kept in a separate register, 64 above the widget's base.
    EXPECT_EQ(board.Register(0x8000000 + 2944), static_cast<uint32_t>(format));
  }

  board.ClearLog();
  const VexaVideoConfiguration fast(VEXA_VideoFormat_1920x1080p_4800);
  EXPECT_EQ(widget.SetConfiguration(&fast), QAZ_STATUS_FAIL);
  // The direct setter is stricter than the configuration: 23.98 is refused here, although a 23.98
  // format was accepted above as 24. None of the three refusals reaches the board.
  EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_2398), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetFrameRate(50u), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(TimeCodeGen, KeepsItsControlBitsAndTheTimeCodeInTheirWords) {
  EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_2500), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDropFrameEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetRunEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetRunReverse(true), QAZ_STATUS_SUCCESS);
  // The low byte is the frame count, 25 or 0x19. The three flags just set add 0x3100, and the
  // field flag 0x200 stays clear.
  EXPECT_EQ(board.Register(kBase), 0x3119u);
  EXPECT_TRUE(Get(widget, &Widget::GetDropFrameEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetRunEnable));
  EXPECT_TRUE(Get(widget, &Widget::GetRunReverse));
  EXPECT_FALSE(Get(widget, &Widget::GetFieldModeEnable));

  // The rate getter looks at the frame count alone: with the field flag set, 30 still reads as
  // 3000. A count such as 60 that matches no rate gives Unknown with success, and the raw getter
  // returns the number as it stands.
  const std::pair<uint32_t, VexaVideoRate> rates[] = {
      {24, VEXA_VideoRate_2400}, {25, VEXA_VideoRate_2500}, {30, VEXA_VideoRate_3000}, {60, VEXA_VideoRate_Unknown}};
  for (const auto& [frames, rate] : rates) {
    board.SetRegister(kBase, 0x200 | frames);
    VexaVideoRate read = VEXA_VideoRate_6000;
    uint32_t raw = 0;
    EXPECT_EQ(widget.GetFrameRate(read), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetFrameRate(raw), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(read, raw), std::pair(rate, frames));
  }

  EXPECT_EQ(widget.SetTimeCode(0x12345678, 0x9ABCDEF0), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 4, 2), ElementsAre(0x12345678, 0x9ABCDEF0));
  EXPECT_EQ(GetBoth(widget, &Widget::GetTimeCode), std::pair(0x12345678u, 0x9ABCDEF0u));
}

TEST_F(TimeCodeGen, TiesItselfToTheMaskOfAnInterruptSource) {
  EXPECT_EQ(widget.SetInterruptSource(VEXA_InterruptSource_SDIInput2Frame), QAZ_STATUS_SUCCESS);
  // The mask has 64 bits spread over two words, low word first. This source is bit 17, so the low
  // word is 0x20000 and the high word is 0.
  EXPECT_THAT(board.Registers(kBase + 2, 2), ElementsAre(0x20000, 0));
  EXPECT_EQ(Get(widget, &Widget::GetInterruptSource), VEXA_InterruptSource_SDIInput2Frame);

  board.ClearLog();
  // Source 64 is the first number beyond the 64-bit mask, so it's out of range. The fiber source
  // fits the mask, but this board lacks it. Both are refused before any register access, and the
  // earlier source stays in force.
  EXPECT_EQ(widget.SetInterruptSource(static_cast<VexaInterruptSource>(64)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetInterruptSource(VEXA_InterruptSource_FiberInput1), QAZ_STATUS_NO_FEATURE);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(Get(widget, &Widget::GetInterruptSource), VEXA_InterruptSource_SDIInput2Frame);

  // Dirtying the high word first proves that clearing resets both words and not just the one in
  // use.
  board.SetRegister(kBase + 3, 7);
  EXPECT_EQ(widget.ClearInterruptMask(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 2, 2), ElementsAre(0, 0));
  EXPECT_EQ(Get(widget, &Widget::GetInterruptSource), VEXA_InterruptSource_None);
}

TEST_F(TimeCodeGen, KeepsTheConfigurationForEveryClient) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2500);
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);

  // A separately mapped widget sees the configuration, so it's shared by way of the board or
  // driver and not held in one object.
  auto& other = Map<Widget>();
  VexaVideoConfiguration kept;
  EXPECT_EQ(other.GetConfiguration(&kept), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(kept, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_1920x1080i_2500);
  EXPECT_EQ(other.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
}

TEST_F(TimeCodeGen, JamsDigitsAndUserBitsIntoAlternateNibbles) {
  EXPECT_EQ(widget.JamTimeCode(0x23595924), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.JamUserBits(0x12345678), QAZ_STATUS_SUCCESS);
  // Digits go into the even nibbles and user bits into the odd ones, lowest first. The frame
  // digits 2 and 4 interleave with user bits 7 and 8 to give the low byte pair 0x7284. The lower
  // four digits and user nibbles fill the first word, the upper four the second. As both values
  // survive, each call must leave the other's nibbles alone.
  EXPECT_THAT(board.Registers(kBase + 4, 2), ElementsAre(0x55697284, 0x12233549));
}

TEST_F(TimeCodeGen, PointsTheDriverAtItsSource) {
  EXPECT_EQ(widget.SetSource(VEXA_TimeCodeGenSource_AncExtractor), QAZ_STATUS_SUCCESS);
  // A source is described by four words: the address of its time code, the address of its status,
  // and two words that concern the status.
  EXPECT_THAT(board.Registers(kBase + 7, 4), ElementsAre(2968, 2970, 0x20000, 0x20000));
  EXPECT_EQ(widget.SetSource(VEXA_TimeCodeGenSource_LTCIn), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceAdvance(-3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceWrite(false, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceVerify(true), QAZ_STATUS_SUCCESS);
  // An advance of -3 is stored as a delay of 3: bits 0 to 6 hold the size and bit 7 marks a delay,
  // giving 0x83. User bits add 0x400 and verify adds 0x1000. For LTC the addresses 3202 and 3201
  // are the incoming low word and the status word of the block at 3200.
  EXPECT_THAT(board.Registers(kBase + 6, 5), ElementsAre(0x1483, 3202, 3201, 1, 1));
  EXPECT_EQ(Get(widget, &Widget::GetSourceDelay), 3);
  EXPECT_EQ(Get(widget, &Widget::GetSourceAdvance), -3);

  // A delay of -130 is an advance of 130, but only seven bits are kept: 130 minus 128 leaves 2,
  // with the delay bit clear. VITC, user bits, validate and verify supply the 0x1D00 above it.
  EXPECT_EQ(widget.SetSourceDelay(-130), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceVitc(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceValidate(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 6), 0x1D02u);
  EXPECT_EQ(Get(widget, &Widget::GetSourceAdvance), 2);
  EXPECT_TRUE(Get(widget, &Widget::GetSourceVitc));
  EXPECT_TRUE(Get(widget, &Widget::GetSourceValidate));
  EXPECT_TRUE(Get(widget, &Widget::GetSourceVerify));
  bool timeCode = true;
  bool userBits = false;
  EXPECT_EQ(widget.GetSourceWrite(timeCode, userBits), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(timeCode, userBits), std::pair(false, true));

  board.FailRegister(kBase + 10, sim::Failure::Transport());
  // The register at offset 10 is the last that a change of source writes. When that write fails,
  // the widget goes on reporting the earlier source.
  EXPECT_EQ(widget.SetSource(VEXA_TimeCodeGenSource_AncExtractor), QAZ_STATUS_IO);
  EXPECT_EQ(Get(widget, &Widget::GetSource), VEXA_TimeCodeGenSource_LTCIn);
}

TEST_F(TimeCodeGen, GivesEachTargetOfTheBoardItsOwnRegisterPair) {
  // Each row gives a target, the offset of its register pair and the address it must copy to. The
  // pair is a settings word followed by the address. 3204 and 3329 are the outgoing low words of
  // the LTC block at 3200 and the burn-in block at 3328, given without the 0x8000000 that the
  // generator's own registers carry.
  const std::tuple<VexaTimeCodeGenTarget, uint32_t, uint32_t> cases[] = {
      {VEXA_TimeCodeGenTarget_SDIOut5, 24, 1057},
      {VEXA_TimeCodeGenTarget_LTCOut, 30, 3204},
      {VEXA_TimeCodeGenTarget_Burn, 32, 3329},
  };
  for (const auto& [target, pair, address] : cases) {
    EXPECT_EQ(widget.SetTargetWrite(target, true, false), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetTargetDelay(target, -130), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetTargetVitc(target, true), QAZ_STATUS_SUCCESS);
    // 0x302 is an advance of 2, what seven bits keep of 130, plus VITC at 0x100 and time code at
    // 0x200.
    EXPECT_THAT(board.Registers(kBase + pair, 2), ElementsAre(0x302, address));
  }
  const auto target = VEXA_TimeCodeGenTarget_LTCOut;
  EXPECT_EQ(widget.SetTargetAdvance(target, 5), QAZ_STATUS_SUCCESS);
  // A new offset replaces only the low byte: 0x302 becomes 0x305, with the copy flags kept. The
  // delay getter shows the same advance as -5.
  EXPECT_EQ(board.Register(kBase + 30), 0x305u);
  int frames = 0;
  EXPECT_EQ(widget.GetTargetDelay(target, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(frames, -5);
  EXPECT_EQ(widget.GetTargetAdvance(target, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(frames, 5);
  uint32_t offset = 0;
  bool advance = false;
  EXPECT_EQ(widget.GetTargetOffset(target, offset, advance), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(offset, advance), std::pair(5u, true));
  bool vitc = false;
  EXPECT_EQ(widget.GetTargetVitc(target, vitc), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(vitc);
  bool timeCode = false;
  bool userBits = true;
  EXPECT_EQ(widget.GetTargetWrite(target, timeCode, userBits), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(timeCode, userBits), std::pair(true, false));

  // These numbers lie outside the targets or name ones this board doesn't have, so no register
  // pair belongs to them.
  for (const int absent : {0, 6, 7, 10, -1}) {
    EXPECT_EQ(widget.SetTargetVitc(static_cast<VexaTimeCodeGenTarget>(absent), true), QAZ_STATUS_FAIL);
  }
  EXPECT_EQ(Layout(widget, "TargetConfig_8"),
            "32: TrgOffsetFrames[0:6] TrgOffsetMode[7]{0=Advance,1=Delay} "
            "TrgVitcMode[8]{0=Disable,1=Enable} TrgTimeCode[9] TrgUserBits[10]");
}

TEST_F(TimeCodeGen, AnswersAnOffsetOrCopyingReadWithItsOwnStatus) {
  const auto target = VEXA_TimeCodeGenTarget_LTCOut;
  uint32_t frames = 0;
  bool advance = false;
  int count = 0;
  bool timeCode = false;
  bool userBits = false;
  const std::function<QazStatus()> getters[] = {
      [&] { return widget.GetSourceOffset(frames, advance); },
      [&] { return widget.GetSourceAdvance(count); },
      [&] { return widget.GetSourceDelay(count); },
      [&] { return widget.GetSourceWrite(timeCode, userBits); },
      [&] { return widget.GetTargetOffset(target, frames, advance); },
      [&] { return widget.GetTargetAdvance(target, count); },
      [&] { return widget.GetTargetDelay(target, count); },
      [&] { return widget.GetTargetWrite(target, timeCode, userBits); },
  };
  for (const auto& get : getters) ExpectEveryFailureReported(get, StatusOne::kPassesOn);

  // What the driver answered with the 1 is taken: here 0, an advance of no frames.
  board.SetRegister(kBase + 30, 0x605);
  board.FailReads(kBase + 30, sim::Failure::Status(QazStatus(1)));
  count = 7;
  timeCode = true;
  EXPECT_EQ(widget.GetTargetDelay(target, count), 1);
  EXPECT_EQ(widget.GetTargetWrite(target, timeCode, userBits), 1);
  EXPECT_EQ(std::tuple(count, timeCode, userBits), std::tuple(0, false, false));
}

TEST_F(TimeCodeGen, AnswersASettingOfSeveralWordsWithItsLastWrite) {
  // A write answered 1 is no failure: the next word is written too, and only the last write's answer is given.
  constexpr QazStatus kOne = QazStatus(1);
  const std::vector two = {QAZ_STATUS_SUCCESS, kOne};
  const std::pair<std::function<QazStatus()>, std::vector<QazStatus>> setters[] = {
      {[&] { return widget.SetTimeCode(0x12345678, 0x9ABCDEF0); }, two},
      {[&] { return widget.JamTimeCode(0x23595924); }, two},
      {[&] { return widget.JamUserBits(0x12345678); }, two},
      {[&] { return widget.SetInterruptSource(VEXA_InterruptSource_SDIInput2Frame); }, two},
      {[&] { return widget.SetSource(VEXA_TimeCodeGenSource_LTCIn); },
       {QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, kOne}},
  };
  for (const auto& [set, answers] : setters) EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne(set), answers);

  // The source and the interrupt source are taken on all the same.
  ASSERT_EQ(widget.ClearInterruptMask(), QAZ_STATUS_SUCCESS);
  board.FailWrites(kBase + 3, sim::Failure::Status(kOne));
  board.FailWrites(kBase + 10, sim::Failure::Status(kOne));
  EXPECT_EQ(widget.SetInterruptSource(VEXA_InterruptSource_SDIInput2Frame), kOne);
  EXPECT_EQ(widget.SetSource(VEXA_TimeCodeGenSource_AncExtractor), kOne);
  EXPECT_EQ(Get(widget, &Widget::GetInterruptSource), VEXA_InterruptSource_SDIInput2Frame);
  EXPECT_EQ(Get(widget, &Widget::GetSource), VEXA_TimeCodeGenSource_AncExtractor);
}

TEST_F(TimeCodeGen, KeepsItsReadsApartFromItsWritesWhenItDoesBoth) {
  uint32_t count = 0;
  uint32_t depth = 0;
  EXPECT_EQ(widget.GetSequenceNumTasks(false, true, 4, count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(widget.GetSequenceNumTasks(true, true, 4, count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSequencePipelineDepth(true, true, 4, 1, depth), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(count, depth), std::pair(4u, 2u));

  _VexaRegSequenceTask tasks[4];
  EXPECT_EQ(widget.InitializeSequenceTasks(true, true, 4, 0, 1, tasks), QAZ_STATUS_SUCCESS);
  // Null data is accepted when writing: the tasks are still there, and their value stays 0.
  EXPECT_EQ(widget.WriteSequenceTasks(true, true, 4, 0, 1, tasks, nullptr), QAZ_STATUS_SUCCESS);
  const auto task = [](uint32_t type, uint32_t frame, uint32_t reg) {
    return testing::FieldsAre(type, ~0u, ~0u, frame, kBase + reg, 0, ~0u, 0);
  };
  // Writes and reads use the same two registers, so they are kept apart by frame: the writes are
  // due at frame 2, the reads at frame 1.
  EXPECT_THAT(tasks, ElementsAre(task(1, 2, 4), task(1, 2, 5), task(2, 1, 4), task(2, 1, 5)));

  tasks[2].taskResult = 0x33;
  tasks[3].taskResult = 0x44;
  // No status word is among the reads, unlike with the LTC input, and the time code is reported
  // valid once the two results are taken.
  VexaTimeCodeReadTrackData read;
  EXPECT_EQ(widget.ReadSequenceTasks(true, true, 4, 0, 1, tasks, &read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(read.timeCodeValid, read.timeCodeLow, read.timeCodeHigh), std::tuple(true, 0x33u, 0x44u));
}

}  // namespace
}  // namespace vexa::test
