#include "vexa/widgets/timecode/time_code_burn_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaTimeCodeBurnWidget;
using TimeCodeBurn = WidgetTest<Widget, kBrackel>;

constexpr uint32_t kBase = 3328;

TEST_F(TimeCodeBurn, SetsThePictureInOneWrite) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoSampling(VEXA_VideoSampling_444);
  EXPECT_EQ(widget.SetConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Writes().at(0), Write(kBase, 0x89, 0x8F));

  VexaVideoConfiguration stored;
  EXPECT_EQ(Map<Widget>().GetConfiguration(&stored), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(stored.IsColorSpaceRGB());
}

TEST_F(TimeCodeBurn, PlacesTheOverlayAndRefusesUnknownValuesWhole) {
  EXPECT_EQ(widget.SetFullBurnPosition(VEXA_TCBurnPosition_Top, {}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetTransportMode({}), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetStorageState(6, 5), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetNumberOfAudioBars(0, 5), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.PrepareSequence(true, true, 4, true), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.SetFullBurnPosition(VEXA_TCBurnPosition_AboveMiddle, VEXA_TCHorizontalBurnPosition_Right),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTransportMode(VEXA_TCBurnTransportMode_Record), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetCharacterSurround(40), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetBurnEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0xF21350u);
  EXPECT_EQ(Get(widget, &Widget::GetBurnPosition), VEXA_TCBurnPosition_Top);
}

TEST_F(TimeCodeBurn, ShowsStorageStatesAsTwoCharactersAndLevelsAsPairs) {
  EXPECT_EQ(widget.SetStorageState(1, 42), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageState(3, 5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageAsUnavailable(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetStorageValidStates(5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetNumberOfAudioBars(2, 9), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 3, 3), ElementsAre(0xF50042, 0x50000EE, 0x9900));

  uint32_t codes = 0;
  ExpectEveryFailureReported([&] { return widget.GetStorageState(3, codes); });
  EXPECT_EQ(codes, 0xF5u);
  EXPECT_THAT(Layout(widget, "Audio Level"), testing::HasSubstr(" Audio4 Right[24:27] Audio4 Left[28:31]{1=No Bars,"));
}

}  // namespace
}  // namespace vexa::test
