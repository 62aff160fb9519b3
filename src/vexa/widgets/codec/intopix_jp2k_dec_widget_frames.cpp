/*
 * Feeds coded frames to the core through a ring of 32 slots and brings decoded pictures back to
 * card memory. Queueing waits for room, checks what the core made of the frame that last used the
 * slot, fills the slot and then sends the input engine a command with the frame's number. Decoding
 * asks the output engine for the next number, and the write that follows waits for an interrupt or
 * a changed frame counter. Two running counts tie this together: one picks the input slot, the
 * other names the frame to decode.
 */
#include <cstdio>

#include "qaz/time.h"
#include "vexa/common/assign.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_registers.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_support.h"
#include "vexa/widgets/codec/intopix_jp2k_dec_widget.h"

using namespace vexa::jp2k;

namespace {

constexpr uint32_t kWordSize = 4;
// AwaitSlot polls while no more than this many slots are free. A frame therefore goes in only with
// at least 4 free, and leaves at most 29 of the 32 taken.
constexpr int32_t kSpareSlots = 3;
// Added to the core's sum before the comparison, modulo 2^32: a core value of 0x10 matches a
// caller's checksum of 0xDA0F.
constexpr uint32_t kChecksumBias = 0xD9FF;
constexpr uint32_t kUnlimitedWaitSliceMs = 25;

}  // namespace

// Counts the slots whose go bit is clear, with one register read for each. A failed read gives 0,
// which AwaitSlot cannot tell from a full queue, so it polls on until its time-out.
int32_t VexaIntopixJP2KDecWidget::AvailableInputQueueSlots() {
  int32_t available = 0;
  for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
    uint32_t length = 0;
    if (const QazStatus status = mBank.Read(kFrameLengthBase.Moved(slot), length); QazFailed(status)) {
      JP2K_REPORT("Failed to read input frame %d len: Error %d\n", slot, status);
      return 0;
    }
    if (kSlotGo.Unpack(length) == 0) ++available;
  }
  return available;
}

// FillSlot stores the checksum whether or not this is on, so switching it on also covers frames
// that are already queued.
QazStatus VexaIntopixJP2KDecWidget::SetChecksumCheckEnabled(bool enabled) {
  return vexa::Assign(mChecksumCheck, enabled);
}

