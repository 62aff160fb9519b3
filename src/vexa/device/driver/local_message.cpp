/*
 * Turns each request into a message on the stack, hands its header to the transport and reads the
 * answer from the same message. Initialize must have supplied a transport, or sending gives
 * QAZ_STATUS_NULL. Register, DMA, history and hardware-state outputs are copied only after
 * delivery, while interrupt and register-sequence outputs are copied whatever the result. Cache
 * entries, sequence tasks and DMA memory are not copied into the message: it carries their
 * addresses, so they must stay valid during the call.
 */
#include "vexa/device/driver/local_message.h"

#include "vexa/device/driver/base_io.h"
#include "vexa/device/driver/dma_messages.h"
#include "vexa/device/driver/messages.h"
#include "vexa/device/driver/read_receipt.h"
#include "vexa/device/driver/register_cache_data.h"

using vexa::MessageResult;
using vexa::NewMessage;
using vexa::StoreAnswer;

namespace {

// Going through uintptr_t keeps an upper-half address of a 32-bit machine from being sign-extended.
uint64_t AddressOf(const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

// The interrupt, hardware-state and register-sequence messages start here and carry the address of
// the message object that sends them. Register and DMA messages start from NewMessage and do not
// set a sender.
template <typename Message>
Message NewMessageFrom(const VexaBaseMessage* sender) {
  auto message = NewMessage<Message>();
  message.sender = AddressOf(sender);
  return message;
}

}  // namespace

// Success says only that the message was delivered. Methods that copy outputs after delivery alone
// call this directly, so that they can test that before they merge in the driver's status.
inline QazStatus VexaLocalMessage::Deliver(_VexaMessageHeader& header) {
  return mTransport ? mTransport->SendVexaMessage(&header) : QAZ_STATUS_NULL;
}

inline QazStatus VexaLocalMessage::Exchange(_VexaMessageHeader& header) {
  return MessageResult(Deliver(header), header);
}

QazStatus VexaLocalMessage::RegisterIOWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift,
                                            uint64_t flags) {
  auto message = NewMessage<_VexaRegisterIOMessage>();
  // The write bit is forced on here and forced off in RegisterIORead, so the caller's flags cannot
  // turn one operation into the other.
  message.flags = flags | VEXA_RegisterIOFlag_Write;
  message.reg = reg;
  message.value = value;
  message.mask = mask;
  message.shift = shift;
  return Exchange(message.header);
}

QazStatus VexaLocalMessage::RegisterIORead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift,
                                           uint64_t flags) {
  auto message = NewMessage<_VexaRegisterIOMessage>();
  message.flags = flags & ~VEXA_RegisterIOFlag_Write;
  message.reg = reg;
  message.mask = mask;
  message.shift = shift;

  const QazStatus delivery = Deliver(message.header);
  // The test is on delivery, not on the driver's status, so a value is also stored when the driver
  // refused the read. The caller must check the result before using it.
  if (delivery == QAZ_STATUS_SUCCESS) vexa::StoreReadAnswer(value, static_cast<uint32_t>(message.value));
  return MessageResult(delivery, message.header);
}

QazStatus VexaLocalMessage::RegisterInfo(uint32_t rangeIndex, uint32_t* address, uint32_t* count, uint64_t* flags) {
  auto message = NewMessage<_VexaRegisterInfoMessage>();
  message.rangeIndex = rangeIndex;

  const QazStatus delivery = Deliver(message.header);
  // After a failed delivery the message has no answer to copy, and the caller's variables keep
  // their values.
  if (delivery == QAZ_STATUS_SUCCESS) {
    StoreAnswer(address, message.address);
    StoreAnswer(count, message.count);
    StoreAnswer(flags, message.flags);
  }
  return MessageResult(delivery, message.header);
}

