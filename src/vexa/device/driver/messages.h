/*
 * Builds and reads the messages exchanged with the driver. A caller makes one with NewMessage,
 * fills in the fields the request needs and sends it. MessageResult then reduces the delivery
 * status and the driver's status to one result, and StoreAnswer copies out the fields the caller
 * wants. Each message struct begins with the common header and names its type code in kType, which
 * is how NewMessage labels it. The body proper starts at byte 56 in every message, and static
 * asserts pin sizes and offsets because both sides must agree on them.
 */
#pragma once

// The layouts of the messages that the kernel driver understands. Every field has 64 bits in this machine's byte
// order; narrower values and host addresses are zero-extended. The driver answers in place.

#include <array>
#include <cstddef>
#include <cstdint>

#include "qaz/status.h"
#include "vexa/device/driver/interrupt_records.h"

// These codes travel in the header's `type`. The values are written out, gaps included, because
// they are part of the layout; renumbering one would send a request under another message's code.
enum _VexaMessageType : uint32_t {
  VEXA_MessageType_DeviceInfo = 1,
  VEXA_MessageType_HardwareState = 3,
  VEXA_MessageType_RegisterIO = 5,
  VEXA_MessageType_RegisterInfo = 7,
  VEXA_MessageType_DmaTransfer = 9,
  VEXA_MessageType_InterruptIO = 10,
  VEXA_MessageType_RegisterCache = 11,
  VEXA_MessageType_DmaInfo = 12,
  VEXA_MessageType_RegisterSequenceInit = 13,
  VEXA_MessageType_RegisterSequenceControl = 14,
  VEXA_MessageType_RegisterSequenceStatus = 15,
  VEXA_MessageType_InterruptHistory = 16,
};

enum _VexaDeviceInfoFlag : uint64_t {
  VEXA_DeviceInfoFlag_DebugBuild = 1,
};

enum _VexaHardwareStateCommand : uint64_t {
  VEXA_HardwareStateCommand_Query = 4,
};

// With Write clear, a request is a read, and zero is what NewMessage leaves in `flags`.
enum _VexaRegisterIOFlag : uint64_t {
  VEXA_RegisterIOFlag_Write = 1,
};

enum _VexaRegisterRangeFlag : uint64_t {
  VEXA_RegisterRangeFlag_Hardware = 1,
  VEXA_RegisterRangeFlag_Virtual = 2,
};

enum _VexaRegisterCacheCommand : uint64_t {
  VEXA_RegisterCacheCommand_Update = 1,
  VEXA_RegisterCacheCommand_Commit = 2,
};

/// The direction of a transfer, or the directions that an engine offers.
enum _VexaDmaFlag : uint64_t {
  VEXA_DmaFlag_HostToCard = 1,
  VEXA_DmaFlag_CardToHost = 2,
  VEXA_DmaFlag_Flag4 = 4,
};

enum _VexaRegSequenceInitFlag : uint64_t {
  VEXA_RegSequenceInit_Open = 1,
  VEXA_RegSequenceInit_Close = 2,
};

// The command selects which of the control message's arguments and words matter. StartStop is the
// one value with two bits, 0x10 and 0x20; the start and stop arguments tell the two actions apart.
enum _VexaRegSequenceControlCommand : uint64_t {
  VEXA_RegSequenceControl_StartStop = 0x30,  ///< `argument1` = 1 starts, `argument2` = 1 stops.
  VEXA_RegSequenceControl_WriteTasks = 0x1000,
  VEXA_RegSequenceControl_ReadTasks = 0x2000,
  VEXA_RegSequenceControl_SetupFreeRun = 0x100000,
  VEXA_RegSequenceControl_SetupValidWait = 0x400000,
  VEXA_RegSequenceControl_MarkValid = 0x800000,        ///< The valid count is in `word1`.
  VEXA_RegSequenceControl_PipelineDepth = 0x10000000,  ///< The depth is in `word4`.
};

// These values share no bit with the control commands, but they belong to a different message
// type.
enum _VexaRegSequenceStatusCommand : uint64_t {
  VEXA_RegSequenceStatus_Query = 0x40,
  VEXA_RegSequenceStatus_Flush = 0x80,
};

