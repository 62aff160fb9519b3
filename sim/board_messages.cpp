// The driver's side of the message protocol. The offsets and codes are stated here a second time on purpose.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "sim/board.h"
#include "sim/card_memory.h"
#include "sim/interrupts.h"
#include "sim/register_sequencer.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace vexa::sim {
namespace {

// Answer compares the version word of a message with this and refuses any other value with
// QAZ_STATUS_BAD_PARAM, before a model or a handler gets to see the message.
constexpr uint64_t kMessageVersion = 1;

// Where every message has its flags or its command.
constexpr size_t kFlags = 56;

// The DMA flags of a transfer and of an engine.
constexpr uint64_t kToCard = 1, kFromCard = 2;

// One element of the array that a register cache message points to. ForEachEntry copies it byte
// for byte from and to the sender's memory, so the order and widths of the fields are part of the
// protocol.
struct CacheEntry {
  static constexpr uint64_t kValid = 1, kDirty = 2, kError = 4, kWriteOnly = 8, kReadCached = 16, kWriteCached = 32;

  // True if all bits of `set` are on and all bits of `clear` are off; other bits don't matter.
  // With set 34 (dirty, write-cached) and clear 4 (error), flags 35 give 35 & 38 = 34 and pass,
  // while 38 stays 38 and fails.
  bool Is(uint64_t set, uint64_t clear) const { return (flags & (set | clear)) == set; }

  uint64_t flags;
  uint32_t reg;
  uint32_t value;
  uint32_t pendingValue;
  uint32_t pendingMask;
};
static_assert(sizeof(CacheEntry) == 24);

}  // namespace

/// The handling of one message, with the board locked.
class Board::Exchange {
 public:
  // The lock is taken here and held until the exchange is destroyed, so the handler's work and the
  // writing of the status form one step for other users of the lock.
  Exchange(Board& board, Message message) : mBoard(board), mLock(board.Lock()), mMessage(message) {}

  // The status word is written only for a delivered message. False makes Driver::Ioctl fail with
  // EIO instead. Widening to a signed 64-bit value first keeps the sign, so that -1 fills the
  // whole word with ones.
  bool Run() {
    const QazStatus status = Answer();
    if (mDelivered) mMessage.SetWord(Message::kStatus, static_cast<uint64_t>(int64_t{status}));
    return mDelivered;
  }

 private:
  struct Handler {
    uint64_t type;
    size_t size;
    QazStatus (Exchange::*run)();
  };

  QazStatus Answer();
  QazStatus DeviceInfo();
  QazStatus HardwareState();
  QazStatus RegisterIO();
  QazStatus RegisterInfo();
  QazStatus DmaTransfer();
  QazStatus InterruptIO();
  QazStatus RegisterCache();
  QazStatus DmaInfo();
  QazStatus Sequence() { return mBoard.mSequencer->Answer(mMessage); }
  QazStatus InterruptHistory();

  QazStatus Commit(CacheEntry& entry);
  QazStatus Update(CacheEntry& entry);
  QazStatus ForEachEntry(QazStatus (Exchange::*step)(CacheEntry&));

  // A transport failure leaves the message without a status and lets the call itself fail. Any
  // other failure travels back in the status word like an ordinary answer.
  QazStatus Fail(Failure failure) {
    mDelivered = !failure.IsTransport();
    return failure.Result();
  }

  /// Success, unless such an access is made to fail.
  QazStatus Admit(Access::Kind kind, uint32_t reg) {
    // The entry is found by kind and register together and stays in place, so the same access
    // fails again next time. A planned message failure, in contrast, is taken out when it strikes.
    const auto found = mBoard.mAccessFailures.find({kind, reg});
    return found == mBoard.mAccessFailures.end() ? QAZ_STATUS_SUCCESS : Fail(found->second);
  }

  Board& mBoard;
  Interrupts::Lock mLock;
  Message mMessage;
  // Only Fail clears this. A refusal such as QAZ_STATUS_BAD_PARAM still counts as delivered.
  bool mDelivered = true;
};

