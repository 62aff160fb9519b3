/*
 * Checks a widget whose settings live in virtual registers: tweak mode and data, an interrupt
 * source, a source widget, averaging limits and numbered targets. The tests write through the
 * setters, compare the raw words, then read back through the getters. Sources and targets are
 * given as a widget type and instance, and the register receives the base address found for them.
 * The last behaviour covered is the filling of sequence tasks, which first read the tweak data and
 * are later turned into writes.
 */
#include "vexa/widgets/camera/image_tweak_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaImageTweakWidget;
using ImageTweak = WidgetTest<Widget, kYarrel>;

constexpr uint32_t kBase = 0x8000000 + 17152;
constexpr uint32_t kAll = 0xFFFFFFFF;

TEST_F(ImageTweak, StoresItsParametersInVirtualRegisters) {
  widget.SetTweakMode(VEXA_ImageTweakMode_Average);
  widget.SetTweakData(-1, 2, 3, 4);
  EXPECT_EQ(widget.SetInterruptSource(VEXA_InterruptSource_SensorDone), QAZ_STATUS_SUCCESS);
  widget.SetSourceAdvance(5);
  widget.SetSource(VEXA_WidgetType_RawCalibration, 0);
  widget.SetAverageMaxOffset(0xABCD);
  widget.SetAverageNumFrames(0x1FF, 0x102);
  // The words are the mode, a 0, the four data values with -1 as all ones, the interrupt source as
  // bit 16 of a two-word mask, the source and the averaging limits. 0x501 is the advance of 5
  // above an enable bit, so SetSource keeps the advance set before it. 7360 is the base of the
  // calibration block.
  EXPECT_THAT(board.Registers(kBase, 11), ElementsAre(1, 0, kAll, 2, 3, 4, 0x10000, 0, 0x501, 7360, 0xABCD02FF));

  std::array<int32_t, 4> data{};
  EXPECT_EQ(widget.GetTweakData(data[0], data[1], data[2], data[3]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(data, ElementsAre(-1, 2, 3, 4));
  std::array<uint32_t, 2> frames{};
  EXPECT_EQ(widget.GetAverageNumFrames(frames[0], frames[1]), QAZ_STATUS_SUCCESS);
  // The frame counts have eight bits each, so 0x1FF is kept as 0xFF and 0x102 as 2.
  EXPECT_THAT(frames, ElementsAre(0xFF, 2));
  EXPECT_EQ(Get(widget, &Widget::GetAverageMaxOffset), 0xABCDu);
  EXPECT_EQ(Get(widget, &Widget::GetSourceAdvance), 5u);
  std::pair<VexaWidgetType, uint32_t> source{};
  EXPECT_EQ(widget.GetSource(source.first, source.second), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(source, std::pair(VEXA_WidgetType_RawCalibration, 0u));
  // Only the low bit counts as the mode: 3 reads as 1.
  board.SetRegister(kBase, 3);
  EXPECT_EQ(Get(widget, &Widget::GetTweakMode), 1);

  VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_2398);
  VexaVideoConfiguration read;
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 64), 26u);
  EXPECT_EQ(Map<Widget>().GetConfiguration(&read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read, picture);
}

TEST_F(ImageTweak, EnablesOnlyAPlayoutFrameBufferOfTheBoardAsTarget) {
  const std::tuple<VexaWidgetType, uint32_t, uint32_t, uint32_t> cases[] = {
      {VEXA_WidgetType_FrameBufferPlay, 1, 0x701, 320},
      {VEXA_WidgetType_FrameBufferPlay, 99, 0x700, 0},
      {VEXA_WidgetType_RawCalibration, 0, 0x700, 0},
  };
  // Target 15 is the last one, as 16 is refused below. Its delay is set first to show that each
  // SetTarget leaves the 7 in bits 8 to 15 alone.
  widget.SetTargetDelay(15, 7);
  for (const auto& [type, instance, config, base] : cases) {
    EXPECT_EQ(widget.SetTarget(15, type, instance), QAZ_STATUS_SUCCESS);
    // Only the playout buffer that the board has gets the enable bit and a base. The other two are
    // accepted but stay disabled with base 0.
    EXPECT_THAT(board.Registers(kBase + 46, 2), ElementsAre(config, base));

    std::pair<VexaWidgetType, uint32_t> target;
    EXPECT_EQ(widget.GetTarget(15, target.first, target.second), QAZ_STATUS_SUCCESS);
    // The two disabled targets leave the same register pair, yet each gives its own type and
    // instance back, so the answer does not come from these two words.
    EXPECT_EQ(target, std::pair(type, instance));
  }
  ExpectEveryFailureReported([&] { return widget.SetTarget(0, VEXA_WidgetType_FrameBufferPlay, 0); },
                             StatusOne::kSucceeds);
}

TEST_F(ImageTweak, AnswersSuccessForAStatusOfOneWhereItsOperationsGiveSuccess) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_2398);
  auto mode = VEXA_ImageTweakMode_Disable;
  std::array<int32_t, 4> data{};
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&picture); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetTweakMode(mode); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetTweakData(1, 2, 3, 4); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetTweakData(data[0], data[1], data[2], data[3]); },
                             StatusOne::kSucceeds);
  // This setter hands a status of 1 to its caller, while the calls above turn it into success.
  ExpectEveryFailureReported([&] { return widget.SetTweakMode(VEXA_ImageTweakMode_Average); }, StatusOne::kPassesOn);
}

