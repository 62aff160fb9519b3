// Any datagram in answer to a discovery query.

#include <cstdlib>

#include "tests/support/scripted_network.h"
#include "vexa/device/network/discovery_exchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The same bytes as they are, and behind a header and tag that lead on to the inventory.
  constexpr size_t kPayloadOffset = 86;
  const vexa::test::Bytes raw(data, data + size);
  vexa::test::Bytes response = vexa::test::Response(0, 0);
  response.resize(kPayloadOffset);
  response.insert(response.end(), raw.begin(), raw.end());

  for (const vexa::test::Bytes& datagram : {raw, response}) {
    vexa::test::ScriptedResponder box;
    box.Answer(datagram);
    sockaddr_in address{};
    VexaDiscoverRespPayload inventory;
    unsigned int count = 0;
    vexaDiscoverNubs(box.Address().c_str(), 0, 1, &address, &inventory, count, 0, 1, VEXA_IPAddrType_Unicast);
    if (count > 1) std::abort();

    VexadPkt packet;
    std::copy_n(datagram.begin(), std::min(datagram.size(), sizeof packet), reinterpret_cast<uint8_t*>(&packet));
    vexa_deNBOifyVexadPkt(&packet, static_cast<unsigned int>(datagram.size()));
    extractBoardInventory(&packet, &inventory, nullptr);
    vexa_dumpDiscoveryPacket(&packet, &inventory);
  }
  return 0;
}
