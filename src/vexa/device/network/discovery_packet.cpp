#include "vexa/device/network/discovery_packet.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "vexa/common/table.h"

static_assert(offsetof(VexadPkt, data) == VexadPkt::kHeaderSize && sizeof(VexadPkt) == 8256);
static_assert(offsetof(VexaDiscoverBoardInfo, Desc) == 12 && sizeof(VexaDiscoverBoardInfo) == 44);
static_assert(offsetof(VexaDiscoverRespPayload, boards) == 8 && sizeof(VexaDiscoverRespPayload) == 712);

namespace {

constexpr const char* VexadQueryRespStrProtVer1[] = {
    "I'm nine inches tall, I only see the upside!",
    "Who *are* those guys?",
};

// The same exchange of bytes leads to network order and back.
void ConvertHeader(VexadPkt& packet) {
  packet.protocolVersion = htonl(packet.protocolVersion);
  packet.pktType = static_cast<VexadPktType>(htonl(packet.pktType));
  packet.dataLength = htonl(packet.dataLength);
}

}  // namespace

const char* vexa_nubQueryRespStr(unsigned int /*version*/, VexadPktType type) {
  const auto* tag = vexa::RowAt(VexadQueryRespStrProtVer1, type);
  return tag ? *tag : nullptr;
}

VexadPkt* vexa_BuildNubBasePacket(unsigned int version, VexadPktType type, unsigned int payloadLength, char** payload) {
  const char* tag = vexa_nubQueryRespStr(version, type);
  if (!tag || !payload) return nullptr;
  const size_t tagSize = std::strlen(tag) + 1;
  const uint64_t dataLength = uint64_t{payloadLength} + tagSize;
  if (dataLength > VexadPkt::kMaxDataLength) return nullptr;

  void* memory = std::malloc(sizeof(VexadPkt));
  if (!memory) return nullptr;
  auto* packet = new (memory)
      VexadPkt{.protocolVersion = version, .pktType = type, .dataLength = static_cast<uint32_t>(dataLength)};
  *payload = std::copy_n(tag, tagSize, packet->data);
  return packet;
}

VexadPkt* BuildDiscoverQueryPacket(unsigned short query) {
  const uint32_t word = htonl(query);
  char* payload = nullptr;
  VexadPkt* packet = vexa_BuildNubBasePacket(kVexaDiscoveryVersion, VEXA_PacketType_Query, sizeof word, &payload);
  if (packet) std::memcpy(payload, &word, sizeof word);
  return packet;
}

char* vexa_GetNubPktPayloadPtr(VexadPkt* packet) {
  const char* tag = packet ? vexa_nubQueryRespStr(packet->protocolVersion, packet->pktType) : nullptr;
  return tag ? packet->data + std::strlen(tag) + 1 : nullptr;
}

bool vexa_NBOifyVexadPkt(VexadPkt* packet) {
  if (!packet) return false;
  ConvertHeader(*packet);
  return true;
}

bool vexa_deNBOifyVexadPkt(VexadPkt* packet, unsigned int length) {
  if (!packet || length < VexadPkt::kHeaderSize) return false;
  ConvertHeader(*packet);
  return true;
}

bool vexa_isVexadPacketType(const VexadPkt* packet, VexadPktType type) {
  if (!packet || packet->pktType != type) return false;
  const char* tag = vexa_nubQueryRespStr(packet->protocolVersion, type);
  return tag && std::strncmp(packet->data, tag, packet->dataLength) == 0;
}

bool isDiscoverRespPacket(const VexadPkt* packet) { return vexa_isVexadPacketType(packet, VEXA_PacketType_Response); }

void extractBoardInventory(VexadPkt* packet, VexaDiscoverRespPayload* inventory, const char* /*sender*/) {
  const char* payload = vexa_GetNubPktPayloadPtr(packet);
  if (!payload || !inventory) return;
  std::memcpy(inventory, payload, sizeof *inventory);
  inventory->numBoards = ntohl(inventory->numBoards);
  inventory->port = ntohl(inventory->port);
  for (uint32_t i = 0; i < inventory->EntryCount(); ++i) {
    VexaDiscoverBoardInfo& board = inventory->boards[i];
    board.boardNumber = ntohl(board.boardNumber);
    board.boardType = ntohl(board.boardType);
    board.boardID = ntohl(board.boardID);
  }
}

void vexa_dumpDiscoveryPacket(const VexadPkt* packet, const VexaDiscoverRespPayload* inventory) {
  if (!packet) return;
  std::puts("Discovery Packet Dump");
  std::printf("Protocol Version = %d\n", packet->protocolVersion);
  std::printf("pktType = %d\n", packet->pktType);
  std::printf("dataLength = %d\n", packet->dataLength);
  std::puts("Payload:");
  std::printf("[%.*s]\n", int{sizeof packet->data}, packet->data);
  if (packet->pktType == VEXA_PacketType_Response && inventory) {
    std::puts("Doing board inventory.");
    vexa_dumpBoardInventory(inventory);
  }
}

void vexa_dumpBoardInventory(const VexaDiscoverRespPayload* inventory) {
  if (!inventory) return;
  std::printf("numBoards: %d\n", inventory->numBoards);
  for (uint32_t i = 0; i < inventory->EntryCount(); ++i) {
    const VexaDiscoverBoardInfo& board = inventory->boards[i];
    std::printf("Board[%d]: boardNumber = %d, boardType = %d, boardID = 0x%08X", i, board.boardNumber, board.boardType,
                board.boardID);
    std::printf("\tDesc: [%.*s]\n", int{sizeof board.Desc}, board.Desc);
  }
}
