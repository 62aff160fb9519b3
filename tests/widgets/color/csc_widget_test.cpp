#include "vexa/widgets/color/csc_widget.h"

#include <cmath>

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaCSCWidget;
using CSC = WidgetTest<Widget, kTamsel, 1>;

constexpr uint32_t kBase = 832;
constexpr uint32_t kState = 0x8000000 + 1472;
constexpr uint32_t kPreset = kState + 32;

constexpr auto kSD = VEXA_VideoFormat_720x486i_2997;
constexpr auto kHD = VEXA_VideoFormat_1920x1080i_2997;

VexaVideoConfiguration Picture(VexaVideoFormat format, int space, int range, int sampling) {
  VexaVideoConfiguration picture(format);
  picture.SetVideoColorSpace(VexaVideoColorSpace{space});
  picture.SetVideoColorRange(VexaVideoColorRange{range});
  picture.SetVideoSampling(VexaVideoSampling{sampling});
  return picture;
}

VexaVideoConfiguration OutputOf(Widget& widget) {
  VexaVideoConfiguration output;
  EXPECT_EQ(widget.GetOutputVideoConfiguration(&output), QAZ_STATUS_SUCCESS);
  return output;
}

TEST_F(CSC, StartsWithTheFullFilterAndNoPreset) {
  EXPECT_EQ(InitializeStatus<Widget>(8), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kPreset, 0), Write(kBase, 1, 0x100, 8), Write(kBase, 0, 0x3000, 12)));
}

TEST_F(CSC, SharesAMatrixAndItsPresetUntilASingleValueIsWritten) {
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE);
  matrix.mCoef = {{{0.25, 0.5, 0.75}, {1, 1.25, 1.5}, {-0.5, -1, -4}}};
  matrix.mPreOffset = {-1, 2, 3};
  matrix.mPostOffset = {4, -2048, 6};
  EXPECT_EQ(widget.SetCSC(matrix), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 1, 13),
              ElementsAre(0x2FFFF, 3, 0x400000, 0x800000, 0xC00000, 0x1000000, 0x1400000, 0x1800000, 0x7800000,
                          0x7000000, 0x4000000, 0xF8000004, 6));

  widget.SetCSC_KeyGain(2.0f);
  VexaCSCMatrix read;
  EXPECT_EQ(Map<Widget>(1).GetCSC(read), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(read == matrix);
  EXPECT_EQ(read.mPreset, 9);

  board.ClearLog();
  widget.SetCSC_CoefficientC1(5.0);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kPreset, 0), Write(kBase + 10, 0x3FFFFFF, 0x7FFFFFF, 0)));
}

TEST_F(CSC, SetsUnityAndLeavesTheFilterAndTheKeySource) {
  board.SetRegisters(kBase, std::vector<uint32_t>(17, 0x1111));
  board.SetRegister(kPreset, 9);
  EXPECT_EQ(widget.SetUnity(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 17),
              ElementsAre(0x1111, 0, 0, 0x1000000, 0, 0, 0, 0x1000000, 0, 0, 0, 0x1000000, 0, 0, 0x1101, 0, 0x10001));
  EXPECT_EQ(board.Register(kPreset), 0u);

  // Each offset is set on its own, so an answer of 1 for the first leaves the third still to be set.
  board.SetRegisters(kBase + 1, {0x1111, 0x1111});
  board.FailWrites(kBase + 1, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.SetUnity(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 2), 0u);
}

