/*
 * Tests the Velm and the MorvU4K, two boards that share most of their widgets. The common rows are
 * written once and joined with each board's own rows for the BoardSweep suite. The other tests
 * start the boards with made-up feature tables and separate two things: the index of widget names,
 * which is fixed by the design, and the widgets that are created, which depend on the table's
 * rows. They also check which answers to loading a table are accepted, and which features are
 * asked for on the way.
 */
#include "vexa/boards/velm_device.h"

#include <gmock/gmock.h>

#include "tests/boards/board_sweep.h"
#include "vexa/boards/morv_u4k_device.h"

namespace vexa::test {
namespace {

// Appends the rows that both boards have to those of one board. A row belongs here only if its
// offsets are the same on both, as a change shows up in both sweeps.
std::vector<ExpectedWidgets> FamilyAnd(std::vector<ExpectedWidgets> own) {
  own.insert(own.end(), {
                            {53, "ADAV801", {1408}},
                            {44, "ANC Extractor", {3264, 3328}},
                            {92, "Audio Crosspoint Velm", {2752}},
                            {93, "Audio Proc Velm", {2624}},
                            {94, "Audio Memory Velm", {3008}},
                            {106, "Audio Mix Down Velm", {2560}},
                            {9, "Color Converter", {1728}},
                            {95, "CTL Frame Rate Converter", {2368}},
                            {96, "CVT Deinterlacer", {2240}},
                            {38, "Dual Link In", {448, 704}},
                            {32, "Dual Sync Generator", {1152, 1280}},
                            {14, "Embedded Audio In", {3136}},
                            {31, "Genlock", {1088, 1216}},
                            {46, "Global Audio", {192}},
                            {29, "Hardware Registers", {64}},
                            {98, "HDMI In ADV7619", {960}},
                            {41, "HDMI Out", {1024}},
                            {8, "Mixer-Keyer", {1792}},
                            {25, "RGB ProcAmp", {1600}},
                            {2, "SDI In", {320, 384, 576, 640, 2304}},
                            {3, "SDI Out", {320, 384, 576, 640, 2304}},
                            {33, "SDRAM", {128}},
                            {97, "Si5338", {2432}},
                            {48, "System Monitor", {256}},
                            {50, "Video Interrupt", {0}},
                            {4, "Frame Buffer", {1664}},
                            {62, "ROI Gen", {1856}},
                            {51, "DMA IO", {65536}},
                            {86, "Morv2 Boot", {4352}},
                        });
  return own;
}

// Has 13 widgets of its own beside the 41 of the family, which makes the 54 names that the tests
// below count.
const ExpectedBoard kVelmBoard = {
    .kind = kVelm,
    .boardID = 0x10466000,
    .widgets = FamilyAnd({
        {90, "Analog Video In Velm", {832}},
        {91, "Analog Video Out Velm", {896}},
        {45, "ANC Inserter", Spaced(3392, 6)},
        {39, "Dual Link Out", {512, 768}},
        {26, "XCV", {1536, 1984, 1344}},
    }),
    .texts =
        {
            {2, 4, "Widget provides interface to the VCP SDI Input (VCP Out) hardware block."},
            {26, 2, "Widget provides interface to the Downconverter XCV hardware block."},
            {39, 1, "Widget provides interface to the VP2 Dual Link Output hardware block."},
            {45, 4, "Widget provides interface to the VP2 Link A Anc Inserter hardware block."},
        },
};
INSTANTIATE_TEST_SUITE_P(Velm, BoardSweep, testing::Values(kVelmBoard));

// Has 25 widgets of its own, so 66 with the family's. Three widgets share the offset 1344 here,
// which is an XCV on the Velm, so an offset alone does not tell which widget is meant.
const ExpectedBoard kMorvU4KBoard = {
    .kind = kMorvU4K,
    .boardID = 0x10625300,
    .widgets = FamilyAnd({
        {90, "Analog Video In Velm", {1344}},
        {91, "Analog Video Out Velm", {1344}},
        {45, "ANC Inserter", {3392, 3456, 3520, 3584, 3648, 3712, 1472, 1920, 2048, 2112, 2496, 3776}},
        {39, "Dual Link Out", {512, 768, 832, 896}},
        {112, "RGB Legalizer", {1344}},
        {5, "Frame Buffer - Capture", {3840, 3904}},
        {6, "Frame Buffer - Play", {3968, 4032}},
        {26, "XCV", {1536, 1984}},
    }),
    .texts =
        {
            {39, 3, "Widget provides interface to the Output 4 Dual Link Output hardware block."},
            {45, 4, "Widget provides interface to the Output 2 Link A Anc Inserter hardware block."},
            {6, 1, "Widget provides interface to the VRQ Read 2 Frame Buffer."},
        },
};
INSTANTIATE_TEST_SUITE_P(MorvU4K, BoardSweep, testing::Values(kMorvU4KBoard));

// Without a device control each widget's mapping fails with QAZ_STATUS_NULL: only a table that is taken goes that far.
TEST(VelmFamily, TakesItsTableOnlyWhenItIsLoadedWithSuccessItself) {
  // The answer 1 is not an error, yet it must stop Initialize just as FAIL does, and come back
  // unchanged.
  for (const QazStatus answer : {QazStatus(1), QAZ_STATUS_FAIL}) {
    EXPECT_EQ(BoardWithTableAnswering<VexaVelmDevice>(answer).Initialize(), answer);
    EXPECT_EQ(BoardWithTableAnswering<VexaMorvU4KDevice>(answer).Initialize(), answer);
  }
  EXPECT_EQ(BoardWithTableAnswering<VexaVelmDevice>(QAZ_STATUS_SUCCESS).Initialize(), QAZ_STATUS_NULL);
  EXPECT_EQ(BoardWithTableAnswering<VexaMorvU4KDevice>(QAZ_STATUS_SUCCESS).Initialize(), QAZ_STATUS_NULL);
}

// One offset more than the five SDI inputs of the design.
constexpr FeatureRow kSixSdiInputs[] = {{VEXA_Feature_SDIInputWidget, {320, 384, 576, 640, 2304, 2368}}};

TEST(VelmFamily, NamesTheWidgetsOfItsDesignWhateverTheTableCounts) {
  // The count of names stays at 54 and 66, and the sixth input, instance 5, is outside the design
  // whatever the table says.
  ExpectTheIndexOfItsDesign<VexaVelmDevice>(kVelm, kSixSdiInputs, 54, VEXA_WidgetType_SDIInput, 5);
  ExpectTheIndexOfItsDesign<VexaMorvU4KDevice>(kMorvU4K, kSixSdiInputs, 66, VEXA_WidgetType_SDIInput, 5);

  // With four offsets the fifth input, instance 4, is still named but not created, so a name in
  // the index does not promise a widget.
  static constexpr FeatureRow kFourSdiInputs[] = {{VEXA_Feature_SDIInputWidget, {320, 384, 576, 640}}};
  BoardStartedWith<VexaVelmDevice> fewer(kVelm, kFourSdiInputs);
  ASSERT_EQ(fewer.status, QAZ_STATUS_SUCCESS);
  EXPECT_EQ(fewer.device.named.size(), 54u);
  EXPECT_EQ(fewer.device.GetWidget(VEXA_WidgetType_SDIInput, 4), nullptr);
}

template <typename Board>
std::vector<_VexaFeature> IntegersAskedBy(const BoardKind& kind) {
  // The list is returned by value because the board that holds it ends with this function.
  const StartedBoard<BoardNotingCounts<Board>> started(kind);
  EXPECT_EQ(started.status, QAZ_STATUS_SUCCESS);
  return started.device.store.asked;
}

// The DMA widget's offset is its own feature's value, with no base asked for.
TEST(VelmFamily, AsksForNoFeatureButTheDmaWidgetsOwnToNameIt) {
  for (const auto& asked : {IntegersAskedBy<VexaVelmDevice>(kVelm), IntegersAskedBy<VexaMorvU4KDevice>(kMorvU4K)}) {
    // The first check also proves that requests were recorded at all; on an empty list the second
    // would pass without meaning anything.
    EXPECT_THAT(asked, testing::Contains(VEXA_Feature_IMMRPCIe1Widget));
    EXPECT_THAT(asked, testing::Not(testing::Contains(VEXA_Feature_None)));
  }
}

// The MorvU4K's own blocks are not the Velm's, whatever a table holds.
TEST(Velm, CreatesNoneOfTheMorvU4KsOwnBlocks) {
  // Rows for widgets that only the MorvU4K has, given to both boards in turn.
  static constexpr FeatureRow kMorvU4KRows[] = {
      {VEXA_Feature_RGBLegalizerWidget, {1344}},          {VEXA_Feature_FrameBufferCaptureWidget, {3840, 3904}},
      {VEXA_Feature_FrameBufferPlayWidget, {3968, 4032}}, {VEXA_Feature_FrameBufferCaptureVirtual, {704, 768}},
      {VEXA_Feature_FrameBufferPlayVirtual, {832, 896}},
  };
  BoardStartedWith<VexaVelmDevice> velm(kVelm, kMorvU4KRows);
  ASSERT_EQ(velm.status, QAZ_STATUS_SUCCESS);
  // The type numbers of the RGB legalizer, the capture and the play frame buffers, as in the
  // MorvU4K table above.
  for (const int32_t type : {112, 5, 6}) {
    EXPECT_EQ(velm.device.GetWidget(static_cast<VexaWidgetType>(type), 0), nullptr) << type;
  }
  EXPECT_EQ(velm.device.named.size(), 54u);

  // The same rows do create a widget on the MorvU4K, so the null results above come from the Velm
  // and not from a table that can't be used.
  BoardStartedWith<VexaMorvU4KDevice> morv(kMorvU4K, kMorvU4KRows);
  ASSERT_EQ(morv.status, QAZ_STATUS_SUCCESS);
  EXPECT_NE(morv.device.GetWidget(VEXA_WidgetType_FrameBufferPlay, 1), nullptr);
}

}  // namespace
}  // namespace vexa::test
