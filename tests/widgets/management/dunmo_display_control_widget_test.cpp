/*
 * Checks the control switches and the receiver status layout of the display control widget against
 * the simulated board. Setters are judged by the masked writes in the board's log, the layout by
 * its text.
 */
#include "vexa/widgets/management/dunmo_display_control_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using DunmoDisplayControl = WidgetTest<VexaDunmoDisplayControlWidget, kDunmo>;

constexpr uint32_t kControl = 114688;

TEST_F(DunmoDisplayControl, GivesEachSwitchItsOwnBit) {
  EXPECT_EQ(FirstFailure({widget.SetBackgroundToBlack(true), widget.Reset(false), widget.FreezePointers(true),
                          widget.SetMixerOutputToBlack(true)}),
            QAZ_STATUS_SUCCESS);
  // Each write carries the unshifted value, its mask and its shift, so one switch leaves its
  // neighbours alone.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 1, 1 << 24, 24), Write(kControl, 0, 1 << 25, 25),
                                       Write(kControl, 1, 1 << 26, 26), Write(kControl, 1, 1 << 27, 27)));
  ExpectEveryFailureReported([&] { return widget.FreezePointers(false); }, StatusOne::kPassesOn);
}

// Field names count receivers from 0, but their value texts count from 1: RX0 goes with SDI1.
TEST_F(DunmoDisplayControl, NumbersItsReceivers) {
  EXPECT_THAT(Layout(widget, "RXStatus"), testing::StartsWith("9: RX0Format[0:3]{0=SDI1 1035i30,1=SDI1 1080i25,"));
  EXPECT_THAT(Layout(widget, "RXStatus"),
              testing::EndsWith(" RX1VideoStandard[28:30] RX1 2KActive[31]{0=SDI2 2KInactive,1=SDI2 2KActive}"));
}

}  // namespace
}  // namespace vexa::test
