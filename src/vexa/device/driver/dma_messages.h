/*
 * Fills in a DMA request before it is sent and unpacks an engine query after it is answered.
 * Neither function sends anything: the caller does so in between, and adds what depends on its
 * kind of board.
 */
#pragma once

// What the DMA messages of a local and of a networked board have in common.

#include <cstdint>

#include "vexa/device/driver/messages.h"

namespace vexa {

/// Without a host address.
constexpr _VexaDmaTransferMessage NewDmaTransfer(uint32_t widget, uint32_t engine, uint64_t cardOffset, uint64_t size,
                                                 uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize,
                                                 uint32_t segmentCount, bool toCard) {
  auto message = NewMessage<_VexaDmaTransferMessage>();
  // This assignment sets exactly one direction bit, so a caller must OR in further flags
  // afterwards, as VexaLocalMessage does with VEXA_DmaFlag_Flag4.
  message.flags = toCard ? VEXA_DmaFlag_HostToCard : VEXA_DmaFlag_CardToHost;
  message.widget = widget;
  message.engine = engine;
  message.cardOffset = cardOffset;
  message.size = size;
  message.hostPitch = hostPitch;
  message.cardPitch = cardPitch;
  message.segmentSize = segmentSize;
  message.segmentCount = segmentCount;
  return message;
}

// Call this only once the answer has been delivered; before that, the message still holds the
// request.
constexpr void StoreDmaInfo(const _VexaDmaInfoMessage& answer, bool* hostToCard, bool* cardToHost, uint64_t* value1,
                            uint64_t* value2) {
  StoreAnswer(hostToCard, answer.flags & VEXA_DmaFlag_HostToCard);
  StoreAnswer(cardToHost, answer.flags & VEXA_DmaFlag_CardToHost);
  StoreAnswer(value1, answer.value1);
  StoreAnswer(value2, answer.value2);
}

}  // namespace vexa
