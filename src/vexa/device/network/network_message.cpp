#include "vexa/device/network/network_message.h"

#include <algorithm>
#include <memory>
#include <new>

#include "vexa/device/driver/base_io.h"
#include "vexa/device/driver/dma_messages.h"
#include "vexa/device/driver/read_receipt.h"
#include "vexa/device/network/access_message.h"

using vexa::MessageResult;
using vexa::NewMessage;
using vexa::StoreAnswer;
using vexa::SwapWireOrder;

namespace {

template <typename Message>
struct MessageFrame {
  _VexaAccessMessageHeader access = {.type = VEXA_AccessFrameType_Message,
                                     .direction = 1,
                                     .itemCount = VexaAccessMessageShare::Nitems(Message::kType, 1)};
  Message message;
};

// What stands in front of the data of a transfer.
struct DmaFrame {
  static constexpr uint64_t kInlineData = 3;

  _VexaAccessMessageHeader access;
  _VexaDmaTransferMessage message;
  uint64_t dataType = kInlineData;
  uint64_t dataLength = 0;
};
static_assert(sizeof(DmaFrame) == 184);

constexpr uint64_t kMaxInlineBytes = (8 << 20) - sizeof(DmaFrame);
constexpr uint64_t kChunkBytes = 4 << 20;

// Consecutive registers, each of which is listed as a range of its own.
struct RegisterRun {
  _VexaDeviceType type;
  uint32_t firstIndex;
  uint32_t length;
  uint32_t firstAddress;
  _VexaRegisterRangeFlag flags = VEXA_RegisterRangeFlag_Hardware;
};

constexpr RegisterRun kRegisterRuns[] = {
    {VEXA_DeviceType_Quib, 0, 256, 0},     {VEXA_DeviceType_Tamsel, 0, 3, 0},
    {VEXA_DeviceType_Tamsel, 3, 10, 192},  {VEXA_DeviceType_Tamsel, 13, 10, 256},
    {VEXA_DeviceType_Tamsel, 23, 10, 320}, {VEXA_DeviceType_Tamsel, 33, 10, 384},
    {VEXA_DeviceType_Tamsel, 43, 10, 640}, {VEXA_DeviceType_Tamsel, 53, 1, 704, VEXA_RegisterRangeFlag_Virtual},
    {VEXA_DeviceType_Pelsk, 0, 2880, 0},   {VEXA_DeviceType_Gorrin, 0, 2880, 0},
};

// Gives the transport's result. If that is success, `message` has become the reply.
template <typename Message>
QazStatus Deliver(VexaBaseIO* transport, Message& message) {
  if (!transport) return QAZ_STATUS_NULL;
  auto frame = SwapWireOrder(MessageFrame<Message>{.message = message});
  static_assert(sizeof frame == 128);
  const QazStatus delivery = transport->SendAccessMessage(&frame.access, sizeof frame);
  message = SwapWireOrder(frame.message);
  return delivery;
}

_VexaRegisterIOMessage RegisterMessage(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift, uint64_t flags) {
  auto message = NewMessage<_VexaRegisterIOMessage>();
  message.flags = flags;
  message.reg = reg;
  message.value = value;
  message.mask = mask;
  message.shift = shift;
  return message;
}

// The reply spans the gaps between the segments too, but the caller's bytes there are not the card's to overwrite.
void CopyToHost(const _VexaDmaTransferMessage& request, const uint8_t* data, uint8_t* host) {
  if (request.segmentCount <= 1 || request.hostPitch <= request.segmentSize) {
    std::copy_n(data, request.size, host);
    return;
  }
  const uint64_t end = std::min(request.size, request.segmentCount * request.hostPitch);
  for (uint64_t offset = 0; offset < end; offset += request.hostPitch) {
    std::copy_n(data + offset, std::min(request.segmentSize, end - offset), host + offset);
  }
}

QazStatus TransferInline(VexaBaseIO& transport, const _VexaDmaTransferMessage& request, uint8_t* host) {
  const auto size = static_cast<size_t>(request.size);
  const std::unique_ptr<uint8_t[]> memory(new (std::nothrow) uint8_t[sizeof(DmaFrame) + size]);
  if (!memory) return QAZ_STATUS_NO_OBJECT;

  auto* frame = new (memory.get()) DmaFrame(SwapWireOrder(DmaFrame{
      .access = {.type = VEXA_AccessFrameType_Dma,
                 .direction = request.flags,
                 .itemCount = VexaAccessMessageShare::Nitems(VEXA_MessageType_DmaTransfer, 1)},
      .message = request,
      .dataLength = size,
  }));
  uint8_t* data = memory.get() + sizeof(DmaFrame);
  const bool toCard = request.flags == VEXA_DmaFlag_HostToCard;
  if (toCard) {
    std::copy_n(host, size, data);
  } else {
    std::fill_n(data, size, uint8_t{0});
  }

  const QazStatus delivery = transport.SendAccessMessage(&frame->access, static_cast<int>(sizeof(DmaFrame) + size));
  const QazStatus result = MessageResult(delivery, SwapWireOrder(frame->message.header));
  if (!toCard && QazSucceeded(result)) CopyToHost(request, data, host);
  return result;
}

}  // namespace