// Comes first in every message, so code that knows only the header can still find type, size and
// status.
struct _VexaMessageHeader {
  uint64_t type = 0;
  uint64_t version = 0;
  // Only the low 32 bits count when MessageResult reads it back as a signed status.
  uint64_t status = 0;
  uint64_t size = 0;  ///< Of the whole message, in bytes.
};
static_assert(sizeof(_VexaMessageHeader) == 32);

// 32 header bytes and 24 reserved ones put `flags` at 56. Three words and four version words
// follow, so `buildDate` starts at 112, `buildTime` at 176 and `spare` at 240, which makes 256 in
// all.
struct _VexaDeviceInfoMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_DeviceInfo;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t deviceType = 0;
  uint64_t deviceVersion = 0;
  uint64_t driverVersion[4] = {};
  std::array<char, 64> buildDate{};  ///< Terminated only when shorter.
  std::array<char, 64> buildTime{};  ///< Terminated only when shorter.
  uint64_t spare = 0;
  uint64_t interfaceVersion = 0;
};
static_assert(sizeof(_VexaDeviceInfoMessage) == 256 && offsetof(_VexaDeviceInfoMessage, buildDate) == 112);

// `sender` takes the first of the three words that other messages reserve, so `command` still
// lands at byte 56.
struct _VexaHardwareStateMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_HardwareState;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  uint64_t command = 0;
  uint64_t first = 0;
  uint64_t second = 0;
};
static_assert(sizeof(_VexaHardwareStateMessage) == 80 && offsetof(_VexaHardwareStateMessage, command) == 56);

struct _VexaRegisterIOMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterIO;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t reg = 0;
  uint64_t value = 0;
  uint64_t mask = 0;
  uint64_t shift = 0;
};
static_assert(sizeof(_VexaRegisterIOMessage) == 96 && offsetof(_VexaRegisterIOMessage, flags) == 56);

struct _VexaRegisterInfoMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterInfo;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t spare = 0;
  uint64_t rangeIndex = 0;
  uint64_t count = 0;
  uint64_t address = 0;
};
static_assert(sizeof(_VexaRegisterInfoMessage) == 96 && offsetof(_VexaRegisterInfoMessage, rangeIndex) == 72);

// Ten words follow the 56-byte prefix, which gives 136 bytes. The data itself is not in the
// message, only its host address and card offset.
struct _VexaDmaTransferMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_DmaTransfer;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t widget = 0;
  uint64_t engine = 0;
  uint64_t hostAddress = 0;
  uint64_t cardOffset = 0;
  // Belongs to the transfer; the length of the message is in `header.size`.
  uint64_t size = 0;
  uint64_t hostPitch = 0;
  uint64_t cardPitch = 0;
  uint64_t segmentSize = 0;
  uint64_t segmentCount = 0;
};
static_assert(sizeof(_VexaDmaTransferMessage) == 136 && offsetof(_VexaDmaTransferMessage, flags) == 56);

struct _VexaInterruptIOMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_InterruptIO;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  uint64_t command = 0;
  uint64_t handle = 0;
  uint64_t mask = 0;
  uint64_t firedMask = 0;
  uint64_t timeout = 0;
  // The length is a multiple of 8, so `value1` follows at 96 + 512 = 608 without padding. Another
  // length could shift the fields after it.
  std::array<uint8_t, 512> data{};
  uint64_t value1 = 0;
  uint64_t value2 = 0;
};
static_assert(sizeof(_VexaInterruptIOMessage) == 624 && offsetof(_VexaInterruptIOMessage, data) == 96);

// The entries lie outside the message, which stays at 88 bytes whatever `entryCount` says.
struct _VexaRegisterCacheMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterCache;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t entries = 0;
  uint64_t entrySize = 0;
  uint64_t entryCount = 0;
};
static_assert(sizeof(_VexaRegisterCacheMessage) == 88 && offsetof(_VexaRegisterCacheMessage, flags) == 56);

struct _VexaDmaInfoMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_DmaInfo;
  _VexaMessageHeader header;
  uint64_t reserved[3] = {};
  uint64_t flags = 0;
  uint64_t widget = 0;
  uint64_t engine = 0;
  uint64_t value1 = 0;
  uint64_t value2 = 0;
};
static_assert(sizeof(_VexaDmaInfoMessage) == 96 && offsetof(_VexaDmaInfoMessage, flags) == 56);

