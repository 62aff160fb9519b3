// The library and the simulated box together, over real sockets.

#include "sim/network_box.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "tests/support/scripted_network.h"
#include "tests/support/test_clock.h"
#include "vexa/boards/device_factory.h"
#include "vexa/device/device.h"
#include "vexa/device/device_control.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/network/access_message.h"
#include "vexa/device/network/network_device_discovery.h"
#include "vexa/device/network/network_io.h"
#include "vexa/device/network/network_message.h"
#include "vexa/device/registers/register_cache.h"
#include "vexa/device/registers/register_io.h"

namespace {

using namespace vexa::test;
using testing::ElementsAre;
using vexa::sim::Board;
using vexa::sim::Failure;
using Key = NamedInstanceType;

constexpr uint32_t kAll = 0xFFFFFFFF;

class NetworkBox : public testing::Test {
 protected:
  // Assertions that end a function cannot stand in a constructor. A failure here also keeps the
  // test body from running without a connection.
  void SetUp() override {
    ASSERT_EQ(io.Initialize(box.Record(board)), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
    message.Initialize(&io);
  }

  // Moves the whole buffer as a single segment. The second argument must suit the direction: 0
  // towards the card, 1 towards the host.
  QazStatus Dma(Bytes& host, uint64_t cardOffset, bool toCard) {
    const auto size = static_cast<uint32_t>(host.size());
    return message.DmaTransfer(0, toCard ? 0 : 1, host.data(), cardOffset, size, 0, 0, size, 1, false, toCard);
  }

  TestAccessKey key;
  vexa::sim::NetworkBox box{"Rack 1"};
  // Added first, so it has instance 0 and board has instance 1. A connection that ignored the
  // requested instance would reach the wrong registers.
  Board& neighbour = box.AddBoard(VEXA_DeviceType_Virtual);
  Board& board = box.AddBoard(VEXA_DeviceType_Femu);
  VexaNetworkIO io;
  VexaNetworkMessage message;
};

TEST_F(NetworkBox, EachConnectionReachesTheBoardThatItNames) {
  board.SetRegister(0xF000000, 0x11223344);
  EXPECT_EQ(message.RegisterIOWrite(0xF000000, 0xAB, 0xFF00, 8, 0), QAZ_STATUS_SUCCESS);
  uint32_t value = 0;
  // The write changes one byte, giving 0x1122AB44. Mask 0xFFFF00 keeps 0x22AB00, and the shift by
  // 8 leaves 0x22AB.
  EXPECT_EQ(message.RegisterIORead(0xF000000, &value, 0xFFFF00, 8, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x22ABu);

  bool toCard = true, toHost = false;
  EXPECT_EQ(message.DmaInfo(0, 1, &toCard, &toHost, nullptr, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(toHost && !toCard);
  EXPECT_EQ(message.DmaInfo(0, 2, nullptr, nullptr, nullptr, nullptr), QAZ_STATUS_RANGE);

  io.Close();
  // The message object keeps its pointer to io, so it follows the new connection without being
  // initialized again.
  io.Initialize(box.Record(neighbour));
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(message.RegisterIOWrite(0xF000000, 7, kAll, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(neighbour.Register(0xF000000), 7u);
  EXPECT_EQ(board.Register(0xF000000), 0x1122AB44u);

  io.Close();
  // The box has only instances 0 and 1, so opening the third fails.
  io.Initialize({.instance = 2, .address = box.Address(), .port = box.Port()});
  EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);
}

TEST_F(NetworkBox, RefusesAClientWithoutTheKey) {
  const vexa::Socket socket = vexa::Socket::Tcp();
  ASSERT_TRUE(socket.Connect(vexa::SocketAddress({inet_addr(box.Address().c_str())}, box.Port())));
  const PeerConnection intruder{socket};
  intruder.Receive(72);
  // The reply has the right length of nine words, 72 bytes, but does not answer the challenge just
  // received.
  intruder.Send(BigEndian({1, 72, 0, 1, 1, 0, 0, 0, 0}));
  // The refusal carries -2, which is ~1. It is read as 24 and then 48 bytes, so that the empty
  // read afterwards can only mean a closed connection.
  EXPECT_EQ(intruder.Receive(24), BigEndian({2, 72, ~1ull}));
  intruder.Receive(48);
  EXPECT_EQ(intruder.Receive(1), Bytes());
}

TEST_F(NetworkBox, TrustsNoAddressOrLengthInAFrame) {
  // The frame serves for both request and reply: the answer overwrites it, and its status is then
  // read in big-endian order and combined with the result of the delivery.
  const auto exchange = [&](const Bytes& request) {
    std::vector<_VexaAccessMessageHeader> frame(6);
    auto* bytes = reinterpret_cast<uint8_t*>(frame.data());
    std::ranges::copy(request, bytes);
    const QazStatus delivery = io.SendAccessMessage(frame.data(), static_cast<int>(request.size()));
    return vexa::MessageResult(delivery, {.status = be64toh(frame[1].reserved)});
  };
  const auto dma = [](uint64_t size, uint64_t inlineLength) {
    return BigEndian({2, 2, 0, 17, 9, 1, 0, 136, 0, 0, 0, 2, 0, 1, 0, 0, size, 0, 0, size, 1, 3, inlineLength, 0});
  };
  EXPECT_EQ(exchange(dma(8, 8)), QAZ_STATUS_SUCCESS);
  // The transfer claims 4096 bytes while only 8 come with it. The refusal is an ordinary status,
  // and the connection goes on to serve the next request.
  EXPECT_EQ(exchange(dma(4096, 8)), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(exchange(BigEndian({1, 1, 0, 12, 11, 1, 0, 96, 0, 0, 0, 1, 0xBAD, 24, 1, 0})), QAZ_STATUS_BAD_PARAM);
  // A length of 2^40 fails the exchange itself, rather than bringing back a status for the
  // request.
  EXPECT_EQ(exchange(dma(8, 1ull << 40)), QAZ_STATUS_FAIL);
  // Only the first, consistent request got as far as the board.
  EXPECT_EQ(board.MessageCount(), 1u);
}

TEST_F(NetworkBox, MovesMoreThanAFrameBothWays) {
  Bytes sent(9 << 20), received(sent.size());
  // Nonzero marks 1021 bytes apart do not line up with blocks whose size is a power of two, so a
  // block that is lost or misplaced shows. At 1021 the mark is 1021 % 255 + 1 = 2.
  for (uint32_t i = 0; i < sent.size(); i += 1021) sent[i] = static_cast<uint8_t>(i % 255 + 1);
  EXPECT_EQ(Dma(sent, 0x1000, true), QAZ_STATUS_SUCCESS);
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of data.
  EXPECT_TRUE(board.ReadMemory(0x1000, sent.size()) == sent);
  EXPECT_EQ(Dma(received, 0x1000, false), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(received == sent);
}

TEST_F(NetworkBox, ReadsSegmentsAsALocalTransferWould) {
  board.WriteMemory(16, {1, 2, 3, 4, 5, 6, 7, 8});
  Bytes host(8, 0xEE);
  // Two segments of 2 bytes are moved, 6 apart in the host buffer and 4 apart on the card. Card
  // bytes 20 and 21 thus land at host bytes 6 and 7, and the gap must keep its 0xEE.
  EXPECT_EQ(message.DmaTransfer(0, 1, host.data(), 16, 8, 6, 4, 2, 2, false, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(host, ElementsAre(1, 2, 0xEE, 0xEE, 0xEE, 0xEE, 5, 6));
}

TEST_F(NetworkBox, AFailedStatusKeepsTheConnectionAndALostOneCanBeOpenedAgain) {
  board.FailMessage(0, Failure::Status(QAZ_STATUS_DISABLED));
  board.FailMessage(1, Failure::Transport());
  // The board's own status passes through and the connection stays. A transport failure closes it
  // instead, and it is then up to the caller to open it again.
  EXPECT_EQ(message.RegisterIOWrite(1, 1, kAll, 0, 0), QAZ_STATUS_DISABLED);
  EXPECT_TRUE(io.IsOpen());
  EXPECT_EQ(message.RegisterIOWrite(1, 1, kAll, 0, 0), QAZ_STATUS_FAIL);
  EXPECT_FALSE(io.IsOpen());

  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  box.DropConnections();
  EXPECT_EQ(message.RegisterIOWrite(1, 1, kAll, 0, 0), QAZ_STATUS_FAIL);
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(message.RegisterIOWrite(1, 5, kAll, 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(1), 5u);
}

TEST_F(NetworkBox, EightThreadsOnOneDeviceEachGetTheirOwnReplies) {
  VexaDevice* created = nullptr;
  ASSERT_EQ(VexaDeviceFactory().CreateDevice(box.Record(board), created), QAZ_STATUS_SUCCESS);
  const std::unique_ptr<VexaDevice> device(created);
  ASSERT_EQ(device->Open(), QAZ_STATUS_SUCCESS);

  // Each of these has a message object of its own; only the connection is common to them.
  VexaRegisterCache& cache = *device->GetDeviceControl()->GetRegisterCache();
  auto& registers = dynamic_cast<VexaRegisterIO&>(*device->GetWidget(VEXA_WidgetType_RegisterIO, 0));
  auto& dma = dynamic_cast<VexaDmaIO&>(*device->GetWidget(VEXA_WidgetType_DmaIO, 0));

  const auto count = [&](uint32_t thread) {
    // Each thread owns one hex digit of the shared registers, as well as a card area and a
    // transfer size of its own. Thread 2 writes 3 into mask 0xF00 and moves 12 bytes at offset
    // 128, so a reply that reached the wrong thread would show.
    const uint32_t shift = 4 * thread, mask = 0xFu << shift, size = 4 * (thread + 1);
    for (uint32_t round = 1; round <= 100; ++round) {
      uint32_t value = 0;
      ASSERT_EQ(cache.RegisterWrite(round, thread + 1, mask, shift), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(registers.RegisterRead(round, &value, mask, shift), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(value, thread + 1);

      Bytes sent(size, static_cast<uint8_t>(round + thread)), received(size);
      ASSERT_EQ(dma.DoDma(true, sent.data(), 64 * thread, size, 1, 0, 0, false), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(dma.DoDma(false, received.data(), 64 * thread, size, 1, 0, 0, false), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(received, sent);
    }
  };
  std::vector<std::jthread> threads;
  for (uint32_t thread = 0; thread < 8; ++thread) threads.emplace_back(count, thread);
  // Destroying the threads joins them, which must happen before the registers are compared.
  threads.clear();
  // Digit n holds n + 1, which makes 0x87654321. A masked write that was not atomic could lose
  // another thread's digit.
  EXPECT_EQ(board.Registers(1, 100), std::vector<uint32_t>(100, 0x87654321));
}

TEST_F(NetworkBox, DiscoveryListsSeveralBoxesByAddressOrByName) {
  vexa::sim::NetworkBox second("Rack 2");
  vexa::sim::NetworkBox& low = box.Address() < second.Address() ? box : second;
  vexa::sim::NetworkBox& high = &low == &box ? second : box;
  second.AddBoard(VEXA_DeviceType_Quib);
  second.AddBoard(VEXA_DeviceType_Femu);
  low.AddBoard(VEXA_DeviceType_Velm);
  high.AddBoard(VEXA_DeviceType_Dunmo);

  const TestClock clock;
  VexaNetworkDeviceDiscovery discovery;
  // The box named twice is still listed once. The kinds Virtual and Quib are not reported, so each
  // box contributes two boards.
  for (const auto* target : {&high, &low, &high}) discovery.AddIPAddress(target->Address());
  ASSERT_EQ(discovery.Open(), QAZ_STATUS_SUCCESS);

  const auto names = [](const std::vector<Key>& keys) {
    std::string text;
    for (const Key& found : keys) text += found.name + " ";
    return text;
  };
  std::vector<Key> byAddress, byName = {{.name = "Glaw"}}, femus;
  EXPECT_EQ(discovery.GetDeviceContainer(byAddress), 4u);
  // Boards are ordered by address and then, within a box, by name.
  EXPECT_EQ(names(byAddress), "Femu Velm Dunmo Femu ");
  // The entry already in the list is sorted in with the four found and counted too.
  EXPECT_EQ(discovery.GetDeviceContainerSorted(byName), 5u);
  EXPECT_EQ(names(byName), "Dunmo Femu Femu Glaw Velm ");
  EXPECT_EQ(discovery.GetDevicesByName("Femu", femus), 2u);
  EXPECT_THAT(femus, testing::Contains(Key{"Femu", 1, box.Address(), "Rack 1"}));
  EXPECT_EQ(discovery.GetHostIP("Dunmo", 2), high.Address());
  EXPECT_EQ(discovery.GetHostIP("Dunmo", 0), "Not Found");

  discovery.Close();
  EXPECT_EQ(discovery.GetNumberOfDevices(), 0u);
  low.AddBoard(VEXA_DeviceType_Glaw);
  // Close drops the records but keeps the addresses, so this Open asks the same boxes and also
  // finds the new board.
  EXPECT_EQ(discovery.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(discovery.GetNumberOfDevices(), 5u);
}

}  // namespace
