/*
 * Passes coded frames from memory to memory through two queues, behind the handshakes of a decoder
 * core. Software reaches the core through address and data registers, and a write to kBusControl
 * starts the access. A queue command copies the current input slot into mQueued, a decode command
 * moves the oldest frame on to mDecoded, and EndOutputWrite stores the oldest decoded frame in
 * memory. Each engine has its own reply FIFO. An output write finishes only after the frame
 * counter has been read once, so software can first note the old count.
 */
#include "sim/models/jpeg2000_decoder.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "sim/board.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kBusControl = 0, kBusAddress = 1, kBusWriteData = 2, kBusReadData = 3;
constexpr uint32_t kReadRequest = 1, kWriteRequest = 2, kCoreReset = 1u << 31;
constexpr uint32_t kInputFrame = 19, kOutputFrame = 20;
constexpr uint32_t kVideoControl = 32, kInitMemRead = 1, kStartPlay = 1u << 17;
constexpr uint32_t kPlayerState = 0xF0000000, kPlayerWaiting = 0x30000000;
constexpr uint32_t kVideoMode = 33, kOutputEnable = 1u << 12;
constexpr uint32_t kOutputAddress = 40, kOutputControl = 43, kOutputGo = 2, kOutputReset = 1u << 4;
constexpr uint32_t kSlotLength = 48, kSlotAddress = 80, kSlotChecksum = 112, kSlotConsumed = 144;
constexpr uint32_t kSlotCount = 32, kSlotGo = 1u << 31;
constexpr uint32_t kMaxFrameSize = 16 * 1024 * 1024;

constexpr uint32_t kPrp = 0x000, kPop = 0x100;
constexpr uint32_t kMain = 0x00, kStatus = 0x04, kCommand = 0x10, kReply = 0x18;
constexpr uint32_t kMode = 0xFF, kBufferShift = 8, kBufferCount = 4;
constexpr uint32_t kCommandsPending = 1u << 6, kCommandsEmpty = 1u << 7, kRepliesEmpty = 1u << 11;
constexpr uint32_t kCodeShift = 24, kAcknowledged = 0x80;
constexpr uint32_t kQueueFrame = 0x10, kDecodeFrame = 0x12, kClearInput = 0x71;

}  // namespace

Jpeg2000Decoder::Jpeg2000Decoder(Board& board, uint32_t base, uint64_t frameDoneBits)
    : Model(board), mBase(base), mFrameDoneBits(frameDoneBits) {
  for (const uint32_t offset : {kBusControl, kOutputFrame, kVideoControl, kOutputControl}) Watch(base + offset);
}

uint32_t Jpeg2000Decoder::BusWord(uint32_t address) const {
  const auto lock = mBoard.Lock();
  const auto word = mBus.find(address);
  return word != mBus.end() ? word->second : 0;
}

void Jpeg2000Decoder::SetBusWord(uint32_t address, uint32_t value) {
  const auto lock = mBoard.Lock();
  mBus[address] = value;
}

void Jpeg2000Decoder::Reply(uint32_t engine, const std::vector<uint32_t>& words) {
  const auto lock = mBoard.Lock();
  mReplies[engine].insert(mReplies[engine].end(), words.begin(), words.end());
}

std::vector<uint32_t> Jpeg2000Decoder::Commands() const {
  const auto lock = mBoard.Lock();
  return mCommands;
}

void Jpeg2000Decoder::SetStalled(bool stalled) {
  const auto lock = mBoard.Lock();
  mStalled = stalled;
}

uint32_t Jpeg2000Decoder::OnRead(const RegisterRead& read) {
  if (read.reg != mBase + kOutputFrame) return read.value;
  // The first read after an output write starts only sets the flag and returns the old count. A
  // further read tries to end the write.
  if (std::exchange(mCounterRead, true)) EndOutputWrite();
  // Read again from the board, because read.value predates a count that EndOutputWrite may just
  // have raised.
  return mBoard.Register(read.reg);
}

void Jpeg2000Decoder::OnWrite(const RegisterWrite& write) {
  switch (write.reg - mBase) {
    case kBusControl: {
      const uint32_t address = mBoard.Register(mBase + kBusAddress);
      if (write.Ones() & kWriteRequest) WriteBus(address, mBoard.Register(mBase + kBusWriteData));
      // Comes after the write request, so an access that asks for both reads back the word just
      // written.
      if (write.Ones() & kReadRequest) mBoard.SetRegister(mBase + kBusReadData, ReadBus(address));
      // The reset empties the core's bus words, replies and frames. The command log and the stall
      // setting survive it.
      if (write.Ones() & kCoreReset) {
        mBus.clear();
        mReplies.clear();
        mQueued.clear();
        mDecoded.clear();
        mDecodeCount = 0;
      }
      break;
    }
    case kVideoControl: {
      // The player waits only if start is set and the init bit is clear; with both set its state
      // is 0.
      const bool playing = (write.value & (kInitMemRead | kStartPlay)) == kStartPlay;
      mBoard.SetBits(write.reg, kPlayerState, playing ? kPlayerWaiting : 0);
      // A zero count makes the next queue command take slot 0.
      if (write.value & kInitMemRead) mBoard.SetRegister(mBase + kInputFrame, 0);
      break;
    }
    case kOutputControl:
      // Each new output write needs its own first look at the counter before it may end.
      if (write.Ones() & kOutputGo) mCounterRead = false;
      if (write.value & kOutputReset) {
        mBoard.SetRegister(mBase + kOutputFrame, 0);
        // Replaces the whole register, so the go bit is lost and a pending output write is
        // dropped. The decoded frame stays queued for the next one.
        mBoard.SetRegister(write.reg, kOutputReset);
      }
      break;
  }
}

