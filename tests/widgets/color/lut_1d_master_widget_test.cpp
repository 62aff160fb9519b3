/*
 * Checks a widget that keeps the parameters of 1D lookup tables and a few picture adjustments as
 * float words in registers, where clients share them. The tables themselves live in the widget:
 * one client writes parameters, another reads them from the board and then has to generate its own
 * tables before a lookup changes. Parameters are addressed by bank and channel, two banks of three
 * channels with eight words each, and the write bank and adjustments follow at offset 48. The
 * failure tests pin down what a caller's variable holds after a failed read.
 */
#include "vexa/widgets/color/lut_1d_master_widget.h"

#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaLUT1DMasterWidget;
using LUTMaster = WidgetTest<Widget, kYarrel>;

constexpr uint32_t kBase = 0x8000000 + 17408;

int32_t Entry(Widget& widget, uint32_t bank, uint32_t channel, int32_t level) {
  VexaVideoLut table;
  // No lookup in these tests expects -1, so it shows up if the table never fills in a value.
  int32_t value = -1;
  EXPECT_EQ(widget.GetLUTPtr(bank, channel, table), QAZ_STATUS_SUCCESS);
  table.GetLUTValueForInputLevel(level, value);
  return value;
}

TEST_F(LUTMaster, HandsParametersToAnotherClientWhichBuildsItsOwnTables) {
  ReportCapture reports;
  VexaLUTData data{.gamma = 2, .whiteLevel = 4095};
  EXPECT_EQ(widget.WriteLUTData(1, 2, data), QAZ_STATUS_SUCCESS);
  // Bank 1, channel 2 starts at (1 * 3 + 2) * 8 = 40. The words are the IEEE 754 single-precision
  // patterns of 2 and 4095.
  EXPECT_THAT(board.Registers(kBase + 40, 2), ElementsAre(0x40000000, 0x457FF000));
  EXPECT_EQ(board.Writes().size(), 8u);
  EXPECT_TRUE(reports.Contains("red at offset 40"));

  Widget& other = Map<Widget>();
  VexaLUTData read;
  EXPECT_EQ(other.ReadLUTData(1, 2, read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(read.gamma, 2);
  // Reading the parameters does not build a table: level 1024 still maps to itself until
  // GenerateLUTS runs.
  EXPECT_EQ(Entry(other, 1, 2, 1024), 1024);
  EXPECT_EQ(other.GenerateLUTS(1, 0), QAZ_STATUS_SUCCESS);
  // With gamma 2 and white at 4095, level 1024 gives 1024 * 1024 / 4095, about 256. The table of
  // channel 2 follows although the second argument was 0, while bank 0 keeps its unity table.
  EXPECT_EQ(Entry(other, 1, 2, 1024), 256);
  EXPECT_EQ(Entry(other, 0, 2, 1024), 1024);
}

TEST_F(LUTMaster, StoresTheAdjustmentsAsFloats) {
  // The planted 9s show which words the set-up touches: the bank and the hue become 0 and the
  // saturation becomes 1.0, while brightness and both white balances keep what they held.
  board.SetRegisters(kBase + 48, {9, 9, 9, 9, 9, 9});
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 48, 6), ElementsAre(0, 0, 0x3F800000, 9, 9, 9));

  widget.SetWriteBank(1);
  widget.WriteHueAngle(-2);
  widget.WriteBrightness(0.5);
  widget.WriteWhiteBalanceBlue(2);
  widget.WriteWhiteBalanceRed(4);
  // The order in the registers is bank, hue, saturation, brightness, blue, red. Saturation was not
  // set here and still holds the 1.0 of the set-up.
  EXPECT_THAT(board.Registers(kBase + 48, 6),
              ElementsAre(1, 0xC0000000, 0x3F800000, 0x3F000000, 0x40000000, 0x40800000));
  EXPECT_EQ(Get(widget, &Widget::GetWriteBank), 1u);
  EXPECT_THAT((std::array{Get(widget, &Widget::GetHueAngle), Get(widget, &Widget::GetSaturation),
                          Get(widget, &Widget::GetBrightness), Get(widget, &Widget::GetWhiteBalanceblue),
                          Get(widget, &Widget::GetWhiteBalanceRed)}),
              ElementsAre(-2, 1, 0.5, 2, 4));
}

