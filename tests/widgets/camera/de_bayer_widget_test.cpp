/*
 * Checks how two generations of the de-Bayer block turn a raw frame into geometry registers and an
 * output configuration. The frame's format and video channel choose a quarter or half of the
 * picture, and SetConfiguration writes the discard counts, edge blanking and size for it. Both
 * generations are driven through the same base class at the same registers, so the tests can
 * compare their field layouts, write order and phase codes. GetOutputConfiguration fails until a
 * frame has been accepted, and the checked rejected frames leave the earlier output in place.
 */
#include "vexa/widgets/camera/de_bayer_widget.h"

#include "tests/support/widget_test.h"
#include "vexa/widgets/camera/de_bayer_v2_widget.h"

namespace vexa::test {
namespace {

using DeBayer = WidgetTest<VexaDeBayerWidget, kBrackel>;
using DeBayerV2 = WidgetTest<VexaDeBayerV2Widget, kYarrel>;

constexpr uint32_t kBase = 2240;

constexpr auto kBordered = VEXA_VideoFormat_4116x2178p_2398_CbDeb;
constexpr auto kBare = VEXA_VideoFormat_4096x2160p_2398_ZvDeb;
constexpr auto kHalves = VEXA_VideoFormat_4096x2160p_2398_ZvDebSplit;

// The channel selects the part of the picture that the block handles, so a test picks a quarter or
// half by number.
VexaFrameBufferConfiguration Frame(VexaVideoFormat format, int channel,
                                   VexaPixelFormat pixels = VEXA_PixelFormat_Bayer12_PACK_HS) {
  VexaFrameBufferConfiguration frame;
  frame.SetDefaultFormat(format, pixels);
  frame.SetVideoChannel(VexaVideoChannel{channel});
  return frame;
}

struct Case {
  VexaFrameBufferConfiguration frame;
  bool crop;
  std::vector<uint32_t> registers;
};

void ExpectRegisters(Bench& bench, VexaDeBayerWidget& widget, std::vector<Case> cases) {
  for (Case& c : cases) {
    // A stale 7 in the fourth register proves that SetConfiguration clears it, as each case
    // expects 0 there.
    bench.board.SetRegister(kBase + 3, 7);
    EXPECT_EQ(widget.SetConfiguration(&c.frame, c.crop), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(bench.board.Registers(kBase, 4), c.registers) << "case " << &c - cases.data();
  }
  bench.ExpectEveryFailureReported([&] { return widget.SetConfiguration(&cases[0].frame, false); },
                                   StatusOne::kSucceeds);
}

TEST_F(DeBayer, PlacesEachQuarter) {
  // Bits 4 to 7 blank the left, right, top and bottom edges. A bare quarter blanks its outer
  // edges, so channel 1 has 0x50 and channel 4 has 0xA0, while bordered frames blank none.
  // Cropping 4096 to 3840 removes 128 samples a side: channel 1 adds 0x80 to its discard count
  // (0x04 becomes 0x84), while channel 2 only shortens its width to 1920.
  ExpectRegisters(*this, widget,
                  {
                      {Frame(kBordered, 1), false, {0x0A040A00, 2048, 1080, 0}},
                      {Frame(kBordered, 1), true, {0x0A840A00, 1920, 1080, 0}},
                      {Frame(kBordered, 2), true, {0x0A040A00, 1920, 1080, 0}},
                      {Frame(kBare, 1), false, {0x060C0650, 2048, 1080, 0}},
                      {Frame(kBare, 4), false, {0x060C06A0, 2048, 1080, 0}},
                      {Frame(kBare, 3), true, {0x068C0690, 1920, 1080, 0}},
                      {Frame(kBare, 2, VEXA_PixelFormat_Bayer10_DPX_LJ), false, {0x06010660, 2048, 1080, 0}},
                      {Frame(VEXA_VideoFormat_3860x2178p_2398_CbDeb, 1), true, {0x0A040A00, 1920, 1080, 0}},
                  });
}

TEST_F(DeBayerV2, PlacesEachQuarterOrHalf) {
  // This generation keeps the plain edge count in the first register and the count plus two beside
  // the height: 8 and 0x0A for a bordered frame, 4 and 0x06 for a bare one. Halves are 0x870 or
  // 2160 lines high, blank top and bottom as well as one side, and stay 2048 wide even when a crop
  // is asked for.
  ExpectRegisters(*this, widget,
                  {
                      {Frame(kBordered, 1), true, {0x08840800, 1920, 0x0A0A0438, 0}},
                      {Frame(kBare, 1), false, {0x040C0450, 2048, 0x06060438, 0}},
                      {Frame(kBare, 4), true, {0x040C04A0, 1920, 0x06060438, 0}},
                      {Frame(kHalves, 1), false, {0x040C04D0, 2048, 0x06060870, 0}},
                      {Frame(kHalves, 2), true, {0x040C04E0, 2048, 0x06060870, 0}},
                  });
}

TEST_F(DeBayerV2, WritesItsGeometryInAnotherOrderThanTheFirstGeneration) {
  auto frame = Frame(kBare, 1);
  Map<VexaDeBayerWidget>().SetConfiguration(&frame, false);
  // Each masked write gives the value, the mask and the shift: 12 with shift 16 lands in bits 16
  // to 23. The blanking value 0x50 is already in place, so its shift is 0.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 12, 0xFF0000, 16), Write(kBase, 6, 0xFF000000, 24),
                                       Write(kBase + 1, 2048, 0x1FFF, 0), Write(kBase, 6, 0xFF00, 8),
                                       Write(kBase + 2, 1080, 0x1FFF, 0), Write(kBase, 0x50, 0xF0, 0),
                                       Write(kBase + 3, 0, 0xFFF, 0)));

