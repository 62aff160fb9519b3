#include <cmath>

#include "tests/support/widget_test.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaRGBProcAmpWidget;
using DualMatrix = WidgetTest<Widget, kFemu, 1>;

constexpr uint32_t kBase = 3200;

// Every value differs, so that one in the wrong register shows.
VexaCSCMatrix Numbered() {
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);
  matrix.mCoef = {{{0.25, 0.5, 0.75}, {1, 1.25, 1.5}, {-0.5, -1, -4}}};
  matrix.mPreOffset = {-1, 2, 3};
  matrix.mPostOffset = {4, -2048, 6};
  return matrix;
}

VexaCSCMatrix_Preset PresetOf(Widget& widget, QazStatus (Widget::*getter)(VexaCSCMatrix&)) {
  VexaCSCMatrix matrix;
  EXPECT_EQ((widget.*getter)(matrix), QAZ_STATUS_SUCCESS);
  return matrix.mPreset;
}

TEST_F(DualMatrix, WritesEachMatrixToItsOwnRegistersAndReadsItBack) {
  const struct {
    QazStatus (Widget::*set)(VexaCSCMatrix&);
    QazStatus (Widget::*get)(VexaCSCMatrix&);
    uint32_t first;
  } stages[] = {{&Widget::SetCSC1, &Widget::GetCSC1, 3201}, {&Widget::SetCSC2, &Widget::GetCSC2, 3216}};

  for (const auto& stage : stages) {
    VexaCSCMatrix matrix = Numbered();
    board.ClearLog();
    EXPECT_EQ((widget.*stage.set)(matrix), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Log().size(), 15u);
    EXPECT_THAT(board.Registers(stage.first, 13),
                ElementsAre(0x2FFFF, 3, 0x400000, 0x800000, 0xC00000, 0x1000000, 0x1400000, 0x1800000, 0x7800000,
                            0x7000000, 0x4000000, 0xF8000004, 6));

    VexaCSCMatrix read;
    EXPECT_EQ((widget.*stage.get)(read), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(read == matrix);
    EXPECT_EQ(read.mPreset, 5);
    board.SetRegisters(stage.first, std::vector<uint32_t>(13));
  }
}

TEST_F(DualMatrix, TruncatesAndLimitsCoefficients) {
  double values[] = {4.0, 1e300, -5.0, -INFINITY, NAN, 1.0 / 3, -1.0 / 3, 1.0, 0};
  EXPECT_EQ(widget.SetCSC2_Coefficients(values), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetCSC2_CoefficientC2(0x5000000), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 18, 9),
              ElementsAre(0x3FFFFFF, 0x3FFFFFF, 0x4000000, 0x4000000, 0, 0x555555, 0x7AAAAAB, 0x1000000, 0x3FFFFFF));

  int32_t word = 0;
  EXPECT_EQ(widget.GetCSC2_CoefficientA2(word), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(word, -67108864);
  EXPECT_EQ(widget.GetCSC2_Coefficients(values), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(values[0], 3.9999999403953552);
  EXPECT_EQ(values[2], -4.0);

  EXPECT_EQ(widget.SetCSC1_Coefficients(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetCSC1_Coefficients(nullptr), QAZ_STATUS_NULL);
}

TEST_F(DualMatrix, KeepsAPresetUntilASingleValueOfThatMatrixIsWritten) {
  VexaCSCMatrix matrix = Numbered();
  widget.SetCSC1(matrix);
  widget.SetCSC2(matrix);
  widget.SetYLowerLimit(64);
  widget.SetCSC1_Coefficients(nullptr);
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC1), 5);
  EXPECT_EQ(PresetOf(Map<Widget>(1), &Widget::GetCSC1), 0);

  widget.SetCSC1_CoefficientB1(0.5);
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC1), 0);
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC2), 5);
  widget.SetCSC2_OutputVideoOffsetC(0);
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC2), 0);
}

TEST_F(DualMatrix, LoadsAMatrixThroughTheOperationsOfASubclass) {
  struct Subclass : Widget {
    using Widget::SetCSC1_CoefficientB1;
    QazStatus SetCSC1_CoefficientB1(int32_t word) override { return Widget::SetCSC1_CoefficientB1(word / 4); }
    int32_t HardwareLimit(int32_t word) override { return std::min(word, 0x800000); }
  };
  VexaCSCMatrix unity;
  EXPECT_EQ(Map<Subclass>(1).SetCSC1(unity), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 3, 9), ElementsAre(0x800000, 0, 0, 0, 0x400000, 0, 0, 0, 0x800000));
}

