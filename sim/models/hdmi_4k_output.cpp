/*
 * Decodes each write to the queue register as an I2C command, which either copies the sink's EDID
 * into the buffer or writes one transmitter register. Certain transmitter writes then assemble
 * infoframes from the register array, and the read-back register is composed from the buffer, the
 * array and the sink at the moment of reading. The public accessors take the board's lock, while
 * the register callbacks take none themselves.
 */
#include "sim/models/hdmi_4k_output.h"

#include <algorithm>

namespace vexa::sim {
namespace {

// The block.
enum BlockRegister : uint32_t { kQueue, kReadBack, kVideoSetup, kBlockRegisters };
constexpr uint32_t kEdidRequest = 1 << 23;
constexpr uint32_t kFetchActive = 1 << 25;
constexpr uint32_t kSinkDetected = 1 << 27;
constexpr uint32_t kChipReset = 1 << 2;

// The transmitter. It takes an infoframe over when the last register of its window is written.
constexpr uint8_t kChipDevice = 0x39;
constexpr uint8_t kClockStatus = 0x40;
constexpr uint8_t kAviFirst = 0x0C;
constexpr uint8_t kAviLast = 0x19;
constexpr uint8_t kSlotSelect = 0xBF;
constexpr uint8_t kSlotNumber = 0x07;
constexpr uint8_t kSlotEnable = 0x80;
constexpr uint8_t kSlotFirst = 0xC0;
constexpr uint8_t kSlotLength = 0xC2;
constexpr uint8_t kSlotLast = 0xDE;
constexpr uint8_t kAudioSlotLast = 0xCD;
constexpr uint8_t kAviSlot = 0;
constexpr uint8_t kAudioSlot = 2;
constexpr size_t kBytesBeforePayload = 4;

}  // namespace

Hdmi4kOutput::Hdmi4kOutput(Board& board, uint32_t base) : Model(board), mBase(base), mSink(board) {
  Watch(base, kBlockRegisters);
}

// For the clock status register this gives the last written value, not the status that a read-back
// shows.
uint8_t Hdmi4kOutput::ChipRegister(uint8_t reg) const {
  const auto lock = mBoard.Lock();
  return mChip[reg];
}

std::map<uint8_t, std::vector<uint8_t>> Hdmi4kOutput::InfoFrames() const {
  const auto lock = mBoard.Lock();
  std::map<uint8_t, std::vector<uint8_t>> frames;
  // Stored frames hold at least their first four bytes, so front() is valid. If two slots hold the
  // same type, the higher slot wins.
  for (const auto& [slot, frame] : mInfoFrames) frames[frame.front()] = frame;
  return frames;
}

std::vector<uint16_t> Hdmi4kOutput::ChipWrites() const {
  const auto lock = mBoard.Lock();
  return mChipWrites;
}

void Hdmi4kOutput::ClearLog() {
  const auto lock = mBoard.Lock();
  mChipWrites.clear();
}

void Hdmi4kOutput::SetQueueDepth(uint8_t depth) {
  const auto lock = mBoard.Lock();
  mQueueDepth = depth;
}

void Hdmi4kOutput::SetFetchActive(bool active) {
  const auto lock = mBoard.Lock();
  mFetchActive = active;
}

void Hdmi4kOutput::SetClockStatus(uint8_t status) {
  const auto lock = mBoard.Lock();
  mClockStatus = status;
}

uint32_t Hdmi4kOutput::OnRead(const RegisterRead& read) {
  if (read.reg == mBase + kQueue) return (read.value & 0x00FFFFFF) | uint32_t{mQueueDepth} << 24;
  if (read.reg != mBase + kReadBack) return read.value;

  const uint32_t address = read.value & 0xFF;
  // The low byte selects an EDID byte and a chip register at once. The clock status has its own
  // field, so neither chip writes nor a chip reset change what is reported.
  const uint32_t chipData = address == kClockStatus ? mClockStatus : mChip[address];
  // Only the low four bits of the hot-plug count survive the shift: 17 plugs read as 1.
  return address | uint32_t{mEdidBuffer[address]} << 8 | chipData << 16 | (mFetchActive ? kFetchActive : 0) |
         (mSink.IsPlugged() ? kSinkDetected : 0) | mSink.HotPlugCount() << 28;
}

void Hdmi4kOutput::OnWrite(const RegisterWrite& write) {
  if (write.reg == mBase + kQueue) {
    // Bit 23 is the request flag, so the device has seven bits. For example, 0x39BF80 writes 0x80
    // to chip register 0xBF.
    const uint32_t device = write.value >> 16 & 0x7F;
    if (write.value & kEdidRequest) {
      if (device == HdmiSink::kEdidDevice) FetchEdid();
    } else if (device == kChipDevice) {
      // Logged before the reset check in WriteChip, so the log also holds writes that the chip
      // ignores.
      mChipWrites.push_back(static_cast<uint16_t>(write.value));
      WriteChip(static_cast<uint8_t>(write.value >> 8), static_cast<uint8_t>(write.value));
    }
  } else if (write.reg == mBase + kVideoSetup && (write.Rose() & kChipReset)) {
    // Only the rising edge clears the chip. The log is kept.
    mChip = {};
    mInfoFrames.clear();
  }
}

void Hdmi4kOutput::FetchEdid() {
  uint8_t address = 0;
  // The buffer has 256 bytes, so the address wraps only after the last one. Without a sink every
  // byte becomes 0xFF.
  for (uint8_t& byte : mEdidBuffer) byte = mSink.Read(HdmiSink::kEdidDevice, address++).value_or(0xFF);
}

void Hdmi4kOutput::WriteChip(uint8_t reg, uint8_t value) {
  if (mBoard.Register(mBase + kVideoSetup) & kChipReset) return;
  mChip[reg] = value;

  // Taken after the store, so a write to the select register already acts on its new slot.
  const uint8_t slot = mChip[kSlotSelect] & kSlotNumber;
  const bool enabled = mChip[kSlotSelect] & kSlotEnable;
  if (reg == kAviLast) {
    std::vector<uint8_t>& frame = mInfoFrames[kAviSlot] = {0x82, 2, 13};
    // Registers 0x0C to 0x19 are 14 bytes: the checksum and the 13 bytes that the header
    // announces.
    std::ranges::copy(ChipRegisters(kAviFirst, kAviLast + 1 - kAviFirst), std::back_inserter(frame));
  } else if (reg == kSlotSelect && !enabled) {
    mInfoFrames.erase(slot);
  } else if (enabled && reg == (slot == kAudioSlot ? kAudioSlotLast : kSlotLast)) {
    // The length excludes the first four bytes. A length of 10 gives 14 bytes, just the audio
    // window 0xC0 to 0xCD; a larger one is cut at the window's end.
    const size_t size = std::min<size_t>(kBytesBeforePayload + mChip[kSlotLength], reg + 1 - kSlotFirst);
    mInfoFrames[slot] = ChipRegisters(kSlotFirst, size);
  }
}

std::vector<uint8_t> Hdmi4kOutput::ChipRegisters(uint8_t first, size_t count) const {
  const auto bytes = std::span(mChip).subspan(first, count);
  return {bytes.begin(), bytes.end()};
}

}  // namespace vexa::sim
