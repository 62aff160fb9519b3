#include "sim/board.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "sim/driver.h"
#include "vexa/device/driver/local_message.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/driver/register_cache_data.h"
#include "vexa/device/linux/local_io.h"

namespace vexa::sim {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kMinute = 60'000'000;

struct Client {
  explicit Client(uint16_t instance = 0) {
    io.Initialize({.instance = instance});
    EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
    message.Initialize(&io);
  }

  uint32_t OpenHandle() {
    uint32_t handle = 0;
    EXPECT_EQ(message.InterruptIO(&handle, 0, 0, nullptr, VEXA_InterruptCommand_Open), QAZ_STATUS_SUCCESS);
    return handle;
  }

  /// The status and the fired bits.
  std::pair<int, uint64_t> Interrupt(uint32_t handle, uint64_t command, uint64_t mask = 0, uint32_t timeout = 0) {
    _VexaInterruptStatus status;
    const QazStatus result = message.InterruptIO(&handle, mask, timeout, &status, command);
    return {result, status.firedMask};
  }

  VexaLocalIO io;
  VexaLocalMessage message;
};

class SimBoard : public testing::Test {
 protected:
  QazStatus Set(uint32_t reg, uint32_t value, uint32_t mask = kAllBits, uint32_t shift = 0) {
    return message.RegisterIOWrite(reg, value, mask, shift, 0);
  }

  uint32_t Get(uint32_t reg, uint32_t mask = kAllBits, uint32_t shift = 0) {
    uint32_t value = 0;
    EXPECT_EQ(message.RegisterIORead(reg, &value, mask, shift, 0), QAZ_STATUS_SUCCESS);
    return value;
  }

  QazStatus Move(const Transfer& t, void* host) {
    return message.DmaTransfer(0, t.toCard ? 0 : 1, host, t.cardOffset, t.size, t.hostPitch, t.cardPitch, t.segmentSize,
                               t.segmentCount, false, t.toCard);
  }

  auto WaitElsewhere(uint32_t handle, uint64_t mask) {
    auto wait = std::async(std::launch::async, [=, this] { return client.Interrupt(handle, 0x44, mask, kMinute); });
    EXPECT_TRUE(board.AwaitInterruptWaiter(mask));
    return wait;
  }