TEST_F(CSC, CodesTheKeyChannel) {
  widget.SetCSC_KeySource(VEXA_CSCKeySourceSelect_YIn);
  widget.SetCSC_KeyOutputRange(VEXA_CSCKeyOutputRangeSelect_SMPTE);
  widget.SetCSC_KeyInputOffset(-2);
  widget.SetCSC_KeyOutputOffset(0xFFFF);
  EXPECT_THAT(board.Registers(kBase + 14, 2), ElementsAre(0x11, 0xFFFFFFFE));
  EXPECT_EQ(Get(widget, &Widget::GetCSC_KeyInputOffset), -2);
  EXPECT_EQ(Get(widget, &Widget::GetCSC_KeyOutputOffset), 65535);
  EXPECT_EQ(Get(widget, &Widget::GetCSC_KeySource), 2);

  const std::tuple<float, uint32_t, float> gains[] = {
      {1, 0x10000, 1}, {-1, 0x1FFF0000, -1}, {0.0002f, 0, 0}, {4096, 0x10000000, -4096}, {NAN, 0, 0}};
  for (const auto& [gain, word, readBack] : gains) {
    float read = 7;
    widget.SetCSC_KeyGain(gain);
    widget.GetCSC_KeyGain(read);
    EXPECT_EQ(std::pair(board.Register(kBase + 16), read), std::pair(word, readBack));
  }
}

TEST_F(CSC, ChoosesTheDirectionFromTheSampling) {
  const struct {
    VexaVideoFormat format;
    int sampling, ownRange, range;
    uint32_t preset, mode;
    int outSpace, outRange, outSampling;
  } cases[] = {
      {kSD, 2, 2, 1, 10, 0x02, 3, 1, 6}, {kSD, 2, 1, 0, 8, 0x02, 3, 0, 6}, {kHD, 2, 2, 1, 9, 0x02, 3, 1, 6},
      {kHD, 2, 1, 2, 7, 0x02, 3, 2, 6},  {kSD, 5, 1, 2, 6, 0x20, 1, 1, 2}, {kSD, 5, 0, 1, 4, 0x20, 1, 1, 2},
      {kHD, 4, 1, 2, 5, 0x20, 2, 1, 2},  {kHD, 6, 2, 1, 3, 0x20, 2, 1, 2},
  };
  Widget& other = Map<Widget>(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    VexaVideoConfiguration input = Picture(c.format, 2, c.ownRange, c.sampling);
    EXPECT_EQ(widget.Configure(&input, VexaVideoColorRange{c.range}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kPreset), c.preset);
    EXPECT_EQ(board.Register(kBase), c.mode);
    EXPECT_EQ(OutputOf(other), Picture(c.format, c.outSpace, c.outRange, c.outSampling));

    VexaVideoConfiguration recorded;
    other.GetInputVideoConfiguration(&recorded);
    EXPECT_EQ(recorded, input);
  }
}

TEST_F(CSC, TakesRgbAsFullRangeInAPlainConversion) {
  VexaVideoConfiguration picture = Picture(kHD, 3, 1, 5);
  EXPECT_EQ(widget.SetColorSpaceConversion(&picture, &picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kPreset), 3u);
  EXPECT_EQ(picture, Picture(kHD, 2, 1, 2));

  EXPECT_EQ(widget.SetColorSpaceConversion(&picture, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kPreset), 7u);
  EXPECT_EQ(OutputOf(widget), Picture(kHD, 3, 2, 6));
}

TEST_F(CSC, RecordsTheRequestedRangeAndNoSamplingForARequestedSpace) {
  const struct {
    int space, range, toSpace, toRange;
    uint32_t preset, mode;
  } cases[] = {{1, 1, 1, 1, 2, 0x22}, {2, 2, 3, 0, 9, 0x02}, {3, 2, 2, 2, 3, 0x20},
               {3, 0, 3, 2, 14, 0},   {3, 2, 3, 2, 1, 0},    {3, 1, 3, 1, 2, 0}};
  for (const auto& c : cases) {
    VexaVideoConfiguration input = Picture(kHD, c.space, c.range, 5);
    widget.Configure(&input, VexaVideoColorSpace{c.toSpace}, VexaVideoColorRange{c.toRange});
    EXPECT_EQ(std::pair(board.Register(kPreset), board.Register(kBase)), std::pair(c.preset, c.mode));
    EXPECT_EQ(OutputOf(widget), Picture(kHD, c.toSpace, c.toRange, 0));
  }
}

