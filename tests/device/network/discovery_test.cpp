/*
 * Checks network discovery at three levels: the packet helpers, the exchange that sends queries
 * and gathers answers, and the discovery class that turns answers into device records. A scripted
 * responder queues datagrams in advance, and a second endpoint lets some of them come from another
 * address. For the class, a small TCP server also admits connections, because a board is recorded
 * only if it can be opened at the port given in the answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "tests/device/network/hex.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_network.h"
#include "vexa/device/network/discovery_exchange.h"
#include "vexa/device/network/network_device_discovery.h"

namespace {

using namespace std::chrono_literals;
using namespace vexa::test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using Key = NamedInstanceType;

TEST(DiscoveryPacket, RefusesUnknownTypesAndPayloadsThatDoNotFit) {
  constexpr auto kUnknown = static_cast<VexadPktType>(2);
  char* payload = nullptr;
  EXPECT_EQ(vexa_nubQueryRespStr(1, kUnknown), nullptr);
  EXPECT_EQ(vexa_BuildNubBasePacket(1, kUnknown, 0, &payload), nullptr);
  // The 22-byte tag, with its terminator, counts towards the limit of 8192, so 8170 is the largest
  // payload. In the next call a 32-bit sum of 0xFFFFFFF0 and 22 would wrap to 6 and seem to fit.
  EXPECT_EQ(vexa_BuildNubBasePacket(1, VEXA_PacketType_Response, 8171, &payload), nullptr);
  EXPECT_EQ(vexa_BuildNubBasePacket(1, VEXA_PacketType_Response, 0xFFFFFFF0, &payload), nullptr);
  EXPECT_FALSE(vexa_NBOifyVexadPkt(nullptr));
  EXPECT_FALSE(vexa_deNBOifyVexadPkt(nullptr, 64));

  VexadPkt* packet = vexa_BuildNubBasePacket(7, VEXA_PacketType_Response, 8170, &payload);
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(packet->protocolVersion, 7u);
  EXPECT_EQ(packet->dataLength, 8192u);
  // The payload follows the 64-byte header and the 22-byte tag, inside the same block.
  EXPECT_EQ(payload - reinterpret_cast<char*>(packet), 86);
  EXPECT_EQ(vexa_GetNubPktPayloadPtr(packet), payload);

  packet->data[4] = '!';
  EXPECT_FALSE(isDiscoverRespPacket(packet));
  packet->dataLength = 4;  // The tag is compared no further than this.
  EXPECT_TRUE(isDiscoverRespPacket(packet));

  packet->pktType = kUnknown;
  EXPECT_EQ(vexa_GetNubPktPayloadPtr(packet), nullptr);
  // An unknown type is refused even when the packet carries exactly that type.
  EXPECT_FALSE(vexa_isVexadPacketType(packet, kUnknown));
  // The caller owns the packet and releases it with free; the payload pointer ends with it.
  std::free(packet);
}

TEST(DiscoveryPacket, DumpStaysWithinThePayload) {
  // The answer claims 20 boards but carries 16, each with a description of the full 32 characters.
  // The dump must stop at Board[15] and may not count on a terminator after the text.
  const Bytes datagram = Response(20, 1, std::vector<ListedBoard>(16, {0x800, std::string(32, 'x')}));
  VexadPkt packet;
  std::ranges::copy(datagram, reinterpret_cast<uint8_t*>(&packet));
  // 798 is the 64-byte header plus the 734 bytes of data shown in the dump.
  ASSERT_TRUE(vexa_deNBOifyVexadPkt(&packet, 798));
  VexaDiscoverRespPayload inventory;
  extractBoardInventory(&packet, &inventory, nullptr);

  testing::internal::CaptureStdout();
  vexa_dumpDiscoveryPacket(&packet, &inventory);
  const std::string text = testing::internal::GetCapturedStdout();
  EXPECT_THAT(text, StartsWith("Discovery Packet Dump\nProtocol Version = 1\npktType = 1\ndataLength = 734\nPayload:\n"
                               "[Who *are* those guys?]\nDoing board inventory.\nnumBoards: 20\nBoard[0]: "));
  EXPECT_THAT(text, EndsWith("x]\nBoard[15]: boardNumber = 115, boardType = 2048, boardID = 0xB0A2D00F"
                             "\tDesc: [xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx]\n"));
}

// An exchange of the broadcast kind is aimed at the responder's own address: it is the listening that differs.
class DiscoveryExchange : public testing::Test {
 protected:
  // maxBoxes may not exceed 3, the length of the two arrays that receive the answers.
  int Discover(VexaIPAddrType type, unsigned maxBoxes, unsigned waitSeconds, unsigned sends = 1) {
    return vexaDiscoverNubs(box.Address().c_str(), 0x1234, maxBoxes, addresses, payloads, count, waitSeconds, sends,
                            type);
  }

  ScriptedResponder box;
  const vexa::sim::Endpoint other = vexa::sim::ClaimDiscoveryAddress();
  sockaddr_in addresses[3] = {};
  VexaDiscoverRespPayload payloads[3];
  // Starts at a value that no test expects, so that a count left unwritten is noticed.
  unsigned count = 99;
};

TEST_F(DiscoveryExchange, SendsBigEndianQueriesAndReportsSilence) {
  // With no time to wait, each of the two sends is still followed by a pause of 20 ms.
  EXPECT_EQ(Discover(VEXA_IPAddrType_Unicast, 3, 0, 2), -3);
  EXPECT_EQ(count, 0u);
  EXPECT_THAT(box.Pauses(), ElementsAre(20ms, 20ms));
  ASSERT_EQ(box.Queries().size(), 2u);

  const std::span query(box.Queries()[1]);
  // 113 is the 64-byte header, 45 bytes of tag with its terminator, and 4 bytes for the number
  // passed in. The last two make 49, the 0x31 in the header.
  ASSERT_EQ(query.size(), 113u);
  EXPECT_EQ(Hex(query.first(64)),
            "0000000100000000 0000003100000000 0000000000000000 0000000000000000 "
            "0000000000000000 0000000000000000 0000000000000000 0000000000000000");
  EXPECT_STREQ(reinterpret_cast<const char*>(&query[64]), "I'm nine inches tall, I only see the upside!");
  EXPECT_EQ(Hex(query.last(4)), "00001234");
}

TEST_F(DiscoveryExchange, SendsNothingWithoutRoomForAnAnswerOrATargetThatResolves) {
  EXPECT_EQ(Discover(VEXA_IPAddrType_Unicast, 0, 0), -1);
  // An IPv6 address does not resolve here, which gives the same result as silence.
  EXPECT_EQ(vexaDiscoverNubs("::1", 0, 3, addresses, payloads, count, 0, 1, VEXA_IPAddrType_Broadcast), -3);
  EXPECT_EQ(count, 0u);
}

TEST_F(DiscoveryExchange, UnicastHearsOnlyTheNamedBoxAndStopsAtItsAnswer) {
  box.Answer(Response(1, 1111), other);
  box.Answer(Response(1, 2222, {{0x800, "Rack 4"}}));
  box.Answer(Response(1, 3333));
  // -2 marks a search that ended before its time was up: the named box's first answer is enough,
  // so neither the ten seconds nor the third datagram matters. The first datagram is ignored for
  // its sender.
  EXPECT_EQ(Discover(VEXA_IPAddrType_Unicast, 3, 10), -2);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(vexa::AddressText(addresses[0]), box.Address());
  EXPECT_EQ(payloads[0].port, 2222u);
  EXPECT_STREQ(payloads[0].boards[0].Desc, "Rack 4");
}

TEST_F(DiscoveryExchange, BroadcastListensPastNoiseAndKeepsEachBoxOnceInOrderOfArrival) {
  Bytes wrongTag = Response(1, 1), wrongType = Response(1, 2);
  // Byte 84 lies in the tag, which starts at 64, and byte 4 is the top byte of the big-endian
  // type.
  wrongTag[84] = '!';
  wrongType[4] = 0xFF;
  // One byte short of a header. Of all the noise, only this datagram is printed.
  box.Answer(Bytes(63, 'z'));
  box.Answer(wrongTag);
  box.Answer(wrongType);
  box.Answer(Bytes(9000, 0xA5));
  box.Answer(Response(1, 1111), other);
  // A second answer from the same address is dropped, so port 1111 stays.
  box.Answer(Response(1, 9999), other);
  box.Answer(Response(1, 2222));

  testing::internal::CaptureStdout();
  // The result is 0 because the search listened for its full second.
  EXPECT_EQ(Discover(VEXA_IPAddrType_Broadcast, 3, 1), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "got packet from " + box.Address() + "\npacket is 63 bytes long\nReceived: " + std::string(63, 'z'));
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(vexa::AddressText(addresses[0]), vexa::AddressText(other.address));
  EXPECT_EQ(vexa::AddressText(addresses[1]), box.Address());
  EXPECT_EQ(payloads[0].port, 1111u);
  EXPECT_EQ(payloads[1].port, 2222u);
}

TEST_F(DiscoveryExchange, BroadcastStopsWhenTheArraysAreFull) {
  box.Answer(Response(1, 1111));
  box.Answer(Response(1, 2222), other);
  EXPECT_EQ(Discover(VEXA_IPAddrType_Broadcast, 1, 10), -2);
  EXPECT_EQ(count, 1u);
  // The second answer must not be written past the room that the caller allowed.
  EXPECT_EQ(payloads[1].port, 0u);
}

class DeviceDiscovery : public testing::Test {
 protected:
  DeviceDiscovery() { discovery.AddIPAddress(address); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    discovery.GetDeviceContainer(keys);
    return keys;
  }

  TestAccessKey key;
  ScriptedResponder box;
  const std::string address = box.Address();
  // Each connection is admitted and nothing more, which is enough for a listed board to open.
  const vexa::sim::TcpServer service{box.Home().address.sin_addr,
                                     [](const vexa::Socket& socket) { PeerConnection{socket}.Admit(); }};
  const uint16_t port = RecordOf(service).port;
  VexaNetworkDeviceDiscovery discovery;
};

TEST_F(DeviceDiscovery, RecordsTheBoardsOfKnownKindsUnderTheirPositions) {
  const std::string fullDescription(32, 'd');
  // Four boards are announced, so the fifth entry is ignored. 0x8 names no known kind and 0x6 has
  // two bits set, which leaves positions 1 and 3. Only the low 16 bits of the port word count.
  box.Answer(Response(4, 0xABCD0000 | port, {{0x8}, {0x4, fullDescription}, {0x6}, {0x800, "localhost"}, {0x2}}));
  const ReportCapture reports;
  ASSERT_EQ(discovery.Open(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(box.Queries().size(), 5u);
  EXPECT_EQ(Hex(std::span(box.Queries()[0]).last(4)), "0000ffff");
  // The list is in order of name, not position. A description of "localhost" is replaced by the
  // box's address as host name.
  EXPECT_THAT(Keys(), ElementsAre(Key{"Femu", 3, address, address}, Key{"Pelsk", 1, address, fullDescription}));
  EXPECT_TRUE(reports.Contains("VexaNetworkDeviceDiscovery::Open() found device 3  name Femu"));

  DeviceInformationType info;
  // The address must match the record, while the host name is not compared, as the next lookup
  // shows.
  EXPECT_FALSE(discovery.GetDeviceInfo({"Pelsk", 1, "127.0.0.1", fullDescription}, info));
  ASSERT_TRUE(discovery.GetDeviceInfo({"Pelsk", 1, address, "any host"}, info));
  EXPECT_EQ(std::tie(info.deviceType, info.name, info.instance, info.description, info.address, info.port),
            std::tuple(4u, "Pelsk", 1, "Frame Sync", address, port));
  EXPECT_EQ(info.driverBuildDate + ", " + info.driverBuildTime, "Unknown Date, Unknown Time");
}

TEST_F(DeviceDiscovery, KnowsEveryTypeBitAndUsesSixteenEntries) {
  std::vector<ListedBoard> boards;
  // Entry n carries bit n, so the position of a name below tells its bit. The last entry is
  // changed to 0x2 to show that the sixteenth is still used, although 20 are announced.
  for (int bit = 0; bit < 16; ++bit) boards.push_back({1u << bit});
  boards.back().typeBit = 0x2;
  box.Answer(Response(20, port, boards));
  ASSERT_EQ(discovery.Open(), QAZ_STATUS_SUCCESS);

  std::vector<std::string> names(16);
  for (const Key& found : Keys()) names.at(found.instance) = found.name;
  EXPECT_THAT(names, ElementsAre("", "Tamsel", "Pelsk", "", "Gorrin", "BrackelPPC", "Sorvent", "YarrelPPC", "Velm",
                                 "Dunmo", "Ombrin", "Femu", "Glaw", "Ostrander", "", "Tamsel"));
}

TEST_F(DeviceDiscovery, SucceedsWithAnEmptyListWhenNoListedBoardOpens) {
  box.Answer(Response(1, 0, {{0x800}}));
  const ReportCapture reports;
  // An answer that lists boards makes Open succeed, even if none of them can be opened and the
  // list stays empty.
  EXPECT_EQ(discovery.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(discovery.GetNumberOfDevices(), 0u);
  EXPECT_TRUE(reports.Contains("VexaNetworkDeviceDiscovery::Open() can not open the device (fffffffe)"));
}

TEST_F(DeviceDiscovery, FailsWhenNoBoardIsListed) {
  // The announced count of 0 outweighs the entry that follows it. A discovery without any address
  // ends in the same report.
  box.Answer(Response(0, port, {{0x800}}));
  const ReportCapture reports;
  EXPECT_EQ(discovery.Open(), QAZ_STATUS_FAIL);
  EXPECT_EQ(VexaNetworkDeviceDiscovery().Open(), QAZ_STATUS_FAIL);
  const Report none{5, 6, "VexaNetworkDeviceDiscovery::Open() no devices found"};
  EXPECT_THAT(reports.Reports(), ElementsAre(none, none));
}

}  // namespace
