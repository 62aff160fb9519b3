#include "vexa/device/network/network_message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/device/network/hex.h"
#include "tests/support/scripted_network.h"
#include "vexa/common/big_endian.h"
#include "vexa/device/driver/base_io.h"

namespace {

using namespace vexa::test;
using testing::ElementsAre;

// Keeps every frame, and answers by overwriting some of its fields.
class RecordingTransport : public VexaBaseIO {
 public:
  static constexpr size_t kStatus = 48;

  QazStatus SendAccessMessage(_VexaAccessMessageHeader* frame, int length) override {
    auto* bytes = reinterpret_cast<uint8_t*>(frame);
    sent.emplace_back(bytes, bytes + length);
    for (const auto& [offset, value] : reply) std::ranges::copy(BigEndian({value}), bytes + offset);
    return result;
  }

  uint64_t Field(size_t frame, size_t offset) const { return vexa::LoadBigEndian<uint64_t>(&sent.at(frame)[offset]); }

  std::vector<Bytes> sent;
  std::map<size_t, uint64_t> reply = {{kStatus, 2}};
  QazStatus result = QAZ_STATUS_SUCCESS;
};

class NetworkMessage : public testing::Test {
 protected:
  NetworkMessage() { message.Initialize(&io); }

  QazStatus ToCard(Bytes& host) {
    const auto size = static_cast<uint32_t>(host.size());
    return message.DmaTransfer(0, 0, host.data(), 0x100, size, 0, 0, size, 1, false, true);
  }

