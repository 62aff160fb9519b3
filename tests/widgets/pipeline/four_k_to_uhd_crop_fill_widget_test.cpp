/*
 * Tests the crop and fill widget, which has a control register for the raster choices and frame
 * rate and a matte register for a packed colour. Expected words are compared in full, so a setter
 * that disturbs a neighbouring field is caught. The failure cases show that the getters differ in
 * what they leave in their outputs.
 */
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFourKtoUHDCropFillWidget;
using CropFill = WidgetTest<Widget, kFemu>;

constexpr uint32_t kControl = 7232;
constexpr uint32_t kMatte = 7233;

TEST_F(CropFill, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE); }

TEST_F(CropFill, SelectsUhdForAnyRasterBut4K) {
  // Starts with a 4K input and rate code 1. The unlisted raster 3 counts as UHD and clears bit 0,
  // the 4K output sets bit 1, and the rate in bit 8 has to survive, which gives 0x102.
  board.SetRegister(kControl, 0x101);
  EXPECT_EQ(widget.SetInput4K(static_cast<VexaFourKtoUHDCropFill_UHD4K>(3)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutput4K(VEXA_FourKtoUHDCropFill_4K), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(board.Register(kControl), 0x102u);
  EXPECT_EQ(Get(widget, &Widget::GetInput4K), VEXA_FourKtoUHDCropFill_UHD);
  EXPECT_EQ(Get(widget, &Widget::GetOutput4K), VEXA_FourKtoUHDCropFill_4K);
}

// The code sits in bits 8 to 11 and does not follow the rate's order: 60 is 1, 23.98 is 7 and 50
// is 8. Both directions therefore need a mapping.
TEST_F(CropFill, WritesTheHardwareCodeOfEachRate) {
  const std::pair<VexaVideoRate, uint32_t> cases[] = {
      {VEXA_VideoRate_2398, 0x700}, {VEXA_VideoRate_2400, 0x600}, {VEXA_VideoRate_2500, 0x500},
      {VEXA_VideoRate_2997, 0x400}, {VEXA_VideoRate_3000, 0x300}, {VEXA_VideoRate_5000, 0x800},
      {VEXA_VideoRate_5994, 0x200}, {VEXA_VideoRate_6000, 0x100},
  };
  for (const auto& [rate, word] : cases) {
    EXPECT_EQ(widget.SetVideoFrameRate(rate), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl), word);
    EXPECT_EQ(Get(widget, &Widget::GetVideoFrameRate), rate);
  }
}

TEST_F(CropFill, RefusesARateWithoutACodeAndReadsAnUnknownCodeAsNoRate) {
  // The rate is refused before the board is touched, as the empty log shows.
  EXPECT_EQ(widget.SetVideoFrameRate(VEXA_VideoRate_4800), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());

  board.SetRegister(kControl, 0x900);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFrameRate), VEXA_VideoRate_Unknown);
}

TEST_F(CropFill, PacksTheMatteWithCrBeforeCb) {
  EXPECT_EQ(widget.SetMatteGeneratorChroma(0x155, 0x2AA), QAZ_STATUS_SUCCESS);
  // Cr goes to bits 20 to 29 and is written first, although it is the second argument; Cb follows
  // in bits 10 to 19.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kMatte, 0x2AA, 0x3FF00000, 20), Write(kMatte, 0x155, 0xFFC00, 10)));
  // Luma has the lowest ten bits, so 0x4FF is cut to 0xFF and does not spill into Cb.
  EXPECT_EQ(widget.SetMatteGeneratorLuma(0x4FF), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kMatte), 0x2AA554FFu);

  uint16_t cb = 0;
  uint16_t cr = 0;
  EXPECT_EQ(widget.GetMatteGeneratorChroma(cb, cr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(cb, cr), (std::pair<uint16_t, uint16_t>(0x155, 0x2AA)));
  EXPECT_EQ(Get(widget, &Widget::GetMatteGeneratorLuma), 0xFF);
}

TEST_F(CropFill, ReportsEveryFailedAccess) {
  ExpectEveryFailureReported([&] { return widget.SetMatteGeneratorChroma(512, 512); }, StatusOne::kStops);
  uint16_t cb = 0;
  uint16_t cr = 0;
  // A read answered 1 is no failure: both are read and filled, and the answer is that of the last read.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetMatteGeneratorChroma(cb, cr); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));

  // Distinct start values show that neither output is filled once the transport fails.
  cb = 1;
  cr = 2;
  board.FailMessage(1, sim::Failure::Transport());
  EXPECT_EQ(widget.GetMatteGeneratorChroma(cb, cr), QAZ_STATUS_IO);
  EXPECT_EQ(std::pair(cb, cr), (std::pair<uint16_t, uint16_t>(1, 2)));

  // Unlike the chroma getter, this one overwrites its output on a transport failure, with Unknown.
  auto raster = VEXA_FourKtoUHDCropFill_4K;
  board.FailRegister(kControl, sim::Failure::Transport());
  EXPECT_EQ(widget.GetInput4K(raster), QAZ_STATUS_IO);
  EXPECT_EQ(raster, VEXA_FourKtoUHDCropFill_Unknown);
}

TEST_F(CropFill, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 2u);
  EXPECT_EQ(Layout(widget, "Control"),
            "0: InputFormat[0]{0=UHD,1=4K} OutputFormat[1]{0=UHD,1=4K} "
            "FrameRate[8:11]{0=Invalid,1=60,2=5994,3=30,4=2997,5=25,6=24,7=2398,8=50}");
}

}  // namespace
}  // namespace vexa::test
