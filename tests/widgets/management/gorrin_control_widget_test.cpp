/*
 * Checks the temperature conversion and the register descriptions of the control widget, which
 * exists once on this board.
 */
#include "vexa/widgets/management/gorrin_control_widget.h"

#include <cmath>

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using GorrinControl = WidgetTest<VexaGorrinControlWidget, kGorrin>;

TEST_F(GorrinControl, CountsTheLowBitsOfTheTemperatureAsAFraction) {
  // The result is raw * 503.975 / 65536 - 273.15, so 0x8000 gives 251.9875 - 273.15 = -21.1625.
  // The upper half of the register must not count.
  for (const auto& [raw, celsius] : {std::pair{0u, -273.15}, {0x8000, -21.1625}, {0xFFFF, 230.8173}}) {
    EXPECT_EQ(widget.RegisterWrite(11, 0x12340000 | raw, 0xFFFFFFFF, 0), QAZ_STATUS_SUCCESS);
    EXPECT_NEAR(widget.FPGADieTemp(), celsius, 1e-4);
  }
  board.FailRegister(11, sim::Failure::Transport());
  // The getter returns no status, so NaN is its sign of failure.
  EXPECT_TRUE(std::isnan(widget.FPGADieTemp()));
}

TEST_F(GorrinControl, DescribesItsOnlyInstance) {
  EXPECT_EQ(InitializeStatus<VexaGorrinControlWidget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.GetNumberOfRegisters(), 14u);
  EXPECT_EQ(Layout(widget, "PCIeStatus"), "4: LinkWidth[0:3]{1=Lane1,2=Lane2,4=Lane4,8=Lane8} LinkGen2[4]");
}

}  // namespace
}  // namespace vexa::test