  board.ClearLog();
  widget.SetConfiguration(&frame, false);
  // The size registers come first here, and the edge counts in the first register have four-bit
  // masks instead of eight-bit ones.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase + 1, 2048, 0x1FFF, 0), Write(kBase + 2, 1080, 0x1FFF, 0),
                          Write(kBase + 2, 6, 0x1F0000, 16), Write(kBase + 2, 6, 0x1F000000, 24),
                          Write(kBase, 12, 0xFF0000, 16), Write(kBase, 0x50, 0xF0, 0), Write(kBase, 4, 0xF00, 8),
                          Write(kBase, 4, 0xF000000, 24), Write(kBase + 3, 0, 0xFFF, 0)));
}

TEST_F(DeBayer, KeepsItsOutputThroughAFrameThatItCannotTake) {
  VexaVideoConfiguration output;
  EXPECT_EQ(widget.GetOutputConfiguration(&output), QAZ_STATUS_FAIL);
  auto frame = Frame(kBare, 3);
  EXPECT_EQ(widget.SetConfiguration(&frame, true), QAZ_STATUS_SUCCESS);

  board.ClearLog();
  // A format that is not raw, a raw format that the block does not take and an unknown pixel
  // format are refused before the board is touched.
  for (auto bad : {Frame(VEXA_VideoFormat_1920x1080p_2398, 1), Frame(VEXA_VideoFormat_3840x2160p_4795_ZvDeb, 1),
                   Frame(kBare, 1, VexaPixelFormat{0})}) {
    EXPECT_EQ(widget.SetConfiguration(&bad, false), QAZ_STATUS_FAIL);
  }
  EXPECT_EQ(widget.SetConfiguration(nullptr, false), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetOutputConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // The output still follows the accepted frame: channel 3 and the 3840 format of its crop,
  // although the refused calls asked for no crop.
  VexaVideoConfiguration wanted(VEXA_VideoFormat_3840x2160p_2398_Quad);
  wanted.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  wanted.SetVideoColorRange(VEXA_VideoColorRange_SMPTE);
  wanted.SetVideoSampling(VEXA_VideoSampling_444);
  wanted.SetVideoAspectRatio(VEXA_VideoAspectRatio_16x9);
  wanted.SetVideoChannel(VEXA_VideoChannel_3);
  EXPECT_EQ(widget.GetOutputConfiguration(&output), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output, wanted);
}

TEST_F(DeBayerV2, ReportsTheRawBitDepthAndForgetsADroppedCrop) {
  VexaVideoConfiguration output;
  EXPECT_EQ(widget.GetOutputConfiguration(&output), QAZ_STATUS_FAIL);
  // A failed call leaves the caller's configuration as it was.
  EXPECT_EQ(output, VexaVideoConfiguration());

  auto frame = Frame(kHalves, 2, VEXA_PixelFormat_Bayer10_DPX_LJ);
  // Halves cannot be cropped here, so the flag must not reach the reported output either.
  EXPECT_EQ(widget.SetConfiguration(&frame, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetOutputConfiguration(&output), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(output, &VexaVideoConfiguration::GetVideoFormat), 223);
  EXPECT_TRUE(output.IsDepth10Bit());
}

TEST_F(DeBayerV2, NumbersThePhasesUnlikeTheFirstGeneration) {
  // The cast gives both list entries one pointer type, which the braced list needs; the calls
  // still reach the second generation through virtual functions.
  for (VexaDeBayerWidget* block : {&Map<VexaDeBayerWidget>(), static_cast<VexaDeBayerWidget*>(&widget)}) {
    for (int phase = 1; phase <= 4; ++phase) {
      block->SetColorPhase(VexaDeBayerColorPhase{phase});
      EXPECT_EQ(Get(*block, &VexaDeBayerWidget::GetColorPhase), phase);
    }
    EXPECT_EQ(block->SetColorPhase(VexaDeBayerColorPhase{5}), QAZ_STATUS_RANGE);
  }
  // Phases 1 to 4 become codes 0, 1, 2, 3 in the first generation and 2, 3, 1, 0 in the second.
  // Phase 5 adds no write.
  EXPECT_THAT(board.WrittenTo(kBase), ElementsAre(0, 1, 2, 3, 2, 3, 1, 0));

  for (VexaDeBayerWidget* block : {&Map<VexaDeBayerWidget>(), static_cast<VexaDeBayerWidget*>(&widget)}) {
    auto phase = VEXA_DeBayerColorPhase_Unknown;
    ExpectEveryFailureReported([&] { return block->GetColorPhase(phase); }, StatusOne::kSucceeds);
  }
}

TEST_F(DeBayer, ReadsItsEdgesBack) {
  // The first generation stores an edge count plus two. 0x0A in bits 8 to 15 reads as a height of
  // 8, and 0x01 in the top byte gives a width of 0 instead of wrapping below zero. The 0x90 sets
  // the left and bottom blanking bits.
  board.SetRegister(kBase, 0x01000A90);
  EXPECT_EQ(Get(widget, &VexaDeBayerWidget::GetHorizontalEdgeWidth), 0u);
  EXPECT_EQ(Get(widget, &VexaDeBayerWidget::GetVerticalEdgeHeight), 8u);

  std::array<bool, 4> blanked{};
  EXPECT_EQ(widget.GetEdgeBlanking(blanked[0], blanked[1], blanked[2], blanked[3]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(blanked, ElementsAre(true, false, false, true));
}

TEST_F(DeBayerV2, DescribesItsRegisters) {
  EXPECT_EQ(Map<VexaDeBayerWidget>().GetNumberOfRegisters(), 5u);
  EXPECT_EQ(widget.GetNumberOfRegisters(), 5u);
  EXPECT_EQ(Layout(widget, "BayerControl"),
            "0: Phase[0:1]{0=GreenBlue,1=BlueGreen,2=RedGreen,3=GreenRed} BlankLeft[4] BlankRight[5] BlankTop[6] "
            "BlankBottom[7] HBlankCount[8:11] HDiscardCount[16:23] VBlankCount[24:27]");
  EXPECT_THAT(Layout(widget, "DeBayerV2 InputSelect"), testing::StartsWith("63: InputSelect Source[0:7]{"));
}

}  // namespace
}  // namespace vexa::test
