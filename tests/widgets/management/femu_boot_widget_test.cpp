/*
 * Tests the inputs, the product identifier and the register descriptions of the boot widget by
 * planting register values and reading them through the getters. Failed or refused calls must
 * leave the caller's variable as it was.
 */
#include "vexa/widgets/management/femu_boot_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFemuBootWidget;
using FemuBoot = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 0x12000;

TEST_F(FemuBoot, ReadsTheInputsAsActiveLow) {
  // Bits 0 to 6 are high and bit 7 is low. A low bit means closed, so input 1 is open and input 8
  // is closed.
  board.SetRegister(kBase + 28, 0x7F);
  bool closed = true;
  EXPECT_EQ(widget.GetGPIState(Widget::FemuGPI1, closed), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(closed);
  EXPECT_EQ(widget.GetGPIState(Widget::FemuGPI8, closed), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(closed);

  board.ClearLog();
  // Selectors run from 0 to 7. The value just past each end is refused before a register is read.
  EXPECT_EQ(widget.GetGPIState(static_cast<Widget::FemuGPISelector>(8), closed), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetGPIState(static_cast<Widget::FemuGPISelector>(-1), closed), QAZ_STATUS_RANGE);
  EXPECT_TRUE(closed);
  EXPECT_THAT(board.Log(), IsEmpty());
  ExpectEveryFailureReported([&] { return widget.GetGPIState(Widget::FemuGPI2, closed); }, StatusOne::kPassesOn);
}

TEST_F(FemuBoot, JoinsTheProductIdentifierAndReadsBothHalvesDespiteAFailure) {
  // The low half comes first: 0x1062 << 16 | 0x1000 is 0x10621000.
  board.SetRegisters(kBase + 50, {0x1000, 0x1062});
  EXPECT_EQ(Get(widget, &Widget::GetProductID), 0x10621000u);

  uint32_t id = 7;
  board.ClearLog();
  board.FailRegister(kBase + 51, sim::Failure::Transport());
  EXPECT_EQ(widget.GetProductID(id), QAZ_STATUS_IO);
  EXPECT_THAT(board.Log(), ElementsAre(Read(kBase + 50)));
  // The low half was read, but half an identifier is never handed out.
  EXPECT_EQ(id, 7u);
}

TEST_F(FemuBoot, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 20u);
  EXPECT_THAT(Layout(widget, "ConfigControl"),
              testing::EndsWith(" SP6AEDONE[6]{0=ConfigControl SP6AEDONE Config,1=ConfigControl SP6AEDONE Done}"));
  EXPECT_THAT(Layout(widget, "GPIIn"), testing::StartsWith("28: 1[0]{0=GPIIn 1 Closed,1=GPIIn 1 Released} 2[1]"));
}

}  // namespace
}  // namespace vexa::test