// A colour in 10-bit codes, from the luma weights of the standards.
std::array<double, 3> Encode(int space, int range, double r, double g, double b) {
  if (space == 3 && range == 2) return {1023 * g, 1023 * b, 1023 * r};
  if (space == 3) return {64 + 876 * g, 64 + 876 * b, 64 + 876 * r};
  const double kr = space == 1 ? 0.299 : 0.2126;
  const double kb = space == 1 ? 0.114 : 0.0722;
  const double y = kr * r + (1 - kr - kb) * g + kb * b;
  return {64 + 876 * y, 512 + 448 * (b - y) / (1 - kb), 512 + 448 * (r - y) / (1 - kr)};
}

TEST_F(CSC, TakesColourBarsBetweenEveryPairOfSpaces) {
  const std::pair<int, int> codings[] = {{1, 1}, {2, 1}, {3, 1}, {3, 2}};
  for (const auto& [space, range] : codings) {
    for (const auto& [toSpace, toRange] : codings) {
      VexaVideoConfiguration input = Picture(kHD, space, range, 2);
      VexaCSCMatrix matrix;
      ASSERT_EQ(widget.Configure(&input, VexaVideoColorSpace{toSpace}, VexaVideoColorRange{toRange}), 2);
      ASSERT_EQ(widget.GetCSC(matrix), QAZ_STATUS_SUCCESS);
      SCOPED_TRACE(matrix.mPreset);
      if (space != toSpace && space != 3 && toSpace != 3) {
        // The two matrices between BT.601 and BT.709 carry no offsets: they hold for chroma that is centred on 0.
        EXPECT_THAT(matrix.mPreOffset, testing::Each(0));
        matrix.mPreOffset = matrix.mPostOffset = {0, 16384, 16384};
      }

      for (int bar = 0; bar < 8; ++bar) {
        const auto in = Encode(space, range, bar & 1, bar >> 1 & 1, bar >> 2);
        const auto wanted = Encode(toSpace, toRange, bar & 1, bar >> 1 & 1, bar >> 2);
        std::array<double, 3> out{};
        matrix.Transform(32 * in[0], 32 * in[1], 32 * in[2], out[0], out[1], out[2]);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(out[i] / 32, wanted[i], 2) << "bar " << bar;
      }
    }
  }
}

TEST_F(CSC, CodesEachFormatAndFilterChoiceAsItsValueLessOne) {
  board.SetRegister(kBase, 0x10);
  EXPECT_EQ(widget.SetInputPixelFormat(VEXA_CSCPixelFormat_YC422), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOutputPixelFormat(VEXA_CSCPixelFormat_RGB444), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaFilterEdgeMode(VEXA_CSCChromaFilterEdge_Extend), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaFilterSelect(VEXA_CSCChromaFilterSelect_None), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetCSC_KeyOutputRange(VEXA_CSCKeyOutputRangeSelect_SMPTE), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x2102u);
  EXPECT_EQ(board.Register(kBase + 14) & 0x10, 0x10u);

  EXPECT_EQ(Get(widget, &Widget::GetInputPixelFormat), VEXA_CSCPixelFormat_YC422);
  EXPECT_EQ(Get(widget, &Widget::GetOutputPixelFormat), VEXA_CSCPixelFormat_RGB444);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterEdgeMode), VEXA_CSCChromaFilterEdge_Extend);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterSelect), VEXA_CSCChromaFilterSelect_None);
  EXPECT_EQ(Get(widget, &Widget::GetCSC_KeyOutputRange), VEXA_CSCKeyOutputRangeSelect_SMPTE);

  board.SetRegister(kBase, 0x3000);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterSelect), VEXA_CSCChromaFilterSelect_Unknown);
}

