#pragma once

#include <netinet/in.h>

#include <cstdint>

#include "vexa/device/network/discovery_packet.h"

enum VexaIPAddrType : int32_t {
  VEXA_IPAddrType_Unicast = 0,
  VEXA_IPAddrType_Broadcast = 1,
};

/// How a discovery exchange ended. What it found is told by its count, not by this.
enum VexaDiscoverResult : int {
  VEXA_DiscoverResult_Answered = 0,  ///< Boxes answered a broadcast, and then the wait ran out.
  VEXA_DiscoverResult_Error = -1,
  VEXA_DiscoverResult_Full = -2,     ///< The one box of a unicast, or `maxBoxes` of them, answered.
  VEXA_DiscoverResult_Silence = -3,  ///< No box answered, or the target did not resolve.
};

/// Sends a query `sends` times to `target`, a host name or dotted address, and collects the answers until none has come
/// for `waitSeconds`. A unicast exchange listens to the target alone and ends at its first answer.
///
/// `addresses` and `payloads` hold `maxBoxes` entries each; the first `count` receive the boxes, once each, in the
/// order of their arrival. Returns a VexaDiscoverResult.
int vexaDiscoverNubs(const char* target, unsigned short query, unsigned int maxBoxes, sockaddr_in* addresses,
                     VexaDiscoverRespPayload* payloads, unsigned int& count, unsigned int waitSeconds,
                     unsigned int sends, VexaIPAddrType type);
