/*
 * Describes the two Brackel models to the board sweep, which does the checking. Both come from one
 * function, since they differ in the offset of their control block and in one widget that each has
 * alone.
 */
#include "tests/boards/board_sweep.h"

namespace vexa::test {
namespace {

// The parameters carry what differs between the models; everything else, the board ID included, is
// expected to be the same on both. The sharedState set stays empty, so no two widgets may overlap
// in their virtual registers. The texts are a sample of instances, and their numbering follows
// each kind's own wording: SDI input instance 0 is "Input 0", while SDI output instance 4 is
// "Output 5".
ExpectedBoard Brackel(const BoardKind& kind, uint32_t controlOffset, const ExpectedWidgets& own) {
  return {
      .kind = kind,
      .boardID = 0x10393100,
      .widgets =
          {
              {58, "Audio Buffer", {3008}},
              {71, "DeBayer", Spaced(2240, 4)},
              {73, "Bayer Framer", {2496}},
              {9, "Color Converter", Spaced(1664, 5)},
              {51, "DMA IO", {0}},
              {38, "Dual Link In", Spaced(1088, 4)},
              {39, "Dual Link Out", Spaced(1344, 5)},
              {6, "Playout Buffer", Spaced(256, 4)},
              {5, "Capture Buffer", Spaced(512, 4)},
              {81, "HDMI 4k Out", {2752}},
              {78, "Brackel Control", {controlOffset}},
              {56, "LUT 1D", {1984, 2048, 2112, 2176, 3072}},
              {2, "SDI In", Spaced(768, 4)},
              {3, "SDI Out", Spaced(768, 5)},
              {30, "Sync Generator", {192}},
              {75, "ProRes Decoder", {2816}},
              {80, "ProRes Encoder", {98304}},
              {76, "Scaler 4K to 2K", {2560}},
              {79, "Panel Display", {2688}},
              {44, "Anc Extractor", {2944}},
              {82, "LTC IO", {3200}},
              {83, "Test Signal Generator", {2624, 3264}},
              {84, "Time Code Burn", {3328}},
              {85, "Proc to Proc Comm", {3392}},
              {87, "Time Code Generator", {134220608}},
              own,
          },
      .texts =
          {
              {9, 4, "Widget provides interface to the Color Space Converter - VP4 hardware block."},
              {38, 2, "Widget provides interface to the Dual Link Input 3 hardware block.", "Bus_B"},
              {2, 0, "Widget provides interface to the SDI Input 0 hardware block."},
              {3, 4, "Widget provides interface to the SDI Output 5 hardware block.", "Bus_E"},
              {44, 0, "Widget provides interface to the anc extractor hardware block.", "Bus_A"},
              {83, 1, "Widget provides interface to the test signal generator hardware block.", "Bus_A"},
          },
      .memorySize = 0x40000000,
      .checksDeviceType = true,
  };
}

// The first model has its control block at 0 and a widget of type 74; the second has it at 64 and
// a widget of type 77.
INSTANTIATE_TEST_SUITE_P(Brackel, BoardSweep,
                         testing::Values(Brackel(kBrackel, 0, {74, "NWL Control", {16777216}}),
                                         Brackel(kBrackelPPC, 64, {77, "Brackel Boot FPGA", {67108864}})));

}  // namespace
}  // namespace vexa::test
