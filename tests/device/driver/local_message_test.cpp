/*
 * Checks the byte layout of driver messages and the way answers come back. A recording transport
 * keeps each message as sent and then fills its body with values made from the offsets, so an
 * output tells which word it was read from. ExpectSent compares the whole message, header
 * included, and the tests then look at the outputs. The later tests cover the driver's own status,
 * messages that were not delivered, and a base class that builds nothing.
 */
#include "vexa/device/driver/local_message.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstring>
#include <map>
#include <optional>

#include "vexa/device/driver/base_io.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/driver/register_cache_data.h"
#include "vexa/device/tracks/sequence_task.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The non-zero words of a message, by byte offset.
using Words = std::map<size_t, uint64_t>;

// Sets bits above the low 32, so that a truncated 64-bit field shows up, while a 32-bit output
// reads as the bare offset: word 72 gives 72 or kHigh + 72.
constexpr uint64_t kHigh = 0xAB00000000;

/// Keeps what is sent, and answers every word after the header with its own offset plus kHigh.
struct RecordingIO : VexaBaseIO {
  QazStatus SendVexaMessage(_VexaMessageHeader* message) override {
    auto* bytes = reinterpret_cast<uint8_t*>(message);
    sent.clear();
    for (size_t offset = 0; offset < message->size; offset += 8) {
      uint64_t word = 0;
      std::memcpy(&word, bytes + offset, 8);
      // Each word is recorded before it is overwritten. Zero words are left out, so a test lists
      // only what must be set, and a stray value elsewhere makes the maps differ.
      if (word != 0) sent[offset] = word;
      word = offset == 56 ? answeredFlags : kHigh + offset;
      // The first 32 bytes are the header and stay as sent; the body is answered only if the
      // message counts as delivered.
      if (offset >= 32 && delivery == QAZ_STATUS_SUCCESS) std::memcpy(bytes + offset, &word, 8);
    }
    if (status) message->status = *status;
    return delivery;
  }

  Words sent;
  QazStatus delivery = QAZ_STATUS_SUCCESS;
  // Empty means that the driver leaves the status as it was sent. The default has high bits set
  // and must still read as SUCCESS, so only the low 32 bits may count.
  std::optional<uint64_t> status = kHigh + 2;
  uint64_t answeredFlags = kHigh + 2;
};

