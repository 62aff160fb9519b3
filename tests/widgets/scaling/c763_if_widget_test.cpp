/*
 * Checks the C763 interface widget field by field, then the deinterlacer widget that drives both
 * that interface and the chip itself. The interface tests compare the exact log of masked writes
 * and reads, so the order of accesses counts as well as their values. The deinterlacer tests add a
 * simulated chip and follow one Configure call through the interface words, the chip's registers
 * and finally the record of the two formats. That record is kept on the board, not in the widget,
 * so that other clients can read it.
 */
#include "vexa/widgets/scaling/c763_if_widget.h"

#include "sim/models/c763.h"
#include "tests/support/widget_test.h"
#include "vexa/widgets/scaling/pyx_deinterlacer_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaC763IfWidget;
using Pyx = VexaPyxDeinterlacerWidget;

// First word of the interface. Offsets 0 to 5 hold the settings and offset 63 the source select.
constexpr uint32_t kBase = 2048;

class C763If : public WidgetTest<Widget, kPelsk, 1> {
 protected:
  // Sets a value, reads it back and requires exactly two accesses, a masked write and a read of
  // the same field. `value` is a plain int cast to the setter's type, so enums and counts go
  // through one helper. The written number is given separately in `write`, because it can differ
  // from `value`.
  template <typename Value>
  void ExpectField(QazStatus (Widget::*set)(Value), QazStatus (Widget::*get)(Value&), int value, sim::Access write) {
    board.ClearLog();
    EXPECT_EQ((widget.*set)(static_cast<Value>(value)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(widget, get), static_cast<Value>(value));
    EXPECT_THAT(board.Log(), ElementsAre(write, Read(write.reg, write.mask, write.shift)));
  }
};

// Enum settings are stored one lower than their enum value, so pixel format 3 is written as 2 and
// bypass 2 as 1. Counts and the source select go in unchanged; 5 is small enough for even the
// 3-bit fields, such as 0x7000 and 0x7.
TEST_F(C763If, KeepsEachSettingInItsField) {
  ExpectField(&Widget::SetInputPixelFormat, &Widget::GetInputPixelFormat, 3, Write(kBase, 2, 0x3, 0));
  ExpectField(&Widget::SetInputVideoMode, &Widget::GetInputVideoMode, 2, Write(kBase, 1, 0x10, 4));
  ExpectField(&Widget::SetInputVideoSource, &Widget::GetInputVideoSource, 2, Write(kBase, 1, 0x100, 8));
  ExpectField(&Widget::SetHDMIInputClockRate, &Widget::GetHDMIInputClockRate, 2, Write(kBase, 1, 0x1000, 12));
  ExpectField(&Widget::SetVBlankingWidthField1, &Widget::GetVBlankingWidthField1, 5, Write(kBase + 1, 5, 0x3F, 0));
  ExpectField(&Widget::SetInputVideoNumLinesExtraBlankingF1, &Widget::GetInputVideoNumLinesExtraBlankingF1, 5,
              Write(kBase + 1, 5, 0x7000, 12));
  ExpectField(&Widget::SetVBlankingWidthField2, &Widget::GetVBlankingWidthField2, 5, Write(kBase + 1, 5, 0x3F0000, 16));
  ExpectField(&Widget::SetInputVideoNumLinesExtraBlankingF2, &Widget::GetInputVideoNumLinesExtraBlankingF2, 5,
              Write(kBase + 1, 5, 0x70000000, 28));
  ExpectField(&Widget::SetOutputPixelFormat, &Widget::GetOutputPixelFormat, 1, Write(kBase + 2, 0, 0x3, 0));
  ExpectField(&Widget::SetOutputBypass, &Widget::GetOutputBypass, 2, Write(kBase + 2, 1, 0x10, 4));
  ExpectField(&Widget::SetOutputSyncMode, &Widget::GetOutputSyncMode, 2, Write(kBase + 2, 1, 0x100, 8));
  ExpectField(&Widget::SetOutputHTotalClocks, &Widget::GetOutputHTotalClocks, 5, Write(kBase + 3, 5, 0x3FFF, 0));
  ExpectField(&Widget::SetOutputHActivePixels, &Widget::GetOutputHActivePixels, 5, Write(kBase + 3, 5, 0x3FFF0000, 16));
  ExpectField(&Widget::SetOutputHCadence, &Widget::GetOutputHCadence, 5, Write(kBase + 4, 5, 0x7, 0));
  ExpectField(&Widget::SetOutputHOffset, &Widget::GetOutputHOffset, 5, Write(kBase + 4, 5, 0x3FFF0000, 16));
  ExpectField(&Widget::SetOutputVTotalLines, &Widget::GetOutputVTotalLines, 5, Write(kBase + 5, 5, 0x7FF, 0));
  ExpectField(&Widget::SetOutputVBlankingLines, &Widget::GetOutputVBlankingLines, 5,
              Write(kBase + 5, 5, 0x7FF0000, 16));
  ExpectField(&Widget::SetSourceSelect, &Widget::GetSourceSelect, 5, Write(kBase + 63, 5, 0xFF, 0));
}

TEST_F(C763If, RefusesWhatItLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetInputPixelFormat(VEXA_C763IfPixelFormat_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetOutputBypass(VexaC763IfOutputBypass{3}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetInputConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetOutputConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetC763_InputSelect(VexaVideoSource{241}), QAZ_STATUS_RANGE);
  // The refusals above must be decided before the hardware is touched, so not even a read may
  // appear in the log.
  EXPECT_THAT(board.Log(), IsEmpty());
  // The 2-bit field can hold 3, but no pixel format has that code, so the getter has to answer
  // Unknown.
  board.SetRegister(kBase, 3);
  EXPECT_EQ(Get(widget, &Widget::GetInputPixelFormat), VEXA_C763IfPixelFormat_Unknown);
}

// The two blanking widths add up to the lines without picture: 525 - 486 = 39 = 20 + 19, and 1125
// - 1080 = 45 = 22 + 23. Which field gets the longer one differs between the two formats. The
// total line count goes to kBase + 5, the same field that SetOutputVTotalLines writes.
TEST_F(C763If, FramesTheInput) {
  for (const auto& [format, is525i, lines, field1, field2] :
       {std::tuple{VEXA_VideoFormat_720x486i_2997, 1, 525, 20, 19},
        {VEXA_VideoFormat_1920x1080i_2500, 0, 1125, 22, 23}}) {
    board.ClearLog();
    EXPECT_EQ(widget.SetInputConfiguration(format), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, is525i, 0x10, 4), Write(kBase + 5, lines, 0x7FF, 0),
                                         Write(kBase + 1, field1, 0x3F, 0), Write(kBase + 1, field2, 0x3F0000, 16)));
  }
  ExpectEveryFailureReported([&] { return widget.SetInputConfiguration(VEXA_VideoFormat_720x486i_2997); },
                             StatusOne::kSucceeds);
}

