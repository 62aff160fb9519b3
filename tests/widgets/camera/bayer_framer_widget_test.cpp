/*
 * Checks how the framer turns a source format into line timing, which statuses its calls give, and
 * which video source it names. Calls go to a simulated board and are judged by the registers they
 * leave or by an empty access log. The mode shares its register with the count taken from the
 * format, so it is set once, before the formats, to show that they leave it alone.
 */
#include "vexa/widgets/camera/bayer_framer_widget.h"

#include "tests/support/widget_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaBayerFramerWidget;
using BayerFramer = WidgetTest<Widget, kTamsel>;

constexpr uint32_t kBase = 3200;

TEST_F(BayerFramer, DerivesItsLineFromTheFormatAndKeepsItsMode) {
  // For the Cb formats the two marks lie 7 and 13 before the total (2750 gives 2743 and 2737) and
  // the count is 8; for the Zv format both lie 3 before it and the count is 0.
  const struct {
    VexaVideoFormat format;
    uint32_t active, total, left, right, count;
  } cases[] = {
      {VEXA_VideoFormat_3860x2178p_2400_CbFrm, 1920, 2750, 2743, 2737, 8},
      {VEXA_VideoFormat_3860x2178p_2997_CbFrm, 1920, 2200, 2193, 2187, 8},
      {VEXA_VideoFormat_4116x2178p_2500_CbFrm, 2048, 2640, 2633, 2627, 8},
      {VEXA_VideoFormat_3840x2160p_2398_ZvFrm, 1920, 2750, 2747, 2747, 0},
  };
  EXPECT_EQ(widget.SetFramerMode(VEXA_BayerFramerMode_QAZ), QAZ_STATUS_SUCCESS);
  for (const auto& c : cases) {
    VexaVideoConfiguration source(c.format);
    EXPECT_EQ(widget.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Registers(kBase, 3),
                ElementsAre(c.total << 16 | c.active, c.right << 16 | c.left, 0x100 | c.count));
  }

  VexaVideoConfiguration tooLong(VEXA_VideoFormat_4096x2160p_2398_ZvSen);
  uint32_t active = 0;
  uint32_t total = 0;
  EXPECT_EQ(widget.SetSourceConfiguration(&tooLong), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetHorizontalWidth(active, total), QAZ_STATUS_SUCCESS);
  // 1404 is what 5500 leaves in twelve bits: 5500 - 4096.
  EXPECT_EQ(total, 1404u);
  ExpectEveryFailureReported([&] { return widget.SetSourceConfiguration(&tooLong); }, StatusOne::kSucceeds);
  auto mode = VEXA_BayerFramerMode_Unknown;
  ExpectEveryFailureReported([&] { return widget.SetFramerMode(VexaBayerFramerMode{2}); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetFramerMode(mode); }, StatusOne::kSucceeds);
}

TEST_F(BayerFramer, GivesTheWidthThatTheTotalWriteAnswered) {
  // Message 1 writes the total, and its status is returned as it is. A status of 1 on message 0
  // counts as success, and the total is still written.
  board.FailMessage(1, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetHorizontalWidth(1920, 2200), QazStatus{1});
  board.FailMessage(0, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetHorizontalWidth(1920, 2750), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase) >> 16, 2750u);
}

TEST_F(BayerFramer, RefusesBadArgumentsWithoutAnAccess) {
  VexaVideoConfiguration colour(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetSourceConfiguration(&colour), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetFramerMode(VexaBayerFramerMode{3}), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST(BayerFramerInput, IsTheDualLinkInputOfTheSameNumberIfTheBoardHasIt) {
  static constexpr FeatureRow kOneInput[] = {{VEXA_Feature_BayerFramerWidget, {64, 128}},
                                             {VEXA_Feature_DualLinkInWidget, {192}}};
  {
    Bench bench(kVirtual, kOneInput);
    // Input 0 answers as 41 and input 1 as 42; a framer whose number has no input answers 0.
    EXPECT_EQ(Get(bench.Map<Widget>(0), &Widget::GetVideoSource), 41);
    EXPECT_EQ(Get(bench.Map<Widget>(1), &Widget::GetVideoSource), 0);
  }
  EXPECT_EQ(Get(Bench(kTamsel).Map<Widget>(1), &Widget::GetVideoSource), 42);
}

}  // namespace
}  // namespace vexa::test
