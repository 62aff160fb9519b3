/*
 * Checks the size and listing of the down converter's register bank, which comes from the board's
 * feature table and has a fallback when no size is given.
 */
#include "vexa/widgets/pipeline/down_convert_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaDownConvertWidget;
using DownConvert = WidgetTest<Widget, kPelsk>;

TEST_F(DownConvert, ListsItsRegistersByNumberAndByteAddress) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 64u);
  EXPECT_EQ(Layout(widget, "Down Convert Widget: Reg63"), "63:");
  // Descriptions count in bytes, four to a register: 5376 + 63 * 4 = 5628.
  EXPECT_EQ(widget.GetRegister(0).GetRegisterDescription(), "Register offset 5376  size 1");
  EXPECT_EQ(widget.GetRegister(63).GetRegisterDescription(), "Register offset 5628  size 1");
}

TEST(DownConvertBank, HasTheBoardsSizeOrElse64Registers) {
  static constexpr FeatureRow kRows[] = {{VEXA_Feature_DownConvertWidget, {128}},
                                         {VEXA_Feature_DownConvertWidgetSize, {5}}};
  EXPECT_EQ(Bench(kFemu, kRows).Map<Widget>().GetNumberOfRegisters(), 5u);
  // Keeping only the first row drops the size, so the bank falls back to 64.
  EXPECT_EQ(Bench(kFemu, FeatureTable(kRows).first(1)).Map<Widget>().GetNumberOfRegisters(), 64u);
}

TEST(DownConvertBank, IsEmptyWithoutTheBlock) {
  Bench bench(kFemu);
  Widget widget;
  EXPECT_EQ(widget.GetNumberOfRegisters(), 0u);
  // A refused Initialize must not leave a default-sized bank behind.
  EXPECT_EQ(widget.Initialize(bench.device.GetDeviceControl(), 0), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.GetNumberOfRegisters(), 0u);
}

}  // namespace
}  // namespace vexa::test
