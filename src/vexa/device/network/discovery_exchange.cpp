#include "vexa/device/network/discovery_exchange.h"

#include <netdb.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "qaz/time.h"
#include "vexa/device/network/socket.h"

namespace {

constexpr int kQueryIntervalMs = 20;

std::optional<sockaddr_in> Resolve(const char* target) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (!target || getaddrinfo(target, nullptr, &hints, &found) != 0) return std::nullopt;
  const in_addr host = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return vexa::SocketAddress(host, kVexaDiscoveryPort);
}

bool SendQueries(const vexa::Socket& socket, const sockaddr_in& destination, unsigned short query, unsigned int sends) {
  const std::unique_ptr<VexadPkt, decltype(&std::free)> packet(BuildDiscoverQueryPacket(query), &std::free);
  if (!packet) return false;
  const size_t size = VexadPkt::kHeaderSize + packet->dataLength;
  vexa_NBOifyVexadPkt(packet.get());
  for (unsigned int i = 0; i < sends; ++i) {
    if (!socket.SendTo(destination, packet.get(), size)) std::perror("sendto");
    QazTime::Sleep(kQueryIntervalMs);
  }
  return true;
}

void PrintShortDatagram(const sockaddr_in& sender, const char* text, int length) {
  std::printf("got packet from %s\n", vexa::AddressText(sender).c_str());
  std::printf("packet is %d bytes long\n", length);
  std::printf("Received: %s", text);
}

}  // namespace

int vexaDiscoverNubs(const char* target, unsigned short query, unsigned int maxBoxes, sockaddr_in* addresses,
                     VexaDiscoverRespPayload* payloads, unsigned int& count, unsigned int waitSeconds,
                     unsigned int sends, VexaIPAddrType type) {
  count = 0;
  if (maxBoxes == 0 || !addresses || !payloads) return VEXA_DiscoverResult_Error;
  const std::optional<sockaddr_in> destination = Resolve(target);
  if (!destination) return VEXA_DiscoverResult_Silence;

  const vexa::Socket socket = vexa::Socket::Udp();
  if (!socket) {
    std::perror("socket");
    return VEXA_DiscoverResult_Error;
  }
  if (!socket.SetOption(SO_BROADCAST, int{type == VEXA_IPAddrType_Broadcast})) {
    std::perror("setsockopt (SO_BROADCAST)");
    return VEXA_DiscoverResult_Error;
  }
  addresses[0] = *destination;
  if (!SendQueries(socket, *destination, query, sends)) return VEXA_DiscoverResult_Error;

  const bool unicast = type == VEXA_IPAddrType_Unicast;
  const auto wait = static_cast<int>(std::min<unsigned int>(waitSeconds, INT_MAX));
  for (;;) {
    VexadPkt packet;  // Its last byte stays zero, which ends any text in it.
    auto* bytes = reinterpret_cast<char*>(&packet);
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const int length = vexa_recvfromtimeout(socket.Descriptor(), bytes, sizeof packet - 1, wait,
                                            reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (length == kVexaSocketTimeout) return count > 0 ? VEXA_DiscoverResult_Answered : VEXA_DiscoverResult_Silence;
    if (length == kVexaSocketError) {
      std::perror("recvfrom");
      return VEXA_DiscoverResult_Error;
    }
    if (!vexa_deNBOifyVexadPkt(&packet, static_cast<unsigned int>(length))) {
      PrintShortDatagram(sender, bytes, length);
      continue;
    }

    const auto isSender = [&](const sockaddr_in& box) { return box.sin_addr.s_addr == sender.sin_addr.s_addr; };
    if (!isDiscoverRespPacket(&packet) || (unicast && !isSender(*destination))) continue;
    if (std::any_of(addresses, addresses + count, isSender)) continue;

    addresses[count] = sender;
    extractBoardInventory(&packet, &payloads[count], nullptr);
    if (++count == maxBoxes || unicast) return VEXA_DiscoverResult_Full;
  }
}
