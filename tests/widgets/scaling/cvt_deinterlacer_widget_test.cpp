/*
 * Exercises a widget whose settings are bit fields in a block of registers, with the sixteen
 * registers of a deinterlacer core placed at offset 16 of that block. Setters make one masked
 * write and getters one masked read, so most tests compare the exact access log with an offset, a
 * mask and a shift. Arguments out of range must be refused before the board is touched. The rest
 * covers packed values, formats that share a code, and what a getter leaves in its output when a
 * read fails.
 */
#include "vexa/widgets/scaling/cvt_deinterlacer_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaCVTDeinterlacerWidget;
using Deinterlacer = WidgetTest<Widget, kFemu, 1>;

constexpr uint32_t kBase = 3072;

TEST_F(Deinterlacer, RefusesWhatItLacksWithoutAnAccess) {
  uint16_t word = 0;
  uint32_t weight = 0;
  EXPECT_EQ(InitializeStatus<Widget>(5), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetInputVideoNumLinesExtraBlankingF1(1), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetInputVideoNumLinesExtraBlankingF2(1), QAZ_STATUS_FAIL);
  // Core registers are numbered 0 to 15, and 15 sits at kBase + 31. A number of 16 would address
  // the register after the block.
  EXPECT_EQ(widget.SetCVTRegister(16, 1, 0xFFFF, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetCVTRegister(16, &word, 0xFFFF, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetCVTRegister(0, nullptr, 0xFFFF, 0), QAZ_STATUS_NULL);
  // The field for this selection is three bits wide, so -1 and 8 are the nearest values outside 0
  // to 7.
  for (const int32_t value : {-1, 8}) {
    EXPECT_EQ(widget.SetCVT_OutputMUXSelect(VexaCVTDeinterlacerOutputMuxSelect{value}), QAZ_STATUS_RANGE);
  }
  // There are seven regions, 0 to 6, and the getter checks the region just as the setter does.
  EXPECT_EQ(widget.SetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion{7}, 1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion{-1}, weight), QAZ_STATUS_RANGE);
  // Closes the whole sequence: each refusal above came from the arguments alone.
  EXPECT_THAT(board.Log(), IsEmpty());
}

// One row of the table below: a setter and getter pair with the field that both must use. The
// offset counts from kBase.
template <typename Value>
struct Setting {
  QazStatus (Widget::*set)(Value);
  QazStatus (Widget::*get)(Value&);
  uint32_t offset;
  uint32_t mask;
  uint32_t shift;
};

TEST_F(Deinterlacer, KeepsEachSettingInItsField) {
  // Value is deduced from the first row of each list, which is why that row names its type and the
  // others are bare braces.
  const auto check = [&]<typename Value>(std::initializer_list<Setting<Value>> settings) {
    for (const auto& [set, get, offset, mask, shift] : settings) {
      board.ClearLog();
      EXPECT_EQ((widget.*set)(Value{1}), QAZ_STATUS_SUCCESS);
      EXPECT_EQ(Get(widget, get), Value{1});
      // The write carries the unshifted 1 and leaves the placing to mask and shift. For the motion
      // gain this is Write(kBase + 30, 1, 0xF000, 12), which sets 0x1000. With no read ahead of
      // the write, neighbouring fields depend on the mask alone.
      EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + offset, 1, mask, shift), Read(kBase + offset, mask, shift)));
    }
  };
  check({
      Setting<bool>{&Widget::BypassDeinterlacer, &Widget::GetBypassDeinterlacer, 0, 0x1, 0},
      {&Widget::SDPack, &Widget::GetSDPack, 0, 0x2, 1},
      {&Widget::PulldownRemoval, &Widget::GetPulldownRemoval, 1, 0x1, 0},
      {&Widget::SetMemoryWriteDisable, &Widget::GetMemoryWriteDisable, 2, 0x1, 0},
      {&Widget::SetMemoryReadDisable, &Widget::GetMemoryReadDisable, 2, 0x10, 4},
      {&Widget::SetCVT_DisableFilmMode, &Widget::GetCVT_DisableFilmMode, 20, 0x8000, 15},
  });
  check({
      Setting<uint32_t>{&Widget::SetMemoryBaseAddress, &Widget::GetMemoryBaseAddress, 3, 0xFFFFFFFF, 0},
      {&Widget::SetCVT_FilmModeEnables, &Widget::GetCVT_FilmModeEnables, 23, 0xFFFF, 0},
      {&Widget::SetCVT_MotionGain, &Widget::GetCVT_MotionGain, 30, 0xF000, 12},
      {&Widget::SetCVT_MotionVerticalFilterSelect, &Widget::GetCVT_MotionVerticalFilterSelect, 30, 0xC00, 10},
      {&Widget::SetCVT_MotionVLPF_Control, &Widget::GetCVT_MotionVLPF_Control, 30, 0x300, 8},
      {&Widget::SetCVT_MotionClamp, &Widget::GetCVT_MotionClamp, 30, 0xFF, 0},
      {&Widget::SetCVT_MotionLowAngleMotionDetect, &Widget::GetCVT_MotionLowAngleMotionDetect, 31, 0xFF00, 8},
  });
  check({Setting<VexaCVTDeinterlacerOutputMuxSelect>{&Widget::SetCVT_OutputMUXSelect, &Widget::GetCVT_OutputMUXSelect,
                                                     20, 0x7000, 12}});
}

TEST_F(Deinterlacer, ResetOnlyBypasses) {
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  // Reset is the same write as turning the bypass on, so the other settings remain as they were.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1, 0x1, 0)));
}