  RecordingTransport io;
  VexaNetworkMessage message;
};

TEST_F(NetworkMessage, FramesARegisterWrite) {
  EXPECT_EQ(message.RegisterIOWrite(0x01020304, 0xA1B2C3D4, 0xFFFFFF00, 8, 0x8000000000000010), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Hex(io.sent.at(0)),
            "0000000000000001 0000000000000001 0000000000000000 000000000000000c "
            "0000000000000005 0000000000000001 ffffffffffffffff 0000000000000060 "
            "0000000000000000 0000000000000000 0000000000000000 8000000000000011 "
            "0000000001020304 00000000a1b2c3d4 00000000ffffff00 0000000000000008");
}

TEST_F(NetworkMessage, FramesARegisterReadWithTheCallersValue) {
  io.reply[104] = 0x1111111122334455;
  uint32_t value = 0xCAFE;
  EXPECT_EQ(message.RegisterIORead(7, &value, 0xF0, 4, 3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x22334455u);
  EXPECT_EQ(Hex(io.sent.at(0)),
            "0000000000000001 0000000000000001 0000000000000000 000000000000000c "
            "0000000000000005 0000000000000001 ffffffffffffffff 0000000000000060 "
            "0000000000000000 0000000000000000 0000000000000000 0000000000000002 "
            "0000000000000007 000000000000cafe 00000000000000f0 0000000000000004");
  EXPECT_EQ(message.RegisterIORead(7, nullptr, 0xF0, 4, 3), QAZ_STATUS_NULL);
}

TEST_F(NetworkMessage, FramesADmaEngineQuery) {
  io.reply.insert({{88, 2}, {112, 0x0102030405060708}, {120, 9}});
  bool toCard = true, toHost = false;
  uint64_t first = 0, second = 0;
  EXPECT_EQ(message.DmaInfo(1, 3, &toCard, &toHost, &first, &second), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(toCard, toHost, first, second), std::tuple(false, true, 0x0102030405060708u, 9u));
  EXPECT_EQ(Hex(io.sent.at(0)),
            "0000000000000001 0000000000000001 0000000000000000 000000000000000c "
            "000000000000000c 0000000000000001 ffffffffffffffff 0000000000000060 "
            "0000000000000000 0000000000000000 0000000000000000 0000000000000000 "
            "0000000000000001 0000000000000003 0000000000000000 0000000000000000");
  EXPECT_EQ(message.DmaInfo(1, 3, nullptr, nullptr, nullptr, nullptr), QAZ_STATUS_SUCCESS);
}

TEST_F(NetworkMessage, FramesWholeWordsOfDmaDataUnswapped) {
  Bytes host = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(message.DmaTransfer(1, 2, host.data(), 0x123456780, 10, 3, 4, 5, 6, true, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Hex(io.sent.at(0)),
            "0000000000000002 0000000000000001 0000000000000000 0000000000000011 "
            "0000000000000009 0000000000000001 ffffffffffffffff 0000000000000088 "
            "0000000000000000 0000000000000000 0000000000000000 0000000000000001 "
            "0000000000000001 0000000000000002 0000000000000000 0000000123456780 "
            "0000000000000008 0000000000000003 0000000000000004 0000000000000005 0000000000000006 "
            "0000000000000003 0000000000000008 0102030405060708");

  io.reply[184] = 0xA0A1A2A3A4A5A6A7;
  EXPECT_EQ(message.DmaTransfer(1, 2, host.data(), 0, 10, 0, 0, 10, 1, false, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(io.Field(1, 8), io.Field(1, 88), io.Field(1, 184)), std::tuple(2u, 2u, 0u));
  EXPECT_EQ(Hex(host), "a0a1a2a3a4a5a6a7 090a");
}

TEST_F(NetworkMessage, LeavesTheHostBytesBetweenSegmentsAlone) {
  io.reply.insert({{184, 0x0001020304050607}, {192, 0x08090A0B0C0D0E0F}});
  const struct {
    uint32_t hostPitch, segmentSize, segmentCount;
    const char* host;
  } cases[] = {
      {6, 2, 2, "0001eeeeeeee0607 eeeeeeeeeeeeeeee eeee"},
      {7, 4, 3, "00010203eeeeee07 08090aeeeeee0e0f eeee"},  // The last segment reaches past the whole words.
      {0xFFFFFFFF, 20, 0xFFFFFFFF, "0001020304050607 08090a0b0c0d0e0f eeee"},
      {4, 4, 2, "0001020304050607 08090a0b0c0d0e0f eeee"},
      {8, 2, 1, "0001020304050607 08090a0b0c0d0e0f eeee"},
  };
  for (const auto& c : cases) {
    Bytes host(18, 0xEE);
    EXPECT_EQ(
        message.DmaTransfer(0, 0, host.data(), 0, 18, c.hostPitch, 0, c.segmentSize, c.segmentCount, false, false),
        QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Hex(host), c.host);
  }
}

TEST_F(NetworkMessage, SplitsOnlyAPlainTransferThatOverflowsAFrame) {
  Bytes host(8'388'424);
  EXPECT_EQ(ToCard(host), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(io.sent.size(), 1u);
  EXPECT_EQ(io.sent[0].size(), 8'388'608u);

  io.sent.clear();
  host.resize(8'388'428);
  host[4'194'304] = 0x5A;
  host.back() = 0xA5;
  EXPECT_EQ(ToCard(host), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(io.sent.size(), 2u);
  const auto offsetAndSizes = [&](size_t i) {
    return std::vector{io.Field(i, 120), io.Field(i, 128), io.Field(i, 152)};
  };
  EXPECT_THAT(offsetAndSizes(0), ElementsAre(0x100, 4'194'304, 4'194'304));
  EXPECT_THAT(offsetAndSizes(1), ElementsAre(0x400100, 4'194'124, 4'194'124));
  EXPECT_EQ(io.sent[1][184], 0x5A);
  EXPECT_EQ(io.sent[1].back(), 0xA5);

  io.sent.clear();
  constexpr uint32_t kSize = 16 << 20;
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, kSize, 1024, 0, kSize, 1, false, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, kSize, 0, 1024, kSize, 1, false, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, kSize, 0, 0, kSize, 2, false, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, kSize, 0, 0, kSize, 1, true, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, (1ull << 32) + kSize, 0, 0, kSize, 1, false, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, ~0ull, 0, 0, 0, 1, false, true), -16);
  EXPECT_EQ(message.DmaTransfer(0, 0, nullptr, 0, 4, 0, 0, 4, 1, false, true), QAZ_STATUS_NULL);
  EXPECT_EQ(io.sent.size(), 0u);

  io.reply[io.kStatus] = static_cast<uint64_t>(-8);
  EXPECT_EQ(ToCard(host), QAZ_STATUS_IO);
  EXPECT_EQ(io.sent.size(), 1u);
}

TEST_F(NetworkMessage, ReturnsTheTransportsFailureOrElseTheLowHalfOfWhateverStatusThePeerSent) {
  const struct {
    QazStatus transport;
    uint64_t peer;
    int32_t result;
    uint32_t value;
    const char* host;
  } cases[] = {
      {QAZ_STATUS_FAIL, 2, -2, 5, "eeeeeeee"},
      {QAZ_STATUS_SUCCESS, 0xFFFFFFF8, -8, 6, "eeeeeeee"},
      {QAZ_STATUS_SUCCESS, 0xA5A5A5A5A5A5A5A5, -1515870811, 6, "eeeeeeee"},
      // Only success is a delivery, but a transfer that answers above 0 hands over what the frame holds.
      {QazStatus(1), 2, 1, 5, "00000000"},
  };
  for (const auto& c : cases) {
    io.result = c.transport;
    io.reply = {{io.kStatus, c.peer}, {104, 6}};
    uint32_t value = 5;
    EXPECT_EQ(message.RegisterIORead(0, &value, 1, 0, 0), c.result);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(message.RegisterIOWrite(0, 0, 1, 0, 0), c.result);
    EXPECT_EQ(message.DmaInfo(0, 0, nullptr, nullptr, nullptr, nullptr), c.result);

    Bytes host(4, 0xEE);
    EXPECT_EQ(message.DmaTransfer(0, 0, host.data(), 0, 4, 0, 0, 4, 1, false, false), c.result);
    EXPECT_EQ(Hex(host), c.host);
  }
}

TEST_F(NetworkMessage, ListsRegistersByDeviceTypeWithoutTraffic) {
  constexpr uint32_t kNone = 99999;
  const struct {
    uint32_t type, index, address;
    uint64_t flags = 1;
  } cases[] = {
      {2, 0, 0},        {2, 255, 255},   {2, 256, kNone}, {3, 2, 2},       {3, 3, 192},      {3, 12, 201},
      {3, 13, 256},     {3, 22, 265},    {3, 23, 320},    {3, 33, 384},    {3, 42, 393},     {3, 43, 640},
      {3, 52, 649},     {3, 53, 704, 2}, {3, 54, kNone},  {4, 2879, 2879}, {4, 2880, kNone}, {5, 2879, 2879},
      {5, 2880, kNone}, {0, 0, kNone},   {14, 0, kNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << ", " << c.index);
    io.SetDeviceType(static_cast<_VexaDeviceType>(c.type));
    uint32_t address = kNone, count = kNone;
    uint64_t flags = kNone;
    const bool listed = c.address != kNone;
    EXPECT_EQ(message.RegisterInfo(c.index, &address, &count, &flags), listed ? 2 : -2);
    EXPECT_EQ(std::tuple(address, count, flags), std::tuple(c.address, listed ? 1 : kNone, listed ? c.flags : kNone));
  }
  EXPECT_EQ(io.sent.size(), 0u);
}

}  // namespace
