/*
 * Checks the register accesses and register descriptions of the interrupt widget on a simulated
 * Femu board, and its absence on another board.
 */
#include "vexa/device/interrupts/video_interrupt_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaVideoInterruptWidget;
using VideoInterrupt = WidgetTest<Widget, kFemu>;

TEST_F(VideoInterrupt, AccessesWholeRegisters) {
  board.SetRegister(1, 0x80000002);
  EXPECT_EQ(widget.SetEnableBits(0xF000000F), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetClearBits(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetEnableBits), 0xF000000Fu);
  EXPECT_EQ(Get(widget, &Widget::GetActiveBits), 0x80000002u);
  // Each call makes exactly one access, with no read before a write, so the caller's bits replace
  // the whole register.
  EXPECT_THAT(board.Log(), ElementsAre(Write(0, 0xF000000F), Write(2, 5), Read(0), Read(1)));
}

TEST_F(VideoInterrupt, DescribesEveryLine) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 4u);
  EXPECT_THAT(Layout(widget, "Interrupt Enable"), testing::StartsWith("0: Interrupt 0[0]{0=Disabled,1=Enabled} Inter"));
  EXPECT_THAT(Layout(widget, "Interrupt Clear"), testing::EndsWith(" Interrupt 31[31]{0=Idle,1=Clear}"));
  EXPECT_EQ(RegisterNamed(widget, "Interrupt Active").GetFieldDescription(7), "Interrupt Active Bit");
  // This register has no fields, so its layout is only the number and colon.
  EXPECT_EQ(Layout(widget, "Interrupt Aux Data"), "3:");
}

TEST(VideoInterruptOnAnotherBoard, IsAbsentAndDescribesNothing) {
  Bench bench(kTamsel);
  Widget widget;
  EXPECT_EQ(widget.Initialize(bench.device.GetDeviceControl(), 0), QAZ_STATUS_NO_FEATURE);
  // The count may be asked for even after a failed Initialize, and is then 0.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 0u);
}

}  // namespace
}  // namespace vexa::test