TEST_F(DualMatrix, ReadsThePresetAfterTheOutputOffsets) {
  // A subclass that writes an offset back as it reads it clears the preset before the matrix takes it.
  struct Subclass : Widget {
    QazStatus GetCSC1_OutputVideoOffsets(int16_t& a, int16_t& b, int16_t& c) override {
      VEXA_TRY(Widget::GetCSC1_OutputVideoOffsets(a, b, c));
      return SetCSC1_OutputVideoOffsetA(a);
    }
  };
  auto& subclass = Map<Subclass>(1);
  VexaCSCMatrix matrix = Numbered();
  EXPECT_EQ(subclass.SetCSC1(matrix), QAZ_STATUS_SUCCESS);
  VexaCSCMatrix read;
  EXPECT_EQ(subclass.GetCSC1(read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.mPreset, 0);
  EXPECT_EQ(read.mPostOffset[1], -2048);
}

TEST_F(DualMatrix, PacksTheLimits) {
  widget.SetYLowerLimit(64);
  widget.SetYUpperLimit(940);
  widget.SetCLowerLimit(4);
  widget.SetCUpperLimit(0xFFFF);
  EXPECT_THAT(board.Registers(kBase + 29, 2), ElementsAre(0x03AC0040, 0xFFFF0004));
  EXPECT_THAT((std::array{Get(widget, &Widget::GetYLowerLimit), Get(widget, &Widget::GetYUpperLimit),
                          Get(widget, &Widget::GetCLowerLimit), Get(widget, &Widget::GetCUpperLimit)}),
              ElementsAre(64, 940, 4, 0xFFFF));
}

TEST_F(DualMatrix, ReportsEveryFailedAccess) {
  // Every operation on a whole matrix, its coefficients or three offsets ends at any answer but success.
  VexaCSCMatrix matrix;
  double values[9] = {};
  int16_t a = 0;
  int16_t b = 0;
  int16_t c = 0;
  const std::function<QazStatus()> wholes[] = {
      [&] { return widget.SetCSC1(matrix); },
      [&] { return widget.GetCSC1(matrix); },
      [&] { return widget.SetCSC2(matrix); },
      [&] { return widget.GetCSC2(matrix); },
      [&] { return widget.SetCSC1_Coefficients(values); },
      [&] { return widget.GetCSC1_Coefficients(values); },
      [&] { return widget.SetCSC2_Coefficients(values); },
      [&] { return widget.GetCSC2_Coefficients(values); },
      [&] { return widget.SetCSC1_InputVideoOffsets(a, b, c); },
      [&] { return widget.GetCSC1_InputVideoOffsets(a, b, c); },
      [&] { return widget.SetCSC1_OutputVideoOffsets(a, b, c); },
      [&] { return widget.GetCSC1_OutputVideoOffsets(a, b, c); },
      [&] { return widget.SetCSC2_InputVideoOffsets(a, b, c); },
      [&] { return widget.GetCSC2_InputVideoOffsets(a, b, c); },
      [&] { return widget.SetCSC2_OutputVideoOffsets(a, b, c); },
      [&] { return widget.GetCSC2_OutputVideoOffsets(a, b, c); },
  };
  for (const auto& operation : wholes) ExpectEveryFailureReported(operation, StatusOne::kStops);

  double value = 7;
  board.FailRegister(kBase + 3, sim::Failure::Transport());
  EXPECT_EQ(widget.GetCSC1_CoefficientA0(value), QAZ_STATUS_IO);
  EXPECT_EQ(value, 7);
}

TEST_F(DualMatrix, KeepsThePresetOfAMatrixWhoseLastOffsetAnsweredOne) {
  VexaCSCMatrix matrix = Numbered();
  board.FailWrites(kBase + 13, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetCSC1(matrix), QazStatus{1});
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC1), VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);

  board.FailWrites(kBase + 3, sim::Failure::Status(QazStatus{1}));
  double values[9] = {};
  EXPECT_EQ(widget.SetCSC1_Coefficients(values), QazStatus{1});
  EXPECT_EQ(board.Register(kBase + 4), 0x800000u);
  EXPECT_EQ(PresetOf(widget, &Widget::GetCSC1), VEXA_CSCMatrix_Preset_Custom);
}

}  // namespace
}  // namespace vexa::test
