#include "vexa/device/registers/register_bank.h"

#include <vector>

#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/registers/poll.h"
#include "vexa/device/registers/register_cache.h"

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

TEST_F(Bank, ReadsStraightIntoTheOutputAsTheCacheLeftIt) {
  const RegisterBank straight = bank.Straight();
  constexpr auto kCodes = MakeCodeTable<int>({{5, 0}, {6, 1}});
  board.SetRegister(102, 0x00300002);
  struct Outputs {
    uint32_t low = 9;
    uint64_t wide = 0x1'0000'0009;
    int16_t high = -7;
    bool flag = true;
    uint16_t part = 9;
    int coded = 7;
    uint32_t masked = 9;
    bool operator==(const Outputs&) const = default;
  };
  const auto read = [&](Outputs& out) {
    return std::vector<QazStatus>{
        straight.Read(kLow, out.low),
        straight.Read(kLow, out.wide),
        straight.ReadSigned(kHigh, out.high),
        straight.ReadTogether(Unlisted(2), FieldRead{kLow, out.flag}, FieldRead{kHigh, out.part}),
        straight.ReadCodeOr(kLow, kCodes, out.coded, -1),
        straight.ReadMasked(2, out.masked, 0xF0, 4)};
  };

  // Never delivered: the cache writes nothing, and each output keeps the caller's value.
  board.FailRegister(102, sim::Failure::Transport());
  Outputs kept;
  EXPECT_THAT(read(kept), testing::Each(QAZ_STATUS_IO));
  EXPECT_EQ(kept, Outputs{});

  // Delivered and failed: the cache writes the driver's answer of 0.
  board.FailRegister(102, sim::Failure::Status(QAZ_STATUS_DISABLED));
  Outputs answered;
  EXPECT_THAT(read(answered), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(answered, (Outputs{.low = 0, .wide = 0, .high = 0, .flag = false, .part = 0, .coded = 5, .masked = 0}));

  // Without a cache nothing is read at all.
  uint32_t untouched = 9;
  EXPECT_EQ(RegisterBank().Straight().Read(kLow, untouched), QAZ_STATUS_NULL);
  EXPECT_EQ(untouched, 9u);
}

TEST_F(Bank, ReadsStraightWhateverTheCallersValueHolds) {
  // Outputs that their field cannot hold, whose own bits are what the register answers: only a read that was never
  // delivered may leave them.
  const RegisterBank straight = bank.Straight();
  constexpr auto kCodes = MakeCodeTable<int>({{5, 0}});
  struct Outputs {
    int16_t high = 2048;            // Above the 12-bit range: its bits read back as -2048.
    uint16_t part = 16;             // Wider than its 4 bits.
    uint64_t wide = 0x1'0000'0000;  // Wider than a word.
    int coded = 7;                  // A whole-register code of all ones has no value.
    bool operator==(const Outputs&) const = default;
  };
  const auto read = [&](Outputs& out) {
    return std::vector<QazStatus>{straight.ReadSigned(kHigh, out.high),
                                  straight.ReadTogether(Unlisted(3), FieldRead{Unlisted(3).Bits(0, 3), out.part}),
                                  straight.Read(kLow, out.wide),
                                  straight.ReadCodeOr(Unlisted(4).Whole(), kCodes, out.coded, -1)};
  };
  board.SetRegister(102, 0x80000000);
  board.SetRegister(103, 0);
  board.SetRegister(104, 0xFFFFFFFF);

  Outputs answered;
  EXPECT_THAT(read(answered), testing::Each(QAZ_STATUS_SUCCESS));
  EXPECT_EQ(answered, (Outputs{.high = -2048, .part = 0, .wide = 0, .coded = -1}));

  for (const uint32_t reg : {102u, 103u, 104u}) board.FailRegister(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
  Outputs failed;
  failed.high = 4096;  // Its bits are the driver's 0.
  EXPECT_THAT(read(failed), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(failed, (Outputs{.high = 0, .part = 0, .wide = 0, .coded = 5}));

  for (const uint32_t reg : {102u, 103u, 104u}) board.FailRegister(reg, sim::Failure::Transport());
  Outputs kept;
  EXPECT_THAT(read(kept), testing::Each(QAZ_STATUS_IO));
  EXPECT_EQ(kept, Outputs{});
}

// Outputs that their fields cannot hold, so that only a read that wrote them can change them.
struct Unfit {
  uint64_t wide = 0x1'0000'0000;
  uint16_t part = 16;
  int coded = 7;
  int16_t high = 2048;
  uint32_t masked = 9;
  bool operator==(const Unfit&) const = default;

  std::vector<QazStatus> ReadWith(const RegisterBank& bank) {
    constexpr auto kCodes = MakeCodeTable<int>({{5, 0}});
    return {bank.Read(Unlisted(4).Whole(), wide),
            bank.ReadTogether(Unlisted(3), FieldRead{Unlisted(3).Bits(0, 3), part}),
            bank.ReadCodeOr(Unlisted(4).Whole(), kCodes, coded, -1), bank.ReadSigned(kHigh, high),
            bank.ReadMasked(2, masked, 0, 0)};
  }
};

TEST_F(Bank, ReadsStraightTheDriversFailedAnswerWhateverItIs) {
  // A driver that refuses every register read and answers all ones: the answer is delivered, so each output takes it.
  struct AllOnes : sim::Model {
    explicit AllOnes(sim::Board& board) : Model(board) {}
    std::optional<QazStatus> OnMessage(sim::Message& message) override {
      if (message.Type() != 5 || (message.Word(56) & 1) != 0) return std::nullopt;
      message.SetWord(72, 0xFFFFFFFF);
      return QAZ_STATUS_DISABLED;
    }
  };
  board.Attach<AllOnes>();
  Unfit answered;
  EXPECT_THAT(answered.ReadWith(bank.Straight()), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(answered, (Unfit{.wide = 0xFFFFFFFF, .part = 15, .coded = -1, .high = -1, .masked = 0xFFFFFFFF}));

  // The other rules store nothing from a failed read.
  for (const RegisterBank& other : {bank, bank.Exact()}) {
    Unfit kept;
    EXPECT_THAT(kept.ReadWith(other), testing::Each(QAZ_STATUS_DISABLED));
    EXPECT_EQ(kept, Unfit{});
  }

  // A cached register whose fetch the driver answered with a failure: the answer went to the cache's entry, never to
  // the caller's word.
  device.GetDeviceControl()->GetRegisterCache()->CacheReadEnable(true);
  Unfit cached;
  EXPECT_THAT(cached.ReadWith(bank.Straight()), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(cached, Unfit{});
}

TEST(StraightBank, TakesWhatADerivedCacheWroteWithAFailure) {
  // A cache of a client's own that answers every read itself, 5 with a failure, and never reaches a driver.
  struct OwnAnswers : VexaRegisterCache {
    QazStatus RegisterRead(uint32_t, uint32_t* value, uint32_t, uint32_t) override {
      *value = 5;
      return QAZ_STATUS_DISABLED;
    }
  } cache;
  Unfit answered;
  EXPECT_THAT(answered.ReadWith(RegisterBank(&cache, 100).Straight()), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(answered, (Unfit{.wide = 5, .part = 5, .coded = -1, .high = 5, .masked = 5}));

  Unfit kept;
  EXPECT_THAT(kept.ReadWith(RegisterBank(&cache, 100)), testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(kept, Unfit{});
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