void Jpeg2000Decoder::OnInterruptWait(uint64_t mask) {
  if ((mask & mFrameDoneBits) != 0 && mCounterRead) EndOutputWrite();
}

uint32_t Jpeg2000Decoder::ReadBus(uint32_t address) {
  for (const uint32_t engine : {kPrp, kPop}) {
    std::deque<uint32_t>& replies = mReplies[engine];
    if (address == engine + kStatus) {
      // A stalled core shows its commands as pending, yet replies already in the FIFO can still be
      // read.
      return (mStalled ? kCommandsPending : kCommandsEmpty) | (replies.empty() ? kRepliesEmpty : 0);
    }
    if (address == engine + kReply && !replies.empty()) {
      const uint32_t reply = replies.front();
      replies.pop_front();
      return reply;
    }
  }
  // A reply register whose FIFO is empty also ends up here and reads as a plain bus word.
  return BusWord(address);
}

void Jpeg2000Decoder::WriteBus(uint32_t address, uint32_t value) {
  // Bit 8 selects the engine, and the comparisons below need the full address to match. 0x110 is
  // the command register of engine 0x100, while 0x210 is an ordinary word.
  const uint32_t engine = address & kPop;
  if (address == engine + kCommand) {
    mCommands.push_back(value);
    if (!mStalled) Execute(engine, value);
  } else if (address == engine + kMain) {
    // Only the mode byte is writable. The buffer number that DecodeFrame keeps above it is
    // preserved.
    if (!mStalled) mBus[address] = (mBus[address] & ~kMode) | (value & kMode);
  } else {
    mBus[address] = value;
  }
}

// Queue and decode commands get no reply here. Other commands are acknowledged with their code and
// its top bit set, so 0x71 is answered by 0xF1000000. A queue or decode code sent to the other
// engine is merely acknowledged.
void Jpeg2000Decoder::Execute(uint32_t engine, uint32_t command) {
  const uint32_t code = command >> kCodeShift;
  if (engine == kPrp && code == kQueueFrame) return TakeFrame();
  if (engine == kPop && code == kDecodeFrame) return DecodeFrame();
  if (engine == kPrp && code == kClearInput) mQueued.clear();
  mReplies[engine].push_back((code | kAcknowledged) << kCodeShift);
}

void Jpeg2000Decoder::TakeFrame() {
  const uint32_t count = mBoard.Register(mBase + kInputFrame);
  // The 32 slots are used in turn: a count of 33 selects slot 1.
  const uint32_t slot = mBase + count % kSlotCount;
  const uint32_t length = mBoard.Register(slot + kSlotLength);
  // Without the go bit the slot has not been handed over, so the command has no effect and the
  // count stays put.
  if (!(length & kSlotGo)) return;

  const uint32_t size = std::min(length & ~kSlotGo, kMaxFrameSize);
  const Frame& frame = mQueued.emplace_back(mBoard.ReadMemory(mBoard.Register(slot + kSlotAddress), size));
  // The sum is unsigned and wraps modulo 2^32.
  mBoard.SetRegister(slot + kSlotChecksum, std::accumulate(frame.begin(), frame.end(), uint32_t{0}));
  mBoard.SetRegister(slot + kSlotConsumed, size / 4);
  // Clearing the go bit gives the slot back to software, and the raised count moves on to the next
  // slot.
  mBoard.SetBits(slot + kSlotLength, kSlotGo, 0);
  mBoard.SetRegister(mBase + kInputFrame, count + 1);
}

void Jpeg2000Decoder::DecodeFrame() {
  if (mQueued.empty()) return;
  mDecoded.push_back(std::move(mQueued.front()));
  mQueued.pop_front();
  // Buffer numbers run 0 to 3 and start over: the sixth decode has count 5, so buffer 1, stored as
  // 0x100 beside the mode.
  mBus[kPop + kMain] = (mBus[kPop + kMain] & kMode) | mDecodeCount++ % kBufferCount << kBufferShift;
}

void Jpeg2000Decoder::EndOutputWrite() {
  const bool writing = (mBoard.Register(mBase + kOutputControl) & kOutputGo) != 0 &&
                       (mBoard.Register(mBase + kVideoMode) & kOutputEnable) != 0;
  // If a condition fails, nothing changes and the go bit stays set, so a later counter read or
  // interrupt wait tries again.
  if (!writing || mStalled || mDecoded.empty()) return;

  mBoard.WriteMemory(mBoard.Register(mBase + kOutputAddress), mDecoded.front());
  mDecoded.pop_front();
  mBoard.SetBits(mBase + kOutputControl, kOutputGo, 0);
  mBoard.SetRegister(mBase + kOutputFrame, mBoard.Register(mBase + kOutputFrame) + 1);
  // Raised last, when the frame is in memory and the counter already includes it.
  mBoard.RaiseInterrupt(mFrameDoneBits);
}

}  // namespace vexa::sim
