#include "tests/support/widget_test.h"
#include "vexa/common/color/video_lut.h"
#include "vexa/device/device_control.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/widgets/color/lut_3d_widget.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaDualMatrixLUTWidget;
using LUT3D = WidgetTest<VexaLUT3DWidget, kGlaw>;
using ProcAmp = WidgetTest<VexaRGBProcAmpWidget, kFemu>;

constexpr uint32_t kMode = 2432;
constexpr uint32_t kLUTMode = 2446;
constexpr uint32_t kData = 2447;
constexpr uint32_t kSource = 2495;

constexpr auto kAll = VEXA_LUT3DLUTChannelWriteEnable_All;

TEST_F(ProcAmp, BindsToItsOwnFeature) {
  EXPECT_EQ(InitializeStatus<VexaRGBProcAmpWidget>(9), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(InitializeStatus<VexaLUT3DWidget>(0), QAZ_STATUS_NO_FEATURE);
}

TEST_F(LUT3D, CodesTheModeFields) {
  widget.SetInputPixelFormat(VEXA_CSCPixelFormat_YC422);
  widget.SetOutputPixelFormat(VEXA_CSCPixelFormat_YCbCr444);
  widget.SetChromaFilterEdgeMode(VEXA_CSCChromaFilterEdge_Extend);
  widget.SetChromaInterpolatorFilterSelect(VEXA_CSCChromaFilterSelect_None);
  widget.SetChromaDecimatorFilterSelect(VEXA_CSCChromaFilterSelect_Simple);
  widget.Set4KMode(VEXA_LUT3D4KEnableMode_On);
  EXPECT_EQ(board.Register(kMode), 0x10012112u);

  board.SetRegister(kMode, 0x80021320);
  EXPECT_EQ(Get(widget, &Widget::GetInputPixelFormat), 1);
  EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), 3);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterEdgeMode), 0);
  EXPECT_EQ(Get(widget, &Widget::GetChromaInterpolatorFilterSelect), 2);
  EXPECT_EQ(Get(widget, &Widget::GetChromaDecimatorFilterSelect), 3);
  EXPECT_EQ(Get(widget, &Widget::Get4KMode), 1);
  EXPECT_EQ(Get(widget, &Widget::Get4KFirstWidget), 2);
}

