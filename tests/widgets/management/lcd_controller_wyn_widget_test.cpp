#include "vexa/widgets/management/lcd_controller_wyn_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaLcdControllerWynWidget;
using LcdController = WidgetTest<Widget, kOstrander>;

constexpr uint32_t kBase = 3712;

TEST_F(LcdController, GivesEachSwitchItsOwnBit) {
  for (const auto& [set, get, bit] :
       {std::tuple{&Widget::SetMipiReset, &Widget::GetMipiReset, 0x1u},
        {&Widget::SetFreezeFramePtrs, &Widget::GetFreezeFramePtrs, 0x2u},
        {&Widget::SetMemoryWriteEnable, &Widget::GetMemoryWriteEnable, 0x4u},
        {&Widget::SetMixerForceBlackBackground, &Widget::GetMixerForceBlackBackground, 0x8u},
        {&Widget::SetMixerForceBlackOutput, &Widget::GetMixerForceBlackOutput, 0x10u},
        {&Widget::SetMemoryReadEnable, &Widget::GetMemoryReadEnable, 0x20u},
        {&Widget::SetMipiTestGeneratorEnable, &Widget::GetMipiTestGeneratorEnable, 0x80000000u}}) {
    EXPECT_EQ((widget.*set)(true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase), bit);
    EXPECT_TRUE(Get(widget, get));
    EXPECT_EQ((widget.*set)(false), QAZ_STATUS_SUCCESS);
  }
}

TEST_F(LcdController, CutsNumbersToTheirFields) {
  EXPECT_EQ(FirstFailure({widget.SetLcdType(0x12), widget.SetVideoTiming(0x30001), widget.SetBacklightBrightness(36),
                          widget.SetBacklightMode(true)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(0x02000000, 0x10001, 0, 0x14));
  board.SetRegister(kBase + 2, 0x215);
  EXPECT_EQ(Get(widget, &Widget::GetLcdId), 5);
  EXPECT_EQ(Get(widget, &Widget::GetDcsXferDone), 0);
  EXPECT_EQ(Get(widget, &Widget::GetDcsDoneSwitch), 1);
}

TEST_F(LcdController, RunsAtThreeRates) {
  EXPECT_EQ(Get(widget, &Widget::GetFrameRate), VEXA_VideoRate_Unknown);
  for (const auto& [rate, word] :
       {std::pair{VEXA_VideoRate_5000, 0x800000u}, {VEXA_VideoRate_5994, 0x200000}, {VEXA_VideoRate_6000, 0x100000}}) {
    EXPECT_EQ(widget.SetFrameRate(rate), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_2997), QAZ_STATUS_RANGE);
    EXPECT_EQ(board.Register(kBase), word);
    EXPECT_EQ(Get(widget, &Widget::GetFrameRate), rate);
  }
  VexaVideoRate rate = VEXA_VideoRate_6000;
  board.FailRegister(kBase, sim::Failure::Transport());
  EXPECT_EQ(widget.GetFrameRate(rate), QAZ_STATUS_IO);
  EXPECT_EQ(rate, VEXA_VideoRate_Unknown);
}

TEST_F(LcdController, SelectsItsSourceThroughTheMap) {
  EXPECT_EQ(widget.SetSource(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSource(static_cast<VexaVideoSource>(241)), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 63, 64, 0xFF)));
  VexaVideoSource source = Get(widget, &Widget::GetSource);
  EXPECT_EQ(widget.SetSourceXptDirect(255), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSource(source), QAZ_STATUS_FAIL);
  EXPECT_EQ(source, VEXA_VideoSource_SDIIn1);
}

TEST_F(LcdController, AnswersEachAccessWithItsOwnStatus) {
  bool on = false;
  VexaVideoRate rate{};
  VexaVideoSource source{};
  ExpectEveryFailureReported([&] { return widget.SetBacklightMode(true); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetBacklightMode(on); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFrameRate(rate); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetSource(VEXA_VideoSource_SDIIn1); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetSource(source); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
