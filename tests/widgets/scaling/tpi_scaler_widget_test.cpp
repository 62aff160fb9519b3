/*
 * Drives two TPI scaler widgets against a simulated board and checks the registers they touch, the
 * statuses they return and what their getters leave in the caller's variable. A test plants
 * register words or failures in the fixture's `board`, calls `widget`, then looks at the board's
 * log or registers. In both register blocks a channel counted from 0 sits at base + channel + 1,
 * and the source selection at base + 63. Channel getters and source getters treat an unsuccessful
 * read differently, and several tests pin that difference.
 */
#include "tests/support/widget_test.h"
#include "vexa/widgets/scaling/scaler_2k4k_tpi_widget.h"
#include "vexa/widgets/scaling/scaler_4k_tpi_2k_widget.h"

namespace vexa::test {
namespace {

using Up = VexaScaler2k4kTPIWidget;
using Down = VexaScaler4kTPI2kWidget;
using UpScaler = WidgetTest<Up, kFemu>;
using DownScaler = WidgetTest<Down, kFemu, 1>;

// The blocks lie 64 words apart, so kDown + 63 is the last word before kUp.
constexpr uint32_t kUp = 6528;
constexpr uint32_t kDown = 6464;

TEST_F(UpScaler, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Up>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(InitializeStatus<Down>(2), QAZ_STATUS_NO_FEATURE);
}

TEST_F(UpScaler, CountsOneChannelAfterAFailedRead) {
  // 0xF reads as four channels. The prefilled 9 below shows that a failing call stores 1 itself
  // instead of leaving the variable alone.
  board.SetRegister(kUp, 0xF);
  EXPECT_EQ(Get(widget, &Up::GetNumberOfHardwareChannels), 4u);

  uint32_t count = 9;
  board.FailRegister(kUp, sim::Failure::Transport());
  EXPECT_EQ(widget.GetNumberOfHardwareChannels(count), QAZ_STATUS_IO);
  EXPECT_EQ(count, 1u);
}

TEST_F(UpScaler, AddressesEachSettingOfFourChannels) {
  // Masks are in register position: 0x300 with shift 8 is a two-bit field.
  const struct {
    QazStatus (Up::*set)(uint32_t, uint32_t);
    QazStatus (Up::*get)(uint32_t, uint32_t&);
    uint32_t mask;
    uint32_t shift;
  } cases[] = {
      {&Up::SetChannelMode, &Up::GetChannelMode, 0x1, 0},
      {&Up::SetChannelHFilterSelect, &Up::GetChannelHFilterSelect, 0x30, 4},
      {&Up::SetChannelVFilterSelect, &Up::GetChannelVFilterSelect, 0x300, 8},
      {&Up::SetChannelHEdgeMode, &Up::GetChannelHEdgeMode, 0x3000, 12},
      {&Up::SetChannelVEdgeMode, &Up::GetChannelVEdgeMode, 0x30000, 16},
      {&Up::SetChannelVideoBlackLevel, &Up::GetChannel, 0xFF000000, 24},
  };
  for (const auto& [set, get, mask, shift] : cases) {
    // Rows share one register and one log, so each starts with an empty log.
    board.ClearLog();
    uint32_t value = 0;
    EXPECT_EQ((widget.*set)(3, 1), QAZ_STATUS_SUCCESS);
    EXPECT_EQ((widget.*get)(3, value), QAZ_STATUS_SUCCESS);
    // Channel 3 is the last of four. Channel 4 must be refused before any register access: the log
    // holds just the two accepted calls, and value keeps its 1.
    EXPECT_EQ((widget.*set)(4, 1), QAZ_STATUS_RANGE);
    EXPECT_EQ((widget.*get)(4, value), QAZ_STATUS_RANGE);
    EXPECT_EQ(value, 1u);
    EXPECT_THAT(board.Log(), ElementsAre(Write(kUp + 4, 1, mask, shift), Read(kUp + 4, mask, shift)));

    // Straight into the caller's variable: kept where the cache wrote nothing, the driver's answer otherwise.
    board.FailReads(kUp + 4, sim::Failure::Transport());
    EXPECT_EQ((widget.*get)(3, value), QAZ_STATUS_IO);
    EXPECT_EQ(value, 1u);
    board.FailReads(kUp + 4, sim::Failure::Status(QAZ_STATUS_DISABLED));
    EXPECT_EQ((widget.*get)(3, value), QAZ_STATUS_DISABLED);
    EXPECT_EQ(value, 0u);
    // Without this the next row's read of the same register would still fail.
    board.ClearFailures();
  }
}

TEST_F(UpScaler, SelectsItsSource) {
  EXPECT_EQ(widget.SetSource(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  // FemuVP2 has source code 125, which is 0x7D.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kUp + 63, 125, 0xFF, 0)));
  EXPECT_EQ(Get(widget, &Up::GetSource), VEXA_VideoSource_FemuVP2);
}

TEST_F(UpScaler, GivesAChannelSettingAsTheCacheLeftItAndASourceOnlyFromASuccessfulRead) {
  // Bits 12 and 13 hold 3, so the 7 and the 0 expected below show that neither failed read
  // delivers the register's content.
  board.SetRegister(kUp + 2, 0x3000);
  board.FailReads(kUp + 2, sim::Failure::Transport());
  uint32_t mode = 7;
  EXPECT_EQ(widget.GetChannelHEdgeMode(1, mode), QAZ_STATUS_IO);
  EXPECT_EQ(mode, 7u);
  board.FailReads(kUp + 2, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetChannelHEdgeMode(1, mode), QAZ_STATUS_DISABLED);
  EXPECT_EQ(mode, 0u);

  EXPECT_EQ(widget.SetSource(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  // A source getter returns status 1 as it is and stores nothing: Black stays although the
  // register selects FemuVP2.
  board.FailReads(kUp + 63, sim::Failure::Status(QazStatus{1}));
  VexaVideoSource source = VEXA_VideoSource_Black;
  EXPECT_EQ(widget.GetSource(source), QazStatus{1});
  EXPECT_EQ(source, VEXA_VideoSource_Black);
}

TEST_F(UpScaler, DescribesTheFieldsOfTheFirstChannelOnly) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 6u);
  EXPECT_EQ(Layout(widget, "Channel1Control"),
            "1: ChannelMode[0]{0=FullBandwidth,1=MultiplexedChroma} ChannelHFilterSelect[4:5] "
            "ChannelVFilterSelect[8:9]{0=21Tap,1=3Tap,2=Unity} ChannelHEdgeMode[12:13] "
            "ChannelVEdgeMode[16:17]{0=BlankingBlack,1=Extend,2=Bypass} ChannelBlackLevel[24:31]");
  // The empty layout concerns the description alone; the setters do reach channel 4's bits.
  EXPECT_EQ(Layout(widget, "Channel4Control"), "4:");
  EXPECT_EQ(Layout(widget, "SourceSelect"), "63: Source[0:7]");
}

TEST_F(DownScaler, SelectsASourceForEachSubImage) {
  EXPECT_EQ(widget.SetEvenLineEvenPixelSource(VEXA_VideoSource_FemuVP1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetEvenLineOddPixelSource(VEXA_VideoSource_FemuVP2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOddLineEvenPixelSource(VEXA_VideoSource_FemuVP3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetOddLineOddPixelSource(VEXA_VideoSource_FemuVP4), QAZ_STATUS_SUCCESS);
  // Codes 0x7C to 0x7F fill the bytes from the lowest up, so each setter must keep the bytes
  // written before it.
  EXPECT_EQ(board.Register(kDown + 63), 0x7F7E7D7Cu);

  EXPECT_EQ(Get(widget, &Down::GetEvenLineEvenPixelSource), VEXA_VideoSource_FemuVP1);
  EXPECT_EQ(Get(widget, &Down::GetEvenLineOddPixelSource), VEXA_VideoSource_FemuVP2);
  EXPECT_EQ(Get(widget, &Down::GetOddLineEvenPixelSource), VEXA_VideoSource_FemuVP3);
  EXPECT_EQ(Get(widget, &Down::GetOddLineOddPixelSource), VEXA_VideoSource_FemuVP4);
  EXPECT_EQ(Layout(widget, "SourceSelect"),
            "63: EvenLineEvenPixel[0:7] EvenLineOddPixel[8:15] OddLineEvenPixel[16:23] OddLineOddPixel[24:31]");
}

TEST_F(DownScaler, ReadsChannelsStraightIntoTheCallersVariable) {
  // The planted words would give mode 1 and level 0x40; the zeros expected below therefore come
  // from the failed reads.
  board.SetRegisters(kDown, {2, 0x40000001});
  uint32_t count = 9;
  uint32_t mode = 7;
  uint32_t level = 7;
  board.FailReads(kDown, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kDown + 1, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetNumberOfHardwareChannels(count), 1);
  EXPECT_EQ(widget.GetChannelMode(0, mode), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetChannel(0, level), QAZ_STATUS_DISABLED);
  EXPECT_THAT((std::array{count, mode, level}), ElementsAre(1, 0, 0));
}

TEST_F(DownScaler, AnswersASettingWithItsWritesOwnStatus) {
  ExpectEveryFailureReported([&] { return widget.SetChannelVEdgeMode(2, 1); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetEvenLineOddPixelSource(VEXA_VideoSource_FemuVP2); },
                             StatusOne::kPassesOn);
}

TEST_F(DownScaler, TakesASourceOnlyFromASuccessfulRead) {
  EXPECT_EQ(widget.SetOddLineOddPixelSource(VEXA_VideoSource_FemuVP4), QAZ_STATUS_SUCCESS);
  ExpectReadAnsweredOneRefused(board, kDown + 63, widget, &Down::GetOddLineOddPixelSource, VEXA_VideoSource_FemuVP1);
  // Starting from a source other than the planted FemuVP4 makes the final check prove that a
  // successful read was stored.
  VexaVideoSource source = VEXA_VideoSource_FemuVP1;
  ExpectEveryFailureReported([&] { return widget.GetOddLineOddPixelSource(source); }, StatusOne::kStops);
  EXPECT_EQ(source, VEXA_VideoSource_FemuVP4);
}

}  // namespace
}  // namespace vexa::test