TEST_F(CSC, RefusesBadArgumentsWithoutAnAccess) {
  VexaVideoConfiguration xyz = Picture(kHD, 4, 1, 5);
  VexaVideoConfiguration rgb = Picture(kHD, 3, 1, 5);
  EXPECT_EQ(widget.Configure(&xyz, VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_Full), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.Configure(&rgb, VEXA_VideoColorSpace_Unknown, VEXA_VideoColorRange_Full), QAZ_STATUS_FAIL);
  EXPECT_THAT((std::array{widget.Configure(nullptr, VEXA_VideoColorRange_Full),
                          widget.Configure(nullptr, VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_Full),
                          widget.SetColorSpaceConversion(nullptr, &rgb), widget.GetInputVideoConfiguration(nullptr),
                          widget.GetOutputVideoConfiguration(nullptr), widget.SetCSC_Coefficients(nullptr),
                          widget.GetCSC_Coefficients(nullptr)}),
              testing::Each(QAZ_STATUS_NULL));
  EXPECT_EQ(widget.SetChromaFilterSelect(VexaCSCChromaFilterSelect{4}), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetCSC_KeySource(VexaCSCKeySourceSelect{3}), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(CSC, RecordsNothingWhenTheMatrixCannotBeLoaded) {
  VexaVideoConfiguration input = Picture(kHD, 2, 1, 2);
  VexaVideoConfiguration output;
  board.FailRegister(kBase + 13, sim::Failure::Transport());
  EXPECT_EQ(widget.SetColorSpaceConversion(&input, &output), QAZ_STATUS_IO);
  EXPECT_EQ(output, VexaVideoConfiguration());
  EXPECT_THAT(board.Registers(kState, 32), testing::Each(0));

  board.ClearFailures();
  VexaCSCMatrix matrix;
  ExpectEveryFailureReported([&] { return widget.Configure(&input, VEXA_VideoColorRange_SMPTE); },
                             StatusOne::kSucceeds);
  // Only a status below 1 ends either; the answer is that of the last access.
  std::vector<QazStatus> lastAnswersOne(16, QAZ_STATUS_SUCCESS);
  lastAnswersOne.back() = QazStatus{1};
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetCSC(matrix); }), lastAnswersOne);
  lastAnswersOne.assign(36, QAZ_STATUS_SUCCESS);
  lastAnswersOne.back() = QazStatus{1};
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetUnity(); }), lastAnswersOne);
}

TEST_F(CSC, EndsAThreeOffsetOperationAndTheInputReadAtAnyStatusButSuccess) {
  constexpr QazStatus kOne{1};
  int16_t offsets[3] = {};
  const std::pair<uint32_t, std::function<QazStatus()>> triples[] = {
      {kBase + 1, [&] { return widget.SetCSC_InputVideoOffsets(1, 2, 3); }},
      {kBase + 1, [&] { return widget.GetCSC_InputVideoOffsets(offsets[0], offsets[1], offsets[2]); }},
      {kBase + 12, [&] { return widget.SetCSC_OutputVideoOffsets(1, 2, 3); }},
      {kBase + 12, [&] { return widget.GetCSC_OutputVideoOffsets(offsets[0], offsets[1], offsets[2]); }},
  };
  for (const auto& [first, operation] : triples) {
    board.ClearLog();
    board.FailRegister(first, sim::Failure::Status(kOne));
    EXPECT_EQ(operation(), kOne);
    EXPECT_THAT(board.Log(), testing::AnyOf(IsEmpty(), ElementsAre(Write(kPreset, 0))));
    board.ClearFailures();
  }

  board.ClearLog();
  board.FailWrites(kBase + 1, sim::Failure::Status(kOne));
  EXPECT_EQ(widget.SetCSC_InputVideoOffsets(1, 2, 3), kOne);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kPreset, 0)));

  // A single setter and the steps of a whole matrix go on past a 1.
  board.ClearLog();
  EXPECT_EQ(widget.SetCSC_InputVideoOffset1(2), kOne);
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE);
  EXPECT_EQ(widget.SetCSC(matrix), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kPreset), 9u);
  EXPECT_EQ(board.Register(kBase + 2), 0u);

  board.ClearFailures();
  board.SetRegister(kBase + 12, 0x00050004);
  board.SetRegister(kBase + 13, 6);
  board.FailReads(kBase + 12, sim::Failure::Status(kOne));
  int16_t a = 9;
  int16_t b = 9;
  int16_t c = 9;
  EXPECT_EQ(widget.GetCSC_OutputVideoOffsets(a, b, c), kOne);
  EXPECT_EQ(std::tuple(a, b, c), std::tuple(0, 9, 9));

  board.SetRegister(kBase + 63, 0);
  board.FailReads(kBase + 63, sim::Failure::Status(kOne));
  VexaVideoSource source = VEXA_VideoSource_DLIn1;
  EXPECT_EQ(widget.GetCSC_InputSelect(source), kOne);
  EXPECT_EQ(source, VEXA_VideoSource_DLIn1);
}