struct _VexaRegSequenceInitMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterSequenceInit;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  uint64_t flags = 0;
  uint64_t handle = 0;
  uint64_t interruptMask = 0;
  uint64_t slotCount = 0;
  uint64_t tasksPerSlot = 0;
  uint64_t taskSize = 0;
};
static_assert(sizeof(_VexaRegSequenceInitMessage) == 104 && offsetof(_VexaRegSequenceInitMessage, flags) == 56);

// One layout serves all the control commands. NewMessage leaves the arguments a command does not
// use at zero.
struct _VexaRegSequenceControlMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterSequenceControl;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  uint64_t command = 0;
  uint64_t handle = 0;
  uint64_t argument1 = 0;
  uint64_t argument2 = 0;
  uint64_t slot = 0;
  uint64_t tasks = 0;
  uint64_t word1 = 0;
  uint64_t word2 = 0;
  uint64_t word3 = 0;
  uint64_t word4 = 0;
};
static_assert(sizeof(_VexaRegSequenceControlMessage) == 136 && offsetof(_VexaRegSequenceControlMessage, tasks) == 96);

// The request names a sequence by `handle`, and 18 words follow the 56-byte prefix, 200 bytes in
// all. Fields that begin with `slot` sit beside similarly named ones without the prefix, so take
// care which of the two is read.
struct _VexaRegSequenceStatusMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_RegisterSequenceStatus;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  uint64_t command = 0;
  uint64_t handle = 0;
  uint64_t slot = 0;
  uint64_t state = 0;
  uint64_t startTime = 0;
  uint64_t stopTime = 0;
  uint64_t currentSlot = 0;
  uint64_t validSlot = 0;
  uint64_t interruptTime = 0;
  uint64_t deviceTime = 0;
  uint64_t systemTime = 0;
  uint64_t slotState = 0;
  uint64_t slotInterruptTime = 0;
  uint64_t slotDeviceTime = 0;
  uint64_t slotSystemTime = 0;
  uint64_t validCount = 0;
  uint64_t slotCount = 0;
  uint64_t slotStatus = 0;
};
static_assert(sizeof(_VexaRegSequenceStatusMessage) == 200 && offsetof(_VexaRegSequenceStatusMessage, state) == 80);

struct _VexaInterruptHistoryMessage {
  static constexpr _VexaMessageType kType = VEXA_MessageType_InterruptHistory;
  _VexaMessageHeader header;
  uint64_t sender = 0;
  uint64_t reserved[2] = {};
  _VexaInterruptHistory history;
};
static_assert(sizeof(_VexaInterruptHistoryMessage) == 1608 && offsetof(_VexaInterruptHistoryMessage, history) == 56);

namespace vexa {

/// A zero-filled message with its header written. Its status reads QAZ_STATUS_UNKNOWN until the driver answers.
template <typename Message>
constexpr Message NewMessage() {
  // Declared without braces, so the zeros come from the members' own initializers. A field added
  // to a message without one would be left indeterminate.
  Message message;
  // `size` covers header and body. The all-ones status marks a message that has not been answered,
  // so a driver that leaves it untouched is not mistaken for success.
  message.header = {.type = Message::kType, .version = 1, .status = ~uint64_t{0}, .size = sizeof(Message)};
  return message;
}

/// The result of an exchange: the transport's if it did not deliver the message, else the driver's.
constexpr QazStatus MessageResult(QazStatus delivery, const _VexaMessageHeader& header) {
  // Narrowing to 32 bits first makes a negative status read the same whether it was zero-extended
  // or sign-extended: 0xFFFFFFFF and 0xFFFFFFFFFFFFFFFF both give -1. The header's status is
  // ignored when delivery failed, since it may still hold the initial value.
  return delivery == QAZ_STATUS_SUCCESS ? static_cast<QazStatus>(static_cast<int32_t>(header.status)) : delivery;
}

/// Hands an answered field to a caller who asked for it; a narrower output takes the low bits.
template <typename Output>
constexpr void StoreAnswer(Output* output, uint64_t field) {
  if (output != nullptr) *output = static_cast<Output>(field);
}

}  // namespace vexa
