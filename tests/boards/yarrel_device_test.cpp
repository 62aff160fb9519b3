/*
 * Tests the two sides of the Yarrel board, kYarrelPPC and kYarrel, which one device class serves.
 * The widgets that both sides show are written once and joined with the few that differ, and each
 * joined table goes through the BoardSweep suite. A last test starts the class as each kind and
 * checks which features it counts.
 */
#include "vexa/boards/yarrel_device.h"

#include <gmock/gmock.h>

#include "sim/equipment.h"
#include "tests/boards/board_sweep.h"

namespace vexa::test {
namespace {

// Appends the widgets common to both sides. Where a type has several rows, the last number is the
// row's first instance: for type 9 the rows take 0 to 3, 4, 5, 6 to 9, 10 to 11, and 12. A new
// offset in one row therefore moves the start of each later row of that type, and a wrong start
// would leave a gap or claim an instance twice.
std::vector<ExpectedWidgets> CameraAnd(std::vector<ExpectedWidgets> own) {
  own.insert(own.end(), {
                            {88, "Interrupt Control SyncGen", {4096}},
                            {88, "Interrupt Control Sensor", {4096}, 1},
                            {58, "Audio Buffer", {3008}},
                            {71, "DeBayer Quad", Spaced(2240, 4)},
                            {71, "DeBayer HDMI", {6464, 6528}, 4},
                            {9, "CSC Quad", Spaced(1664, 4)},
                            {9, "CSC Mon", {1920}, 4},
                            {9, "CSC Overlay", {7040}, 5},
                            {9, "CC Quad", Spaced(5888, 4), 6},
                            {9, "CC HDMI", {6208, 6272}, 10},
                            {9, "CC Preview", {6976}, 12},
                            {51, "DMA IO", {0}},
                            {39, "DL Out Quad", Spaced(1344, 4)},
                            {39, "DL Out Mon", {1600, 3904}, 4},
                            {6, "FB Play Quad", Spaced(256, 4)},
                            {6, "FB Play HDMI", {4352, 4416}, 4},
                            {6, "FB Play Preview", {5504, 5568}, 6},
                            {6, "FB Play PsF", {4928}, 8},
                            {6, "FB Play Overlay", {4032}, 9},
                            {6, "FB Play Raw", Spaced(4480, 4), 10},
                            {5, "FB Cap Sensor/HDMI/PsF", {512}},
                            {5, "FB Cap Sensor/HDMI", {576, 640, 704}, 1},
                            {81, "HDMI 4k Out", {2752, 3456}},
                            {56, "LUT Quad", Spaced(1984, 4)},
                            {56, "LUT Mon", {3072}, 4},
                            {56, "LUT HDMI", {6336, 6400}, 5},
                            {56, "LUT Preview", {6912}, 7},
                            {56, "LUT Codec", Spaced(7104, 4), 8},
                            {3, "SDI Quad", Spaced(768, 4)},
                            {3, "SDI Mon", {1024, 3840}, 4},
                            {30, "Sync Generator", {192}},
                            {103, "PtoIConverter Scaler", {5632}},
                            {103, "PtoIConverter Preview", {6848}, 1},
                            {75, "ProRes Decoder", {2816}},
                            {80, "ProRes Encoder", {98304}},
                            {76, "Scaler 4K to 2K", {2560}},
                            {100, "Fast Preview Mon", {5824}},
                            {100, "Fast Preview Raw", {6592, 6656}, 1},
                            {101, "Sensor Receiver", {1088}},
                            {79, "Panel Display", {2688}},
                            {82, "LTC IO", {3200}},
                            {70, "Mixer Overlay", {3968}},
                            {85, "Proc to Proc Comm", {3392}},
                            {87, "Time Code Generator", {134234624}},
                            {23, "Sequencer", Spaced(134234112, 4)},
                            {102, "Histogram Generator", {6144}},
                            {104, "LUT 1D Master", {134235136}},
                            {105, "Raw Calibration", {7360}},
                            {107, "Fast Converter", {7424}},
                            {108, "Image Tweak", {134234880}},
                        });
  return own;
}

// This side has its control block at 64 and a boot FPGA. The texts show that the number in a
// description need not follow the instance: of the 1D LUTs, instance 3 is called 3 but instance 11
// is called 4, and SDI instance 1 is called Output 2.
const ExpectedBoard kYarrelPPCBoard = {
    .kind = kYarrelPPC,
    .boardID = 0x10424900,
    .widgets = CameraAnd({{78, "Yarrel Control", {64}}, {77, "Yarrel Boot FPGA", {67108864}}}),
    .texts =
        {
            {3, 1, "Widget provides interface to the SDI Output 2 hardware block.", "Bus_C"},
            {3, 2, "Widget provides interface to the SDI Output 3 hardware block.", "Bus_D"},
            {3, 4, "Widget provides interface to the SDI Output 5 hardware block.", "Bus_E"},
            {3, 5, "Widget provides interface to the SDI Output 6 hardware block.", "Bus_F"},
            {9, 12, "Widget provides interface to the Color Space Converter - VP4 hardware block."},
            {39, 5, "Widget provides interface to the Dual Link Output 6 hardware block."},
            {56, 3, "Widget provides interface to the 1D LUT 3 hardware block."},
            {56, 11, "Widget provides interface to the 1D LUT 4 hardware block."},
        },
    .memorySize = 0x40000000,
    .checksDeviceType = true,
};
INSTANTIATE_TEST_SUITE_P(YarrelPPC, BoardSweep, testing::Values(kYarrelPPCBoard));

// The board ID is the same as on the other side, so the ID can't tell the two apart. What differs
// is the control block, here at 0, and an NWL Control widget in place of the boot FPGA. No texts
// are listed for this side.
const ExpectedBoard kYarrelBoard = {
    .kind = kYarrel,
    .boardID = 0x10424900,
    .widgets = CameraAnd({{78, "Yarrel Control", {0}}, {74, "NWL Control", {16777216}}}),
    .memorySize = 0x40000000,
    .checksDeviceType = true,
};
INSTANTIATE_TEST_SUITE_P(Yarrel, BoardSweep, testing::Values(kYarrelBoard));

// Only the sequencers are counted, once; the side's own block is chosen by the device type.
TEST(Yarrel, CountsItsSequencersOnceAndNothingElse) {
  // Both kinds run through the same class, so a count made for only one of them would show up
  // here.
  for (const BoardKind& kind : {kYarrelPPC, kYarrel}) {
    const StartedBoard<BoardNotingCounts<VexaYarrelDevice>> started(kind);
    ASSERT_EQ(started.status, QAZ_STATUS_SUCCESS);
    // The list must match exactly: one entry, for the sequencers. The kind's name is added to the
    // message because the loop would otherwise not show which side failed.
    EXPECT_THAT(started.device.store.counted, testing::ElementsAre(VEXA_Feature_SequencerWidget)) << kind.name;
  }
}

}  // namespace
}  // namespace vexa::test
