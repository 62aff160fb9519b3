#pragma once

// The framing of driver messages on the connection to a networked box. Every field has 64 bits, and is big-endian on
// the wire.

#include <endian.h>

#include <array>
#include <bit>
#include <cstdint>

#include "vexa/device/driver/messages.h"

enum _VexaAccessFrameType : uint64_t {
  VEXA_AccessFrameType_Message = 1,
  VEXA_AccessFrameType_Dma = 2,
};

struct _VexaAccessMessageHeader {
  uint64_t type = 0;
  uint64_t direction = 0;  ///< The _VexaDmaFlag of a DMA frame; 1 in any other.
  uint64_t reserved = 0;
  uint64_t itemCount = 0;  ///< The fields of the driver message that follows.
};
static_assert(sizeof(_VexaAccessMessageHeader) == 32);

class VexaAccessMessageShare {
 public:
  VexaAccessMessageShare() = delete;

  /// The number of fields in `count` messages. A frame carries exactly one, so any other count gives 0.
  static constexpr unsigned int Nitems(_VexaMessageType type, unsigned int count) {
    if (count != 1) return 0;
    const bool dma = type == VEXA_MessageType_DmaTransfer;
    return (dma ? sizeof(_VexaDmaTransferMessage) : sizeof(_VexaRegisterIOMessage)) / sizeof(uint64_t);
  }

  /// The bytes in front of the driver message.
  static constexpr unsigned int VexaMessageHeadersInfill(_VexaMessageType /*type*/) {
    return sizeof(_VexaAccessMessageHeader);
  }
};

namespace vexa {

/// Takes a record of 64-bit fields from host order to that of the wire, or back.
template <typename Record>
Record SwapWireOrder(const Record& record) {
  auto fields = std::bit_cast<std::array<uint64_t, sizeof(Record) / sizeof(uint64_t)>>(record);
  for (uint64_t& field : fields) field = htobe64(field);
  return std::bit_cast<Record>(fields);
}

}  // namespace vexa
