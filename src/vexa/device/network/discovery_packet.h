#pragma once

#include <cstdint>

// The datagrams of the discovery protocol. A packet is a 64-byte header, the tag text of its type with the terminating
// zero, and a payload. Words are big-endian on the wire.

inline constexpr uint16_t kVexaDiscoveryPort = 4804;
inline constexpr uint32_t kVexaDiscoveryVersion = 1;

enum VexadPktType : uint32_t {
  VEXA_PacketType_Query = 0,
  VEXA_PacketType_Response = 1,
};

struct VexadPkt {
  static constexpr uint32_t kHeaderSize = 64;
  static constexpr uint32_t kMaxDataLength = 8192;

  uint32_t protocolVersion = 0;
  VexadPktType pktType = VEXA_PacketType_Query;
  uint32_t dataLength = 0;  ///< The tag text, its zero and the payload.
  uint8_t reserved[52] = {};
  char data[kMaxDataLength] = {};
};

struct VexaDiscoverBoardInfo {
  uint32_t boardNumber = 0;
  uint32_t boardType = 0;  ///< One bit, which stands for the kind of board.
  uint32_t boardID = 0;
  char Desc[32] = {};  ///< Has no terminating zero when it is full.
};

/// What a box answers: its boards, and where its peer service listens.
struct VexaDiscoverRespPayload {
  static constexpr uint32_t kMaxBoards = 16;

  /// How many of `boards` are in use.
  constexpr uint32_t EntryCount() const { return numBoards < kMaxBoards ? numBoards : kMaxBoards; }

  uint32_t numBoards = 0;  ///< As the box sent it, so possibly above kMaxBoards.
  uint32_t port = 0;
  VexaDiscoverBoardInfo boards[kMaxBoards];
};

/// The tag text of a packet type, which is the same in every protocol version. Null for an unknown type.
const char* vexa_nubQueryRespStr(unsigned int version, VexadPktType type);

/// A packet with its header in host order and room for a payload, at which `*payload` then points. The caller releases
/// it with `free`. Null for an unknown type or a payload that does not fit.
VexadPkt* vexa_BuildNubBasePacket(unsigned int version, VexadPktType type, unsigned int payloadLength, char** payload);

/// A query whose header is still in host order. The caller releases it with `free`.
VexadPkt* BuildDiscoverQueryPacket(unsigned short query);

/// The payload of a packet whose header is in host order. Null for an unknown type.
char* vexa_GetNubPktPayloadPtr(VexadPkt* packet);

/// Converts the header to network order.
bool vexa_NBOifyVexadPkt(VexadPkt* packet);

/// Converts the header of a datagram of `length` bytes to host order. False if that is too short for a header.
bool vexa_deNBOifyVexadPkt(VexadPkt* packet, unsigned int length);

/// Whether a packet whose header is in host order has this type and its tag text.
bool vexa_isVexadPacketType(const VexadPkt* packet, VexadPktType type);
bool isDiscoverRespPacket(const VexadPkt* packet);

/// Copies the payload of a response out in host order. `sender` is not used.
void extractBoardInventory(VexadPkt* packet, VexaDiscoverRespPayload* inventory, const char* sender);

/// Prints a packet whose header is in host order to standard output, and for a response its `inventory`, if given.
void vexa_dumpDiscoveryPacket(const VexadPkt* packet, const VexaDiscoverRespPayload* inventory);
void vexa_dumpBoardInventory(const VexaDiscoverRespPayload* inventory);
