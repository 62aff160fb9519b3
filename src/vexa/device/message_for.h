#pragma once

#include <memory>

#include "qaz/status.h"

class VexaBaseIO;
class VexaBaseMessage;

namespace vexa {

/// Creates and initialises the kind of message object that suits the transport, local or network.
[[nodiscard]] QazStatus CreateMessageFor(VexaBaseIO& transport, std::unique_ptr<VexaBaseMessage>& message);

}  // namespace vexa
