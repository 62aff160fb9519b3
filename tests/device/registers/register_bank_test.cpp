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

TEST_F(Bank, ReadsStraightTheDriversFailedAnswerWhateverItIs) {
  // A driver that refuses every register read and answers all ones: the answer is delivered, so each output takes it,
  // even where the caller's value could never have been read back.
  struct AllOnes : sim::Model {
    explicit AllOnes(sim::Board& board) : Model(board) {}
    std::optional<QazStatus> OnMessage(sim::Message& message) override {
      if (message.Type() != 5 || (message.Word(56) & 1) != 0) return std::nullopt;
      message.SetWord(72, 0xFFFFFFFF);
      return QAZ_STATUS_DISABLED;
    }
  };
  board.Attach<AllOnes>();
  const RegisterBank straight = bank.Straight();
  constexpr auto kCodes = MakeCodeTable<int>({{5, 0}});
  uint64_t wide = 0x1'0000'0000;
  uint16_t part = 16;
  int coded = 7;
  int16_t high = 2048;
  uint32_t masked = 9;
  EXPECT_THAT((std::vector{straight.Read(Unlisted(4).Whole(), wide),
                           straight.ReadTogether(Unlisted(3), FieldRead{Unlisted(3).Bits(0, 3), part}),
                           straight.ReadCodeOr(Unlisted(4).Whole(), kCodes, coded, -1),
                           straight.ReadSigned(kHigh, high), straight.ReadMasked(2, masked, 0, 0)}),
              testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(wide, 0xFFFFFFFFu);
  EXPECT_EQ(part, 15);
  EXPECT_EQ(coded, -1);
  EXPECT_EQ(high, -1);
  EXPECT_EQ(masked, 0xFFFFFFFFu);

  // The other rules store nothing from a failed read.
  uint32_t kept = 9;
  EXPECT_EQ(bank.Read(Unlisted(4).Whole(), kept), QAZ_STATUS_DISABLED);
  EXPECT_EQ(bank.Exact().ReadMasked(2, kept, 0, 0), QAZ_STATUS_DISABLED);
  EXPECT_EQ(kept, 9u);

  // A cached register whose fetch the driver answered with a failure: the answer went to the cache's entry, never to
  // the caller's word.
  device.GetDeviceControl()->GetRegisterCache()->CacheReadEnable(true);
  uint64_t cachedWide = 0x1'0000'0000;
  int16_t cachedHigh = 2048;
  uint32_t cachedMasked = 9;
  EXPECT_EQ(straight.Read(Unlisted(4).Whole(), cachedWide), QAZ_STATUS_DISABLED);
  EXPECT_EQ(straight.ReadSigned(kHigh, cachedHigh), QAZ_STATUS_DISABLED);
  EXPECT_EQ(straight.ReadMasked(2, cachedMasked, 0, 0), QAZ_STATUS_DISABLED);
  EXPECT_EQ(cachedWide, 0x1'0000'0000u);
  EXPECT_EQ(cachedHigh, 2048);
  EXPECT_EQ(cachedMasked, 9u);
}

TEST(StraightBank, TakesWhatADerivedCacheWroteWithAFailure) {
  // A cache of a client's own that answers every read itself, 5 with a failure, and never reaches a driver.
  struct OwnAnswers : VexaRegisterCache {
    QazStatus RegisterRead(uint32_t, uint32_t* value, uint32_t, uint32_t) override {
      *value = 5;
      return QAZ_STATUS_DISABLED;
    }
  } cache;
  const RegisterBank straight = RegisterBank(&cache, 100).Straight();
  constexpr auto kCodes = MakeCodeTable<int>({{5, 0}});
  uint64_t wide = 0x1'0000'0000;
  uint16_t part = 16;
  int coded = 7;
  int16_t high = 2048;
  uint32_t masked = 9;
  EXPECT_THAT((std::vector{straight.Read(Unlisted(4).Whole(), wide),
                           straight.ReadTogether(Unlisted(3), FieldRead{Unlisted(3).Bits(0, 3), part}),
                           straight.ReadCodeOr(Unlisted(4).Whole(), kCodes, coded, -1),
                           straight.ReadSigned(kHigh, high), straight.ReadMasked(2, masked, 0, 0)}),
              testing::Each(QAZ_STATUS_DISABLED));
  EXPECT_EQ(wide, 5u);
  EXPECT_EQ(part, 5);
  EXPECT_EQ(coded, -1);
  EXPECT_EQ(high, 5);
  EXPECT_EQ(masked, 5u);

  uint32_t kept = 9;
  EXPECT_EQ(RegisterBank(&cache, 100).Read(Unlisted(4).Whole(), kept), QAZ_STATUS_DISABLED);
  EXPECT_EQ(kept, 9u);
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
