#include "vexa/widgets/sync/dual_sync_generator_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaDualSyncGeneratorWidget;
using DualSync = WidgetTest<Widget, kMorvU4K, 1>;

constexpr uint32_t kBase = 1280;
constexpr auto kSecond = VEXA_DualSyncGeneratorOutput_2;

TEST_F(DualSync, TimesItsSecondOutputWithTheSharedClock) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.SetReferenceSource(VEXA_DualSyncGeneratorReferenceSource_ComponentIn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDestinationConfiguration(kSecond, &picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutputPixelOffset(kSecond, &picture, 1, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutputFrameOffset(kSecond, 2), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(0x106000, 0x28, 0, 0x2000000 + 3960));

  bool matches = false;
  EXPECT_EQ(widget.VerifyForDestinationConfiguration(kSecond, &picture, matches), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(matches);
}

TEST_F(DualSync, WritesNoRateForOneThatItLacksAndRefusesAThirdOutput) {
  EXPECT_EQ(widget.SetOutputFrameOffset(static_cast<Widget::Output>(2), 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetFrameRate(kSecond, static_cast<VexaVideoRate>(18)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetFrameRate(kSecond, VEXA_VideoRate_4800), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 1, 0, 0xF)));
}

TEST_F(DualSync, ScalesTheSubPixelDelayAndDecodesTheReference) {
  EXPECT_EQ(widget.SetAnalogSubPixelDelay(10), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 5), 1u);
  EXPECT_EQ(Get(widget, &Widget::GetAnalogSubPixelDelay), 9u);

  board.SetRegister(kBase + 4, 0x44);
  EXPECT_EQ(Get(widget, &Widget::GetExternalReferenceFormat), VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_THAT(Layout(widget, "SourceFrameRate2"),
              testing::EndsWith("14=Ch2 FrameRate1498} Progressive2[5]{0=Ch2 Interlaced,1=Ch2 Progressive}"));
}

}  // namespace
}  // namespace vexa::test
