/*
 * Exercises the bus routing, link reset and presence detection of an expansion slot widget.
 * Setters are checked through the registers they leave behind, getters through values planted
 * there or set before. The later tests look at the reports and at what a getter does with its
 * output when the read fails.
 */
#include "vexa/widgets/management/expansion_slot_widget.h"

#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "tests/widgets/management/report_sources.h"

namespace vexa::test {
namespace {

using Widget = VexaExpansionSlotWidget;
using ExpansionSlot = WidgetTest<Widget, kTamsel, 1>;

constexpr uint32_t kBase = 1344;

TEST_F(ExpansionSlot, RefusesASlotThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE); }

TEST_F(ExpansionSlot, RoutesBusCBeforeBusB) {
  EXPECT_EQ(FirstFailure({widget.SetBusAVideoSource(VEXA_VideoSource_ColorLUT1),
                          widget.SetBusBVideoSource(VEXA_VideoSource_ColorLUT2),
                          widget.SetBusCVideoSource(VEXA_VideoSource_ColorLUT3),
                          widget.SetBusDVideoSource(VEXA_VideoSource_ColorLUT4)}),
            QAZ_STATUS_SUCCESS);
  // The second register belongs to bus C and the third to bus B, so the values 5, 7, 6, 8 are not
  // in bus order. Reading back through the getters alone would miss a swap made on both sides.
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(5, 7, 6, 8));
  EXPECT_EQ(Get(widget, &Widget::GetBusAVideoSource), VEXA_VideoSource_ColorLUT1);
  EXPECT_EQ(Get(widget, &Widget::GetBusBVideoSource), VEXA_VideoSource_ColorLUT2);
  EXPECT_EQ(Get(widget, &Widget::GetBusCVideoSource), VEXA_VideoSource_ColorLUT3);
  EXPECT_EQ(Get(widget, &Widget::GetBusDVideoSource), VEXA_VideoSource_ColorLUT4);
}

TEST_F(ExpansionSlot, ResetsAndWatchesTheLink) {
  ReportCapture reports;
  EXPECT_EQ(widget.SetAuroraReset(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(reports.Reports(), ElementsAre(Report{65, 6, "VexaExpansionSlotWidget::SetAuroraReset dev=1"}));
  EXPECT_EQ(widget.SetAuroraReset(false), QAZ_STATUS_SUCCESS);
  // Asserting the reset sets two bits in one write, and releasing it clears both.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 4, 0x110), Write(kBase + 4, 0)));

  EXPECT_FALSE(Get(widget, &Widget::isBoardPresent));
  board.SetRegister(kBase + 5, 0x10000001);
  EXPECT_TRUE(Get(widget, &Widget::isBoardPresent));
  EXPECT_EQ(Get(widget, &Widget::GetAuroraStatus), 0x10000001u);
}

TEST_F(ExpansionSlot, NamesItsSourceInItsReport) {
  const auto sources = ReportSources([&] { EXPECT_EQ(widget.SetAuroraReset(true), QAZ_STATUS_SUCCESS); });
  EXPECT_THAT(sources, ElementsAre("widgets/expansionslotwidget"));
}

// The output variables start with values that differ from the registers' contents, so an unwanted
// store would show. Status 1 is not an error code below zero, yet the getters must not take it for
// a successful read.
TEST_F(ExpansionSlot, TakesAPresenceOrASourceOnlyFromASuccessfulRead) {
  EXPECT_EQ(widget.SetBusDVideoSource(VEXA_VideoSource_ColorLUT4), QAZ_STATUS_SUCCESS);
  // Bit 28 alone is enough to mean that a board is present.
  board.SetRegister(kBase + 5, 0x10000000);
  bool present = false;
  VexaVideoSource source = VEXA_VideoSource_ColorLUT1;
  for (const uint32_t reg : {kBase + 3, kBase + 5}) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.isBoardPresent(present), 1);
  EXPECT_EQ(widget.GetBusDVideoSource(source), 1);
  EXPECT_EQ(std::pair(present, source), std::pair(false, VEXA_VideoSource_ColorLUT1));
  // Without this, the planted status 1 would stay in force for the runs below, which have to read
  // the real values in the end.
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return widget.isBoardPresent(present); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.GetBusDVideoSource(source); }, StatusOne::kStops);
  EXPECT_EQ(std::pair(present, source), std::pair(true, VEXA_VideoSource_ColorLUT4));
}

}  // namespace
}  // namespace vexa::test
