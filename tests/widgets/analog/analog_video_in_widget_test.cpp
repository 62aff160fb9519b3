#include "tests/support/widget_test.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/widgets/analog/analog_component_in_widget.h"
#include "vexa/widgets/analog/analog_composite_in_widget.h"
#include "vexa/widgets/analog/analog_video_in_velm_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaAnalogVideoInWidget;
using AnalogIn = WidgetTest<VexaAnalogVideoInVelmWidget, kVelm>;
using PelskAnalogIn = BoardTest<kPelsk>;

constexpr uint32_t kControl = 832;
constexpr uint32_t kStatus = 833;

struct Signal {
  uint32_t status;
  VexaVideoFormat format;
  QazStatus result = QAZ_STATUS_SUCCESS;
};

void ExpectDetected(Widget& widget, sim::Board& board, std::initializer_list<Signal> signals) {
  for (const auto& [status, expected, result] : signals) {
    SCOPED_TRACE(testing::Message() << std::hex << status);
    board.SetRegister(kStatus, status);
    VexaVideoConfiguration configuration(VEXA_VideoFormat_1280x720p_2500);
    EXPECT_EQ(widget.GetVideoConfiguration(&configuration), result);
    EXPECT_EQ(Get(configuration, &VexaVideoConfiguration::GetVideoFormat), expected);
    if (expected != VEXA_VideoFormat_Unknown) {
      EXPECT_EQ(configuration, VexaVideoConfiguration(expected));
    }
  }
}

TEST_F(AnalogIn, CountsOnlySuccessItselfForItsSelectsAndItsDetection) {
  constexpr auto kOne = sim::Failure::Status(QazStatus(1));
  ASSERT_EQ(widget.SetPedestalSelect(VEXA_AnalogVideoInPedestalSelect_On), QAZ_STATUS_SUCCESS);
  board.FailRegister(kControl, kOne);
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_CompositeOnY), 1);
  EXPECT_EQ(board.MessageCount() - start, 1u);

  auto select = VEXA_AnalogVideoInCompositeSelect_Composite;
  auto pedestal = VEXA_AnalogVideoInPedestalSelect_On;
  auto format = VEXA_VideoFormat_1280x720p_2500;
  EXPECT_EQ(widget.GetInputSelect(select), 1);
  EXPECT_EQ(widget.GetPedestalSelect(pedestal), 1);
  EXPECT_EQ(widget.GetVideoFormat(format), 1);
  EXPECT_EQ(std::tuple(select, pedestal, format),
            std::tuple(VEXA_AnalogVideoInCompositeSelect_Unknown, VEXA_AnalogVideoInPedestalSelect_Unknown,
                       VEXA_VideoFormat_Unknown));
}

TEST_F(AnalogIn, ReadsItsConventionsAndItsSignalOnlyOnSuccessItself) {
  constexpr auto kOne = sim::Failure::Status(QazStatus(1));
  board.FailReads(kControl, kOne);
  auto standard = VEXA_AnalogVideoInNTSCStandardSelect_PALM;
  auto levels = VEXA_AnalogVideoInLevelSelect_Japan;
  auto type = VEXA_AnalogComponentInTypeSelect_RGB;
  EXPECT_EQ(widget.GetNTSCStandardSelect(standard), 1);
  EXPECT_EQ(widget.GetLevelSelect(levels), 1);
  EXPECT_EQ(widget.GetComponentTypeSelect(type), 1);
  EXPECT_EQ(std::tuple(standard, levels, type),
            std::tuple(VEXA_AnalogVideoInNTSCStandardSelect_Unknown, VEXA_AnalogVideoInLevelSelect_Unknown,
                       VEXA_AnalogComponentInTypeSelect_Unknown));
  board.ClearFailures();

  // A status word answered 1 is no measurement, on either connector.
  board.FailReads(kStatus, kOne);
  for (const auto select : {VEXA_AnalogVideoInCompositeSelect_Composite, VEXA_AnalogVideoInCompositeSelect_Component}) {
    SCOPED_TRACE(testing::Message() << "select " << select);
    ASSERT_EQ(widget.SetInputSelect(select), QAZ_STATUS_SUCCESS);
    VexaVideoConfiguration configuration(VEXA_VideoFormat_1280x720p_2500);
    EXPECT_EQ(widget.GetVideoConfiguration(&configuration), 1);
    EXPECT_EQ(Get(configuration, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_Unknown);
  }
}

TEST_F(PelskAnalogIn, StartsOnItsOwnConnectorAndFailsOnTheOther) {
  EXPECT_EQ(InitializeStatus<VexaAnalogCompositeInWidget>(1), QAZ_STATUS_NO_FEATURE);
  Widget& composite = Map<VexaAnalogCompositeInWidget>();
  Widget& component = Map<VexaAnalogComponentInWidget>();
  EXPECT_EQ(composite.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(component.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(832, 1, 1, 0), Write(832, 0, 8, 3), Write(960, 0, 1, 0), Write(960, 0, 8, 3)));

  composite.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Component);
  component.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Composite);
  for (Widget* input : {&composite, &component}) {
    auto format = VEXA_VideoFormat_720x486i_2997;
    EXPECT_EQ(input->GetVideoFormat(format), QAZ_STATUS_FAIL);
    EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
  }
}

