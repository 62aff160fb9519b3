#include "vexa/device/registers/register_bank.h"

#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/registers/poll.h"

namespace vexa::test {
namespace {

constexpr Field kLow = Unlisted(2).Bits(0, 3);
constexpr Field kHigh = Unlisted(2).Bits(20, 31);

class Bank : public BoardTest<kVirtual> {
 protected:
  const RegisterBank bank{device.GetDeviceControl()->GetRegisterCache(), 100};
};

TEST_F(Bank, JoinsFieldsIntoOneWriteAndReadsThemBackSigned) {
  EXPECT_EQ(bank.WriteTogether({{kLow, 0x17}, {kHigh, -2}}), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(102, 0xFFE00007, 0xFFF0000F)));

  int32_t value = 0;
  EXPECT_EQ(bank.ReadSigned(kHigh, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, -2);
}

TEST_F(Bank, LeavesTheOutputAloneAfterAFailure) {
  constexpr auto kCodes = MakeCodeTable<int>({{5, 1}});
  int value = 9;
  EXPECT_EQ(bank.ReadCode(kLow, kCodes, value, QAZ_STATUS_UNSUPPORTED), QAZ_STATUS_UNSUPPORTED);
  board.FailRegister(102, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(bank.Read(kLow, value), QAZ_STATUS_DISABLED);
  EXPECT_EQ(RegisterBank().Read(kLow, value), QAZ_STATUS_NULL);
  EXPECT_EQ(value, 9);
}

TEST_F(Bank, PollsUntilTheValueOrTheLimit) {
  EXPECT_EQ(PollField(bank, kLow, 1, {.looks = 3, .sleepMs = 5}), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(board.Reads().size(), 3u);
  EXPECT_EQ(clock.SleptMs(), 10);

  clock.Restart();
  EXPECT_EQ(PollField(bank, kLow, 1, {.timeoutMs = 15000, .sleepMs = 1000}), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(clock.SleptMs(), 15000);

  board.OnRead(102, [reads = 0u]() mutable { return ++reads; });
  EXPECT_EQ(PollField(bank, kLow, 4, {.looks = 4}), QAZ_STATUS_SUCCESS);
  board.FailMessage(1, sim::Failure::Transport());
  EXPECT_EQ(PollField(bank, kLow, 0, {.looks = 4}), QAZ_STATUS_IO);
}

}  // namespace
}  // namespace vexa::test
