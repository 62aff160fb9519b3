/*
 * Tests the simple keyer widget on a simulated board: key opacity, the alpha override and the two
 * input selects. Values are set, the shared register words compared whole, and the values read
 * back, so a setter that spills into its neighbour is caught. Sources that cannot be selected must
 * fail before anything is written.
 */
#include "vexa/widgets/pipeline/simple_keyer_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSimpleKeyerWidget;
using SimpleKeyer = WidgetTest<Widget, kGorrin, 1>;

constexpr uint32_t kBase = 1152;

TEST_F(SimpleKeyer, KeepsOpacityOverrideLevelAndEnableApart) {
  EXPECT_EQ(widget.SetKeyOpacity(0x80), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetForegroundAlphaOverrideEnabled(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetForegroundAlphaOverrideAlpha(200), QAZ_STATUS_SUCCESS);

  // The override word joins the enable in bit 8 (0x100) with the alpha 200 (0xC8), giving 0x1C8.
  EXPECT_THAT(board.Registers(kBase + 1, 2), ElementsAre(0x80, 0x1C8));
  EXPECT_EQ(Get(widget, &Widget::GetKeyOpacity), 0x80);
  EXPECT_TRUE(Get(widget, &Widget::GetForegroundAlphaOverrideEnabled));
  EXPECT_EQ(Get(widget, &Widget::GetForegroundAlphaOverrideAlpha), 200);
}

TEST_F(SimpleKeyer, SelectsEachInputInItsOwnByte) {
  // Filling the word with ones shows which bits each setter touches: bytes 0 and 2 must still be
  // 0xFF afterwards.
  board.SetRegister(kBase + 63, 0xFFFFFFFF);
  EXPECT_EQ(widget.SetForegroundInputSelect(VEXA_VideoSource_ColorSpaceConverter1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBackgroundInputSelect(VEXA_VideoSource_DLIn2), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(board.Register(kBase + 63), 0x05FF10FFu);
  EXPECT_EQ(Get(widget, &Widget::GetForegroundInputSelect), VEXA_VideoSource_ColorSpaceConverter1);
  EXPECT_EQ(Get(widget, &Widget::GetBackgroundInputSelect), VEXA_VideoSource_DLIn2);
}

TEST_F(SimpleKeyer, PassesOnTheRefusalOfASource) {
  // With this bus set, a source that was accepted in the test above is refused.
  widget.SetBus("Bus_A");
  EXPECT_EQ(widget.SetForegroundInputSelect(VEXA_VideoSource_ColorSpaceConverter1), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetBackgroundInputSelect(static_cast<VexaVideoSource>(241)), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());

  auto source = VEXA_VideoSource_ColorSpaceConverter1;
  board.SetRegister(kBase + 63, 0xFE00);
  EXPECT_EQ(widget.GetBackgroundInputSelect(source), QAZ_STATUS_FAIL);
  // A failed getter leaves the caller's source as it was.
  EXPECT_EQ(source, VEXA_VideoSource_ColorSpaceConverter1);
}

TEST_F(SimpleKeyer, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 3u);
  EXPECT_EQ(Layout(widget, "InputSelect"), "63: BackgroundKey[8:15] ForegroundKey[24:31]");
}

}  // namespace
}  // namespace vexa::test