TEST_F(CSC, PassesAReadStatusOfOneOnThroughEveryConvertingGetter) {
  constexpr QazStatus kOne{1};
  board.FailReads(kBase + 16, sim::Failure::Status(kOne));
  board.FailReads(kBase + 3, sim::Failure::Status(kOne));
  float gain = 9;
  double coefficient = 9;
  EXPECT_EQ(widget.GetCSC_KeyGain(gain), kOne);
  EXPECT_EQ(gain, 0.0f);
  EXPECT_EQ(widget.GetCSC_CoefficientA0(coefficient), kOne);
  EXPECT_EQ(coefficient, 0.0);
  double values[9] = {};
  board.ClearFailures();
  board.FailReads(kBase + 11, sim::Failure::Status(kOne));
  EXPECT_EQ(widget.GetCSC_Coefficients(values), kOne);
}

TEST_F(CSC, CopiesThePresetAsTheRegisterCacheLeftIt) {
  Widget& other = Map<Widget>(1);
  VexaCSCMatrix matrix(VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE);
  EXPECT_EQ(widget.SetCSC(matrix), QAZ_STATUS_SUCCESS);
  board.FailReads(kPreset, sim::Failure::Transport());
  VexaCSCMatrix read;
  read.mPreset = VEXA_CSCMatrix_Preset_Unity;
  // The register cache wrote nothing into the block's own copy, which holds what this client loaded.
  EXPECT_EQ(widget.GetCSC(read), QAZ_STATUS_IO);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_YUV709ToRGBSMPTE);
  EXPECT_EQ(read.mPreOffset, matrix.mPreOffset);
  read.mPreset = VEXA_CSCMatrix_Preset_Unity;
  EXPECT_EQ(other.GetCSC(read), QAZ_STATUS_IO);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_Custom);

  board.FailReads(kPreset, sim::Failure::Status(QAZ_STATUS_DISABLED));
  read.mPreset = VEXA_CSCMatrix_Preset_Unity;
  EXPECT_EQ(widget.GetCSC(read), QAZ_STATUS_DISABLED);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_Custom);
  board.FailReads(kPreset, sim::Failure::Transport());
  EXPECT_EQ(widget.GetCSC(read), QAZ_STATUS_IO);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_Custom);
}

TEST_F(CSC, RoutesItsInputAndDescribesItsRegisters) {
  EXPECT_EQ(widget.SetCSC_InputSelect(VEXA_VideoSource_DLIn1), QAZ_STATUS_SUCCESS);
  EXPECT_NE(board.Register(kBase + 63), 0u);
  EXPECT_EQ(Get(widget, &Widget::GetCSC_InputSelect), VEXA_VideoSource_DLIn1);

  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  EXPECT_EQ(Layout(widget, "CSC KeyGain"), "16: CSC KeyGain[4:28]");
  EXPECT_THAT(Layout(widget, "CSC InputSelect"), testing::HasSubstr("=DL In 1"));
  EXPECT_EQ(Layout(widget, "PresetNum"), "virtual 32:");
}

}  // namespace
}  // namespace vexa::test
