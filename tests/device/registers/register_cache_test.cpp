/*
 * Runs a device's register cache against a simulated board, where an access either goes straight
 * through or is held in memory until a commit or an update moves it. Read and write caching start
 * off and are switched on separately, so each test first chooses which half it exercises. The
 * board's log and message count then show what was really sent, and its registers show the
 * outcome. Failures are planted just before the call that should meet them, to settle whether an
 * entry stays pending, valid or forgotten.
 */
#include "vexa/device/registers/register_cache.h"

#include <thread>
#include <vector>

#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/register_cache_data.h"

namespace vexa::test {
namespace {

// As a shift, this asks the cache to derive the position from the mask: with mask 0xF0 the shift
// is 4, so 5 lands in the register as 0x50.
constexpr uint32_t kAuto = 0xFFFFFFFF;

class RegisterCache : public BoardTest<kVirtual> {
 protected:
  // Suits only reads that must succeed, since it checks the status itself. The default mask of 0
  // reads the whole register.
  uint32_t ReadField(uint32_t reg, uint32_t mask = 0, uint32_t shift = kAuto) {
    uint32_t value = 0;
    EXPECT_EQ(cache.RegisterRead(reg, &value, mask, shift), QAZ_STATUS_SUCCESS);
    return value;
  }

  VexaRegisterCache& cache = *device.GetDeviceControl()->GetRegisterCache();
};

TEST_F(RegisterCache, SendsEachAccessWithItsMaskAndShiftResolved) {
  EXPECT_EQ(cache.RegisterWrite(7, 5, 0xF0, kAuto), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ReadField(7), 0x50u);
  // A mask of 0 has no lowest set bit to derive a shift from, so this write reaches the board with
  // the shift still unresolved.
  EXPECT_EQ(cache.RegisterWriteNoCache(7, 1, 0, kAuto), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(7, 5, 0xF0, 4), Read(7), Write(7, 1, 0, kAuto)));
}

TEST_F(RegisterCache, MergesWritesUntilTheCommitAndRetriesAFailedOne) {
  board.SetRegister(7, 0xF00);
  cache.CacheWriteEnable(true);
  cache.RegisterWrite(7, 1, 0x1, 0);
  // The value is shifted and then cut to its mask: 7 << 4 is 0x70, of which 0x30 remains. Merged
  // with the first write, that makes value 0x31 under mask 0x31.
  cache.RegisterWrite(7, 7, 0x30, 4);
  EXPECT_THAT(board.Log(), IsEmpty());
  // Read caching is still off, so this read goes to the board and does not see the pending writes.
  EXPECT_EQ(ReadField(7), 0xF00u);

  // Index 0 is the next message counted from here. The failed commit must leave the entry pending
  // for the second one to send; the third then finds nothing, so one write is logged.
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_IO);
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(7, 0x31, 0x31)));
}

