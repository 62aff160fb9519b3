/*
 * Exercises the fast converter's two discard counts, which share one register, and its two source
 * selectors, which share another, and checks when the widget can be placed on a board at all.
 */
#include "vexa/widgets/pipeline/fast_converter_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFastConverterWidget;
using FastConverter = WidgetTest<Widget, kYarrel>;

TEST_F(FastConverter, KeepsTheLowBitsOfEachDiscardCount) {
  EXPECT_EQ(widget.SetRightPixelDiscardCount(7), QAZ_STATUS_SUCCESS);
  // 300 is 0x12C and the field has eight bits, so 0x2C, or 44, is stored above the right count of
  // 7.
  EXPECT_EQ(widget.SetLeftPixelDiscardCount(300), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(7424), 0x2C07u);
  EXPECT_EQ(Get(widget, &Widget::GetLeftPixelDiscardCount), 44u);
  EXPECT_EQ(Get(widget, &Widget::GetRightPixelDiscardCount), 7u);
}

TEST_F(FastConverter, ReadsEachDiscardCountAsTheCacheLeftIt) {
  board.SetRegister(7424, 0x2C07);
  for (const auto get : {&Widget::GetLeftPixelDiscardCount, &Widget::GetRightPixelDiscardCount}) {
    // The 9 tells an untouched output from a filled one: a transport failure leaves it, a failing
    // status replaces it with 0.
    uint32_t pixels = 9;
    board.FailReads(7424, sim::Failure::Transport());
    EXPECT_EQ((widget.*get)(pixels), QAZ_STATUS_IO);
    EXPECT_EQ(pixels, 9u);
    board.FailReads(7424, sim::Failure::Status(QAZ_STATUS_FAIL));
    EXPECT_EQ((widget.*get)(pixels), QAZ_STATUS_FAIL);
    EXPECT_EQ(pixels, 0u);
    board.ClearFailures();
  }
}

TEST_F(FastConverter, SelectsTwoSources) {
  EXPECT_EQ(widget.SetVideoSourceA(VEXA_VideoSource_FastPreview2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceB(VEXA_VideoSource_FastPreview3), QAZ_STATUS_SUCCESS);
  // Source A sits in the low byte and source B in the next one.
  EXPECT_EQ(board.Register(7487), 0x2928u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceB), VEXA_VideoSource_FastPreview3);
  EXPECT_THAT(Layout(widget, "FastConverter InputSelect"), testing::HasSubstr(" InputSelect SourceB[8:15]{0="));
}

TEST(FastConverterPlacement, NeedsVirtualRegistersAlthoughItKeepsNothingInThem) {
  // The table does list a second block, at 7488, but offers no virtual registers, and that alone
  // makes instance 1 unavailable.
  static constexpr FeatureRow kTwoBlocks[] = {{VEXA_Feature_FastConverterWidget, {7424, 7488}}};
  EXPECT_EQ(Bench(kYarrel, kTwoBlocks).InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

}  // namespace
}  // namespace vexa::test
