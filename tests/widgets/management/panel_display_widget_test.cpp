#include "vexa/widgets/management/panel_display_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaPanelDisplayWidget;
using PanelDisplay = WidgetTest<Widget, kDunmo>;

constexpr uint32_t kBase = 2688;
constexpr uint32_t kControl = kBase + 1;
constexpr uint32_t kPanelRate = 0x8000000 + 2176 + 16;

TEST_F(PanelDisplay, GivesEachSwitchItsOwnBit) {
  for (const auto& [set, get, bit] : {std::tuple{&Widget::SetInputBlackEnable, &Widget::GetInputBlackEnable, 0x8u},
                                      {&Widget::SetScalerEnable, &Widget::GetScalerEnable, 0x40u},
                                      {&Widget::SetPanelEnable, &Widget::GetPanelEnable, 0x80u},
                                      {&Widget::SetColorBarEnable, &Widget::GetColorBarEnable, 0x100u},
                                      {&Widget::SetFreeRunEnable, &Widget::GetFreeRunEnable, 0x10000u}}) {
    EXPECT_EQ((widget.*set)(true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl), bit);
    EXPECT_TRUE(Get(widget, get));
    EXPECT_EQ((widget.*set)(false), QAZ_STATUS_SUCCESS);
  }
  EXPECT_TRUE(Get(widget, &Widget::GetGraphicEnable));
  EXPECT_EQ(widget.SetGraphicEnable(false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x200u);
}

TEST_F(PanelDisplay, HasTwoPagesForEachLayer) {
  const VexaPanelDisplayInfo info = Get(widget, &Widget::GetDisplayInfo);
  EXPECT_THAT(info, testing::FieldsAre(320, 240, 307200, 0, 2, 614400, 2));
  EXPECT_EQ(FirstFailure({widget.SetScalerBufferIndex(3), widget.SetGraphicsBufferIndex(0),
                          widget.SetFrameBufferAddress(0x80001000)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kControl, 3, 0x400, 10), Write(kControl, 0, 0x800, 11), Write(kBase + 2, 0x80001000)));
  board.SetRegister(kBase + 4, 1);
  EXPECT_EQ(Get(widget, &Widget::GetScalerBufferIndex), 1u);
  EXPECT_EQ(Get(widget, &Widget::GetActiveScalerBufferIndex), 0u);
  EXPECT_EQ(Get(widget, &Widget::GetActiveGraphicsBufferIndex), 1u);
}

TEST_F(PanelDisplay, GivesTheHardwareTheRateOnlyWhileTheScalerIsOn) {
  EXPECT_EQ(widget.SetVideoFrameRate(VEXA_VideoRate_2500), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFrameRate), VEXA_VideoRate_2500);
  EXPECT_EQ(FirstFailure({widget.SetScalerEnable(true), widget.SetVideoFrameRate(VEXA_VideoRate_4800)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFrameRate), VEXA_VideoRate_Unknown);
  EXPECT_EQ(widget.SetScalerEnable(false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kPanelRate, 5), Write(kControl, 0x5040, 0xF040), Write(kControl, 0, 0xF000, 12),
                          Write(kPanelRate, 0), Write(kControl, 0, 0xF040)));

  VexaVideoRate rate = {};
  board.SetRegister(kPanelRate, 9);
  EXPECT_EQ(widget.GetVideoFrameRate(rate), QAZ_STATUS_FAIL);
}

TEST_F(PanelDisplay, TakesAnUnknownStandardFor1080p) {
  for (const auto& [standard, code, readBack] : {std::tuple{VEXA_VideoStandard_486i, 2u, VEXA_VideoStandard_486i},
                                                 {VEXA_VideoStandard_2k1080i, 7, VEXA_VideoStandard_2k1080i},
                                                 {VEXA_VideoStandard_576p, 4, VEXA_VideoStandard_1080p}}) {
    EXPECT_EQ(widget.SetVideoStandard(standard), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl), code);
    EXPECT_EQ(Get(widget, &Widget::GetVideoStandard), readBack);
  }
  VexaVideoStandard standard = {};
  board.SetRegister(kControl, 5);
  EXPECT_EQ(widget.GetVideoStandard(standard), QAZ_STATUS_FAIL);
}

TEST_F(PanelDisplay, SharesOnlyAConfigurationThatItCouldApply) {
  VexaVideoConfiguration applied(VEXA_VideoFormat_1920x1080i_2997);
  applied.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  applied.SetVideoSampling(VEXA_VideoSampling_4444);
  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&applied); }, StatusOne::kSucceeds);
  EXPECT_EQ(board.Register(kControl), 0x30u);
  EXPECT_EQ(board.Register(kPanelRate), 4u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSampling), VEXA_VideoSampling_444);

  VexaVideoConfiguration refused = applied;
  refused.SetVideoColorSpace(VEXA_VideoColorSpace_YUV601);
  EXPECT_EQ(widget.SetVideoConfiguration(&refused), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);

  VexaVideoConfiguration shared;
  EXPECT_EQ(Map<Widget>().GetVideoConfiguration(&shared), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(shared == applied);
}

TEST_F(PanelDisplay, SelectsAndListsTheBoardsSources) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 63), 64u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_SDIIn1);
  EXPECT_THAT(Layout(widget, "PanelDisplay InputSelect"), testing::HasSubstr(",64=SDI In 1,"));
}

TEST_F(PanelDisplay, AnswersSuccessForAnyStatusAbove0ButTakesASourceOnlyFromSuccess) {
  bool on = false;
  uint32_t page = 0;
  auto standard = VEXA_VideoStandard_Unknown;
  ExpectEveryFailureReported([&] { return widget.GetPanelEnable(on); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetActiveGraphicsBufferIndex(page); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetVideoStandard(VEXA_VideoStandard_720p); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetVideoStandard(standard); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetScalerEnable(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetVideoFrameRate(VEXA_VideoRate_2500); }, StatusOne::kSucceeds);

  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  VexaVideoSource source = VEXA_VideoSource_Unused;
  ExpectEveryFailureReported([&] { return widget.GetVideoSource(source); }, StatusOne::kStops);
  EXPECT_EQ(source, VEXA_VideoSource_SDIIn1);
}

TEST_F(PanelDisplay, AnswersAWriteOrAWholeWordWithTheAccessesOwnStatus) {
  uint32_t address = 0;
  ExpectEveryFailureReported([&] { return widget.SetPanelEnable(true); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetGraphicsBufferIndex(1); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetFrameBufferAddress(0x1000); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFrameBufferAddress(address); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetVideoSource(VEXA_VideoSource_SDIIn1); }, StatusOne::kPassesOn);
}

}  // namespace
}  // namespace vexa::test
