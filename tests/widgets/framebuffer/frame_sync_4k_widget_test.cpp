/*
 * Checks that a 4K frame sync widget keeps frame size, count, delay, freeze, reset and status in
 * their own bits of four registers, by comparing whole words so that a spill into a neighbouring
 * field shows.
 */
#include "vexa/widgets/framebuffer/frame_sync_4k_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFrameSync4KWidget;
using FrameSync4K = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 7296;

TEST_F(FrameSync4K, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(FrameSync4K, SetsUpTheRing) {
  EXPECT_EQ(widget.SetFrameSize(0x81000000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFrameDelay(2), QAZ_STATUS_SUCCESS);
  // The count keeps only its low byte, so 0x108 becomes 8. Its bit 8 would otherwise land in the
  // delay set just before and turn 2 into 3; the word has to be 0x208.
  EXPECT_EQ(widget.SetFrameCount(0x108), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(board.Registers(kBase, 2), ElementsAre(0x81000000, 0x208));
  EXPECT_EQ(Get(widget, &Widget::GetFrameSize), 0x81000000u);
  EXPECT_EQ(Get(widget, &Widget::GetFrameCount), 8u);
  EXPECT_EQ(Get(widget, &Widget::GetFrameDelay), 2u);
}

TEST_F(FrameSync4K, FreezesAndResetsIndependently) {
  // The 0x50 belongs to neither freeze nor reset and must survive both: reset adds bit 28, freeze
  // adds bit 0, and the refused value adds nothing.
  board.SetRegister(kBase + 2, 0x50);
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFreeze(VEXA_FrameSync4KFreeze_Freeze), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFreeze(VEXA_FrameSync4KFreeze_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.Register(kBase + 2), 0x10000051u);
  EXPECT_EQ(widget.ClearReset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 2), 0x51u);
  EXPECT_EQ(Get(widget, &Widget::GetFreeze), VEXA_FrameSync4KFreeze_Freeze);
}

TEST_F(FrameSync4K, ReadsItsStatus) {
  // 0x10305 holds write frame 5 in the low byte, read frame 3 in the next and a flag in bit 16.
  board.SetRegister(kBase + 3, 0x10305);
  EXPECT_EQ(Get(widget, &Widget::GetCurrentWriteFrame), 5u);
  EXPECT_EQ(Get(widget, &Widget::GetCurrentReadFrame), 3u);
  auto status = Get(widget, &Widget::GetBadFieldStatus);
  board.FailRegister(kBase + 3, sim::Failure::Transport());
  EXPECT_EQ(widget.GetBadFieldStatus(status), QAZ_STATUS_IO);
  EXPECT_EQ(status, VEXA_FrameSync4KBadFieldStatus_Bad);
}

TEST_F(FrameSync4K, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 4u);
  EXPECT_EQ(Layout(widget, "FrameControl"),
            "2: Freeze[0]{0=Normal,1=Freeze} BadFieldFrame Delay[4:7] Reset[28]{0=ClearReset,1=Reset}");
}

}  // namespace
}  // namespace vexa::test
