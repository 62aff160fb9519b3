/*
 * Gives the board sweep its expectations for the Ostrander board. Nearly all names start with z_
 * or i_, and a widget type can occur in both groups, so rows of one type are tied together by
 * instance numbers and not by their place in the table. The device type is checked here as well.
 */
#include "tests/boards/board_sweep.h"

namespace vexa::test {
namespace {

// The number after the offsets is the instance of the row's first offset, 0 if left out. SDI Out
// runs through four rows: instances 0 to 3, then 4, then 5, and the i_ row from 6, so text {114,
// 9} belongs to the fourth i_ output. The order of rows says nothing: i_Sync Generator is instance
// 0 although z_Sync Generator, instance 1, comes earlier. Do not sort the color converters either,
// as instance 0 is at 7552 and instance 1 at 7488. The blank that ends some HDMI In names is part
// of the expected text.
const ExpectedBoard kOstranderBoard = {
    .kind = kOstrander,
    .boardID = 0xDEADBEEF,
    .widgets =
        {
            {78, "z_Ostrander Control", {0}},
            {135, "z_Hardware Control", {192}},
            {30, "z_Sync Generator", {64}, 1},
            {58, "z_Audio Stream", Spaced(256, 4)},
            {129, "z_AXI4S-to-VEXA", Spaced(832, 4, 640)},
            {130, "z_VEXA-to-AXI4S", Spaced(768, 4, 640)},
            {39, "z_Dual Link Out", {1088, 1728, 2368, 3008, 3264}},
            {39, "i_HDMI Dual Link Out", {6016}, 5},
            {131, "z_Xilinx Programming Widget", {576}},
            {133, "z_Quad Splitter Widget", {3200}},
            {113, "z_SDI In", Spaced(640, 4, 640)},
            {114, "z_SDI Out", Spaced(1152, 4, 640)},
            {114, "z_SDI Out", {3328}, 4},
            {114, "z_SDI Out", {3392}, 5},
            {6, "z_Quad Split Playback FB", {3136}, 1},
            {6, "z_LCD Overlay Playback FB", {3584}},
            {26, "z_XCV", {3456}},
            {137, "z_Aurora", {704}},
            {51, "z_DMA IO 1", {0}},
            {51, "z_DMA IO 2", {0}, 1},
            {83, "z_Test Signal Generator", {4032}},
            {84, "z_SDI_Time Code Burn", {4096}},
            {84, "z_HDMI_Time Code Burn", {4160}, 1},
            {134, "z_LCD Controller", {3712}},
            {30, "i_Sync Generator", {6592}},
            {127, "i_HDMI In 1 (V4)", {6208}},
            {132, "i_HDMI In 2 (V2) ", {6272}},
            {132, "i_HDMI In 3 (V2) ", {6336}, 1},
            {132, "i_HDMI In 4 (V2) ", {6400}, 2},
            {113, "i_SDI In", Spaced(5120, 5), 4},
            {38, "i_Dual Link In", Spaced(5440, 4)},
            {96, "i_Deinterlacer", Spaced(6656, 4)},
            {136, "i_Frame Sync DI Controller", Spaced(7168, 4)},
            {9, "i_Color Space Converter", {7552, 7488}},
            {114, "i_SDI Out", Spaced(5696, 4), 6},
            {31, "i_Genlock", {6528}},
            {83, "i_Test Signal Generator", {7424}, 1},
            {128, "i_HDMI Out V4", {6464}},
            {44, "i_Anc Extractor", Spaced(6912, 4)},
            {138, "i_Audio Control", {5952}},
            {137, "i_Aurora", {7616}, 1},
            {48, "i_Sysmon", {6144}},
            {87, "Time Code Generator", {251661440}},
            {82, "i_LTC IO on Analog Audio", {6080}},
        },
    .texts =
        {
            {113, 4, "Widget provides interface to the SDI Input 1 hardware block."},
            {114, 5, "Widget provides interface to the HDMI Monitor SDI Output hardware block."},
            {114, 9, "Widget provides interface to the SDI Output 4 hardware block."},
            {132, 2, "Widget provides interface to the HDMI In 4 hardware block."},
        },
    .checksDeviceType = true,
};
INSTANTIATE_TEST_SUITE_P(Ostrander, BoardSweep, testing::Values(kOstranderBoard));

}  // namespace
}  // namespace vexa::test