bool Board::HandleMessage(std::span<uint8_t> bytes, ClientId client) {
  // A message shorter than the header is turned down before the board is locked, and it doesn't
  // advance the message count.
  return bytes.size() >= Message::kHeaderSize && Exchange(*this, Message(bytes, client)).Run();
}

// The order matters: a planned failure strikes first, then the header is checked, then the models
// are asked, and the table comes last. A model can thus take over any type, even one without a
// row, and the size check of the table doesn't apply to it. The message count advances even for
// messages that are refused afterwards.
QazStatus Board::Exchange::Answer() {
  // clang-format off
  static constexpr Handler kHandlers[] = {
      { 1,  256, &Exchange::DeviceInfo},
      { 3,   80, &Exchange::HardwareState},
      { 5,   96, &Exchange::RegisterIO},
      { 7,   96, &Exchange::RegisterInfo},
      { 9,  136, &Exchange::DmaTransfer},
      {10,  624, &Exchange::InterruptIO},
      {11,   88, &Exchange::RegisterCache},
      {12,   96, &Exchange::DmaInfo},
      {13,  104, &Exchange::Sequence},
      {14,  136, &Exchange::Sequence},
      {15,  200, &Exchange::Sequence},
      {16, 1608, &Exchange::InterruptHistory},
  };
  // clang-format on

  if (const auto planned = mBoard.mMessageFailures.extract(mBoard.mMessageCount++)) return Fail(planned.mapped());

  const size_t size = mMessage.Bytes().size();
  // Driver::Ioctl cuts the span by the low half of the size word, so for its messages this
  // comparison catches a size with upper bits set.
  if (mMessage.Word(Message::kVersion) != kMessageVersion || mMessage.Word(Message::kSize) != size) {
    return QAZ_STATUS_BAD_PARAM;
  }

  // The first model to answer wins. The walk itself goes on, but the lambda asks no further model
  // once there is an answer.
  std::optional<QazStatus> answer;
  mBoard.ForEachModel([&](Model& model) {
    if (!answer) answer = model.OnMessage(mMessage);
  });
  if (answer) return *answer;

  const Handler* handler = FindRow(kHandlers, &Handler::type, mMessage.Type());
  // An unknown type and a wrong size give different answers: type 2 is unsupported, while type 5
  // with 88 bytes instead of 96 is a bad parameter.
  if (handler == nullptr) return QAZ_STATUS_UNSUPPORTED;
  return size == handler->size ? (this->*handler->run)() : QAZ_STATUS_BAD_PARAM;
}