TEST_F(LUT3D, RefusesBadArgumentsWithoutAnAccess) {
  VexaVideoLut lut;
  EXPECT_EQ(widget.SetInputPixelFormat(VEXA_CSCPixelFormat_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetChromaFilterEdgeMode(VexaLUT3DChromaFilterEdge{3}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetLUTBankSelect2(VexaLUT3DLUTBankSelect{2}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetLUTMode(VexaLUT3DLUTMode{-1}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.LoadLUT(&lut, VexaLUT3DLUTChannelWriteEnable{8}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.LoadLUT(nullptr, kAll), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.LoadLUT(nullptr, 1, kAll), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetVideoSource(VexaVideoSource{241}), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(LUT3D, TogglesEachBankAlone) {
  board.SetRegister(kLUTMode, 0x21);
  widget.ToggleLUTBankSelect0();
  EXPECT_EQ(board.Register(kLUTMode), 0x31u);
  widget.ToggleLUTBankSelect1();
  EXPECT_EQ(board.Register(kLUTMode), 0x11u);
  widget.ToggleLUTBankSelect2();
  EXPECT_EQ(board.Register(kLUTMode), 0x51u);
  EXPECT_EQ(Get(widget, &Widget::GetLUTMode), 1);
  // A read answered 1 still gives a bank to toggle; the answer is the write's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.ToggleLUTBankSelect1(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus{1}));
}

TEST_F(LUT3D, LimitsAndPacksAnEntry) {
  widget.WriteLUTData(-600, 0);
  widget.WriteLUTData(2000, 0x80);
  widget.WriteLUTData(-1, 3);
  EXPECT_THAT(board.WrittenTo(kData), ElementsAre(0x600, 0x5FF, 0x1FFF));
}

TEST_F(LUT3D, LoadsATableWithItsNegativeLevelsLast) {
  VexaVideoLut lut;
  lut.Init(-512, 1023);
  lut.GenerateLut(VEXA_VideoLut_Preset_Unity, 0, 0);
  lut.SetLUTValueForInputLevel(1, 40000);
  lut.SetLUTValueForInputLevel(2, 65536);
  lut.SetLUTValueForInputLevel(3, -40000);
  board.SetRegister(kLUTMode, 0x21);

  EXPECT_EQ(widget.LoadLUT(&lut, VexaLUT3DLUTChannelWriteEnable{5}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kLUTMode), 0x1521u);
  const auto words = board.WrittenTo(kData);
  ASSERT_EQ(words.size(), 2048u);
  EXPECT_THAT((std::array{words[1], words[2], words[3], words[4], words[1535], words[1536], words[2047]}),
              ElementsAre(1535, 1535, 0x600, 4, 1023, 0x600, 0x7FF));

  board.FailMessage(100, sim::Failure::Transport());
  EXPECT_EQ(widget.LoadLUT(&lut, kAll), QAZ_STATUS_IO);

  for (const uint32_t message : {0u, 1u, 100u}) {
    board.ClearLog();
    board.FailMessage(message, sim::Failure::Status(QazStatus{1}));
    EXPECT_EQ(widget.LoadLUT(&lut, kAll), QazStatus{1});
    EXPECT_EQ(board.Log().size(), message);
  }
}

TEST_F(ProcAmp, ReadsTheTableOnlyForSomeChannel) {
  VexaVideoLut empty;
  EXPECT_EQ(widget.LoadLUT(&empty, VEXA_LUT3DLUTChannelWriteEnable_None), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kLUTMode, 0, 0x700, 8), Write(kLUTMode, 1, 0x10000, 16)));
  EXPECT_EQ(widget.LoadLUT(&empty, kAll), QAZ_STATUS_NULL);
}

TEST_F(ProcAmp, SendsFinishedWordsToChannel0PastTheWriteCache) {
  EXPECT_EQ(widget.LoadLUT(nullptr, 2, kAll), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), ElementsAre());
  EXPECT_EQ(widget.LoadLUT(nullptr, 0, kAll), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kLUTMode, 0x10000), Write(kLUTMode, 0x101)));

  board.ClearLog();
  uint16_t words[] = {0xFFFF, 7};
  ExpectEveryFailureReported([&] { return widget.LoadLUT(words, 2, kAll); }, StatusOne::kSucceeds);

  board.ClearLog();
  device.GetDeviceControl()->GetRegisterCache()->CacheWriteEnable(true);
  EXPECT_EQ(widget.LoadLUT(words, 2, kAll), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kLUTMode, 0x10000), Write(kLUTMode, 0x101), Write(kData, 0xFFFF), Write(kData, 7)));
}

TEST_F(ProcAmp, RoutesItsInput) {
  board.SetRegister(kSource, 1);
  const VexaVideoSource source = Get(widget, &Widget::GetVideoSource);
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_Black), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSource(source), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kSource, 0, 0xFF, 0), Write(kSource, 1, 0xFF, 0)));
}

TEST_F(LUT3D, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 32u);
  EXPECT_EQ(Layout(widget, "CSC1 InputVideoOffset01"), "1: CSC1 InputVideoOffset0[0:15] CSC1 InputVideoOffset1[16:31]");
  EXPECT_EQ(Layout(widget, "CSC2 CoefficientC2"), "26: CSC2 CoefficientC2[0:26]");
  EXPECT_EQ(Layout(widget, "CSC2 CLimit"), "30: CSC2 CLimitLow[0:15] CSC2 CLimitHigh[16:31]");
  EXPECT_EQ(Layout(widget, "LUTDataWrite"),
            "15: LUTDataWrite[0:31]{2048=LUTSize,-512=MinLUTVideoLevel,1535=MaxLUTVideoLevel}");
  EXPECT_THAT(Layout(widget, "LUTMode"), testing::EndsWith(" LUTAddressReset[12]{1=LUTAddressReset}"));
}

}  // namespace
}  // namespace vexa::test