TEST_F(RegisterCache, TakesACommitAnsweredOneForDone) {
  cache.CacheWriteEnable(true);
  cache.RegisterWrite(7, 1, 0x1, 0);
  // A status of 1 counts as success for a commit: the caller is told success and the entry is no
  // longer pending, so the second commit sends nothing.
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_SUCCESS);
  board.ClearLog();
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(RegisterCache, CommitsEveryPendingRegisterInOneMessage) {
  cache.CacheWriteEnable(true);
  // With nothing pending, a commit must succeed without sending even an empty message.
  const size_t before = board.MessageCount();
  EXPECT_EQ(cache.CacheCommit(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.MessageCount(), before);

  // A full mask ignores the shift, so register 1 gets 0x12, while a mask of 0 applies it and
  // register 2 gets 0x1200. With a shift of 32 register 3 ends as 0, and register 4 stays 0
  // because its write is invalidated before the commit.
  cache.RegisterWrite(1, 0x12, 0xFFFFFFFF, 8);
  cache.RegisterWrite(2, 0x12, 0, 8);
  cache.RegisterWrite(3, 0x12, 0xFF, 32);
  cache.RegisterWrite(4, 0x12, 0xFF, 0);
  cache.CacheInvalidate(4);
  EXPECT_EQ(cache.CacheCommit(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.MessageCount(), before + 1);
  EXPECT_THAT(board.Registers(1, 4), ElementsAre(0x12, 0x1200, 0, 0));

  // The commit before left nothing pending, so the one extra message is the update.
  EXPECT_EQ(cache.CacheCommitUpdate(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.MessageCount(), before + 2);
}

TEST_F(RegisterCache, ForgetsEveryPendingWriteAndCachedValueAtOnce) {
  EXPECT_FALSE(cache.IsCacheReadEnabled());
  EXPECT_FALSE(cache.IsCacheWriteEnabled());
  cache.CacheReadEnable(true);
  cache.CacheWriteEnable(true);
  EXPECT_TRUE(cache.IsCacheReadEnabled());
  EXPECT_TRUE(cache.IsCacheWriteEnabled());

  board.SetRegister(5, 0x21);
  EXPECT_EQ(ReadField(5), 0x21u);
  cache.RegisterWrite(6, 0x3, 0xF, 0);
  cache.RegisterWrite(7, 0x4, 0xF, 0);
  EXPECT_EQ(cache.CacheInvalidate(), QAZ_STATUS_SUCCESS);
  const size_t before = board.MessageCount();
  EXPECT_EQ(cache.CacheCommit(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.MessageCount(), before);
  EXPECT_THAT(board.Registers(6, 2), ElementsAre(0, 0));

  // The board changes behind the cache, so an entry that survived the invalidation would show up
  // as the old 0x21.
  board.SetRegister(5, 0x42);
  board.ClearLog();
  EXPECT_EQ(ReadField(5), 0x42u);
  EXPECT_THAT(board.Log(), ElementsAre(Read(5)));
}

TEST_F(RegisterCache, ServesReadsFromMemoryUntilAWriteOrAnUpdate) {
  board.SetRegister(7, 0x21);
  cache.CacheReadEnable(true);
  // The first read fetches the whole register, and both fields are cut from that copy: 0x21 gives
  // 1 under 0x0F and 2 under 0xF0. The log therefore holds a single unmasked read.
  EXPECT_EQ(ReadField(7, 0x0F), 1u);
  EXPECT_EQ(ReadField(7, 0xF0), 2u);
  EXPECT_EQ(cache.RegisterRead(7, nullptr, 0, 0), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), ElementsAre(Read(7)));

  // Write caching is off, so this goes to the board at once. The old copy of 0x21 must not survive
  // it: the low nibble becomes 3 and the next read gives 0x23.
  cache.RegisterWrite(7, 3, 0x0F, 0);
  EXPECT_EQ(ReadField(7), 0x23u);
  board.SetRegister(7, 0x44);
  EXPECT_EQ(cache.CacheUpdate(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ReadField(7), 0x44u);

  board.FailMessage(0, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(cache.CacheUpdate(7u), QAZ_STATUS_DISABLED);
  EXPECT_EQ(ReadField(7), 0x44u);
}

TEST_F(RegisterCache, KeepsAnEntryOnlyAfterASuccessfulUpdateButAfterAnyReadAboveZero) {
  board.SetRegister(7, 0x21);
  cache.CacheReadEnable(true);
  // An update hands the 1 back unchanged and does not validate the entry, so the next read has to
  // go to the board.
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(cache.CacheUpdate(7u), QazStatus(1));
  board.ClearLog();
  EXPECT_EQ(ReadField(7), 0x21u);
  EXPECT_THAT(board.Log(), ElementsAre(Read(7)));

  // A read answered 1 counts: the entry takes the driver's answer, 0 here, and is valid.
  cache.CacheInvalidate(7);
  const size_t before = board.MessageCount();
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  // The board holds 0x21, yet both reads give 0: the first stored the answer that came with status
  // 1, and the second is served from that entry without a message.
  EXPECT_EQ(ReadField(7, 0xF0), 0u);
  EXPECT_EQ(ReadField(7), 0u);
  EXPECT_EQ(board.MessageCount(), before + 1);
}

TEST_F(RegisterCache, WritesTheCallersValueOnlyFromADeliveredMessage) {
  board.SetRegister(7, 0x21);
  // The last member is what the caller's 9 has become after the failed read.
  const struct {
    bool cached;
    sim::Failure failure;
    uint32_t value;
  } cases[] = {
      {false, sim::Failure::Transport(), 9},
      {false, sim::Failure::Status(QAZ_STATUS_DISABLED), 0},  // The driver's answer, whatever its status.
      {true, sim::Failure::Transport(), 9},
      {true, sim::Failure::Status(QAZ_STATUS_DISABLED), 9},  // A cached register that could not be fetched.
  };
  for (const auto& c : cases) {
    cache.CacheReadEnable(c.cached);
    // Drops what the previous round's last read cached; otherwise a cached round would be served
    // from memory and never meet its failure.
    cache.CacheInvalidate();
    uint32_t value = 9;
    board.FailMessage(0, c.failure);
    EXPECT_EQ(cache.RegisterRead(7, &value, 0xF0, 4), c.failure.Result());
    EXPECT_EQ(value, c.value) << "cached " << c.cached << ", " << c.failure.Result();
    board.ClearFailures();
    // Reading the true field, (0x21 & 0xF0) >> 4 = 2, proves that the failed fetch left no valid
    // entry behind.
    EXPECT_EQ(ReadField(7, 0xF0), 2u);
  }
}

TEST_F(RegisterCache, PassesAnExceptedRegisterThrough) {
  cache.CacheReadEnable(true);
  cache.CacheWriteEnable(true);
  cache.CacheReadEnable(7, false);
  cache.CacheWriteEnable(7, false);
  EXPECT_FALSE(cache.IsCacheWriteEnabled(7));
  EXPECT_TRUE(cache.IsCacheReadEnabled(8));

  cache.RegisterWrite(7, 1, 0x10, 4);
  // An excepted register is read with its own mask and resolved shift, not fetched whole as a
  // cached one is.
  EXPECT_EQ(ReadField(7, 0x10), 1u);
  EXPECT_THAT(board.Log(), ElementsAre(Write(7, 1, 0x10, 4), Read(7, 0x10, 4)));
}

TEST_F(RegisterCache, HeedsTheFlagsThatTheDriverSets) {
  cache.CacheReadEnable(true);
  cache.CacheWriteEnable(true);
  // Neither register has been used yet, so the lookup itself must supply an entry to set flags on.
  cache.CacheFindRegisterData(7)->flags |= 8;
  cache.CacheFindRegisterData(8)->flags |= 4;
  cache.RegisterWrite(7, 1, 0x10, 4);

  // The flag on register 7 stops updates but not commits, and the one on register 8 stops commits.
  // The write to register 7 is logged without the mask that a merged write otherwise carries.
  EXPECT_EQ(cache.CacheUpdate(7u), QAZ_STATUS_WRITE_ONLY);
  EXPECT_EQ(cache.CacheCommit(8u), QAZ_STATUS_CACHE_ERROR);
  EXPECT_EQ(cache.CacheCommit(7u), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(7, 0x10)));
}

TEST_F(RegisterCache, LosesNoWriteOfEightThreadsWhileItGrows) {
  constexpr uint32_t kRegisters = 600;
  cache.CacheWriteEnable(true);
  {
    // The threads join when this scope closes, so the last commit runs after every write and sends
    // whatever the threads' own commits missed.
    std::vector<std::jthread> threads;
    for (uint32_t nibble = 0; nibble < 8; ++nibble) {
      threads.emplace_back([&, nibble] {
        for (uint32_t reg = 0; reg < kRegisters; ++reg) {
          // Thread n owns nibble n and writes n + 1 there, so a register that lost no write reads
          // 0x87654321.
          EXPECT_EQ(cache.RegisterWrite(reg, nibble + 1, 0xFu << 4 * nibble, kAuto), QAZ_STATUS_SUCCESS);
          // Each thread commits at six registers of its own, such as 2, 102 and so on to 502 for
          // thread 2, so commits overlap the other threads' writes.
          if (reg % 100 != nibble) continue;
          EXPECT_EQ(cache.CacheCommit(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
        }
      });
    }
  }
  EXPECT_EQ(cache.CacheCommit(VEXA_RegisterSync_Frame), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(0, kRegisters), testing::Each(0x87654321u));
}

}  // namespace
}  // namespace vexa::test
