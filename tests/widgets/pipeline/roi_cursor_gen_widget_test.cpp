/*
 * Tests the cursor that outlines a region of interest, on a simulated board. The word at kBase
 * holds the enable, the cursor mode and the scan and blanking values derived from a video format;
 * the next two words hold the region's horizontal and vertical limits. Tests compare these words,
 * then make accesses fail to pin the returned status.
 */
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"

#include "tests/support/widget_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaROICursorGenWidget;
using RoiCursor = WidgetTest<Widget, kFemu, 4>;

constexpr uint32_t kBase = 5568;

TEST_F(RoiCursor, DerivesScanAndBlankingFromTheFormat) {
  // The region is enabled first and each word below is compared whole, so setting a format must
  // keep the enable.
  ASSERT_EQ(widget.SetROIEnable(VEXA_ROICursorGen_ROIEnable_On), QAZ_STATUS_SUCCESS);
  // The two upper bytes count blanking lines. Progressive formats repeat the full count, as 1125 -
  // 1080 = 45 (0x2D); the others split it, as 525 - 486 = 39 gives 19 and 20 (0x13, 0x14). An
  // unlisted format also succeeds, with the same word as the case before it.
  const std::pair<VexaVideoFormat, uint32_t> cases[] = {
      {VEXA_VideoFormat_1920x1080psf_2400, 0x17160011}, {VEXA_VideoFormat_720x486i_2997, 0x13140111},
      {VEXA_VideoFormat_720x576i_2500, 0x19180011},     {VEXA_VideoFormat_1920x1080p_5000, 0x2D2D0001},
      {VEXA_VideoFormat_1280x720p_5000, 0x1E1E0001},    {VEXA_VideoFormat_2048x1556psf_2400, 0x3F3F0011},
      {static_cast<VexaVideoFormat>(254), 0x3F3F0011},
  };
  for (const auto& [format, word] : cases) {
    const VexaVideoConfiguration video(format);
    EXPECT_EQ(widget.SetVideoConfiguration(&video), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase), word) << format;
  }
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
}

TEST_F(RoiCursor, TakesOnlyListedCursorModes) {
  EXPECT_EQ(widget.SetROICursorMode(VEXA_ROICursorGen_CursorMode_Thick), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetROICursorMode(VEXA_ROICursorGen_CursorMode_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetROICursorMode(static_cast<VexaROICursorGen_CursorMode>(5)), QAZ_STATUS_RANGE);
  // One masked write is logged, for the accepted mode. The field has two bits, so an unchecked 5
  // would have been cut to 1.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 3, 0x3000, 12)));
  EXPECT_EQ(Get(widget, &Widget::GetROICursorMode), VEXA_ROICursorGen_CursorMode_Thick);
}

TEST_F(RoiCursor, KeepsTheFirstPixelAndLineInTheUpperHalves) {
  EXPECT_EQ(widget.SetROI(100, 1819, 50, 1029), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 1, 2), ElementsAre(0x64071B, 0x320405));

  std::array<uint16_t, 4> region = {};
  ExpectEveryFailureReported([&] { return widget.GetROI(region[0], region[1], region[2], region[3]); },
                             StatusOne::kSucceeds);
  EXPECT_THAT(region, ElementsAre(100, 1819, 50, 1029));
}

TEST_F(RoiCursor, ReportsEveryFailedAccess) {
  const VexaVideoConfiguration video(VEXA_VideoFormat_1280x720p_5000);
  // The answer is that of the last write, the field 2 blanking.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetVideoConfiguration(&video); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  ExpectEveryFailureReported([&] { return widget.SetROI(1, 2, 3, 4); }, StatusOne::kSucceeds);
}

TEST_F(RoiCursor, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 3u);
  EXPECT_EQ(Layout(widget, "ROI V Position"), "2: LastROILine[0:15] FirstROILine[16:31]");
}

}  // namespace
}  // namespace vexa::test