QazStatus VexaIntopixJP2KDecWidget::QueueFrame(uint32_t address, uint32_t size, int32_t timeoutMs, uint32_t checksum) {
  // Started before the first wait, so that the waits for free slots, for the player and for the
  // command FIFO share one time-out.
  const QazTimer timer = StartedTimer();
  if (size % kWordSize != 0) {
    JP2K_REPORT("Size 0x%X is not dword aligned\n", size);
    return QAZ_STATUS_ALIGNMENT;
  }

  // 2^32 is a multiple of 32, so the slots keep their order even when the count wraps.
  const uint32_t slot = InputPosition();
  VEXA_TRY(AwaitSlot(slot, timer, timeoutMs));
  // Must come before FillSlot, which overwrites the slot's length register and its entry in
  // mQueued. Frames 0 to 31 have no predecessor; frame 35 lands in slot 3 and checks frame 3.
  if (mInputCount >= kSlotCount) VEXA_TRY(CheckPreviousFrame(slot));
  VEXA_TRY(FillSlot(slot, address, {size, checksum}));
  VEXA_TRY(AwaitCommandFifo(timer, timeoutMs));

  const uint32_t command = FrameCommand(opb::kQueueFrame, mInputCount);
  const uint32_t commandAddress = kPRP + opb::kCommand.offset;
  JP2K_TRY(OpbWrite(commandAddress, command), "Opb write 0x%X to 0x%X failed\n", command, commandAddress);
  // Moves on only once the command is out, since the count gives both the next slot and the next
  // frame number.
  ++mInputCount;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaIntopixJP2KDecWidget::AwaitSlot(uint32_t slot, const QazTimer& timer, int32_t timeoutMs) {
  while (AvailableInputQueueSlots() <= kSpareSlots) {
    if (HasPassed(timer, timeoutMs)) {
      JP2K_REPORT("Timed out waiting for enough slots\n");
      return QAZ_STATUS_TIMEOUT;
    }
    QazTime::SleepInMicroseconds(1000);
  }
  // Enough free slots in total do not mean that this one is free, so its own go bit is polled too.
  // The wait is for 0, which is the same at any shift.
  JP2K_TRY(RegisterWait(timeoutMs, kSlotGo.offset + slot, 0, kSlotGo.Mask(), 0), "Wait for slot %d go bit failed\n",
           slot);

  // With the go bit clear, the player may still be reading the slot's previous frame.
  for (;; QazTime::SleepInMicroseconds(500)) {
    uint32_t current = 0;
    JP2K_TRY(mBank.Read(kInputFrame, current), "Failed to read current input slot\n");
    // The register holds a running frame number. At 37 the player is on slot 5: slot 6 may be
    // filled at once, while slot 5 has to wait for the player's waiting state.
    if (current % kSlotCount != slot) return QAZ_STATUS_SUCCESS;
    uint32_t state = 0;
    JP2K_TRY(mBank.Read(kPlayerState, state), "Failed to read video out ctl\n");
    if (state == kPlayerWaiting) return QAZ_STATUS_SUCCESS;
    // Tested after the state, so even a time-out of 0 gets one full look at the player.
    if (HasPassed(timer, timeoutMs)) {
      JP2K_REPORT("Timed out waiting for intopix to wait.  In %u, State %X\n", current, state);
      return QAZ_STATUS_TIMEOUT;
    }
  }
}

QazStatus VexaIntopixJP2KDecWidget::CheckPreviousFrame(uint32_t slot) {
  // The frame that used this slot one turn of the ring ago: at a count of 40, frame 8.
  const uint32_t frame = mInputCount - kSlotCount;
  const QueuedFrame& expected = mQueued[slot];

  uint32_t size = 0;
  uint32_t words = 0;
  JP2K_TRY(mBank.Read(kFrameLengthBase.Moved(slot), size), "Failed to read input frame size\n");
  JP2K_TRY(mBank.Read(kOutputFrameSizeBase.Moved(slot), words), "Failed to read output frame size\n");
  // The core counts in words, so 0x100 words stand for 0x400 bytes.
  const uint32_t consumed = words * kWordSize;
  // Three values must agree: the size that was queued, the size still in the register and the size
  // that the core took. The difference in the report is unsigned, so 4 bytes too few show as
  // 0xFFFFFFFC.
  if (expected.size != size || size != consumed) {
    JP2K_REPORT("Frame %d (inct %d, pos %d): size mismatch: Expected 0x%X, Reg 0x%X, got 0x%X - 0x%X\n", frame,
                mInputCount, slot, expected.size, size, consumed, consumed - size);
  }
  if (!mChecksumCheck) return QAZ_STATUS_SUCCESS;

  uint32_t checksum = 0;
  JP2K_TRY(mBank.Read(kFrameChecksumBase.Moved(slot), checksum), "Failed to read frame checksum\n");
  checksum += kChecksumBias;
  if (checksum != expected.checksum) {
    JP2K_REPORT("Frame %d (inct %d, pos %d, size 0x%X): checksum mismatch: Expected 0x%08X, got 0x%08X\n", frame,
                mInputCount, slot, consumed, expected.checksum, checksum);
  }
  return QAZ_STATUS_SUCCESS;
}

// The go bit marks the slot as taken, so it is set last, when address and size are in place.
// mQueued keeps what CheckPreviousFrame will need 32 frames later.
QazStatus VexaIntopixJP2KDecWidget::FillSlot(uint32_t slot, uint32_t address, const QueuedFrame& frame) {
  JP2K_TRY(mBank.Write(kFrameAddressBase.Moved(slot), address), "Failed to write address 0x%08X to slot %d\n", address,
           slot);
  mQueued[slot] = frame;

  const vexa::Register length = kFrameLengthBase.Moved(slot);
  uint32_t held = 0;
  // The size goes in without the go bit first, so that it can be read back while the slot is not
  // yet handed over. A mismatch is only reported, and the slot is still released.
  JP2K_TRY(mBank.Write(length, frame.size), "Failed to write size 0x%08X to slot %d\n", frame.size, slot);
  JP2K_TRY(mBank.Read(length, held), "Failed to read input frame len\n");
  if (held != frame.size) JP2K_REPORT("Read size mismatch: Expected 0x%X, Got 0x%X\n", frame.size, held);
  JP2K_TRY(mBank.Write(length, frame.size | kSlotGo.Mask()), "Failed to write size 0x%08X to slot %d\n", frame.size,
           slot);
  return QAZ_STATUS_SUCCESS;
}

// Unlike WaitForEmptyCmdFifo, this reports a time-out and returns it, so QueueFrame sends no
// command into a FIFO that still holds others.
QazStatus VexaIntopixJP2KDecWidget::AwaitCommandFifo(const QazTimer& timer, int32_t timeoutMs) {
  for (;; QazTime::Sleep(5)) {
    uint32_t status = 0;
    VEXA_TRY(OpbRead(kPRP + opb::kStatus.offset, &status));
    if (opb::kCommandsPending.Unpack(status) == 0) return QAZ_STATUS_SUCCESS;
    if (HasPassed(timer, timeoutMs)) {
      JP2K_REPORT("Timed out waiting for cmd fifo to empty\n");
      return QAZ_STATUS_TIMEOUT;
    }
  }
}

// The number moves on only in WriteDecodedFrame, so a second call before that asks for the same
// frame again.
QazStatus VexaIntopixJP2KDecWidget::DecodeNextFrame() {
  return OpbWrite(kPOP + opb::kCommand.offset, FrameCommand(opb::kDecodeFrame, mOutputCount));
}

QazStatus VexaIntopixJP2KDecWidget::WriteDecodedFrame(uint32_t address, int32_t timeoutMs) {
  JP2K_TRY(mBank.Write(kOutputFrameAddress, address), "Write output addres 0x%08X failed\n", address);
  // The address has to be in place before the go bit starts the write.
  JP2K_TRY(SetOutputGoBit(), "Set busy bit failed\n");
  VEXA_TRY(AwaitFrameDone(timeoutMs));
  // Counted before the failure flag is read: a frame whose write failed is passed over, while a
  // time-out leaves the count as it was.
  ++mOutputCount;

  uint32_t control = 0;
  JP2K_TRY(mBank.Read(kOutputWriteControl, control), "Failed to read output ctl\n");
  return kOutputFailed.Unpack(control) != 0 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

// An interrupt that comes between two waits is lost, so the frame counter is watched as well.
QazStatus VexaIntopixJP2KDecWidget::AwaitFrameDone(int32_t timeoutMs) {
  uint32_t start = 0;
  JP2K_TRY(mBank.Read(kOutputFrame, start), "Failed to read current output slot\n");

  // Short slices let the frame counter be looked at between waits. A time-out of 100 ms gives
  // slices of 25 ms, and one below 4 ms gives slices of 0.
  const uint32_t sliceMs = timeoutMs < 0 ? kUnlimitedWaitSliceMs : timeoutMs / 4;
  const QazTimer timer = StartedTimer();
  for (uint32_t tries = 0;; ++tries) {
    // A failed wait of whatever kind falls through to the counter, which then decides.
    if (QazSucceeded(mInterruptLink->WaitForInterrupt(mFrameDoneMask, sliceMs, nullptr))) return QAZ_STATUS_SUCCESS;
    uint32_t current = 0;
    JP2K_TRY(mBank.Read(kOutputFrame, current), "Failed to read current output slot\n");
    // Tested for a difference, not for a greater value, so a wrap of the counter does no harm.
    if (current != start) return QAZ_STATUS_SUCCESS;
    if (HasPassed(timer, timeoutMs)) {
      JP2K_REPORT("Timed out waiting for interrupt.  Tried %d times.  Elapsed %u\n", tries, timer.ElapsedTime());
      dump();
      return QAZ_STATUS_TIMEOUT;
    }
  }
}

QazStatus VexaIntopixJP2KDecWidget::ReadDecodedFrameInfo(uint32_t* timeCode, uint32_t* userBits) {
  uint32_t word = 0;
  JP2K_TRY(OpbRead(kPOP + opb::kMain.offset, &word), "Failed to read POP status\n");
  // The index read here selects the buffer for both reads below, so time code and user bits come
  // from the same one.
  const uint32_t index = opb::kOutputBufferIndex.Unpack(word);
  const uint32_t buffer = opb::OutputBuffer(index);
  if (timeCode != nullptr) {
    JP2K_TRY(OpbRead(buffer + opb::kTimeCodeOffset, timeCode), "Failed to read buffer %d timecode\n", index);
  }
  if (userBits != nullptr) {
    JP2K_TRY(OpbRead(buffer + opb::kUserBitsOffset, userBits), "Failed to read buffer %d userbits\n", index);
  }
  return QAZ_STATUS_SUCCESS;
}

void VexaIntopixJP2KDecWidget::dump() {
  // What cannot be read shows as 0.
  const auto read = [this](const vexa::Register& reg) {
    uint32_t word = 0;
    std::ignore = mBank.Read(reg, word);
    return word;
  };
  const auto readBus = [this](uint32_t address) {
    uint32_t word = 0;
    std::ignore = OpbRead(address, &word);
    return word;
  };

  // These registers are read before the reply FIFOs are drained and before anything is printed,
  // which keeps the values close together in time.
  const uint32_t inputFrame = read(kInputFrame);
  const uint32_t outputFrame = read(kOutputFrame);
  const uint32_t inputBuffer = readBus(opb::kInputBuffer.offset);
  const uint32_t opbControl = read(kOpbControl);
  const uint32_t videoControl = read(kVideoControl);
  const uint32_t prpMain = readBus(kPRP + opb::kMain.offset);
  const uint32_t popMain = readBus(kPOP + opb::kMain.offset);

  std::puts("\n --- DUMP BEGIN ---");
  std::printf("INCT %d, INPOS %d, OUTCT %d\n", mInputCount, InputPosition(), mOutputCount);

  std::array<uint32_t, opb::kMaxReplies> replies{};
  int32_t count = 0;
  std::ignore = ReadPRPStatus(opb::kMaxReplies, replies.data(), &count);
  for (int32_t i = 0; i < count; ++i) std::printf("%d: PRP STATUS %08X\n", i, replies[i]);
  std::ignore = ReadPOPStatus(opb::kMaxReplies, replies.data(), &count);
  for (int32_t i = 0; i < count; ++i) std::printf("%d: POP STATUS %08X\n", i, replies[i]);

  std::printf("BUF%s%s, CT %d | VOC %08X | PRP MAIN CSR %08X | POP MAIN CSR %08X\n",
              opb::kInputBufferFull.Unpack(inputBuffer) != 0 ? " FULL" : "",
              opb::kInputBufferEmpty.Unpack(inputBuffer) != 0 ? " EMPT" : "",
              opb::kInputBufferCount.Unpack(inputBuffer), videoControl, prpMain, popMain);
  // The numbers in brackets are slots: an input frame of 70 shows as 70 (6).
  std::printf("NEXT %d / IN %u (%u)/ OUT %u (%u)/ BUF %08X / OPB CTL %08X\n", InputPosition(), inputFrame,
              inputFrame % kSlotCount, outputFrame, outputFrame % kSlotCount, inputBuffer, opbControl);

  for (uint32_t index = 0; index < opb::kOutputBufferCount; ++index) {
    std::array<uint32_t, 4> words{};
    for (uint32_t i = 0; i < words.size(); ++i) words[i] = readBus(opb::OutputBuffer(index) + i * kWordSize);
    std::printf("%08X %08X %u %08X | ", words[0], words[1], words[2], words[3]);
  }
  std::putchar('\n');

  // A star marks a slot whose go bit is still set.
  for (uint32_t slot = 0; slot < kSlotCount; ++slot) {
    std::printf("%d%c ", slot, kSlotGo.Unpack(read(kFrameLengthBase.Moved(slot))) != 0 ? '*' : ' ');
  }
  std::puts("\n");
}
