#pragma once

#include <cstdint>

#include "vexa/device/driver/base_message.h"

/// Builds the messages for a networked board; each costs a round trip. The register cache, interrupts and the hardware
/// state cannot be reached over the network.
class VexaNetworkMessage : public VexaBaseMessage {
 public:
  QazStatus RegisterIOWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift, uint64_t flags) override;

  /// `value` must not be null: what it holds on entry travels in the request.
  QazStatus RegisterIORead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift, uint64_t flags) override;

  /// Sends nothing: the answer follows from the transport's device type, and every range is a single register.
  QazStatus RegisterInfo(uint32_t rangeIndex, uint32_t* address, uint32_t* count, uint64_t* flags) override;

  /// Moves whole 32-bit words, so `size` is rounded down. A transfer that does not fit a frame of 8 MiB is split if it
  /// is a single segment without pitches, and refused with QAZ_STATUS_NO_OBJECT otherwise.
  QazStatus DmaTransfer(uint32_t widget, uint32_t engine, void* host, uint64_t cardOffset, uint64_t size,
                        uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize, uint32_t segmentCount, bool flag4,
                        bool toCard) override;

  QazStatus DmaInfo(uint32_t widget, uint32_t engine, bool* hostToCard, bool* cardToHost, uint64_t* value1,
                    uint64_t* value2) override;
};
