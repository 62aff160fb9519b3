/*
 * Checks the Tamsel control widget, from voltage readings and alarm flags to the link report,
 * firmware versions and device identity. The tests fill plain board registers and compare what the
 * getters decode from them. A separate block at 0x8000000 holds state that several clients share.
 * The two differ in how they answer a status of 1: the flag, version and identity reads turn it
 * into success, the shared state hands it on.
 */
#include "vexa/widgets/management/tamsel_control_widget.h"

#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "tests/widgets/management/report_sources.h"

namespace vexa::test {
namespace {

using Widget = VexaTamselControlWidget;
using TamselControl = WidgetTest<Widget, kTamsel>;

TEST_F(TamselControl, ConvertsTheTopTenBitsOfEachReading) {
  // A reading is the top ten bits of a 16-bit half. 0x5540 >> 6 is 341, and 341 / 1024 * 3 is
  // 0.9990234375; 0x803F drops its low six bits and gives exactly 1.5. The temperature comes from
  // 0xFFFF: 1023 * 503.975 / 1024 - 273.15 is 230.3328.
  board.SetRegisters(11, {0x5540FFFF, 0xFFFF803F});
  EXPECT_NEAR(Get(widget, &Widget::GetDieTemp), 230.3328, 1e-4);
  EXPECT_EQ(Get(widget, &Widget::GetVccInt), 0.9990234375f);
  EXPECT_EQ(Get(widget, &Widget::GetVccAux), 1.5f);
  EXPECT_EQ(Get(widget, &Widget::GetVccExt), 2.9970703125f);
  EXPECT_EQ(Widget::DecodeDieTemp(0), -273.15f);
  // Unlike the recorder boards, the whole code goes into the double: 0x1000001 keeps its last bit.
  EXPECT_EQ(Widget::DecodeVoltage(0x40000040), 49152.00390625f);
}

TEST_F(TamselControl, ReadsEachFlagFromItsBits) {
  // The first entry spells out std::tuple and so fixes the type of the braced entries after it. A
  // mask may hold several bits: 0x78 must answer true for 0x8, 0x10, 0x20 and 0x40.
  for (const auto& [getter, reg, bits] : {std::tuple{&Widget::GetAlarmState, 13u, 0x78u},
                                          {&Widget::GetAlarmTemp, 13, 0x8},
                                          {&Widget::GetAlarmVccInt, 13, 0x2},
                                          {&Widget::GetAlarmVccAux, 13, 0x4},
                                          {&Widget::GetAlarmVccExt, 13, 0x2},
                                          {&Widget::GetSPI1FIFOEmpty, 4, 0x100},
                                          {&Widget::GetSPI2FIFOEmpty, 4, 0x200}}) {
    // Walks ten single bits, so a getter is also checked for false on the bits outside its mask.
    for (uint32_t bit = 1; bit < 0x400; bit <<= 1) {
      board.SetRegister(reg, bit);
      EXPECT_EQ(Get(widget, getter), (bit & bits) != 0) << bits << " " << bit;
    }
  }
}

TEST_F(TamselControl, ReportsTheLink) {
  ReportCapture reports;
  // 0x18 is bit 4, Gen 2, with width 8. The width in 0x03 is not one of 1, 2, 4 or 8, so it is
  // reported as 0 lanes.
  for (const uint32_t word : {0x18, 0x03}) {
    board.SetRegister(4, word);
    EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  }
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{6, 6, "VexaTamselControlWidget::Initialize: PCI Bus: Gen=2 Lanes=8"},
                          Report{6, 6, "VexaTamselControlWidget::Initialize: PCI Bus: Gen=1 Lanes=0"}));
  ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kSucceeds);
}

TEST_F(TamselControl, ReadsTheFirmwareVersions) {
  board.SetRegister(2, 11);
  board.SetRegister(0x200004, 12);
  board.SetRegister(0x240004, 13);
  EXPECT_EQ(Get(widget, &Widget::GetFirmwareVersion), 11u);
  EXPECT_EQ(Get(widget, &Widget::GetAEFirmwareVersion), 12u);
  EXPECT_EQ(Get(widget, &Widget::GetVEFirmwareVersion), 13u);

  uint32_t version = 7;
  board.FailRegister(0x200004, sim::Failure::Transport());
  // The same kind of failure gives FAIL here but IO for the main version. The preset 7 is gone at
  // the end, replaced by 0.
  EXPECT_EQ(widget.GetAEFirmwareVersion(version), QAZ_STATUS_FAIL);
  board.FailRegister(2, sim::Failure::Transport());
  EXPECT_EQ(widget.GetFirmwareVersion(version), QAZ_STATUS_IO);
  EXPECT_EQ(version, 0u);
}

