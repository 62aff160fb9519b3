/*
 * Checks how the SDRAM widget settles its burst limits, which transfers it refuses and how it
 * resets its FIFOs. Limits from the hardware replace the starting ones once they are usable, so
 * the order of calls decides which apply.
 */
#include "vexa/widgets/management/sdram_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Sdram = WidgetTest<VexaSDRAMWidget, kVelm>;

constexpr uint32_t kLimits = 135;

TEST_F(Sdram, TakesOverTheHardwareLimitsOnceTheyMakeSense) {
  for (const uint32_t size : {32, 96, 2048}) EXPECT_EQ(widget.SetBurstSize(size), QAZ_STATUS_BAD_PARAM) << size;
  board.SetRegister(kLimits, 0x01000000);
  EXPECT_EQ(widget.GetMinBurstSize(), 64u);

  // The high half is the largest burst, 0x100 or 256, and the low half the smallest, 0x20 or 32.
  // They are then kept without further reads.
  board.SetRegister(kLimits, 0x01000020);
  EXPECT_EQ(widget.GetMaxBurstSize(), 256u);
  board.ClearLog();
  EXPECT_EQ(widget.GetBurstSize(), 1024u);
  EXPECT_EQ(widget.SetBurstSize(1024), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetBurstSize(96), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Sdram, ChecksATransferButCarriesNoneOut) {
  uint8_t bytes[128] = {};
  EXPECT_EQ(widget.Read(0x20, bytes, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Read(0x20, bytes, 64), QAZ_STATUS_BAD_PARAM);
  // A read of 100 bytes passes the checks, while a write needs a whole number of bursts.
  EXPECT_EQ(widget.Read(0, bytes, 100), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.Write(0, bytes, 100), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.Write(0, bytes, 128), QAZ_STATUS_FAIL);

  EXPECT_EQ(widget.InitFIFO(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(129, 1, 0x10000, 16), Write(129, 1, 0x20000, 17)));
}

TEST_F(Sdram, ResetsTheReadFifoOnlyAfterTheWriteFifoReportedSuccess) {
  ExpectEveryFailureReported([&] { return widget.InitFIFO(); }, StatusOne::kStops);
}

TEST_F(Sdram, AnswersTheLimitsWithTheStatusOfTheirSecondRead) {
  board.SetRegister(kLimits, 0x01000020);
  board.FailMessage(1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetHardwareLimits(), 1);
  // The limits are taken although the second read answered 1.
  EXPECT_EQ(widget.GetMinBurstSize(), 32u);
}

}  // namespace
}  // namespace vexa::test