QazStatus VexaNetworkMessage::RegisterIOWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift,
                                              uint64_t flags) {
  auto message = RegisterMessage(reg, value, mask, shift, flags | VEXA_RegisterIOFlag_Write);
  const QazStatus delivery = Deliver(mTransport, message);
  return MessageResult(delivery, message.header);
}

QazStatus VexaNetworkMessage::RegisterIORead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift,
                                             uint64_t flags) {
  if (!value) return QAZ_STATUS_NULL;
  auto message = RegisterMessage(reg, *value, mask, shift, flags & ~VEXA_RegisterIOFlag_Write);
  const QazStatus delivery = Deliver(mTransport, message);
  if (delivery == QAZ_STATUS_SUCCESS) vexa::StoreReadAnswer(value, static_cast<uint32_t>(message.value));
  return MessageResult(delivery, message.header);
}

QazStatus VexaNetworkMessage::RegisterInfo(uint32_t rangeIndex, uint32_t* address, uint32_t* count, uint64_t* flags) {
  if (!mTransport) return QAZ_STATUS_NULL;
  const _VexaDeviceType type = mTransport->GetDeviceType();
  for (const RegisterRun& run : kRegisterRuns) {
    if (run.type != type || rangeIndex < run.firstIndex || rangeIndex >= run.firstIndex + run.length) continue;
    StoreAnswer(address, run.firstAddress + rangeIndex - run.firstIndex);
    StoreAnswer(count, 1);
    StoreAnswer(flags, run.flags);
    return QAZ_STATUS_SUCCESS;
  }
  return QAZ_STATUS_FAIL;
}

QazStatus VexaNetworkMessage::DmaTransfer(uint32_t widget, uint32_t engine, void* host, uint64_t cardOffset,
                                          uint64_t size, uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize,
                                          uint32_t segmentCount, bool flag4, bool toCard) {
  size -= size % sizeof(uint32_t);
  if (!mTransport || (!host && size != 0)) return QAZ_STATUS_NULL;
  auto* bytes = static_cast<uint8_t*>(host);

  if (size <= kMaxInlineBytes) {
    const auto request =
        vexa::NewDmaTransfer(widget, engine, cardOffset, size, hostPitch, cardPitch, segmentSize, segmentCount, toCard);
    return TransferInline(*mTransport, request, bytes);
  }

  if (hostPitch != 0 || cardPitch != 0 || size != segmentSize || segmentCount != 1 || flag4) {
    return QAZ_STATUS_NO_OBJECT;
  }
  QazStatus result = QAZ_STATUS_SUCCESS;
  for (uint64_t offset = 0; offset < size && QazSucceeded(result); offset += kChunkBytes) {
    const auto chunk = static_cast<uint32_t>(std::min(size - offset, kChunkBytes));
    result = DmaTransfer(widget, engine, bytes + offset, cardOffset + offset, chunk, 0, 0, chunk, 1, flag4, toCard);
  }
  return result;
}

QazStatus VexaNetworkMessage::DmaInfo(uint32_t widget, uint32_t engine, bool* hostToCard, bool* cardToHost,
                                      uint64_t* value1, uint64_t* value2) {
  auto message = NewMessage<_VexaDmaInfoMessage>();
  message.widget = widget;
  message.engine = engine;

  const QazStatus delivery = Deliver(mTransport, message);
  if (delivery == QAZ_STATUS_SUCCESS) vexa::StoreDmaInfo(message, hostToCard, cardToHost, value1, value2);
  return MessageResult(delivery, message.header);
}