TEST_F(TamselControl, ReadsTheDeviceIdentityHighWordFirst) {
  board.SetRegisters(8, {0x22222222, 0x11111111});
  uint32_t high = 0;
  uint32_t low = 0;
  EXPECT_EQ(widget.GetDeviceDNA(high, low), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(high, low), std::pair(0x11111111u, 0x22222222u));
  // The high word, register 9, is read first. When it fails the low one is not read, as the empty
  // log below shows.
  EXPECT_THAT(board.Log(), ElementsAre(Read(9), Read(8)));

  board.ClearLog();
  board.FailRegister(9, sim::Failure::Transport());
  EXPECT_EQ(widget.GetDeviceDNA(high, low), QAZ_STATUS_IO);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(TamselControl, SharesItsStateWithOtherClients) {
  EXPECT_EQ(FirstFailure({widget.SetHardwareInitialized(true), widget.SetAEFirmwareDate(0x20140102),
                          widget.SetAEFirmwareTime(0x030405), widget.SetVEFirmwareDate(0x20150607),
                          widget.SetVEFirmwareTime(0x080910)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(0x8000000, 5), ElementsAre(1, 0x20140102, 0x030405, 0x20150607, 0x080910));
  // A second widget on the same board: what it reads must come from the shared registers, not from
  // a member of the first.
  Widget& other = Map<Widget>();
  EXPECT_TRUE(Get(other, &Widget::GetHardwareInitialized));
  EXPECT_EQ(Get(other, &Widget::GetAEFirmwareDate), 0x20140102u);
  EXPECT_EQ(Get(other, &Widget::GetAEFirmwareTime), 0x030405u);
  EXPECT_EQ(Get(other, &Widget::GetVEFirmwareDate), 0x20150607u);
  EXPECT_EQ(Get(other, &Widget::GetVEFirmwareTime), 0x080910u);
}

TEST_F(TamselControl, QualifiesItsFieldNames) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 17u);
  EXPECT_EQ(Layout(widget, "PCIeStatus"),
            "4: PCIeStatus LinkWidth[0:3]{1=LinkWidth Lane1,2=LinkWidth Lane2,4=LinkWidth Lane4,8=LinkWidth Lane8} "
            "PCIeStatus LinkGen2[4] Audio Expansion FIFO Empty[8] Video Expansion FIFO Empty[9]");
  EXPECT_THAT(Layout(widget, "IntActive"), testing::EndsWith(" IntActive VideoInput4[7] IntActive PowerDown[11]"));
}

TEST(TamselControlElsewhere, NeedsOnlyOneOfItsTwoFeatures) {
  // Only the virtual feature exists on this board, with a single instance. The widget can still be
  // mapped, but a version that needs the other feature answers FAIL without a board access.
  static constexpr FeatureRow kRows[] = {{VEXA_Feature_TamselControlVirtual, {0}}};
  Bench bench(kFemu, kRows);
  EXPECT_EQ(bench.InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  uint32_t version = 0;
  EXPECT_EQ(bench.Map<Widget>().GetVEFirmwareVersion(version), QAZ_STATUS_FAIL);
  EXPECT_THAT(bench.board.Log(), IsEmpty());
}

TEST_F(TamselControl, AnswersSuccessForAReadWithAnyStatusAbove0) {
  bool flag = false;
  uint32_t words[2] = {};
  float celsius = 0;
  for (const auto& operation : std::initializer_list<std::function<QazStatus()>>{
           [&] { return widget.GetDieTemp(celsius); }, [&] { return widget.GetAlarmState(flag); },
           [&] { return widget.GetAlarmTemp(flag); }, [&] { return widget.GetAlarmVccInt(flag); },
           [&] { return widget.GetAlarmVccAux(flag); }, [&] { return widget.GetAlarmVccExt(flag); },
           [&] { return widget.GetSPI1FIFOEmpty(flag); }, [&] { return widget.GetSPI2FIFOEmpty(flag); },
           [&] { return widget.GetFirmwareVersion(words[0]); },
           [&] { return widget.GetDeviceDNA(words[0], words[1]); }}) {
    ExpectEveryFailureReported(operation, StatusOne::kSucceeds);
  }
  // The shared state passes the access's own status on.
  ExpectEveryFailureReported([&] { return widget.GetHardwareInitialized(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetAEFirmwareDate(0x20140102); }, StatusOne::kPassesOn);
}

TEST_F(TamselControl, AnswersTheLinkWithTheStatusOfItsSecondRead) {
  uint32_t generation = 0;
  uint32_t lanes = 0;
  // Messages count from 0, so this is the generation read.
  board.FailMessage(1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetPCIInfo(generation, lanes), 1);
  board.ClearFailures();
  // A width read answered 1 goes on to the generation, whose answer is the link's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetPCIInfo(generation, lanes); }),
              ElementsAre(2, 1));
}

TEST_F(TamselControl, NamesItsSourceInItsReport) {
  const auto sources = ReportSources([&] { EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS); });
  EXPECT_THAT(sources, ElementsAre("widgets/tamselcontrolwidget"));
}

}  // namespace
}  // namespace vexa::test