  Driver driver;
  Board& board = driver.AddBoard(VEXA_DeviceType_Femu);
  Client client;
  VexaLocalMessage& message = client.message;
};

TEST_F(SimBoard, MasksShiftsAndLogsAccesses) {
  board.SetRegister(0xF000010, 0x12345678);
  EXPECT_EQ(Set(0xF000010, 0x1A, 0xF00, 8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(0xF000010), 0x12345A78u);
  EXPECT_EQ(Get(0xF000010, 0xFF00, 8), 0x5Au);
  EXPECT_THAT(board.Log(), ElementsAre(Write(0xF000010, 0x1A, 0xF00, 8), Read(0xF000010, 0xFF00, 8)));
  EXPECT_THAT(board.Reads(), ElementsAre(Read(0xF000010, 0xFF00, 8)));
  EXPECT_THAT(board.WrittenTo(0xF000010), ElementsAre(0x1A));

  board.ClearLog();
  board.SetLogging(false);
  EXPECT_EQ(Get(0xF000010, kAllBits, 32), 0u);
  Set(0xF000010, 0xFF, 0xFF, 32);
  EXPECT_EQ(board.Register(0xF000010), 0x12345A00u);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(board.MessageCount(), 4u);
}

TEST(SimAccess, ComparesEveryMemberAndPrintsAsItsMaker) {
  for (const Access& other :
       {Write(2, 2, 3, 4), Write(1, 1, 3, 4), Write(1, 2, 1, 4), Write(1, 2, 3, 1), Read(1, 3, 4)}) {
    EXPECT_NE(Write(1, 2, 3, 4), other);
  }
  EXPECT_EQ(testing::PrintToString(Write(7232, 26, 0xFF0000, 16)), "Write(7232, 0x1A, 0xFF0000, 16)");
  EXPECT_EQ(testing::PrintToString(Read(12)), "Read(12)");
}

TEST_F(SimBoard, KeepsItsOwnRegistersBeyondAClient) {
  const Board& second = driver.AddBoard(VEXA_DeviceType_Glaw);
  Client(1).message.RegisterIOWrite(5, 77, kAllBits, 0, 0);
  EXPECT_EQ(driver.OpenNodeCount(), 1u);
  EXPECT_EQ(second.Register(5), 77u);
  EXPECT_EQ(board.Register(5), 0u);
}

TEST_F(SimBoard, FailsTheChosenMessageWithoutCarryingItOut) {
  Set(9, 9);
  board.FailMessage(1, Failure::Transport());
  board.FailMessage(2, Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_THAT((std::vector{Set(0, 1), Set(1, 1), Set(2, 1), Set(3, 1)}), ElementsAre(2, -8, -9, 2));
  EXPECT_THAT(board.Registers(0, 4), ElementsAre(1, 0, 0, 1));
  EXPECT_THAT(board.Writes(), ElementsAre(Write(9, 9), Write(0, 1), Write(3, 1)));
}

TEST_F(SimBoard, FailsARegisterUntilCleared) {
  board.FailRegister(1, Failure::Status(QAZ_STATUS_BUSY));
  board.FailWrites(2, Failure::Transport());
  EXPECT_THAT((std::vector{Set(1, 1), Set(1, 1), Set(2, 1), Set(3, 1)}), ElementsAre(-10, -10, -8, 2));
  EXPECT_EQ(message.RegisterIORead(1, nullptr, 1, 0, 0), QAZ_STATUS_BUSY);
  EXPECT_EQ(Get(2), 0u);

  board.FailMessage(0, Failure::Transport());
  board.ClearFailures();
  EXPECT_EQ(Set(1, 1), QAZ_STATUS_SUCCESS);
}

TEST_F(SimBoard, RefusesMalformedMessages) {
  const auto answer = [&](_VexaMessageHeader header, size_t size) {
    auto request = NewMessage<_VexaRegisterIOMessage>();
    request.header = header;
    const bool delivered = board.HandleMessage({reinterpret_cast<uint8_t*>(&request), size});
    return MessageResult(delivered ? QAZ_STATUS_SUCCESS : QAZ_STATUS_IO, request.header);
  };
  EXPECT_EQ(answer({5, 1, 0, 96}, 96), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(answer({5, 1, 0, 31}, 31), QAZ_STATUS_IO);
  EXPECT_EQ(answer({5, 2, 0, 96}, 96), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(answer({5, 1, 0, 88}, 96), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(answer({1, 1, 0, 96}, 96), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(answer({99, 1, 0, 96}, 96), QAZ_STATUS_UNSUPPORTED);
}

TEST_F(SimBoard, ListsRangesEnginesAndHardwareState) {
  board.SetRegisterRanges({{0, 256}, {704, 64, true}});
  uint32_t first = 0, second = 0;
  uint64_t flags = 0;
  EXPECT_EQ(message.RegisterInfo(1, &first, &second, &flags), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(std::tie(first, second, flags), FieldsAre(704, 64, 2));
  EXPECT_EQ(message.RegisterInfo(2, nullptr, nullptr, nullptr), QAZ_STATUS_RANGE);

  bool toCard = true, fromCard = false;
  EXPECT_EQ(message.DmaInfo(0, 1, &toCard, &fromCard, nullptr, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(std::tie(toCard, fromCard), FieldsAre(false, true));
  EXPECT_EQ(message.DmaInfo(0, 2, nullptr, nullptr, nullptr, nullptr), QAZ_STATUS_RANGE);

  board.SetHardwareState(3, 4);
  EXPECT_EQ(message.HardwareState(first, second, 4), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(std::tie(first, second), FieldsAre(3, 4));
}

TEST_F(SimBoard, CommitsAndThenUpdatesCacheEntries) {
  board.SetRegisters(1, {0x100, 0x200, 0x300, 0x400});
  _VexaRegisterCacheData entries[] = {
      {0x33, 1, 9, 0x05, 0x0F},  // Dirty.
      {0x3A, 2, 0, 0xF5, 0x0F},  // Dirty and write-only.
      {0x36, 3, 0, 0x05, 0x0F},  // Dirty and in error.
      {0x02, 4, 0, 0x05, 0x0F},  // Not cached.
  };
  EXPECT_EQ(message.RegisterCache(entries, 4, true, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(1, 5, 0xF), Write(2, 5), Read(1), Read(3)));
  EXPECT_THAT(entries, ElementsAre(FieldsAre(0x31, 1, 0x105, 0, 0), FieldsAre(0x38, 2, 0, 0, 0),
                                   FieldsAre(0x37, 3, 0x300, 5, 0xF), FieldsAre(0x02, 4, 0, 5, 0xF)));

  _VexaRegisterCacheData refused{0x32, 7, 0, 1, 1};
  board.FailRegister(7, Failure::Transport());
  EXPECT_EQ(message.RegisterCache(&refused, 1, true, false), QAZ_STATUS_IO);
  EXPECT_THAT(refused, FieldsAre(0x32, 7, 0, 1, 1));
}

TEST_F(SimBoard, MovesSegmentsAndLeavesTheGaps) {
  Bytes host = {1, 2, 3, 4, 5, 6, 7, 8};
  const Transfer out{true, 0xFFFB, 8, 2, 3, 3, 4};  // The second segment crosses a page.
  EXPECT_EQ(Move(out, host.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.ReadMemory(0xFFFB, 11), (Bytes{1, 2, 0, 0, 4, 5, 0, 0, 7, 8, 0}));

  host.assign(8, 9);
  const Transfer back{false, 0xFFFB, 7, 2, 3, 3, 4};  // The size cuts the last segment short.
  EXPECT_EQ(Move(back, host.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(host, (Bytes{1, 2, 9, 4, 5, 9, 7, 9}));
  EXPECT_THAT(board.Transfers(), ElementsAre(out, back));
}

TEST_F(SimBoard, RefusesTransfersOutsideMemoryOrOnTheWrongEngine) {
  Bytes host = {1, 2, 3, 4};
  EXPECT_EQ(Move(ToCard(0x3FFFFFFC, 4), host.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Move(ToCard(0x3FFFFFFD, 4), host.data()), QAZ_STATUS_RANGE);
  EXPECT_EQ(Move(FromCard(~uint64_t{0}, 4), host.data()), QAZ_STATUS_RANGE);
  EXPECT_EQ(Move({true, 0, 4, 2, 2, 2, 0xFFFFFFFF}, host.data()), QAZ_STATUS_RANGE);
  EXPECT_EQ(Move(ToCard(0, 4), nullptr), QAZ_STATUS_NULL);
  board.SetDmaEngines({{.fromCard = true}});
  EXPECT_EQ(Move(ToCard(0, 4), host.data()), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Move(FromCard(0, 4), host.data()), QAZ_STATUS_RANGE);

  board.WriteMemory(0x3FFFFFFF, {8, 9});
  EXPECT_EQ(board.ReadMemory(0x3FFFFFFC, 5), (Bytes{1, 2, 3, 8, 0}));
}

TEST_F(SimBoard, LatchesInterruptsInEachHandleUntilTakenOrCleared) {
  const uint32_t one = client.OpenHandle(), two = client.OpenHandle();
  board.RaiseInterrupt(0x100000006);
  EXPECT_THAT(client.Interrupt(one, 4, 0x100000003), Pair(2, 0x100000002));
  EXPECT_THAT(client.Interrupt(one, 4, 0x100000003, 1000), Pair(-3, 0));
  EXPECT_THAT(client.Interrupt(one, 0x44, 4), Pair(-3, 0));

  client.Interrupt(two, 0x40, 2);
  client.Interrupt(one, 0x20, 8);
  EXPECT_THAT(client.Interrupt(two, 4, 0xF), Pair(2, 0xC));

  EXPECT_THAT(Client().Interrupt(two, 4, 1), Pair(-11, 0));
  EXPECT_THAT(client.Interrupt(two, 2), Pair(2, 0));
  EXPECT_THAT(client.Interrupt(two, 4, 1), Pair(-11, 0));
}

TEST_F(SimBoard, EndsAWaitOnAnInterruptAReconfigurationOrAClose) {
  const uint32_t handle = client.OpenHandle();
  auto wait = WaitElsewhere(handle, 0x10);
  board.RaiseInterrupt(0x01);
  board.RaiseInterrupt(0x30);
  EXPECT_THAT(wait.get(), Pair(2, 0x10));

  wait = WaitElsewhere(handle, 0x10);
  client.Interrupt(handle, 8);
  ASSERT_EQ(wait.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_THAT(wait.get(), Pair(-3, 0));

  Client other;
  other.OpenHandle();
  wait = WaitElsewhere(handle, 0x10);
  client.io.Close();
  EXPECT_THAT(wait.get(), Pair(-7, 0));
  EXPECT_EQ(board.InterruptHandleCount(), 1u);
}

TEST_F(SimBoard, AnswersAWaitFromAHookOrCutsItShort) {
  const uint32_t handle = client.OpenHandle();
  board.LimitInterruptWaits({});
  EXPECT_THAT(client.Interrupt(handle, 0x44, 0x200, 0xFFFFFFFF), Pair(-3, 0));
  board.OnInterruptWait([&](uint64_t mask) { board.RaiseInterrupt(mask); });
  EXPECT_THAT(client.Interrupt(handle, 0x44, 0x200), Pair(2, 0x200));
}

TEST_F(SimBoard, KeepsAHistoryOfTheChosenInterrupts) {
  client.Interrupt(client.OpenHandle(), 0x80, 6);
  board.RaiseInterrupt(4);
  for (int i = 0; i < 192; ++i) {
    board.RaiseInterrupt(3);
    board.RaiseInterrupt(1);
  }
  _VexaInterruptHistory history;
  EXPECT_EQ(message.InterruptHistory(&history), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Message(history.data).Word(0), 2u);
  EXPECT_EQ(history.value1, 192u);
  EXPECT_EQ(history.value2, 6u);
}

TEST_F(SimBoard, CallsHooksOfEveryShapeButNotThroughTheBackDoors) {
  std::vector<uint32_t> seen;
  board.OnWrite(1, [&] { seen.push_back(0); });
  board.OnWrite(1, [&](uint32_t value) { seen.push_back(value); });
  board.OnWrite(1, [&](const RegisterWrite& write) { seen.insert(seen.end(), {write.Rose(), write.Fell()}); });
  board.OnRead(1, [count = 0u](uint32_t stored) mutable { return stored + ++count; });
  board.OnRead(1, [&] { seen.push_back(1); });
  board.OnRead(2, [] { return 0xAB; });

  board.SetRegister(1, 0x130);
  Set(1, 6, 0xF0, 4);
  EXPECT_THAT((std::vector{Get(1), Get(1), Get(2, 0xF0, 4), board.Register(1)}), ElementsAre(0x161, 0x162, 0xA, 0x160));
  EXPECT_THAT(seen, ElementsAre(0, 0x160, 0x40, 0x10, 1, 1));
}

TEST_F(SimBoard, LetsAModelAnswerFurtherMessages) {
  struct Sequencer : Model {
    explicit Sequencer(Board& board) : Model(board) {}
    std::optional<QazStatus> OnMessage(Message& request) override {
      if (request.Type() != 13) return std::nullopt;
      request.SetWord(64, 3);
      return QAZ_STATUS_SUCCESS;
    }
  };
  board.Attach<Sequencer>();
  uint32_t handle = 0;
  EXPECT_EQ(message.RegisterSequenceInit(&handle, 1, 4, 0, 32, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(handle, 3u);
  EXPECT_EQ(Set(1, 1), QAZ_STATUS_SUCCESS);
}

TEST_F(SimBoard, LosesNoFieldWriteAmongThreads) {
  {
    std::vector<std::jthread> threads;
    for (uint32_t shift = 0; shift < 32; shift += 4) {
      threads.emplace_back([=, this] {
        for (uint32_t reg = 0; reg < 200; ++reg) Set(reg, shift / 4 + 1, 0xFu << shift, shift);
      });
    }
  }
  EXPECT_THAT(board.Registers(0, 200), testing::Each(0x87654321));
  EXPECT_EQ(board.Log().size(), 1600u);
}

}  // namespace
}  // namespace vexa::sim
