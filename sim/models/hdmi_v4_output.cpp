/*
 * Answers software that drives an HDMI output. Link state is worked out afresh on each read, while
 * infoframe bytes, display data channel transfers and EDID fetches take effect on writes. A fetch
 * copies the sink's EDID into mEdid, and reads show that copy until the next fetch. The three
 * fault flags only hold back status bits on reads; the transfers themselves still run.
 */
#include "sim/models/hdmi_v4_output.h"

#include <algorithm>

namespace vexa::sim {
namespace {

constexpr uint32_t kVideoControl = 0;
constexpr uint32_t kLineRate = 0x1F << 16;
constexpr uint32_t kLocked = 1 << 27;
constexpr uint32_t kSinkPresent = 1 << 29;
constexpr uint32_t kResetDone = 1 << 30;
constexpr uint32_t kReset = 1u << 31;

constexpr uint32_t kAuxControl = 9;
constexpr uint32_t kAuxWrite = 1 << 20;
constexpr size_t kSlotSize = 32;
constexpr size_t kLengthIndex = 2;
constexpr size_t kBytesBeforePayload = 4;

constexpr uint32_t kI2cControl = 32;
constexpr uint32_t kRead = 1 << 23;
constexpr uint32_t kReadData = 0xFFu << 24;
constexpr uint8_t kIdleBus = 0xFF;

constexpr uint32_t kI2cEdid = 33;
constexpr uint32_t kUpdate = 1 << 16;
constexpr uint32_t kDone = 1 << 17;
constexpr uint32_t kPresent = 1 << 27;

constexpr uint32_t BitsIf(bool condition, uint32_t bits) { return condition ? bits : 0; }

}  // namespace

HdmiV4Output::HdmiV4Output(Board& board, uint32_t base) : Model(board), mBase(base), mSink(board) {
  for (const uint32_t offset : {kVideoControl, kAuxControl, kI2cControl, kI2cEdid}) Watch(base + offset);
}

std::map<uint8_t, std::vector<uint8_t>> HdmiV4Output::InfoFrames() const {
  const auto lock = mBoard.Lock();
  std::map<uint8_t, std::vector<uint8_t>> frames;
  // A slot is an enable byte followed by 31 packet bytes. A zero enable byte skips the slot.
  for (size_t slot = 0; slot < mPackets.size(); slot += kSlotSize) {
    if (mPackets[slot] == 0) continue;
    const auto packet = std::span(mPackets).subspan(slot + 1, kSlotSize - 1);
    // A length byte of 13 gives 4 + 13 = 17 bytes. The minimum keeps an oversized length from
    // running past the slot.
    const auto frame = packet.first(std::min(kBytesBeforePayload + packet[kLengthIndex], packet.size()));
    // If two enabled slots hold the same type, the later slot wins.
    frames[frame.front()] = {frame.begin(), frame.end()};
  }
  return frames;
}

uint32_t HdmiV4Output::EdidFetches() const {
  const auto lock = mBoard.Lock();
  return mEdidFetches;
}

void HdmiV4Output::SetClockFails(bool fails) {
  const auto lock = mBoard.Lock();
  mClockFails = fails;
}

void HdmiV4Output::SetResetHangs(bool hangs) {
  const auto lock = mBoard.Lock();
  mResetHangs = hangs;
}

void HdmiV4Output::SetTransferHangs(bool hangs) {
  const auto lock = mBoard.Lock();
  mTransferHangs = hangs;
}

uint32_t HdmiV4Output::OnRead(const RegisterRead& read) {
  if (read.reg == mBase + kVideoControl) {
    // The stored status bits are dropped and rebuilt, so whatever software wrote there has no
    // effect on what it reads.
    return (read.value & ~(kLocked | kSinkPresent | kResetDone)) |
           BitsIf((read.value & kLineRate) && !mClockFails, kLocked) | BitsIf(mSink.IsPlugged(), kSinkPresent) |
           BitsIf(!(read.value & kReset) && !mResetHangs, kResetDone);
  }
  if (read.reg != mBase + kI2cEdid) return read.value;

  const uint32_t address = read.value & 0xFF;
  // Only the low four bits of the hot-plug count fit above bit 28, so a count of 17 reads as 1.
  return address | uint32_t{mEdid[address]} << 8 | BitsIf(!mTransferHangs, kDone) |
         BitsIf(mSink.IsPlugged(), kPresent) | mSink.HotPlugCount() << 28;
}

void HdmiV4Output::OnWrite(const RegisterWrite& write) {
  if (write.reg == mBase + kAuxControl && (write.Ones() & kAuxWrite)) {
    // The byte address starts at bit 8. The shift leaves the write bit worth 4096, which the
    // modulo by 2048 removes: 0x100123 stores 0x23 at address 1.
    mPackets[(write.value >> 8) % mPackets.size()] = static_cast<uint8_t>(write.value);
  } else if (write.reg == mBase + kI2cControl) {
    RunTransfer(write.value);
  } else if (write.reg == mBase + kI2cEdid && (write.Ones() & kUpdate)) {
    mBoard.SetBits(write.reg, kUpdate, 0);
    FetchEdid();
  }
}

void HdmiV4Output::RunTransfer(uint32_t request) {
  // A read of register 8 at device 0x50 is 0xD00800: the read bit, the device from bit 16 and the
  // register from bit 8. The result lands in the top byte, as 0xFF if the sink gives none.
  const auto device = static_cast<uint8_t>(request >> 16 & 0x7F);
  const auto reg = static_cast<uint8_t>(request >> 8);
  if (request & kRead) {
    mBoard.SetBits(mBase + kI2cControl, kReadData, uint32_t{mSink.Read(device, reg).value_or(kIdleBus)} << 24);
  } else {
    mSink.Write(device, reg, static_cast<uint8_t>(request));
  }
}

void HdmiV4Output::FetchEdid() {
  ++mEdidFetches;
  uint8_t address = 0;
  for (uint8_t& byte : mEdid) byte = mSink.Read(HdmiSink::kEdidDevice, address++).value_or(kIdleBus);
}

}  // namespace vexa::sim