QazStatus VexaLocalMessage::RegisterCache(_VexaRegisterCacheData* entries, uint32_t count, bool commit, bool update) {
  // With nothing to do, this succeeds without sending, even if there is no transport. When both
  // are asked for, one message carries both bits.
  if (!commit && !update) return QAZ_STATUS_SUCCESS;

  auto message = NewMessage<_VexaRegisterCacheMessage>();
  if (commit) message.flags |= VEXA_RegisterCacheCommand_Commit;
  if (update) message.flags |= VEXA_RegisterCacheCommand_Update;
  message.entries = AddressOf(entries);
  // The entry size travels with the count, so the array is described as entrySize * entryCount
  // bytes at that address.
  message.entrySize = sizeof(_VexaRegisterCacheData);
  message.entryCount = count;
  return Exchange(message.header);
}

QazStatus VexaLocalMessage::InterruptIO(uint32_t* handle, uint64_t mask, uint32_t timeout, _VexaInterruptStatus* status,
                                        uint64_t command) {
  auto message = NewMessageFrom<_VexaInterruptIOMessage>(this);
  message.command = command;
  // The handle is read for every command, opening included, so the variable must hold a value
  // before the call.
  if (handle) message.handle = *handle;
  message.mask = mask;
  message.timeout = timeout;

  const QazStatus result = Exchange(message.header);
  // Only a command with the open bit writes the handle back. ClearAndWait is 0x40 | 0x04 = 0x44,
  // which lacks 0x01, so a wait leaves the caller's handle alone.
  if (command & VEXA_InterruptCommand_Open) StoreAnswer(handle, message.handle);
  // The status is overwritten even when delivery failed, and then holds whatever is in the
  // message. Only the result tells whether a wait succeeded.
  if (status) *status = {message.firedMask, message.data, message.value1, message.value2};
  return result;
}

QazStatus VexaLocalMessage::InterruptHistory(_VexaInterruptHistory* history) {
  // The history has no use without a destination, so null is refused before anything is sent. The
  // status is the same as for a missing transport.
  if (history == nullptr) return QAZ_STATUS_NULL;

  auto message = NewMessageFrom<_VexaInterruptHistoryMessage>(this);
  const QazStatus delivery = Deliver(message.header);
  if (delivery == QAZ_STATUS_SUCCESS) *history = message.history;
  return MessageResult(delivery, message.header);
}

QazStatus VexaLocalMessage::DmaTransfer(uint32_t widget, uint32_t engine, void* host, uint64_t cardOffset,
                                        uint64_t size, uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize,
                                        uint32_t segmentCount, bool flag4, bool toCard) {
  auto message =
      vexa::NewDmaTransfer(widget, engine, cardOffset, size, hostPitch, cardPitch, segmentSize, segmentCount, toCard);
  // The shared builder has set the direction bit and left out the host address. Both lines must
  // therefore come after it, and the flag must be ORed in so that the direction survives.
  if (flag4) message.flags |= VEXA_DmaFlag_Flag4;
  message.hostAddress = AddressOf(host);
  return Exchange(message.header);
}

QazStatus VexaLocalMessage::DmaInfo(uint32_t widget, uint32_t engine, bool* hostToCard, bool* cardToHost,
                                    uint64_t* value1, uint64_t* value2) {
  auto message = NewMessage<_VexaDmaInfoMessage>();
  message.widget = widget;
  message.engine = engine;

  const QazStatus delivery = Deliver(message.header);
  // An engine number past the last one can still be delivered, with the refusal in the header. The
  // outputs are then written too, so a search for engines must stop on the returned status and not
  // on the outputs.
  if (delivery == QAZ_STATUS_SUCCESS) vexa::StoreDmaInfo(message, hostToCard, cardToHost, value1, value2);
  return MessageResult(delivery, message.header);
}

QazStatus VexaLocalMessage::HardwareState(_VexaHardwareState& first, _VexaHardwareState& second, uint64_t command) {
  auto message = NewMessageFrom<_VexaHardwareStateMessage>(this);
  message.command = command;
  // Both words go out with the caller's values and are replaced once the message is delivered,
  // even if the driver reports a failure. A failed delivery leaves them as they were.
  message.first = first;
  message.second = second;

  const QazStatus delivery = Deliver(message.header);
  if (delivery == QAZ_STATUS_SUCCESS) {
    StoreAnswer(&first, message.first);
    StoreAnswer(&second, message.second);
  }
  return MessageResult(delivery, message.header);
}

