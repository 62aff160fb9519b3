#include "vexa/device/registers/i2c_io.h"

#include <gmock/gmock.h>

#include <thread>

#include "sim/driver.h"
#include "sim/models/i2c_master.h"
#include "tests/support/test_clock.h"
#include "vexa/device/linux/local_io.h"
#include "vexa/device/registers/register_cache.h"

namespace vexa::sim {
namespace {

using testing::ElementsAre;

constexpr Access kWriteBusy = Read(100, 0x100000, 20);
constexpr Access kBusBusy = Read(100, 0x400000, 22);

constexpr Access Control(uint32_t word) { return Write(100, word, 0x1FFFF); }
constexpr Access Data(uint32_t byte) { return Write(101, byte, 0xFF); }

class I2cIo : public testing::Test {
 protected:
  I2cIo() {
    io.Initialize({});
    io.Open();
    cache.Initialize(&io);
    i2c.Initialize(&cache, 100, 0xF0);
  }

  test::TestClock clock;
  Driver driver;
  Board& board = driver.AddBoard(VEXA_DeviceType_Virtual);
  I2cMaster& bus = board.Attach<I2cMaster>(100);
  I2cChip& chip = bus.AddChip(0x70);
  VexaLocalIO io;
  VexaRegisterCache cache;
  VexaI2cIo i2c;
};

TEST_F(I2cIo, StartsAroundAnIdleBus) {
  EXPECT_EQ(i2c.Start(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(kWriteBusy, Control(0x1F000), kBusBusy, kWriteBusy, Control(0xF000)));
}

TEST_F(I2cIo, WritesAByteAndReadsItBack) {
  uint8_t value = 0;
  EXPECT_EQ(i2c.RegisterWrite(0x12, 0x34), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(i2c.RegisterRead(0x12, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x34);
  EXPECT_THAT(board.Log(), ElementsAre(kWriteBusy, Control(0x1F000), kBusBusy, Control(0x1F012), Data(0x34), kWriteBusy,
                                       Control(0xF000), Control(0xF012), Read(101, 0xFF00, 8)));
  EXPECT_EQ(clock.SleptMs(), 0);
}

TEST_F(I2cIo, WritesAListUpToTheItemMarkedOne) {
  const VEXA_I2cIoRegisterLoadItem items[] = {{1, 0xA, 2}, {2, 0xB, 1}, {3, 0xC, 1}};
  EXPECT_EQ(i2c.MultiRegisterWrite(items), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(kWriteBusy, Control(0x1F000), kBusBusy, Control(0x1F001), Data(0xA), kWriteBusy,
                                       Control(0x1F002), Data(0xB), kWriteBusy, Control(0xF0FF)));
}

TEST_F(I2cIo, StopsAListAfter256Items) {
  std::vector<VEXA_I2cIoRegisterLoadItem> items(256);
  for (const auto& [last, status] : {std::pair<uint8_t, int>{1, 2}, {0, -4}}) {
    items.back().last = last;
    bus.ClearLog();
    EXPECT_EQ(i2c.MultiRegisterWrite(items.data()), status);
    EXPECT_EQ(bus.Writes().size(), 256u);
    EXPECT_EQ(board.Log().back(), Control(0xF0FF));
  }
  board.FailMessage(3 + 3 * 256, Failure::Transport());
  EXPECT_EQ(i2c.MultiRegisterWrite(items.data()), QAZ_STATUS_IO);
}

TEST_F(I2cIo, ResetsAndSwitchesTheReadCycleWithoutTouchingTheBank) {
  EXPECT_EQ(i2c.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(i2c.DisableReadCycle(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(i2c.EnableReadCycle(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(100, 0x17000, 0x17FFF), kBusBusy, Write(100, 0x1010000, 0x1017FFF),
                                       kWriteBusy, Write(100, 0x10000, 0x1017FFF), kWriteBusy, kBusBusy,
                                       Write(100, 0x170FF, 0x17FFF), Write(100, 0x70FF, 0x17FFF)));
}

TEST_F(I2cIo, ResetsAMasterThatStaysBusyAndGoesOnIfThatHelps) {
  constexpr uint32_t kForever = I2cMaster::kForever;
  const struct {
    uint32_t writeBusy, busBusy;
    int status, resets, sleptMs;
    size_t bytes;
  } cases[] = {
      {4, 299, 2, 0, 303, 1}, {5, 0, 2, 1, 5, 1},           {0, 300, 2, 1, 300, 1},
      {0, 600, 2, 1, 600, 1}, {0, kForever, -2, 1, 900, 0}, {kForever, 0, -2, 1, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sleptMs);
    const uint32_t earlierResets = bus.ResetCount();
    bus.HoldWriteBusy(c.writeBusy);
    bus.HoldBusBusy(c.busBusy);
    bus.ClearLog();
    clock.Restart();
    EXPECT_EQ(i2c.RegisterWrite(1, 2), c.status);
    EXPECT_EQ(static_cast<int>(bus.ResetCount() - earlierResets), c.resets);
    EXPECT_EQ(clock.SleptMs(), c.sleptMs);
    EXPECT_EQ(bus.Writes().size(), c.bytes);
  }
}

TEST_F(I2cIo, ASlowByteFailsASingleWriteButResetsWithinAList) {
  board.OnWrite(101, [&] { bus.HoldWriteBusy(5); });
  EXPECT_EQ(i2c.RegisterWrite(1, 2), QAZ_STATUS_FAIL);
  EXPECT_EQ(bus.ResetCount(), 0u);

  const VEXA_I2cIoRegisterLoadItem items[] = {{1, 0xA, 0}, {2, 0xB, 1}};
  EXPECT_EQ(i2c.MultiRegisterWrite(items), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(bus.ResetCount(), 2u);
  EXPECT_EQ(chip.Register(0x102), 0xB);
}

TEST_F(I2cIo, EndsAtAFailedAccessOtherThanAPollThatResets) {
  std::vector<int> results;
  for (size_t n = 0; n < 7; ++n) {
    board.FailMessage(n, Failure::Status(QAZ_STATUS_DISABLED));
    results.push_back(i2c.RegisterWrite(1, 2));
  }
  EXPECT_THAT(results, ElementsAre(2, -9, 2, -9, -9, -9, -9));

  for (size_t n = 0; n < 2; ++n) {
    uint8_t value = 7;
    board.FailMessage(n, Failure::Transport());
    EXPECT_EQ(i2c.RegisterRead(1, value), QAZ_STATUS_IO);
    EXPECT_EQ(value, 7);
  }
}

TEST_F(I2cIo, EndsAtAnAccessAnsweredOneUnlessItIsAPoll) {
  std::vector<int> results;
  for (size_t n = 0; n < 7; ++n) {
    board.FailMessage(n, Failure::Status(QazStatus(1)));
    results.push_back(i2c.RegisterWrite(1, 2));
  }
  EXPECT_THAT(results, ElementsAre(2, 1, 2, 1, 1, 2, 1));

  results.clear();
  for (size_t n = 0; n < 5; ++n) {
    board.FailMessage(n, Failure::Status(QazStatus(1)));
    results.push_back(i2c.Start());
  }
  EXPECT_THAT(results, ElementsAre(2, 1, 2, 2, 1));

  for (size_t n = 0; n < 2; ++n) {
    uint8_t value = 7;
    board.FailMessage(n, Failure::Status(QazStatus(1)));
    EXPECT_EQ(i2c.RegisterRead(1, value), QazStatus(1));
    EXPECT_EQ(value, 7);
  }
}

TEST_F(I2cIo, RefusesNullPointers) {
  EXPECT_EQ(i2c.MultiRegisterWrite(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(i2c.Initialize(nullptr, 100, 0x70), QAZ_STATUS_NULL);
  EXPECT_EQ(i2c.Start(), QAZ_STATUS_NULL);
  EXPECT_EQ(board.MessageCount(), 0u);
}

TEST_F(I2cIo, ThreadsDoNotInterleave) {
  std::vector<std::jthread> threads;
  for (uint8_t reg = 0; reg < 4; ++reg) {
    threads.emplace_back([=, this] {
      for (uint8_t value = 0; value < 200; ++value) {
        uint8_t back = 0;
        i2c.RegisterWrite(reg, value);
        i2c.RegisterRead(reg, back);
        ASSERT_EQ(back, value);
      }
    });
  }
}

}  // namespace
}  // namespace vexa::sim