QazStatus Board::Exchange::DeviceInfo() {
  constexpr size_t kDeviceType = 64, kBoardVersion = 72, kDriverVersion = 80, kDate = 112, kTime = 176;
  constexpr size_t kInterfaceVersion = 248, kTextSize = 64;

  const auto setText = [this](size_t offset, std::string_view text) {
    const auto field = mMessage.Bytes().subspan(offset, kTextSize);
    // Clearing the field first keeps the sender's old bytes from showing behind a shorter text.
    // Longer text is cut at 64 bytes.
    std::ranges::fill(field, 0);
    std::ranges::copy(text.substr(0, kTextSize), field.begin());
  };

  const DriverInfo& info = mBoard.mDriverInfo;
  mMessage.SetWord(kFlags, info.debugBuild);
  mMessage.SetWord(kDeviceType, mBoard.mDeviceType);
  mMessage.SetWord(kBoardVersion, mBoard.mVersion);
  // Word 2, for example, goes to 80 + 2 * 8 = 96. The date starts at 112, so there is room for
  // four words.
  for (size_t i = 0; i < info.version.size(); ++i) {
    mMessage.SetWord(kDriverVersion + i * sizeof(uint64_t), info.version[i]);
  }
  setText(kDate, info.buildDate);
  setText(kTime, info.buildTime);
  mMessage.SetWord(kInterfaceVersion, info.interfaceVersion);
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::HardwareState() {
  constexpr size_t kFirst = 64, kSecond = 72;
  constexpr uint64_t kQuery = 4;

  // The whole word must equal the query code; further bits beside it are refused.
  if (mMessage.Word(kFlags) != kQuery) return QAZ_STATUS_BAD_PARAM;
  mMessage.SetWord(kFirst, mBoard.mHardwareState[0]);
  mMessage.SetWord(kSecond, mBoard.mHardwareState[1]);
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::RegisterIO() {
  constexpr size_t kRegister = 64, kValue = 72, kMask = 80, kShift = 88;
  constexpr uint64_t kWrite = 1;

  const uint32_t reg = mMessage.Low32(kRegister);
  const uint32_t mask = mMessage.Low32(kMask);
  const uint32_t shift = mMessage.Low32(kShift);
  // Only the lowest bit chooses the direction. The failure looked up below depends on it, so a
  // register can fail for writes and still be readable.
  const bool write = (mMessage.Word(kFlags) & kWrite) != 0;
  // A failing status above 0 stops the access as well.
  if (const QazStatus admitted = Admit(write ? Access::Kind::kWrite : Access::Kind::kRead, reg);
      admitted != QAZ_STATUS_SUCCESS) {
    return admitted;
  }
  if (write) {
    mBoard.DriverWrite(reg, mMessage.Low32(kValue), mask, shift);
  } else {
    mMessage.SetWord(kValue, mBoard.DriverRead(reg, mask, shift));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::RegisterInfo() {
  constexpr size_t kIndex = 72, kCount = 80, kFirst = 88;
  constexpr uint64_t kHardware = 1, kVirtual = 2;

  // An index past the last range gives QAZ_STATUS_RANGE, so a sender can count up from 0 until
  // that answer comes.
  const RegisterRange* range = RowAt(mBoard.mRanges, mMessage.Word(kIndex));
  if (range == nullptr) return QAZ_STATUS_RANGE;
  mMessage.SetWord(kFlags, range->isVirtual ? kVirtual : kHardware);
  mMessage.SetWord(kCount, range->count);
  mMessage.SetWord(kFirst, range->first);
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::RegisterCache() {
  constexpr uint64_t kUpdate = 1, kCommit = 2;

  // Commits go first, so that a message with both flags reads back registers that already hold the
  // pending writes. The other way round, Commit would also take away the valid flag that Update
  // had just set.
  if (mMessage.Word(kFlags) & kCommit) VEXA_TRY(ForEachEntry(&Exchange::Commit));
  if (mMessage.Word(kFlags) & kUpdate) VEXA_TRY(ForEachEntry(&Exchange::Update));
  return QAZ_STATUS_SUCCESS;
}

// Runs `step` on each entry in the sender's array. Entries are written back one by one, so when a
// step fails, those before it keep their changes and the failing one stays as it was sent.
QazStatus Board::Exchange::ForEachEntry(QazStatus (Exchange::*step)(CacheEntry&)) {
  constexpr size_t kEntries = 64, kEntrySize = 72, kEntryCount = 80;

  uint8_t* next = mMessage.Address(kEntries);
  const uint32_t count = mMessage.Low32(kEntryCount);
  if (mMessage.Word(kEntrySize) != sizeof(CacheEntry)) return QAZ_STATUS_BAD_PARAM;
  // A null address is accepted for an empty array, since nothing is then read from it.
  if (next == nullptr && count != 0) return QAZ_STATUS_NULL;

  for (uint32_t i = 0; i < count; ++i, next += sizeof(CacheEntry)) {
    CacheEntry entry{};
    // Working on a copy puts no demand on the alignment of the sender's array.
    std::memcpy(&entry, next, sizeof entry);
    VEXA_TRY((this->*step)(entry));
    std::memcpy(next, &entry, sizeof entry);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::Commit(CacheEntry& entry) {
  if (!entry.Is(CacheEntry::kDirty | CacheEntry::kWriteCached, CacheEntry::kError)) return QAZ_STATUS_SUCCESS;

  VEXA_TRY(Admit(Access::Kind::kWrite, entry.reg));
  // A write-only register gets the masked value as a full write: pending 0xFF with mask 0x0F
  // writes 0x0F, with 0 in the other bits. For other registers the mask is handed on to
  // DriverWrite.
  if (entry.flags & CacheEntry::kWriteOnly) {
    mBoard.DriverWrite(entry.reg, entry.pendingValue & entry.pendingMask);
  } else {
    mBoard.DriverWrite(entry.reg, entry.pendingValue, entry.pendingMask);
  }
  // The cached value is out of date after the write, so the entry loses its valid flag until an
  // Update reads the register again.
  entry.flags &= ~(CacheEntry::kValid | CacheEntry::kDirty);
  entry.value = entry.pendingValue = entry.pendingMask = 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::Update(CacheEntry& entry) {
  if (!entry.Is(CacheEntry::kReadCached, CacheEntry::kWriteOnly)) return QAZ_STATUS_SUCCESS;

  VEXA_TRY(Admit(Access::Kind::kRead, entry.reg));
  entry.value = mBoard.DriverRead(entry.reg);
  entry.flags |= CacheEntry::kValid;
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::DmaInfo() {
  constexpr size_t kEngine = 72;

  const DmaEngine* engine = RowAt(mBoard.mEngines, mMessage.Word(kEngine));
  if (engine == nullptr) return QAZ_STATUS_RANGE;
  // An engine that works both ways reports 1 | 2 = 3.
  mMessage.SetWord(kFlags, (engine->toCard ? kToCard : 0) | (engine->fromCard ? kFromCard : 0));
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::DmaTransfer() {
  constexpr size_t kEngine = 72, kHost = 80, kCardOffset = 88, kSize = 96;
  constexpr size_t kHostPitch = 104, kCardPitch = 112, kSegmentSize = 120, kSegmentCount = 128;

  // Both bits may be set here, or neither. Such a direction is refused below, once the engine is
  // known to exist.
  const uint64_t direction = mMessage.Word(kFlags) & (kToCard | kFromCard);
  const Transfer transfer{.toCard = direction == kToCard,
                          .cardOffset = mMessage.Word(kCardOffset),
                          .size = mMessage.Word(kSize),
                          .segmentSize = mMessage.Low32(kSegmentSize),
                          .segmentCount = mMessage.Low32(kSegmentCount),
                          .hostPitch = mMessage.Low32(kHostPitch),
                          .cardPitch = mMessage.Low32(kCardPitch)};
  uint8_t* const host = mMessage.Address(kHost);

  const DmaEngine* engine = RowAt(mBoard.mEngines, mMessage.Word(kEngine));
  if (engine == nullptr) return QAZ_STATUS_RANGE;
  if (!IsOneOf(direction, kToCard, kFromCard)) return QAZ_STATUS_BAD_PARAM;
  if (!(transfer.toCard ? engine->toCard : engine->fromCard)) return QAZ_STATUS_BAD_PARAM;
  if (host == nullptr && transfer.size != 0) return QAZ_STATUS_NULL;

  // A segment count of 0 means one segment. A segment is never longer than the whole transfer, and
  // a segment size of 0 copies nothing, though the transfer is still logged and reported.
  const uint64_t count = std::max(transfer.segmentCount, 1u);
  const uint64_t length = std::min<uint64_t>(transfer.segmentSize, transfer.size);
  // The offset is checked first so that the subtraction can't wrap, and the products of 32-bit
  // values fit in 64 bits. Three segments of 0x400 at a pitch of 0x800 need 2 * 0x800 + 0x400 =
  // 0x1400 bytes from the offset. The bound on count * length also limits the work when the card
  // pitch is 0.
  if (transfer.cardOffset > kMemorySize || count * length > kMemorySize ||
      (count - 1) * transfer.cardPitch + length > kMemorySize - transfer.cardOffset) {
    return QAZ_STATUS_RANGE;
  }

  // Nothing beyond `size` belongs to the sender, even if the segments reach further.
  for (uint64_t i = 0; i < count && length != 0 && i * transfer.hostPitch < transfer.size; ++i) {
    const uint64_t start = i * transfer.hostPitch;
    // The last segment may be cut short. With size 1000, host pitch 400 and length 300, segments
    // start at 0, 400 and 800, and the third has only 200 bytes.
    const std::span segment(host + start, static_cast<size_t>(std::min(length, transfer.size - start)));
    const uint64_t cardOffset = transfer.cardOffset + i * transfer.cardPitch;
    if (transfer.toCard) {
      mBoard.mMemory->Write(cardOffset, segment);
    } else {
      mBoard.mMemory->Read(cardOffset, segment);
    }
  }

  if (mBoard.mLogging) mBoard.mTransfers.push_back(transfer);
  // The models hear of the transfer after the copy, so they find its data already in the card's
  // memory.
  mBoard.ForEachModel([&](Model& model) { model.OnTransfer(transfer); });
  return QAZ_STATUS_SUCCESS;
}

QazStatus Board::Exchange::InterruptIO() {
  constexpr size_t kHandle = 64, kMask = 72, kFired = 80, kTimeout = 88;
  constexpr uint64_t kOpen = 1, kClose = 2, kWait = 4, kConfig = 8, kSignal = 0x20, kClear = 0x40, kHistoryMask = 0x80;

  Interrupts& interrupts = *mBoard.mInterrupts;
  const uint64_t command = mMessage.Word(kFlags);
  // Opening comes before the handle check because the sender has no handle yet.
  if (command == kOpen) {
    mMessage.SetWord(kHandle, interrupts.Open(mMessage.Client()));
    return QAZ_STATUS_SUCCESS;
  }

  const uint32_t handle = mMessage.Low32(kHandle);
  const uint64_t mask = mMessage.Word(kMask);
  // A handle counts only for the client that opened it.
  if (!interrupts.IsOpen(handle, mMessage.Client())) return QAZ_STATUS_BAD_PARAM;

  switch (command) {
    case kClose:
      interrupts.Close(handle);
      return QAZ_STATUS_SUCCESS;
    case kConfig:
      interrupts.EndWaits(handle);
      return QAZ_STATUS_SUCCESS;
    case kSignal:
      mBoard.RaiseInterrupt(mask);
      return QAZ_STATUS_SUCCESS;
    case kClear:
      interrupts.Clear(handle, mask);
      return QAZ_STATUS_SUCCESS;
    case kHistoryMask:
      interrupts.SetHistoryMask(mask);
      return QAZ_STATUS_SUCCESS;
    // Clearing first makes the wait look for interrupts that arrive from now on. This is the only
    // pair of commands accepted together.
    case kClear | kWait:
      interrupts.Clear(handle, mask);
      [[fallthrough]];
    case kWait: {
      // The models are told before the wait starts, so that one can react to the mask while there
      // is still something to wait for.
      mBoard.ForEachModel([mask](Model& model) { model.OnInterruptWait(mask); });
      // The board's limit caps the sender's timeout, however long that is.
      const auto timeout = std::min(Interrupts::Duration(mMessage.Low32(kTimeout)), mBoard.mWaitLimit);
      uint64_t fired = 0;
      const QazStatus status = interrupts.Wait(mLock, handle, mask, timeout, fired);
      // The fired bits are written whatever the status of the wait, and are 0 unless it sets them.
      mMessage.SetWord(kFired, fired);
      return status;
    }
    default:
      return QAZ_STATUS_BAD_PARAM;
  }
}

// The block holds the latest interrupts that met the history mask, a word each, oldest first. Their number and the
// mask follow it.
QazStatus Board::Exchange::InterruptHistory() {
  // Between the block and the count there are 1592 - 56 = 1536 bytes, which is 192 words. The
  // history must not grow beyond that, or it would run into the count. Words after the last entry
  // keep what the sender had there.
  constexpr size_t kBlock = 56, kCount = 1592, kMask = 1600;

  const std::vector<uint64_t>& history = mBoard.mInterrupts->History();
  for (size_t i = 0; i < history.size(); ++i) mMessage.SetWord(kBlock + i * sizeof(uint64_t), history[i]);
  mMessage.SetWord(kCount, history.size());
  mMessage.SetWord(kMask, mBoard.mInterrupts->HistoryMask());
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa::sim
