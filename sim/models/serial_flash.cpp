/*
 * Models a serial flash chip on the SPI engine. Answer serves the reads, and Execute carries out
 * the commands that arrive with a byte count. They meet in the status: Execute changes the latch,
 * protection, error flags and busy count, and each status read reports them all but uses up the
 * last two.
 */
#include "sim/models/serial_flash.h"

namespace vexa::sim {
namespace {

constexpr uint8_t kWriteStatus = 0x01;
constexpr uint8_t kPageProgram = 0x02;
constexpr uint8_t kReadData = 0x03;
constexpr uint8_t kReadStatus = 0x05;
constexpr uint8_t kWriteEnable = 0x06;
constexpr uint8_t kReadManufacturer = 0x90;
constexpr uint8_t kReadIdentification = 0x9F;
constexpr uint8_t kSectorErase = 0xD8;

constexpr uint32_t kBusy = 0x01;
constexpr uint32_t kWriteEnabled = 0x02;
constexpr uint32_t kEraseError = 0x20;
constexpr uint32_t kProgramError = 0x40;

constexpr uint32_t kPageSize = 256;
constexpr uint32_t kSectorSize = 0x10000;

}  // namespace

SerialFlash::SerialFlash(Board& board, bool identifies64KSectors)
    : SpiFlash(board, kPageSize),
      mIdentifies64KSectors(identifies64KSectors),
      mProtectionBits(identifies64KSectors ? 0x1C : 0x3C),
      mProtection(mProtectionBits) {}

uint32_t SerialFlash::Protection() const {
  const auto lock = mBoard.Lock();
  return mProtection;
}

void SerialFlash::WearOut(uint32_t address) {
  const auto lock = mBoard.Lock();
  mWornAddress = address;
}

uint32_t SerialFlash::Answer(uint8_t opcode, uint32_t address) {
  switch (opcode) {
    case kReadData:
      return WordAt(address);
    case kReadStatus:
      return ((ReadBusy() ? kBusy : 0) | (mWriteEnabled ? kWriteEnabled : 0) | mProtection |
              std::exchange(mErrorFlags, 0))
             << 24;
    case kReadManufacturer:
      return 0x01170117;
    case kReadIdentification:
      return mIdentifies64KSectors ? 0x4D010000 : 0x03000000;
    default:
      return kAllBits;
  }
}

void SerialFlash::Execute(uint8_t opcode, uint32_t address, std::span<const uint8_t> data) {
  // Tests the old latch and stores the new one in one step, so that a command other than write
  // enable drops the latch even if it is refused below.
  if (!std::exchange(mWriteEnabled, opcode == kWriteEnable)) return;
  // The new status follows the opcode and so sits in the top byte of the address: 0x3C0000 gives
  // 0x3C, or 0x1C with three protection bits.
  if (opcode == kWriteStatus) mProtection = address >> 16 & mProtectionBits;
  if ((opcode != kSectorErase && opcode != kPageProgram) || mProtection != 0) return;

  if (address == mWornAddress) {
    mErrorFlags = kBusy | (opcode == kSectorErase ? kEraseError : kProgramError);
    return;
  }
  if (opcode == kSectorErase) mCells.EraseBlock(address, kSectorSize);
  if (opcode == kPageProgram) {
    // Data wraps within its page.
    const uint32_t page = address - address % kPageSize;
    // Four bytes sent to 0x1FE land at 0x1FE, 0x1FF, 0x100 and 0x101.
    for (uint32_t i = 0; i < data.size(); ++i) mCells.Program(page + (address + i) % kPageSize, data.subspan(i, 1));
  }
  BecomeBusy();
}

}  // namespace vexa::sim
