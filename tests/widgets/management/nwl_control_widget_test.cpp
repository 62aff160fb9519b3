#include "vexa/widgets/management/nwl_control_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaNwlControlWidget;
using NwlControl = WidgetTest<Widget, kBrackel>;

TEST_F(NwlControl, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(NwlControl, DescribesEachEngineAndThenTheCommonRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 52u);
  EXPECT_EQ(widget.GetRegister(42).GetRegisterName(), "Capabilities");
  EXPECT_EQ(widget.GetRegister(47).GetRegisterOffset(), 0x8C5u);
  EXPECT_EQ(widget.GetRegister(51).GetRegisterOffset(), 0x1003u);
  EXPECT_THAT(Layout(widget, "CommonStatus"),
              testing::HasSubstr(" S2CInterruptStatus 7[23] C2SInterruptStatus 0[24] CC2SInterruptStatus 1[25] "));
}

TEST(NwlControlWithoutEngines, DescribesOnlyTheCommonRegisters) {
  static constexpr FeatureRow kCore[] = {{VEXA_Feature_NwlRegisterBase, {0x10000}}};
  EXPECT_EQ(Bench(kVirtual, kCore).Map<Widget>().GetNumberOfRegisters(), 4u);
}

}  // namespace
}  // namespace vexa::test