uint64_t Address(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

class LocalMessage : public testing::Test {
 protected:
  LocalMessage() { message.Initialize(&io); }

  void ExpectSent(QazStatus result, uint64_t type, uint64_t size, Words body) {
    // The header differs only in type and size; the word at 16 goes out as all ones.
    body.insert({{0, type}, {8, 1}, {16, 0xFFFFFFFFFFFFFFFF}, {24, size}});
    EXPECT_EQ(result, QAZ_STATUS_SUCCESS) << "type " << type;
    EXPECT_EQ(io.sent, body);
  }

  QazStatus SequenceState(uint32_t* state) {
    // All the other outputs are null, which the call has to accept.
    return message.RegisterSequenceStatus(nullptr, 0, state, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                          0x40);
  }

  RecordingIO io;
  VexaLocalMessage message;
  const uint64_t sender = Address(&message);
};

TEST_F(LocalMessage, BuildsRegisterMessages) {
  // A write sets bit 0 in the caller's flags, so kHigh goes out as kHigh + 1. The value has its
  // top bit set to show that it is not sign-extended.
  ExpectSent(message.RegisterIOWrite(7, 0x80000001, 0xF0, 4, kHigh), 5, 96,
             {{56, kHigh + 1}, {64, 7}, {72, 0x80000001}, {80, 0xF0}, {88, 4}});

  uint32_t value = 9;
  // A read clears bit 0 and sets bit 1, so flags ending in 3 go out ending in 2. The old value 9
  // is not sent: word 72 stays zero.
  ExpectSent(message.RegisterIORead(7, &value, 0xF0, 4, kHigh + 3), 5, 96,
             {{56, kHigh + 2}, {64, 7}, {80, 0xF0}, {88, 4}});
  EXPECT_EQ(value, 72u);

  uint32_t address = 0, count = 0;
  uint64_t flags = 0;
  ExpectSent(message.RegisterInfo(3, &address, &count, &flags), 7, 96, {{72, 3}});
  // The outputs do not follow the order of the words: the address comes from 88, the count from 80
  // and the flags from 56.
  EXPECT_THAT(std::tie(address, count, flags), FieldsAre(88, 80, kHigh + 2));

  _VexaHardwareState first = 5, second = 6;
  // Both states go in and out: 5 and 6 are sent, and the answers then replace them.
  ExpectSent(message.HardwareState(first, second, 4), 3, 80, {{32, sender}, {56, 4}, {64, 5}, {72, 6}});
  EXPECT_THAT(std::tie(first, second), FieldsAre(64, 72));
}

TEST_F(LocalMessage, SendsTheCacheOnlyWhenThereIsWork) {
  _VexaRegisterCacheData entries[5];
  EXPECT_EQ(message.RegisterCache(entries, 5, false, false), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(io.sent.empty());
  // Commit gives flag 2 and update flag 1; with neither, the call succeeds without sending.
  for (const auto& [commit, update, flags] : {std::tuple{true, false, 2u}, {false, true, 1u}, {true, true, 3u}}) {
    ExpectSent(message.RegisterCache(entries, 5, commit, update), 11, 88,
               {{56, flags}, {64, Address(entries)}, {72, 24}, {80, 5}});
  }
}

TEST_F(LocalMessage, BuildsDmaMessages) {
  uint8_t host = 0;
  // The direction gives flag 1 to the card or 2 from it, and the extra switch adds 4, so the last
  // case sends 5.
  for (const auto& [flag4, toCard, flags] : {std::tuple{false, false, 2u}, {false, true, 1u}, {true, true, 5u}}) {
    ExpectSent(message.DmaTransfer(1, 2, &host, kHigh + 3, kHigh + 4, 5, 6, 7, 8, flag4, toCard), 9, 136,
               {{56, flags},
                {64, 1},
                {72, 2},
                {80, Address(&host)},
                {88, kHigh + 3},
                {96, kHigh + 4},
                {104, 5},
                {112, 6},
                {120, 7},
                {128, 8}});
  }

  // Both start as the opposite of what is expected. The answered flags end in 2, so bit 0 for the
  // card is clear and bit 1 for the host is set.
  bool toCard = true, toHost = false;
  uint64_t one = 0, two = 0;
  ExpectSent(message.DmaInfo(1, 2, &toCard, &toHost, &one, &two), 12, 96, {{64, 1}, {72, 2}});
  EXPECT_THAT(std::tie(toCard, toHost, one, two), FieldsAre(false, true, kHigh + 80, kHigh + 88));
}

TEST_F(LocalMessage, BuildsInterruptMessages) {
  uint32_t handle = 3;
  _VexaInterruptStatus status;
  ExpectSent(message.InterruptIO(&handle, kHigh, 50000, &status, 0x44), 10, 624,
             {{32, sender}, {56, 0x44}, {64, 3}, {72, kHigh}, {88, 50000}});
  // The answer for the handle is 64, but it is taken only when the flags contain 1, as in the call
  // below; here it keeps its 3.
  EXPECT_EQ(handle, 3u);
  // The cast compiles only while the status is exactly 67 words. Its first word comes from 80 and
  // the rest from 96 on; 88, which carried the 50000, is skipped.
  const auto words = std::bit_cast<std::array<uint64_t, 67>>(status);
  EXPECT_THAT(std::tie(words[0], words[1], words[64], words[65], words[66]),
              FieldsAre(kHigh + 80, kHigh + 96, kHigh + 600, kHigh + 608, kHigh + 616));

  message.InterruptIO(&handle, 0, 0, nullptr, 1);
  EXPECT_EQ(handle, 64u);
  ExpectSent(message.InterruptIO(nullptr, 0, 0, nullptr, 1), 10, 624, {{32, sender}, {56, 1}});

  _VexaInterruptHistory history;
  ExpectSent(message.InterruptHistory(&history), 16, 1608, {{32, sender}});
  const auto past = std::bit_cast<std::array<uint64_t, 194>>(history);
  // Word n is read from offset 56 + 8 * n: word 1 from 64 and word 193 from 1600.
  EXPECT_THAT(std::tie(past[1], past[192], past[193]), FieldsAre(kHigh + 64, kHigh + 1592, kHigh + 1600));
  EXPECT_EQ(message.InterruptHistory(nullptr), QAZ_STATUS_NULL);
}

TEST_F(LocalMessage, BuildsSequenceMessages) {
  uint32_t handle = 9;
  ExpectSent(message.RegisterSequenceInit(&handle, 0, 0, 0, 0, 2), 13, 104, {{32, sender}, {56, 2}, {64, 9}});
  EXPECT_EQ(handle, 9u);
  // With flag 1 a new handle is asked for, so the old 9 is not sent and the answer replaces it;
  // with flag 2 the handle is sent and kept.
  ExpectSent(message.RegisterSequenceInit(&handle, kHigh, 4, 5, 32, 1), 13, 104,
             {{32, sender}, {56, 1}, {72, kHigh}, {80, 4}, {88, 5}, {96, 32}});
  EXPECT_EQ(handle, 64u);

  _VexaRegSequenceTask task{};
  ExpectSent(message.RegisterSequenceControl(&handle, kHigh + 1, kHigh + 2, 3, &task, 4, 5, 6, 7, 0x1000), 14, 136,
             {{32, sender},
              {56, 0x1000},
              {64, 64},
              {72, kHigh + 1},
              {80, kHigh + 2},
              {88, 3},
              {96, Address(&task)},
              {104, 4},
              {112, 5},
              {120, 6},
              {128, 7}});

  uint32_t u[4] = {};
  int64_t t[8] = {};
  int32_t s[3] = {};
  // Outputs are filled in argument order from words 80 to 192, one word each, and separate
  // variables make any swap visible.
  ExpectSent(message.RegisterSequenceStatus(&handle, 3, u, t, t + 1, u + 1, u + 2, t + 2, t + 3, t + 4, u + 3, t + 5,
                                            t + 6, t + 7, s, s + 1, s + 2, 0x40),
             15, 200, {{32, sender}, {56, 0x40}, {64, 64}, {72, 3}});
  EXPECT_THAT(u, ElementsAre(80, 104, 112, 144));
  EXPECT_THAT(t, ElementsAre(kHigh + 88, kHigh + 96, kHigh + 120, kHigh + 128, kHigh + 136, kHigh + 152, kHigh + 160,
                             kHigh + 168));
  EXPECT_THAT(s, ElementsAre(176, 184, 192));
}

TEST_F(LocalMessage, GivesTheDriversStatusAlongWithItsAnswer) {
  uint32_t value = 9;
  // In 32 bits this is -9. The message was delivered, so the value is written in spite of the bad
  // status.
  io.status = 0xFFFFFFF7;
  EXPECT_EQ(message.RegisterIORead(1, &value, 1, 0, 0), QAZ_STATUS_DISABLED);
  EXPECT_EQ(value, 72u);
  // With the status left as it was sent, the result is UNKNOWN and not a success.
  io.status.reset();
  EXPECT_EQ(message.RegisterIOWrite(1, 1, 1, 0, 0), QAZ_STATUS_UNKNOWN);
}

TEST_F(LocalMessage, WritesOnlySomeOutputsOfAnUndeliveredMessage) {
  // A transport that answers anything but success has not delivered the message, 1 included.
  for (const QazStatus delivery : {QAZ_STATUS_IO, QazStatus(1)}) {
    io.delivery = delivery;
    uint32_t word = 9;
    uint64_t wide = 9;
    _VexaInterruptHistory history{.value1 = 9};
    EXPECT_THAT(
        (std::vector{message.RegisterIORead(1, &word, 1, 0, 0), message.RegisterInfo(0, &word, &word, &wide),
                     message.DmaInfo(0, 0, nullptr, nullptr, &wide, &wide), message.InterruptHistory(&history)}),
        testing::Each(delivery));
    EXPECT_THAT(std::tie(word, wide, history.value1), FieldsAre(9, 9, 9));

    uint32_t state = 9;
    _VexaInterruptStatus status{.firedMask = 9};
    // These calls write their outputs even then: nothing was answered, so the 9s become the zeros
    // that the message went out with. A caller has to look at the result before using them.
    EXPECT_THAT((std::vector{message.InterruptIO(nullptr, 1, 0, &status, 4), SequenceState(&state),
                             message.RegisterSequenceInit(&word, 0, 0, 0, 0, 1)}),
                testing::Each(delivery));
    EXPECT_THAT(std::tie(status.firedMask, state, word), FieldsAre(0, 0, 0));
  }
}

TEST(BaseMessage, NeedsATransportAndRefusesWhatItCannotBuild) {
  EXPECT_EQ(VexaLocalMessage().RegisterIOWrite(0, 0, 0, 0, 0), QAZ_STATUS_NULL);

  RecordingIO io;
  VexaBaseMessage base;
  EXPECT_EQ(base.Initialize(nullptr), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(base.Initialize(&io), QAZ_STATUS_SUCCESS);
  // Even with a transport the base class sends nothing, and its refusals differ from call to call.
  EXPECT_EQ(base.RegisterCache(nullptr, 0, true, true), QAZ_STATUS_FAIL);
  EXPECT_EQ(base.DmaInfo(0, 0, nullptr, nullptr, nullptr, nullptr), QAZ_STATUS_UNKNOWN);
  EXPECT_TRUE(io.sent.empty());
}

}  // namespace
