/*
 * Checks the Pelsk board with a sweep of its widgets, then turns to its audio facades, which pass
 * requests on to a main or an expansion block. Those tests set crosspoints through a facade and
 * read the registers of the block beneath it, first on a complete board and then on one whose
 * second main block could not be mapped. The remaining tests cover the loading of the feature
 * table and the naming of widgets when the table counts more than the design has.
 */
#include "vexa/boards/pelsk_device.h"

#include "tests/boards/board_sweep.h"
#include "vexa/widgets/audio/audio_in_widget.h"
#include "vexa/widgets/audio/audio_out_widget.h"

namespace vexa::test {
namespace {

// Audio In and Audio Out stand at offset 0 because they are facades; the registers they use are in
// the Main and Expansion rows. Offsets are listed by instance, not by size: the third XCV is at
// 1344, below the first at 1536.
const ExpectedBoard kPelskBoard = {
    .kind = kPelsk,
    .boardID = 0x10301200,
    .widgets =
        {
            {53, "ADAV801", {1408}},
            {35, "Component In", {960}},
            {37, "Component Out", {1024}},
            {34, "Composite In", {832}},
            {36, "Composite Out", {896}},
            {45, "ANC Inserter", Spaced(3392, 6)},
            {44, "ANC Extractor", {3264, 3328}},
            {13, "Audio In", {0}},
            {11, "Audio In Expansion", {2752}},
            {12, "Audio In Main", {2816}},
            {19, "Audio Out", {0}},
            {17, "Audio Out Expansion", {2880}},
            {18, "Audio Out Main", {2944}},
            {47, "Audio Proc", {2624, 2688}},
            {52, "Audio Memory", {3008}},
            {27, "C763 Interface", {1472, 2048}},
            {28, "C763", {4096, 4224}},
            {9, "Color Converter", {1728, 2304}},
            {38, "Dual Link In", {448, 704}},
            {39, "Dual Link Out", {512, 768}},
            {32, "Dual Sync Generator", {1280}},
            {14, "Embedded Audio In", {3136}},
            {31, "Genlock", {1216}},
            {46, "Global Audio", {192}},
            {29, "Hardware Registers", {64}},
            {40, "HDMI In", {1088}},
            {41, "HDMI Out", {1152}},
            {8, "Mixer-Keyer", {1792, 2368}},
            {65, "Dolby", {4368}},
            {25, "RGB ProcAmp", {1600, 2176}},
            {2, "SDI In", {320, 384, 576, 640}},
            {3, "SDI Out", {320, 384, 576, 640}},
            {33, "SDRAM", {128}},
            {48, "System Monitor", {256}},
            {50, "Video Interrupt", {0}},
            {4, "Frame Buffer", {1664, 2240}},
            {26, "XCV", {1536, 2112, 1344}},
            {62, "ROI Gen", {1856, 2432}},
            {51, "DMA IO", {65536}},
        },
    .texts =
        {
            {2, 3, "Widget provides interface to the SDI Fiber Input 2 hardware block."},
            {38, 1, "Widget provides interface to the Dual Link Input 3+4 hardware block."},
            {45, 3, "Widget provides interface to the Anc Inserter - VP2 Pass Through hardware block."},
        },
};
INSTANTIATE_TEST_SUITE_P(Pelsk, BoardSweep, testing::Values(kPelskBoard));

TEST(Pelsk, JoinsEachAudioFacadeToItsTwoBlocks) {
  const WholeBoard whole(kPelsk);
  ASSERT_EQ(whole.device->Open(), QAZ_STATUS_SUCCESS);

  auto& in = whole.Widget<VexaAudioInWidget>(VEXA_WidgetType_AudioIn);
  // The source picks the block: SDI2 lands in the main block at 2816 and HDMI in the expansion
  // block at 2752, though processor and channels stay the same.
  EXPECT_EQ(in.SetCrosspoint(VEXA_AudioInProc_1, 0, VEXA_AudioInSource_SDI2, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(whole.board.Register(2816), 0x80000010u);
  EXPECT_EQ(in.SetCrosspoint(VEXA_AudioInProc_1, 0, VEXA_AudioInSource_HDMI, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(whole.board.Register(2752), 0x80000018u);

  auto& out = whole.Widget<VexaAudioOutWidget>(VEXA_WidgetType_AudioOut);
  // The source of the AES group is looked for in the expansion output block, which starts at 2880.
  EXPECT_EQ(out.SetGroupSource(VEXA_AudioOutGroup_AES, VexaAudioProcessor{1}, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(whole.board.Register(2880), 1u);
}

// The main block of a second pass has no offset of its own, so its mapping fails: the facade of that pass has its
// expansion block already, and lets go of the main block that the device deleted.
TEST(Pelsk, HandsEachBlockToItsFacadeBeforeMappingIt) {
  // Two expansion offsets ask for two passes, while the main block still has the single offset
  // 2816. The start therefore ends at main block 1 with QAZ_STATUS_NO_FEATURE.
  static constexpr FeatureRow kTwoExpansionInputs[] = {{VEXA_Feature_AudioInExpansionWidget, {2752, 5120}}};
  BoardStartedWith<VexaPelskDevice> started(kPelsk, kTwoExpansionInputs);
  ASSERT_EQ(started.status, QAZ_STATUS_NO_FEATURE);
  ASSERT_EQ(started.device.Open(), QAZ_STATUS_SUCCESS);
  auto* in = dynamic_cast<VexaAudioInWidget*>(started.device.GetWidget(VEXA_WidgetType_AudioIn, 1));
  ASSERT_NE(in, nullptr);
  ASSERT_EQ(started.device.GetWidget(VEXA_WidgetType_AudioInMain, 1), nullptr);

  // This is the value that the HDMI crosspoint produced in the test above, so it has to read back
  // as HDMI, channel 1. The variables start as SDI1 and 0, which proves that GetCrosspoint filled
  // them in.
  started.board.SetRegister(5120, 0x80000018);
  VEXA_AudioInSourceID source = VEXA_AudioInSource_SDI1;
  uint32_t channel = 0;
  EXPECT_EQ(in->GetCrosspoint(VEXA_AudioInProc_1, 0, source, channel), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(source, VEXA_AudioInSource_HDMI);
  EXPECT_EQ(channel, 1u);
  // SDI2 needs the main block, which this facade no longer has, so the call must fail and leave
  // the expansion register as it was.
  EXPECT_EQ(in->SetCrosspoint(VEXA_AudioInProc_1, 0, VEXA_AudioInSource_SDI2, 1), QAZ_STATUS_FAIL);
  EXPECT_EQ(started.board.Register(5120), 0x80000018u);
}

// Without a device control each widget's mapping fails with QAZ_STATUS_NULL: only a table that is taken goes that far.
TEST(Pelsk, TakesItsTableOnlyWhenItIsLoadedWithSuccessItself) {
  for (const QazStatus answer : {QazStatus(1), QAZ_STATUS_FAIL}) {
    EXPECT_EQ(BoardWithTableAnswering<VexaPelskDevice>(answer).Initialize(), answer);
  }
  EXPECT_EQ(BoardWithTableAnswering<VexaPelskDevice>(QAZ_STATUS_SUCCESS).Initialize(), QAZ_STATUS_NULL);
}

TEST(Pelsk, NamesTheWidgetsOfItsDesignWhateverTheTableCounts) {
  static constexpr FeatureRow kThreeDualLinkInputs[] = {
      {VEXA_Feature_DualLinkInWidget, {448, 704, 3776}},
      {VEXA_Feature_DualLinkInVirtual, {128, 192, 640}},
  };
  // 63 is the number of offsets in kPelskBoard, and 2 is the index of the third input, which only
  // this table adds.
  ExpectTheIndexOfItsDesign<VexaPelskDevice>(kPelsk, kThreeDualLinkInputs, 63, VEXA_WidgetType_DualLinkIn, 2);
}

}  // namespace
}  // namespace vexa::test
