#include "vexa/device/message_for.h"

#include "vexa/device/driver/base_io.h"
#include "vexa/device/driver/local_message.h"
#include "vexa/device/network/network_message.h"

namespace vexa {

QazStatus CreateMessageFor(VexaBaseIO& transport, std::unique_ptr<VexaBaseMessage>& message) {
  if (transport.IsNetwork()) {
    message = std::make_unique<VexaNetworkMessage>();
  } else {
    message = std::make_unique<VexaLocalMessage>();
  }
  return message->Initialize(&transport);
}

}  // namespace vexa