TEST_F(C763If, TimesTheOutput) {
  EXPECT_EQ(widget.SetOutputConfiguration(VEXA_VideoFormat_1920x1080p_5000), QAZ_STATUS_SUCCESS);
  // For 1080p at 50 frames, 2640 clocks by 1125 lines by 50 gives 148,500,000 clocks a second, and
  // 1125 - 1080 leaves 45 blanking lines. Each value is its own masked write, so two fields of one
  // word take two accesses.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 3, 2640, 0x3FFF, 0), Write(kBase + 3, 1920, 0x3FFF0000, 16),
                                       Write(kBase + 4, 0, 0x7, 0), Write(kBase + 5, 1125, 0x7FF, 0),
                                       Write(kBase + 5, 45, 0x7FF0000, 16)));
  // All four formats have the same picture size, so the cadence follows from rate and scan alone.
  // Comparing the whole word also shows that the horizontal offset in its upper half stays 0.
  for (const auto& [format, cadence] : {std::pair{VEXA_VideoFormat_720x486psf_2398, 5u},
                                        {VEXA_VideoFormat_720x486i_2997, 4u},
                                        {VEXA_VideoFormat_720x486p_4795, 6u},
                                        {VEXA_VideoFormat_720x486p_5994, 2u}}) {
    widget.SetOutputConfiguration(format);
    EXPECT_EQ(board.Register(kBase + 4), cadence);
  }
  ExpectEveryFailureReported([&] { return widget.SetOutputConfiguration(VEXA_VideoFormat_720x486p_5994); },
                             StatusOne::kSucceeds);
}

TEST_F(C763If, DescribesItsRegisters) {
  // Six words at offsets 0 to 5 plus the source select at 63.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 7u);
  EXPECT_EQ(Layout(widget, "C763If OutputMode"),
            "2: OutputPixelFormat[0:1] OutputBypass[4]{0=NormalProcessing,1=BypassC763} "
            "OutputSyncMode[8]{0=OutputSyncLocked,1=OutputSyncFreerun}");
  EXPECT_THAT(Layout(widget, "C763If InputSelect"), testing::StartsWith("63: InputSelect[0:7]{0="));
}

