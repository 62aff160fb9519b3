#include "tests/boards/board_sweep.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"

namespace vexa::test {
namespace {

const ExpectedBoard kGorrinBoard = {
    .kind = kGorrin,
    .boardID = 0x10363700,
    .widgets =
        {
            {66, "Gorrin Control", {64}},
            {30, "Sync Generator", {128}},
            {58, "Audio Buffer", {192}},
            {4, "Frame Buffer", Spaced(256, 4)},
            {2, "SDI In", {512, 576}},
            {3, "SDI Out", {512, 576}},
            {9, "Color Converter", Spaced(640, 4)},
            {39, "Dual Link Out", {1280, 1344, 1728, 1792}},
            {38, "Dual Link In", {1408, 1472}},
            {40, "HDMI In", {1024}},
            {67, "DCI IMB LVDS Out", {1216}},
            {68, "Intopix JP2K Decoder", {16384}},
            {72, "Essence Decryptor", {1664}},
            {69, "Ghostbuster", {1536}},
            {70, "Simple Keyer", {1088, 1152}},
            {26, "XCV", {896, 960}},
            {51, "Undefined name", {0}},
        },
    .texts =
        {
            {2, 1, "Widget provides interface to the SDI Input 0 hardware block."},
            {51, 0, "Widget"},
        },
};
INSTANTIATE_TEST_SUITE_P(Gorrin, BoardSweep, testing::Values(kGorrinBoard));

TEST(Gorrin, HasPixelAccurateRegionsInEveryFrameBuffer) {
  const WholeBoard whole(kGorrin);
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(whole.Widget<VexaFrameBufferWidget>(VEXA_WidgetType_FrameBuffer, i).GetEnablePixelAccurateROI()) << i;
  }
}

}  // namespace
}  // namespace vexa::test
