/*
 * Checks the Gorrin board in three ways: a sweep compares its widgets with a table of names,
 * offsets and descriptions, one test reads a setting from each frame buffer, and another records
 * the order in which widgets get their names.
 */
#include "vexa/boards/gorrin_device.h"

#include <gmock/gmock.h>

#include "sim/equipment.h"
#include "tests/boards/board_sweep.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"

namespace vexa::test {
namespace {

// Offsets are unique only within a type: SDI In and SDI Out share 512 and 576. Widget 51 is
// expected with the texts of a widget that was never named.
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
  // Four matches the frame buffer offsets in the table; streaming i into the check tells which
  // buffer failed.
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(whole.Widget<VexaFrameBufferWidget>(VEXA_WidgetType_FrameBuffer, i).GetEnablePixelAccurateROI()) << i;
  }
}

TEST(Gorrin, NamesTheVideoPathFirstAndItsThreeSingleBlocksLast) {
  const StartedBoard<BoardNotingNames<VexaGorrinDevice>> started(kGorrin);
  ASSERT_EQ(started.status, QAZ_STATUS_SUCCESS);
  const auto& gorrin = started.device;

  using Call = std::pair<int32_t, uint32_t>;
  // ElementsAre fixes order and number together. There are 30 calls for the 31 widgets of the
  // table; the difference is widget 51, which gets no call.
  EXPECT_THAT(gorrin.named,
              testing::ElementsAre(Call{9, 0}, Call{9, 1}, Call{9, 2}, Call{9, 3}, Call{4, 0}, Call{4, 1}, Call{4, 2},
                                   Call{4, 3}, Call{2, 0}, Call{2, 1}, Call{3, 0}, Call{3, 1}, Call{38, 0}, Call{38, 1},
                                   Call{39, 0}, Call{39, 1}, Call{39, 2}, Call{39, 3}, Call{40, 0}, Call{67, 0},
                                   Call{68, 0}, Call{72, 0}, Call{69, 0}, Call{70, 0}, Call{70, 1}, Call{26, 0},
                                   Call{26, 1}, Call{30, 0}, Call{58, 0}, Call{66, 0}));
}

}  // namespace
}  // namespace vexa::test