TEST_F(LUTMaster, RefusesAThirdBankAndAFourthChannel) {
  VexaLUTData data;
  VexaVideoLut table;
  EXPECT_THAT((std::array{widget.SetWriteBank(2), widget.WriteLUTData(2, 0, data), widget.ReadLUTData(0, 3, data),
                          widget.GenerateLUTS(0, 3), widget.GetLUTPtr(2, 0, table)}),
              testing::Each(QAZ_STATUS_RANGE));
  // Every one of the five calls must find its bad index before it touches the board.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(LUTMaster, ReportsEveryFailedAccess) {
  VexaLUTData data{.gamma = 3};
  // Messages count from 0, so this fails the eighth and last read of the parameters. The seven
  // that went through must not reach data, which is why gamma is still 3.
  board.FailMessage(7, sim::Failure::Transport());
  EXPECT_EQ(widget.ReadLUTData(0, 0, data), QAZ_STATUS_IO);
  EXPECT_EQ(data.gamma, 3);
  ExpectEveryFailureReported([&] { return widget.WriteLUTData(0, 1, data); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ReadLUTData(0, 1, data); }, StatusOne::kSucceeds);
  // Only a failure of the first two writes ends the set-up; the answer is the saturation write's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.InitializeHardware(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QazStatus{1}));
}

TEST_F(LUTMaster, NamesItsSourceUnitInItsReports) {
  const ReportCapture enabled;
  std::vector<std::string> files;
  // The lambda refers to the local vector files, so the sink has to be removed before the test
  // returns. Exactly one entry is expected, so the eight register writes share a single report.
  QazDebug::SetSink([&](const QazDebugMessage& message) { files.emplace_back(message.file); });
  VexaLUTData data;
  EXPECT_EQ(widget.WriteLUTData(0, 0, data), QAZ_STATUS_SUCCESS);
  QazDebug::SetSink(nullptr);
  EXPECT_THAT(files, ElementsAre("widgets/lut1dmasterwidget"));
}

TEST_F(LUTMaster, GivesAnAdjustmentAndTheWriteBankAsTheCacheLeftThem) {
  // 0x3F000000 is 0.5. The values planted are all nonzero, so that a 0 in the results can come
  // from nothing but a failed read.
  board.SetRegisters(kBase + 48, {1, 0x3F000000, 0x3F000000, 0x3F000000, 0x3F000000, 0x3F000000});
  const struct {
    QazStatus (Widget::*get)(float&);
    uint32_t offset;
  } adjustments[] = {
      {&Widget::GetHueAngle, 49},         {&Widget::GetSaturation, 50},      {&Widget::GetBrightness, 51},
      {&Widget::GetWhiteBalanceblue, 52}, {&Widget::GetWhiteBalanceRed, 53},
  };
  for (const auto& [get, offset] : adjustments) {
    SCOPED_TRACE(offset);
    float value = 7;
    board.FailRegister(kBase + offset, sim::Failure::Transport());
    // The two kinds of failure differ in what they leave behind: a transport failure keeps the
    // caller's 7, while a failing status from the driver overwrites it with 0. The order matters,
    // because value carries over from one step to the next.
    EXPECT_EQ((widget.*get)(value), QAZ_STATUS_IO);
    EXPECT_EQ(value, 7.0f);
    board.FailRegister(kBase + offset, sim::Failure::Status(QAZ_STATUS_DISABLED));
    EXPECT_EQ((widget.*get)(value), QAZ_STATUS_DISABLED);
    EXPECT_EQ(value, 0.0f);
    board.ClearFailures();
    EXPECT_EQ((widget.*get)(value), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(value, 0.5f);
  }

  float brightness = 7;
  uint32_t bank = 7;
  board.FailRegister(kBase + 48, sim::Failure::Transport());
  EXPECT_EQ(widget.GetWriteBank(bank), QAZ_STATUS_IO);
  EXPECT_EQ(bank, 7u);
  board.FailRegister(kBase + 48, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetWriteBank(bank), QAZ_STATUS_DISABLED);
  EXPECT_EQ(bank, 0u);

  board.ClearFailures();
  // The getter hands on a status of 1, where writing and reading whole parameter sets answer
  // success.
  ExpectEveryFailureReported([&] { return widget.GetSaturation(brightness); }, StatusOne::kPassesOn);
}

}  // namespace
}  // namespace vexa::test
