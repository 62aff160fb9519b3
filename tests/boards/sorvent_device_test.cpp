/*
 * Holds the widgets, offsets and description texts expected of a Sorvent board and runs the shared
 * BoardSweep suite against them.
 */
#include "tests/boards/board_sweep.h"

namespace vexa::test {
namespace {

// A widget row gives a type number, a name and one offset for each instance, counted from 0.
// Offsets need not be unique: SDI In and SDI Out both use 192 and 256, and instance 1 of each sits
// at 256.
const ExpectedBoard kSorventBoard = {
    .kind = kSorvent,
    .boardID = 0x10355900,
    .widgets =
        {
            {50, "Video Interrupt", {0}},
            {30, "Sync Generator", {64}},
            {26, "XCV", {128}},
            {2, "SDI In", {192, 256}},
            {3, "SDI Out", {192, 256}},
            {40, "HDMI In", {320}},
            {41, "HDMI Out", {384}},
            {35, "Analog Component In", {448}},
            {37, "Analog Component Out", {512}},
            {82, "LTC IO", {576}},
            {83, "Test Signal Generator", {640}},
            {84, "Time Code Burn", {704}},
            {29, "Hardware Regisers", {1024}},
            {77, "Sorvent Boot FPGA", {67108864}},
            {51, "DMA IO", {0}},
        },
    .texts =
        {
            {3, 1, "Widget provides interface to the SDI Output 1 hardware block."},
            {35, 0, "Widget provides interface to the Analog Component Input hardware block."},
            {83, 0, "Widget provides interface to the test signal generator hardware block.", "Bus_A"},
            {84, 0, "Widget provides interface to the time code burn hardware block.", "Bus_A"},
        },
};
INSTANTIATE_TEST_SUITE_P(Sorvent, BoardSweep, testing::Values(kSorventBoard));

}  // namespace
}  // namespace vexa::test