TEST_F(Deinterlacer, WritesRateAndStandardTogether) {
  // The words are already in place, hence the shift of 0. The mask 0x7F0 leaves out bits 0 and 1,
  // where the bypass and SDPack live, so a change of format keeps both. Different formats may
  // share a word, as 2048x1080i at 25 and 1920x1080psf at 24 do with 0x050.
  const std::pair<VexaVideoFormat, uint32_t> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 0x240},     {VEXA_VideoFormat_720x576i_2500, 0x350},
      {VEXA_VideoFormat_2048x1080i_2500, 0x050},   {VEXA_VideoFormat_1920x1080psf_2400, 0x050},
      {VEXA_VideoFormat_1920x1080psf_2500, 0x030}, {VEXA_VideoFormat_1920x1080i_2997, 0x030},
  };
  for (const auto& [format, word] : cases) {
    board.ClearLog();
    EXPECT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, word, 0x7F0, 0)));
  }
}

TEST_F(Deinterlacer, TurnsDebuggingOffForAnUnknownMode) {
  EXPECT_EQ(widget.SetCadenceDebugMode(VEXA_CVTDeinterlacerDebugMode_FlywheelStatus), QAZ_STATUS_SUCCESS);
  // The register code is not the mode's number: mode 4 is stored as 0x300 and has to be translated
  // back on reading.
  EXPECT_EQ(board.Register(kBase + 1), 0x300u);
  EXPECT_EQ(Get(widget, &Widget::GetCadenceDebugMode), 4);
  // An unknown mode is not refused but clears the field and answers success, so the 0x300 from
  // before must disappear.
  EXPECT_EQ(widget.SetCadenceDebugMode(VexaCVTDeinterlacerDebugMode{5}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 1), 0u);
}

TEST_F(Deinterlacer, PacksTheRegionWeightsFromTheTop) {
  // Each region gets its own number plus one, so that the order of the digits shows in the
  // registers.
  for (int32_t region = 0; region < 7; ++region) {
    EXPECT_EQ(widget.SetCVT_LowAngleRegionWeight(VexaCVTDeinterlacerLowAngleRegion{region}, region + 1),
              QAZ_STATUS_SUCCESS);
  }
  // Each weight takes four bits, four weights to a 16-bit word, with the first region in the
  // highest digit. Regions 0 to 3 give 0x1234, and regions 4 to 6 give 0x5670, whose lowest digit
  // is unused.
  EXPECT_THAT(board.Registers(kBase + 16, 2), ElementsAre(0x1234, 0x5670));
  uint32_t weight = 0;
  EXPECT_EQ(widget.GetCVT_LowAngleRegionWeight(VEXA_CVTDeinterlacerLowAngleRegion_6, weight), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(weight, 7u);

  // The weight is what the register cache left, even after a failed read: nothing, when it was never delivered.
  board.FailReads(kBase + 17, sim::Failure::Transport());
  EXPECT_EQ(widget.GetCVT_LowAngleRegionWeight(VEXA_CVTDeinterlacerLowAngleRegion_6, weight), QAZ_STATUS_IO);
  EXPECT_EQ(weight, 7u);
  board.FailReads(kBase + 17, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetCVT_LowAngleRegionWeight(VEXA_CVTDeinterlacerLowAngleRegion_6, weight), QAZ_STATUS_DISABLED);
  EXPECT_EQ(weight, 0u);
}

TEST_F(Deinterlacer, ReadsOnlySixteenBitsOfACoreRegister) {
  // The upper half is filled to show that it is dropped. Writing 7 under 0xF00 makes the word
  // 0xABCD1734. Cut to 0x1734 and shifted by 8 it gives 0x17, whereas the mask 0xFFFF00 on the
  // full word would have let 0xCD17 through.
  board.SetRegister(kBase + 31, 0xABCD1234);
  EXPECT_EQ(widget.SetCVTRegister(15, 7, 0xF00, 8), QAZ_STATUS_SUCCESS);
  uint16_t word = 0;
  EXPECT_EQ(widget.GetCVTRegister(15, &word, 0xFFFF00, 8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(word, 0x17);
  ExpectEveryFailureReported([&] { return widget.GetCVTRegister(15, &word, 0xFFFF00, 8); }, StatusOne::kPassesOn);
}

TEST_F(Deinterlacer, ReportsWhatTheCoreDetects) {
  // The high byte 0x21 is the version. A standard without a known format is reported as Unknown
  // rather than as an error.
  board.SetRegister(kBase + 26, 0x2159);
  EXPECT_EQ(Get(widget, &Widget::GetIPVersion), 0x21);
  EXPECT_EQ(Get(widget, &Widget::GetOutputStandard), VEXA_VideoFormat_Unknown);
  EXPECT_EQ(Get(widget, &Widget::GetInputStandard), VEXA_VideoFormat_720x576i_2500);
}

TEST_F(Deinterlacer, SelectsOnlyASourceOfItsBus) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  widget.SetBus("Other");
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP1), QAZ_STATUS_FAIL);
  // Compared before the getter below adds its own read. The single entry shows that the refused
  // source caused no write, so the earlier selection stands.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 63, 125, 0xFF, 0)));
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_FemuVP2);
}

TEST_F(Deinterlacer, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  EXPECT_EQ(Layout(widget, "DI control 8"),
            "24: DoubleRegisterTransfer[11] UserRegisterEnable[10] HBlankSelect[6] "
            "HD DE Mod[4:5]{0=1920,2=1280,3=1440} DE LineAdvance[0:2]");
}

}  // namespace
}  // namespace vexa::test