TEST_F(AnalogIn, KeepsEachSelectionInItsBits) {
  widget.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_CompositeOnY);
  widget.SetPedestalSelect(VEXA_AnalogVideoInPedestalSelect_On);
  widget.SetLevelSelect(VEXA_AnalogVideoInLevelSelect_Japan);
  widget.SetComponentTypeSelect(VEXA_AnalogComponentInTypeSelect_RGB);
  widget.SetNTSCStandardSelect(VEXA_AnalogVideoInNTSCStandardSelect_PALM);
  EXPECT_EQ(widget.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetLevelSelect(VEXA_AnalogVideoInLevelSelect_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kControl, 1, 1, 0), Write(kControl, 1, 8, 3), Write(kControl, 1, 2, 1),
                          Write(kControl, 1, 4, 2), Write(kControl, 1, 0x10, 4), Write(kControl, 1, 0x20, 5)));
  EXPECT_EQ(Get(widget, &Widget::GetPedestalSelect), 1);
  EXPECT_EQ(Get(widget, &Widget::GetLevelSelect), 1);
  EXPECT_EQ(Get(widget, &Widget::GetComponentTypeSelect), 0);
  EXPECT_EQ(Get(widget, &Widget::GetNTSCStandardSelect), 1);

  for (const auto& [word, select] : {std::pair{0u, 0}, {1u, 1}, {9u, 2}, {8u, 3}}) {
    board.SetRegister(kControl, word);
    EXPECT_EQ(Get(widget, &Widget::GetInputSelect), select);
  }
}

TEST_F(AnalogIn, RecognisesCompositeVideoByItsLineCount) {
  widget.SetInputSelect(VEXA_AnalogVideoInCompositeSelect_Composite);
  ExpectDetected(widget, board,
                 {
                     {0x10000, VEXA_VideoFormat_720x486i_2997},
                     {0x50000, VEXA_VideoFormat_720x576i_2500},
                     {0x00000, VEXA_VideoFormat_Unknown},
                     {0x40000, VEXA_VideoFormat_Unknown},
                     {0x20000, VEXA_VideoFormat_Unknown, QAZ_STATUS_FAIL},
                 });
}

