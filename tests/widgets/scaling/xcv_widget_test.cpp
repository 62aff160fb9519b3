#include "vexa/widgets/scaling/xcv_widget.h"

#include <cmath>
#include <type_traits>

#include "tests/support/widget_test.h"
#include "vexa/common/scaling/xcv_state.h"

namespace vexa::test {
namespace {

using Widget = VexaXCVWidget;
using XCV = WidgetTest<Widget, kFemu>;
using Configuration = VexaVideoConfiguration;
using Words = std::vector<uint32_t>;

constexpr uint32_t kBase = 2368;

const Configuration k486i(VEXA_VideoFormat_720x486i_2997);
const Configuration k1080i(VEXA_VideoFormat_1920x1080i_2997);
const Configuration k1080p60(VEXA_VideoFormat_1920x1080p_5994);

constexpr uint32_t Pair(uint32_t high, uint32_t low) { return high << 16 | low; }

TEST_F(XCV, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(5), QAZ_STATUS_NO_FEATURE); }

TEST_F(XCV, ProgramsADeinterlacingFromAState) {
  const VexaXCVState state(&k1080i, &k1080p60);
  EXPECT_EQ(widget.SetXCVState(&state), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(board.Registers(kBase, 9), ElementsAre(0x1001, 0, 0x11, 0x10000, 0xFFEC0001, 0, 0x10000, 0xFFFA0001, 0));
  EXPECT_THAT(board.Registers(kBase + 9, 8),
              ElementsAre(0x300021, 5119, 0x10000, 0xFFFA0000, 0, 0x10000, 0xFFFA8000, 0));
  EXPECT_THAT(board.Registers(kBase + 17, 12),
              ElementsAre(0x23, 0xC8080B, 0, 1920 * 16, 1080 * 16, 1, 0, 0, 0x1000000, 0, 0, 0x1000000));
  EXPECT_THAT(board.Registers(kBase + 29, 3), ElementsAre(Pair(6, 2173), Pair(5, 2173), Pair(5, 2101)));

  Words order;
  for (const sim::Access& write : board.Log()) {
    if (order.empty() || order.back() != write.reg - kBase) order.push_back(write.reg - kBase);
  }
  EXPECT_EQ(order,
            (Words{32, 33, 34, 35, 36, 38, 35, 36, 38, 39, 40, 41, 42, 43, 45, 42, 43, 45, 0,  2,  3,  4,  5,  6,
                   7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27, 28, 22, 29, 30, 31}));
}

TEST_F(XCV, WritesAllOfAStateAndReportsTheFirstFailure) {
  VexaXCVState state(&k1080i, &k486i);
  ExpectEveryFailureReported([&] { return widget.SetXCVState(&state); }, StatusOne::kSucceeds);
  EXPECT_EQ(Get(widget, &Widget::GetColorSpaceConverterBypass), VEXA_XCV_CSCBypass_Off);

  board.SetRegister(kBase + 31, 0);
  board.FailRegister(kBase + 3, sim::Failure::Transport());
  state.SetFreezeLastGoodFrame(VEXA_XCV_FreezeLastGoodFrame_Unknown);
  EXPECT_EQ(widget.SetXCVState(&state), QAZ_STATUS_RANGE);
  EXPECT_NE(board.Register(kBase + 31), 0u);
}

TEST_F(XCV, WritesDefinedValuesForAnAbsurdScale) {
  const struct {
    double scale;
    uint32_t increment, offset, crops;
  } cases[] = {
      {0, 0x7FFFFFFF, 0x7FFFFFFF, Pair(960 * 16, 959 * 16 + 8)},
      {1e300, 0, 0x03AB8000, 1920 * 16},
      {NAN, 0, 0, 0},
  };
  for (const auto& c : cases) {
    VexaXCVState state;
    state.SetHScale(c.scale);
    state.SetVScale(c.scale);
    EXPECT_EQ(state.CalculateTransform(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetXCVState(&state), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Registers(kBase + 3, 2), ElementsAre(c.increment, c.offset)) << c.scale;
    EXPECT_EQ(board.Register(kBase + 20), c.crops) << c.scale;
  }
}

TEST_F(XCV, ReadsTheConfigurationsBackIntoAState) {
  VexaXCVState written(&k1080p60, &k1080p60);
  written.SetSourceProgressiveFromInterlaceFlag(true);
  written.SetDestinationTwoFrameCadenceFlag(true);
  EXPECT_EQ(widget.SetXCVState(&written), QAZ_STATUS_SUCCESS);

  VexaXCVState read;
  board.FailMessage(9, sim::Failure::Transport());
  EXPECT_EQ(widget.GetXCVState(&read), QAZ_STATUS_IO);
  EXPECT_EQ(read, VexaXCVState());

  ExpectEveryFailureReported([&] { return widget.GetXCVState(&read); }, StatusOne::kSucceeds);
  written.SetDestinationTwoFrameCadenceFlag(false);
  EXPECT_EQ(read, written);
}

TEST_F(XCV, RefusesNullPointers) {
  VexaXCVVideoDelayMeasureMode mode{};
  uint8_t offset = 9;
  EXPECT_THAT(
      (std::array{widget.SetXCVState(nullptr), widget.GetXCVState(nullptr),
                  widget.SetSourceConfiguration(nullptr, false), widget.GetDestinationConfiguration(nullptr, nullptr),
                  widget.SetVideoDelayMeasureMode(&k1080i, nullptr, mode),
                  widget.GetFrameOffsetForTotal1xFrameDelay(nullptr, false, &k1080i, false, 3, offset)}),
      testing::Each(QAZ_STATUS_NULL));
  EXPECT_EQ(offset, 0);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(XCV, ProgramsBothRastersInConverterLines) {
  const struct {
    VexaVideoFormat format;
    bool flag;
    uint32_t mode, clocks, pixels, totalLines, lines, field1[3], field2[3];
  } cases[] = {
      {VEXA_VideoFormat_1920x1080i_2997, true, 0x0000, 4400, 1920, 1125, 1080, {1, 22, 3}, {563, 585, 566}},
      {VEXA_VideoFormat_1920x1080psf_2997, false, 0x0010, 4400, 1920, 1125, 1080, {1, 22, 3}, {563, 585, 566}},
      {VEXA_VideoFormat_1920x1080p_2997, true, 0x0310, 4400, 1920, 2250, 1080, {1, 45, 1}, {1126, 1170, 1126}},
      {VEXA_VideoFormat_2048x1080p_5994, false, 0x0110, 2200, 2048, 1125, 1080, {1, 45, 1}, {4095, 4095, 4095}},
      {VEXA_VideoFormat_1280x720p_5994, false, 0x0110, 3300, 1280, 750, 720, {1, 30, 1}, {4095, 4095, 4095}},
      {VEXA_VideoFormat_1280x720p_5994, true, 0x0310, 3300, 1280, 1500, 720, {1, 30, 1}, {751, 780, 751}},
      {VEXA_VideoFormat_720x486i_2997, false, 0x4001, 9428, 720, 525, 486, {1, 20, 4}, {264, 282, 266}},
      {VEXA_VideoFormat_720x486psf_2398, false, 0x5011, 11785, 720, 525, 486, {1, 20, 4}, {264, 282, 266}},
      {VEXA_VideoFormat_720x486p_4795, false, 0x6110, 5892, 720, 525, 486, {1, 39, 1}, {4095, 4095, 4095}},
      {VEXA_VideoFormat_720x486p_5994, false, 0x2110, 4714, 720, 525, 486, {1, 39, 1}, {4095, 4095, 4095}},
      {VEXA_VideoFormat_720x576i_2500, false, 0x0000, 9504, 720, 625, 576, {1, 24, 3}, {313, 337, 315}},
      {VEXA_VideoFormat_720x576p_5000, true, 0x0310, 4752, 720, 1250, 576, {1, 49, 1}, {626, 674, 626}},
  };
  for (const auto& c : cases) {
    const Configuration configuration(c.format);
    EXPECT_EQ(widget.SetSourceConfiguration(&configuration, c.flag), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetDestinationConfiguration(&configuration, c.flag), QAZ_STATUS_SUCCESS);
    const Words expected = {c.mode,
                            Pair(c.pixels, c.clocks),
                            Pair(c.lines, c.totalLines),
                            Pair(c.field1[0], c.field2[0]),
                            Pair(c.field1[1], c.field2[1]),
                            0,
                            Pair(c.field1[2], c.field2[2])};
    EXPECT_EQ(board.Registers(kBase + 32, 7), expected) << c.format;
    EXPECT_EQ(board.Registers(kBase + 39, 7), expected) << c.format;
  }
}

TEST_F(XCV, CountsTheRasterOfAnUnknownStandardOneLineAhead) {
  const Configuration film(VEXA_VideoFormat_2048x1556psf_1500);
  EXPECT_EQ(widget.SetSourceConfiguration(&film, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 35, 4), ElementsAre(Pair(1980, 990), Pair(211, 1201), 0, Pair(2, 992)));
}

TEST_F(XCV, NumbersTheLinesOfAQuadRasterAsThoseOfOneLink) {
  const std::pair<VexaVideoFormat, Words> cases[] = {
      {VEXA_VideoFormat_3840x2160p_5994_Quad,
       {0x110, Pair(3840, 2200), Pair(2160, 1125), Pair(1, 4095), Pair(45, 4095), 0, Pair(1, 4095)}},
      {VEXA_VideoFormat_3840x2160psf_2398_Quad,
       {0x10, Pair(3840, 5500), Pair(2160, 1125), Pair(1, 563), Pair(22, 585), 0, Pair(3, 566)}},
  };
  for (const auto& [format, words] : cases) {
    const Configuration quad(format);
    EXPECT_EQ(widget.SetSourceConfiguration(&quad, false), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Registers(kBase + 32, 7), words) << format;
  }
}

TEST_F(XCV, LeavesTheConfigurationAndItsFlagAloneAfterAFailedRead) {
  for (uint32_t read = 0; read < 5; ++read) {
    Configuration configuration = k486i;
    bool flag = true;
    board.FailMessage(read, sim::Failure::Transport());
    EXPECT_EQ(widget.GetDestinationConfiguration(&configuration, &flag), QAZ_STATUS_IO);
    EXPECT_EQ(configuration, k486i);
    EXPECT_TRUE(flag);
  }
}

TEST_F(XCV, StopsTheSourceRasterAtAFailureButFinishesTheDestination) {
  const Configuration unknown;
  EXPECT_EQ(widget.SetSourceConfiguration(&unknown, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(board.Writes().size(), 5u);
  board.ClearLog();
  EXPECT_EQ(widget.SetDestinationConfiguration(&unknown, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(board.Writes().size(), 14u);
}

TEST_F(XCV, AsksTheCallersPictureNothingMoreOnceTheSourceRasterFailed) {
  // A configuration that counts how often the converter asks for its picture size.
  struct Counting : Configuration {
    using Configuration::Configuration;
    QazStatus GetPictureWidth(uint32_t& width) const override {
      ++widths;
      return Configuration::GetPictureWidth(width);
    }
    QazStatus GetPictureHeight(uint32_t& height) const override {
      ++heights;
      return Configuration::GetPictureHeight(height);
    }
    mutable int widths = 0;
    mutable int heights = 0;
  };

  const Counting source(VEXA_VideoFormat_1920x1080i_2997);
  board.FailWrites(kBase + 32, sim::Failure::Transport());
  EXPECT_EQ(widget.SetSourceConfiguration(&source, false), QAZ_STATUS_IO);
  EXPECT_EQ(source.widths, 0);
  EXPECT_EQ(source.heights, 0);

  const Counting destination(VEXA_VideoFormat_1920x1080i_2997);
  board.FailWrites(kBase + 39, sim::Failure::Transport());
  EXPECT_EQ(widget.SetDestinationConfiguration(&destination, false), QAZ_STATUS_IO);
  EXPECT_EQ(destination.widths, 1);
  EXPECT_EQ(destination.heights, 1);
}

TEST_F(XCV, AnswersTheSourceRasterWithItsLastWriteAndTheDestinationWithSuccess) {
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.SetSourceConfiguration(&k486i, false), QAZ_STATUS_SUCCESS);
  const size_t messages = board.MessageCount() - start;
  board.FailMessage(messages - 1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SetSourceConfiguration(&k486i, false), 1);
  board.FailMessage(messages - 1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SetDestinationConfiguration(&k486i, false), QAZ_STATUS_SUCCESS);
}

TEST_F(XCV, AnswersBothRasterReadsWithSuccessForReadsAboveZero) {
  Configuration configuration;
  bool flag = false;
  ExpectEveryFailureReported([&] { return widget.GetSourceConfiguration(&configuration, &flag); },
                             StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetDestinationConfiguration(&configuration, &flag); },
                             StatusOne::kSucceeds);
}

TEST_F(XCV, FindsTheFormatOfARaster) {
  // By format, from 1. A rate reads as its 1001 twin, and one without a row of its own as the last row of its size.
  const int expected[] = {4,  4,  4,  4,  4,  6,  8,  8,  9,  10, 10, 12, 13, 13, 15, 16, 16, 18,
                          19, 19, 21, 21, 23, 24, 24, 26, 26, 28, 29, 29, 34, 34, 33, 34, 34, 36,
                          37, 37, 39, 39, 41, 42, 42, 44, 44, 46, 47, 47, 52, 52, 51, 52, 52, 0};
  int format = 1;
  for (const int readBack : expected) {
    Configuration configuration(static_cast<VexaVideoFormat>(format++));
    EXPECT_EQ(widget.SetDestinationConfiguration(&configuration, true), QAZ_STATUS_SUCCESS);
    configuration.SetVideoBitDepth(VEXA_VideoBitDepth_10Bit);
    EXPECT_EQ(widget.GetDestinationConfiguration(&configuration, nullptr), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(configuration, &Configuration::GetVideoFormat), readBack) << format - 1;
    EXPECT_EQ(configuration.IsDepth10Bit(), readBack == 0);
  }
}

TEST_F(XCV, NumbersLinesFromTheStartOfBlanking) {
  const struct {
    VexaVideoStandard standard;
    uint16_t smpte, converter;
  } cases[] = {
      {VEXA_VideoStandard_1080i, 1124, 1}, {VEXA_VideoStandard_2k1080i, 1, 3},  {VEXA_VideoStandard_720p, 745, 750},
      {VEXA_VideoStandard_576p, 1, 6},     {VEXA_VideoStandard_486i, 525, 525}, {VEXA_VideoStandard_2k1556i, 526, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Widget::ConvertSmpteLineNumberToXCVLineNumber(c.smpte, c.standard), c.converter);
}

TEST_F(XCV, FindsTheFrameOffsetOfATotalDelay) {
  const struct {
    const Configuration* source;
    bool sourceFlag;
    const Configuration* destination;
    bool destinationFlag;
    uint8_t delay, offset;
    int status;
  } cases[] = {
      {&k1080i, true, &k1080p60, true, 0, 0, -2},        {&k1080i, true, &k1080p60, true, 13, 12, 2},
      {&k1080i, false, &k1080i, false, 14, 12, -2},      {&k1080p60, false, &k1080i, true, 6, 11, 2},
      {&k1080p60, false, &k1080i, false, 7, 12, -2},     {&k1080p60, true, &k1080i, false, 7, 12, 2},
      {&k1080p60, true, &k1080p60, false, 1, 1, 2},      {&k1080p60, false, &k1080p60, true, 1, 0, 2},
      {&k1080p60, false, &k1080p60, false, 129, 12, -2},
  };
  for (const auto& c : cases) {
    uint8_t offset = 99;
    EXPECT_EQ(widget.GetFrameOffsetForTotal1xFrameDelay(c.source, c.sourceFlag, c.destination, c.destinationFlag,
                                                        c.delay, offset),
              c.status);
    EXPECT_EQ(offset, c.offset);
  }
}

TEST_F(XCV, RemembersThePresetOfAWholeMatrixOnly) {
  const VexaCSCMatrix written(VEXA_CSCMatrix_Preset_YUV601ToYUV709);
  VexaCSCMatrix read(VEXA_CSCMatrix_Preset_RGBSMPTEToYUV709);
  EXPECT_EQ(widget.SetCSC(written), QAZ_STATUS_SUCCESS);
  ExpectEveryFailureReported([&] { return widget.GetCSC(read); }, StatusOne::kSucceeds);
  EXPECT_EQ(widget.GetCSC(read), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(read.IsEqual(written, 1e-7));
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_YUV601ToYUV709);
  EXPECT_THAT((std::array{read.mPreOffset, read.mPostOffset}), testing::Each(testing::Each(0)));

  board.FailMessage(2, sim::Failure::Transport());
  EXPECT_EQ(widget.SetCSC(written), QAZ_STATUS_IO);
  EXPECT_EQ(widget.GetCSC(read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.mPreset, VEXA_CSCMatrix_Preset_Custom);
  ExpectEveryFailureReported([&] { return widget.SetCSC(written); }, StatusOne::kStops);
}

TEST_F(XCV, ChoosesTheDelayMeasureModeByRate) {
  const struct {
    VexaVideoFormat source, destination;
    uint32_t code;
  } cases[] = {
      {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_4800, 1},
      {VEXA_VideoFormat_1920x1080p_4800, VEXA_VideoFormat_1920x1080p_2398, 0},
      {VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_1920x1080p_5994, 2},
      {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1280x720p_5000, 0},
      {VEXA_VideoFormat_2048x1556psf_1500, VEXA_VideoFormat_2048x1556psf_1500, 2},
  };
  VexaXCVVideoDelayMeasureMode mode{};
  for (const auto& c : cases) {
    const Configuration source(c.source);
    const Configuration destination(c.destination);
    EXPECT_EQ(widget.SetVideoDelayMeasureMode(&source, &destination, mode), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(static_cast<uint32_t>(mode), c.code + 1);
    EXPECT_EQ(board.Register(kBase + 50), c.code << 28);
  }
  const Configuration unknown;
  EXPECT_EQ(widget.SetVideoDelayMeasureMode(&k1080i, &unknown, mode), QAZ_STATUS_FAIL);
}

TEST_F(XCV, SelectsItsSourceThroughTheBoardsMap) {
  EXPECT_EQ(widget.SetVideoSource(static_cast<VexaVideoSource>(241)), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_SDIIn2);

  // GetXCV_InputSelect counts a select read answered 1 as success, but no source is decoded from such a read.
  ExpectReadAnsweredOneRefused(board, kBase + 63, widget, &Widget::GetVideoSource, VEXA_VideoSource_FemuVP1);
  VexaVideoSource source{};
  ExpectEveryFailureReported([&] { return widget.GetVideoSource(source); }, StatusOne::kStops);
}

TEST_F(XCV, GivesTheScaleOfItsColourCoefficients) {
  // A client names it as it names the other constants of the block, outside the class.
  static_assert(std::is_same_v<decltype(kTwo24th), const double>);
  EXPECT_EQ(kTwo24th, 16777216.0);
}

}  // namespace
}  // namespace vexa::test
