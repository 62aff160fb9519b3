/*
 * Checks the widget that feeds programming words to a Xilinx device. A cycle runs reset, begin,
 * data and then the host's done flag; data goes to kData, while the flags are single bits of
 * kControl. The other tests read those flags and the count of open FIFO words back.
 */
#include "vexa/widgets/management/xilinx_programming_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaXilinxProgrammingWidget;
using XilinxProgramming = WidgetTest<Widget, kOstrander>;

constexpr uint32_t kData = 576;
constexpr uint32_t kControl = 577;

TEST_F(XilinxProgramming, RunsAProgrammingCycle) {
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.BeginProgramming(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.WriteProgrammingData(0xAA995566), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHostProgrammingDone(), QAZ_STATUS_SUCCESS);
  // Reset makes the first three writes: it raises bit 2, releases it, then clears the done flag in
  // bit 1. Begin sets bit 0, and the last write sets bit 1 after the data.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 1, 4, 2), Write(kControl, 0, 4, 2), Write(kControl, 0, 2, 1),
                                       Write(kControl, 1, 1, 0), Write(kData, 0xAA995566), Write(kControl, 1, 2, 1)));
  // A release that failed answers for the reset, else the clear of the done flag does.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.Reset(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QazStatus(1)));
}

TEST_F(XilinxProgramming, AnswersSuccessForAFlagReadWithAnyStatusAbove0) {
  bool flag = false;
  uint32_t words = 0;
  ExpectEveryFailureReported([&] { return widget.GetProgrammerReady(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetNumFifoWordsOpen(words); }, StatusOne::kSucceeds);
}

TEST_F(XilinxProgramming, ReadsEachFlagFromItsOwnBit) {
  for (const auto& [getter, bit] : {std::pair{&Widget::GetHostProgrammingDone, 0x2u},
                                    {&Widget::GetFIFOFull, 0x8},
                                    {&Widget::GetInitFail, 0x10},
                                    {&Widget::GetFIFOUnderflow, 0x20},
                                    {&Widget::GetInitBStatus, 0x80},
                                    {&Widget::GetProgrammerReady, 0x100},
                                    {&Widget::GetConfigDoneStatus, 0x1000}}) {
    board.SetRegister(kControl, bit);
    EXPECT_TRUE(Get(widget, getter)) << bit;
    // The inverted word has the other 31 bits set, so a getter that looks at a wrong bit fails
    // here.
    board.SetRegister(kControl, ~bit);
    EXPECT_FALSE(Get(widget, getter)) << bit;
  }
  // The loop leaves ~0x1000 in the register, and these two lines rely on it: the count field is
  // all ones, 511, and the raw getter returns the word unmasked.
  EXPECT_EQ(Get(widget, &Widget::GetNumFifoWordsOpen), 511u);
  EXPECT_EQ(Get(widget, &Widget::GetProgrammingControlRegister), 0xFFFFEFFFu);
}

}  // namespace
}  // namespace vexa::test