TEST_F(AnalogIn, RecognisesWhatComesInOnTheComponentConnectors) {
  for (const uint32_t control : {0, 8, 9}) {
    board.SetRegister(kControl, control);
    ExpectDetected(widget, board,
                   {
                       {0x42004001, VEXA_VideoFormat_720x486i_2997},
                       {0x5300C001, VEXA_VideoFormat_720x576i_2500},
                       {0x8100A001, VEXA_VideoFormat_1280x720p_5000},
                       {0x21000001, VEXA_VideoFormat_1280x720p_5994},
                       {0x1100A001, VEXA_VideoFormat_1280x720p_6000},
                       {0x40000001, VEXA_VideoFormat_1920x1080i_2997},
                       {0x70000001, VEXA_VideoFormat_1920x1080psf_2398},
                       {0x3400A001, VEXA_VideoFormat_1920x1080p_3000},
                       {0x65008001, VEXA_VideoFormat_2048x1556psf_2400},
                       {0x40000000, VEXA_VideoFormat_Unknown},
                       {0x40002001, VEXA_VideoFormat_Unknown, QAZ_STATUS_FAIL},  // Progressive.
                       {0x40004001, VEXA_VideoFormat_Unknown, QAZ_STATUS_FAIL},  // SD.
                       {0x40008001, VEXA_VideoFormat_Unknown, QAZ_STATUS_FAIL},  // An integer rate.
                       {0x1400A001, VEXA_VideoFormat_Unknown, QAZ_STATUS_FAIL},  // 3G.
                   });
  }
}

TEST_F(AnalogIn, SetsTheCallersOwnConfigurationAsEachStepSays) {
  // Records each format it is given, and refuses every default.
  struct Recorded : VexaVideoConfiguration {
    QazStatus SetVideoFormat(VexaVideoFormat format) override {
      asked.push_back("format " + std::to_string(format));
      return VexaVideoConfiguration::SetVideoFormat(format);
    }
    QazStatus SetDefaultFormat(VexaVideoFormat format) override {
      asked.push_back("default " + std::to_string(format));
      VexaVideoConfiguration::SetDefaultFormat(format);
      return QAZ_STATUS_FAIL;
    }
    std::vector<std::string> asked;
  };
  const struct {
    uint32_t control;
    uint32_t status;
    bool broken;
    QazStatus result;
    std::vector<std::string> asked;
  } cases[] = {
      {0, 0x40000000, false, QAZ_STATUS_SUCCESS, {"format 0", "format 0"}},
      {0, 0x40000001, true, QAZ_STATUS_IO, {"format 0", "format 0"}},
      {1, 0x10000, false, QAZ_STATUS_SUCCESS, {"format 0", "default 4"}},
      {1, 0x50000, false, QAZ_STATUS_SUCCESS, {"format 0", "default 8"}},
  };
  for (const auto& [control, status, broken, result, asked] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << control << " " << status);
    board.ClearFailures();
    board.SetRegister(kControl, control);
    board.SetRegister(kStatus, status);
    if (broken) board.FailReads(kStatus, sim::Failure::Transport());
    Recorded configuration;
    EXPECT_EQ(widget.GetVideoConfiguration(&configuration), result);
    EXPECT_EQ(configuration.asked, asked);
  }
}

TEST_F(AnalogIn, GivesUnknownAfterAFailedRead) {
  VexaVideoFormat format{};
  ExpectEveryFailureReported([&] { return widget.GetVideoFormat(format); }, StatusOne::kStops);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);

  VexaAnalogVideoInCompositeSelect select{};
  VexaAnalogComponentInTypeSelect type{};
  board.FailRegister(kControl, sim::Failure::Transport());
  EXPECT_EQ(widget.GetInputSelect(select), QAZ_STATUS_IO);
  EXPECT_EQ(widget.GetComponentTypeSelect(type), QAZ_STATUS_IO);
  EXPECT_EQ(std::tuple(select, type), std::tuple(3, 2));
}

TEST_F(AnalogIn, DescribesItsRegisters) {
  EXPECT_EQ(Layout(widget, "Control1"),
            "0: ConnectionType[0]{0=Component,1=Composite} Pedestal[1]{0=Off,1=On} NTSCLevels[2]{0=USA,1=Japan} "
            "CmpstOnY[3]{0=Component,1=Composite} ComponentType[4]{0=YPbPr,1=RGB} NTSCStandard[5]{0=NTSC,1=PALM}");
  EXPECT_EQ(RegisterNamed(widget, "Status1").GetNumberOfFields(), 7u);
}

}  // namespace
}  // namespace vexa::test