TEST_F(ImageTweak, RefusesBadArgumentsWithoutAnAccess) {
  VexaWidgetType type = {};
  uint32_t number = 0;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::array{widget.SetTarget(16, VEXA_WidgetType_FrameBufferPlay, 0), widget.GetTarget(16, type, number),
                          widget.SetTargetDelay(16, 1), widget.GetTargetDelay(16, number),
                          widget.SetInterruptSource(VexaInterruptSource{64})}),
              testing::Each(QAZ_STATUS_RANGE));
  EXPECT_EQ(widget.SetTweakMode(VEXA_ImageTweakMode_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(Get(widget, &Widget::GetInterruptSource), 0);
  // The log is empty even after GetInterruptSource, which therefore answers without a read.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(ImageTweak, ReadsInASlotUntilItIsGivenWrites) {
  using testing::FieldsAre;
  std::array<_VexaRegSequenceTask, 4> tasks{};
  // With the read flag off nothing is initialized, and with the write flag off nothing is turned
  // into a write, so the zeroed tasks stay zero.
  widget.InitializeSequenceTasks(true, false, 8, 0, 3, tasks.data());
  widget.WriteSequenceTasks(false, true, 8, 0, 3, tasks.data(), nullptr);
  EXPECT_EQ(tasks[0].taskRegister, 0u);

  EXPECT_EQ(widget.InitializeSequenceTasks(true, true, 8, 0, 3, tasks.data()), QAZ_STATUS_SUCCESS);
  // Task 3 covers the fourth data register, kBase + 5. WriteSequenceTasks then changes the first
  // field from 2 to 1 and the fourth from 3 to 4.
  EXPECT_THAT(tasks[3], FieldsAre(2, kAll, kAll, 3, kBase + 5, 0, kAll, 0));
  EXPECT_EQ(widget.WriteSequenceTasks(true, true, 8, 0, 3, tasks.data(), nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(tasks[0], FieldsAre(1, kAll, kAll, 4, kBase + 2, 0, kAll, 0));

  for (const auto& [write, read, wanted] : {std::tuple{true, true, 3u}, {true, false, 4u}, {false, false, 9u}}) {
    // The 9 shows whether the depth was set: with both flags off it comes back unchanged, though
    // the count is still 4.
    uint32_t depth = 9;
    uint32_t count = 0;
    EXPECT_EQ(widget.GetSequencePipelineDepth(write, read, 8, 3, depth), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetSequenceNumTasks(write, read, 8, count), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(depth, count), std::pair(wanted, 4u));
    EXPECT_EQ(widget.PrepareSequence(write, read, 8, true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.ReleaseSequence(write, read, 8, true), QAZ_STATUS_SUCCESS);
  }
}

TEST_F(ImageTweak, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 42u);
  EXPECT_EQ(Layout(widget, "AverageConfig"), "10: NumFrames[0:7] MinFrames[8:15] MaxFrames[16:31]");
  EXPECT_EQ(Layout(widget, "TargetConfig_15"), "46: TrgMode[0]{0=Disable,1=Enable} Delay[8:15]");
}

}  // namespace
}  // namespace vexa::test