QazStatus VexaLocalMessage::RegisterSequenceInit(uint32_t* handle, uint64_t interruptMask, uint32_t slotCount,
                                                 uint32_t tasksPerSlot, uint32_t taskSize, uint64_t flags) {
  auto message = NewMessageFrom<_VexaRegSequenceInitMessage>(this);
  message.flags = flags;
  // The old handle is sent only for closing, so a variable passed for opening need not be
  // initialized.
  if (handle && (flags & VEXA_RegSequenceInit_Close)) message.handle = *handle;
  message.interruptMask = interruptMask;
  message.slotCount = slotCount;
  message.tasksPerSlot = tasksPerSlot;
  message.taskSize = taskSize;

  const QazStatus result = Exchange(message.header);
  // Opening stores the handle even after a failure, so check the result before using it.
  if (flags & VEXA_RegSequenceInit_Open) StoreAnswer(handle, message.handle);
  return result;
}

// Nothing but the status comes back through the message: the handle is sent and never rewritten.
// The tasks go by address, and their number is not derived here.
QazStatus VexaLocalMessage::RegisterSequenceControl(uint32_t* handle, uint64_t argument1, uint64_t argument2,
                                                    uint32_t slot, _VexaRegSequenceTask* tasks, uint32_t word1,
                                                    uint32_t word2, uint32_t word3, uint32_t word4, uint64_t command) {
  auto message = NewMessageFrom<_VexaRegSequenceControlMessage>(this);
  message.command = command;
  if (handle) message.handle = *handle;
  message.argument1 = argument1;
  message.argument2 = argument2;
  message.slot = slot;
  message.tasks = AddressOf(tasks);
  message.word1 = word1;
  message.word2 = word2;
  message.word3 = word3;
  message.word4 = word4;
  return Exchange(message.header);
}

QazStatus VexaLocalMessage::RegisterSequenceStatus(uint32_t* handle, uint32_t slot, uint32_t* state, int64_t* startTime,
                                                   int64_t* stopTime, uint32_t* currentSlot, uint32_t* validSlot,
                                                   int64_t* interruptTime, int64_t* deviceTime, int64_t* systemTime,
                                                   uint32_t* slotState, int64_t* slotInterruptTime,
                                                   int64_t* slotDeviceTime, int64_t* slotSystemTime,
                                                   int32_t* validCount, int32_t* slotCount, int32_t* slotStatus,
                                                   uint64_t command) {
  auto message = NewMessageFrom<_VexaRegSequenceStatusMessage>(this);
  message.command = command;
  if (handle) message.handle = *handle;
  message.slot = slot;

  const QazStatus result = Exchange(message.header);
  // Each output is stored without looking at the result. If delivery failed, they receive what the
  // message holds, so earlier values in the caller's variables are lost and must not be relied on
  // as a fallback.
  StoreAnswer(state, message.state);
  StoreAnswer(startTime, message.startTime);
  StoreAnswer(stopTime, message.stopTime);
  StoreAnswer(currentSlot, message.currentSlot);
  StoreAnswer(validSlot, message.validSlot);
  StoreAnswer(interruptTime, message.interruptTime);
  StoreAnswer(deviceTime, message.deviceTime);
  StoreAnswer(systemTime, message.systemTime);
  StoreAnswer(slotState, message.slotState);
  StoreAnswer(slotInterruptTime, message.slotInterruptTime);
  StoreAnswer(slotDeviceTime, message.slotDeviceTime);
  StoreAnswer(slotSystemTime, message.slotSystemTime);
  StoreAnswer(validCount, message.validCount);
  StoreAnswer(slotCount, message.slotCount);
  StoreAnswer(slotStatus, message.slotStatus);
  return result;
}
