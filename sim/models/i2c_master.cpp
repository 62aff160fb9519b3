/*
 * Turns accesses to two registers into I2C traffic. The control register picks the device,
 * sub-address and bank, so it must be set before the data register is read or written to move a
 * byte. AddressChip finds the chip for both directions and raises the error bit when there is
 * none. The held busy flags are not stored in the register: they are counters, merged into control
 * reads.
 */
#include "sim/models/i2c_master.h"

#include <cstdio>
#include <ostream>

namespace vexa::sim {
namespace {

// The control register.
constexpr uint32_t kSubAddress = 0x000000FF;
constexpr uint32_t kDeviceAddress = 0x00007F00;
constexpr uint32_t kBank = 0x00008000;
constexpr uint32_t kReadDisable = 0x00010000;
constexpr uint32_t kWriteBusy = 0x00100000;
constexpr uint32_t kError = 0x00200000;
constexpr uint32_t kBusBusy = 0x00400000;
constexpr uint32_t kReset = 0x01000000;

// The data register.
constexpr uint32_t kDataOut = 0x00FF;
constexpr uint32_t kDataIn = 0xFF00;

constexpr uint32_t kSecondByte = 8;
constexpr uint32_t kBankSize = 256;
constexpr uint32_t kIdleBus = 0xFF;

/// `flag` while it is held; a read that asks for it counts.
uint32_t HeldFlag(const RegisterRead& read, uint32_t flag, uint32_t& readsLeft) {
  // With a count of 2, two reads that ask for the flag see it busy and the third sees it idle.
  // kForever is not counted down.
  if (readsLeft == 0) return 0;
  if ((read.mask & flag) != 0 && readsLeft != I2cMaster::kForever) --readsLeft;
  return flag;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const I2cWrite& write) {
  char text[32];
  std::snprintf(text, sizeof text, "{0x%02X, 0x%02X, 0x%02X}", write.device, write.reg, write.value);
  return out << text;
}

I2cMaster::I2cMaster(Board& board, uint32_t controlRegister) : Model(board), mControl(controlRegister) {
  Watch(controlRegister, 2);
}

// Only the bus entry goes. The chip stays in mChips, so references from AddChip remain valid.
void I2cMaster::RemoveChip(uint8_t device) {
  const auto lock = mBoard.Lock();
  mBus.erase(device);
}

std::vector<I2cWrite> I2cMaster::Writes() const {
  const auto lock = mBoard.Lock();
  return mWrites;
}

void I2cMaster::ClearLog() {
  const auto lock = mBoard.Lock();
  mWrites.clear();
}

void I2cMaster::HoldWriteBusy(uint32_t reads) {
  const auto lock = mBoard.Lock();
  mWriteBusyReads = reads;
}

void I2cMaster::HoldBusBusy(uint32_t reads) {
  const auto lock = mBoard.Lock();
  mBusBusyReads = reads;
}

uint32_t I2cMaster::ResetCount() const {
  const auto lock = mBoard.Lock();
  return mResets;
}

uint32_t I2cMaster::OnRead(const RegisterRead& read) {
  if (read.reg == mControl) {
    return read.value | HeldFlag(read, kWriteBusy, mWriteBusyReads) | HeldFlag(read, kBusBusy, mBusBusyReads);
  }
  // Only a read that asks for the incoming byte, with the read cycle enabled, reaches the chip.
  // Others return the stored register.
  if ((read.mask & kDataIn) == 0 || (mBoard.Register(mControl) & kReadDisable) != 0) return read.value;

  I2cChip* chip = AddressChip();
  const uint32_t dataIn = (chip ? chip->OnRead(SelectedRegister()) : kIdleBus) << kSecondByte;
  // Stored as well as returned, so that a later read with the cycle paused still finds this byte.
  mBoard.SetBits(read.reg, kDataIn, dataIn);
  return (read.value & ~kDataIn) | dataIn;
}

void I2cMaster::OnWrite(const RegisterWrite& write) {
  if (write.reg == mControl) {
    // The flags are read-only to software. They must be restored before the reset is handled,
    // since write.before may hold the very error that the reset clears.
    mBoard.SetBits(mControl, kWriteBusy | kError | kBusBusy, write.before);
    if (write.Rose() & kReset) {
      ++mResets;
      mBoard.SetBits(mControl, kError, 0);
    }
    return;
  }

  mBoard.SetBits(write.reg, kDataIn, write.before);
  // A write that leaves out the low byte sends nothing and is not logged.
  if ((write.mask & kDataOut) == 0) return;
  const I2cWrite byte{SelectedDevice(), SelectedRegister(), static_cast<uint8_t>(write.value)};
  mWrites.push_back(byte);
  if (I2cChip* chip = AddressChip()) chip->OnWrite(byte.reg, byte.value);
}

uint8_t I2cMaster::SelectedDevice() const {
  return static_cast<uint8_t>((mBoard.Register(mControl) & kDeviceAddress) >> kSecondByte);
}

// Sub-address 0x10 with the bank bit set gives 0x110, register 272.
uint16_t I2cMaster::SelectedRegister() const {
  const uint32_t control = mBoard.Register(mControl);
  return static_cast<uint16_t>((control & kSubAddress) + (control & kBank ? kBankSize : 0));
}

I2cChip* I2cMaster::AddressChip() {
  const auto found = mBus.find(SelectedDevice());
  if (found != mBus.end()) return found->second;
  mBoard.SetBits(mControl, kError, kError);
  return nullptr;
}

}  // namespace vexa::sim