// Works with two blocks: the interface words from 2496 and the chip's own registers at 0x240100.
// The simulated chip must be attached so that bank and register accesses there have something to
// answer them.
class PyxDeinterlacer : public WidgetTest<Pyx, kTamsel> {
 protected:
  sim::C763& chip = board.Attach<sim::C763>(0x240100);
};

// Formats are given by their enum numbers; the last row, 20 to 35, is 1080i at 30 to 1080p at 60,
// as the final two checks show. For each row the line total is read from the interface, the line
// period from bank 6 of the chip, and the format pair from two adjacent board words.
TEST_F(PyxDeinterlacer, LoadsThePresetOfEachFormat) {
  const struct {
    int32_t input;
    uint32_t output;
    uint32_t lines;
    uint32_t linePeriod;
  } kCases[] = {{4, 6, 525, 2572}, {8, 9, 625, 2590}, {18, 33, 1125, 2880}, {19, 34, 1125, 2400}, {20, 35, 1125, 2400}};
  // A second widget on the same device. It never calls Configure, so it can know the formats only
  // from the board.
  Pyx& otherClient = Map<Pyx>();
  for (const auto& [input, output, lines, linePeriod] : kCases) {
    EXPECT_EQ(widget.Configure(static_cast<VexaVideoFormat>(input)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(2496 + 5) & 0x7FF, lines);
    EXPECT_EQ(chip.Value(6, 8, 2), linePeriod);
    EXPECT_THAT(board.Registers(0x8000000 + 3264, 2), ElementsAre(input, output));
  }
  EXPECT_EQ(Get(otherClient, &Pyx::GetInputFormat), VEXA_VideoFormat_1920x1080i_3000);
  EXPECT_EQ(Get(otherClient, &Pyx::GetOutputFormat), VEXA_VideoFormat_1920x1080p_6000);
}

TEST_F(PyxDeinterlacer, RecordsNoFormatThatDidNotReachTheHardware) {
  EXPECT_EQ(widget.Configure(VEXA_VideoFormat_1920x1080psf_2398), QAZ_STATUS_UNSUPPORTED);
  EXPECT_THAT(board.Log(), IsEmpty());
  // Each failure hits a different stage: the interface's input blanking, its output timing, or the
  // chip. The input format must stay Unknown every time, so the formats may be recorded only after
  // all these writes have succeeded.
  for (const uint32_t reg : {2496 + 1, 2496 + 3, 0x240100 + 1}) {
    board.ClearFailures();
    board.FailWrites(reg, sim::Failure::Transport());
    EXPECT_EQ(widget.Configure(VEXA_VideoFormat_720x576i_2500), QAZ_STATUS_IO);
    EXPECT_EQ(Get(widget, &Pyx::GetInputFormat), VEXA_VideoFormat_Unknown);
  }
}

TEST_F(PyxDeinterlacer, SelectsItsSource) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FrameBuffer2), QAZ_STATUS_SUCCESS);
  // The select is the interface's own at offset 63; 19 is the code for frame buffer 2.
  EXPECT_EQ(board.Register(2496 + 63), 19u);
  EXPECT_EQ(Get(widget, &Pyx::GetVideoSource), VEXA_VideoSource_FrameBuffer2);
}

// A status of 1 is treated in two ways. GetVideoSource passes it on and leaves the caller's
// variable alone, while the format getters count it as a success.
TEST_F(PyxDeinterlacer, TakesItsSourceOnlyFromASuccessfulReadButItsFormatsFromAnyAboveZero) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FrameBuffer2), QAZ_STATUS_SUCCESS);
  board.FailReads(2496 + 63, sim::Failure::Status(QazStatus{1}));
  VexaVideoSource source = VEXA_VideoSource_Black;
  EXPECT_EQ(widget.GetVideoSource(source), QazStatus{1});
  EXPECT_EQ(source, VEXA_VideoSource_Black);

  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  ExpectEveryFailureReported([&] { return widget.GetInputFormat(format); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetOutputFormat(format); }, StatusOne::kSucceeds);
}

// The feature table lists the interface widget alone. Initialization then fails as a whole, and a
// later Configure is refused as not initialized rather than programming half of the pair.
TEST(PyxDeinterlacerWithoutAChip, FailsToInitialize) {
  static constexpr FeatureRow kInterfaceOnly[] = {{VEXA_Feature_C763IfWidget, {64}}};
  Bench bench(kFemu, kInterfaceOnly);
  Pyx widget;
  EXPECT_EQ(widget.Initialize(bench.device.GetDeviceControl(), 0), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.Configure(VEXA_VideoFormat_720x576i_2500), QAZ_STATUS_NOT_INITIALIZED);
}

}  // namespace
}  // namespace vexa::test
