/*
 * Simulates a flash with 264-byte pages: Answer serves reads, and Execute carries out the
 * operations that change state. Programming takes two steps, as bytes gather in mBuffer and a
 * second opcode then programs the whole buffer into a page. Erases and page programs are dropped
 * silently if protection is on and the sector is locked; otherwise they leave the chip busy.
 */
#include "sim/models/in_system_flash.h"

#include "vexa/common/big_endian.h"

namespace vexa::sim {
namespace {

constexpr uint8_t kRandomRead = 0x03;
constexpr uint8_t kReadProtection = 0x32;
constexpr uint8_t kProtection = 0x3D;
constexpr uint8_t kSectorErase = 0x7C;
constexpr uint8_t kPageErase = 0x81;
constexpr uint8_t kBufferWrite = 0x84;
constexpr uint8_t kBufferToPage = 0x88;
constexpr uint8_t kReadStatus = 0xD7;

constexpr uint32_t kEnableProtection = 0x2A7FA9;
constexpr uint32_t kDisableProtection = 0x2A7F9A;
constexpr uint32_t kEraseProtection = 0x2A7FCF;
constexpr uint32_t kProgramProtection = 0x2A7FFC;

constexpr uint32_t kPagesPerSector = 128;

// Addresses have gaps, because a page takes 512 addresses but holds 264 bytes. 0x605 is page 3,
// byte 5, which lies at 3 * 264 + 5 = 797 in the cells.
constexpr uint32_t PageOf(uint32_t address) { return address >> 9 & 0x1FF; }
constexpr uint32_t ByteOf(uint32_t address) { return address & 0x1FF; }

}  // namespace

InSystemFlash::InSystemFlash(Board& board) : SpiFlash(board, kPageSize) {}

bool InSystemFlash::IsProtected() const {
  const auto lock = mBoard.Lock();
  return mProtected;
}

uint32_t InSystemFlash::BytesPerWrite(uint8_t opcode) const { return opcode == kBufferWrite ? 1 : 4; }

uint32_t InSystemFlash::Answer(uint8_t opcode, uint32_t address) {
  switch (opcode) {
    case kRandomRead:
      return WordAt(PageOf(address) * kPageSize + ByteOf(address));
    case kReadProtection:
      return LoadBigEndian<uint32_t>(mSectorLocks.data());
    case kReadStatus:
      return (ReadBusy() ? 0 : 0x80000000) | (mProtected ? 0x02000000 : 0);
    default:
      return kAllBits;
  }
}

void InSystemFlash::Execute(uint8_t opcode, uint32_t address, std::span<const uint8_t> data) {
  if (opcode == kProtection) return ChangeProtection(address, data);
  if (opcode == kBufferWrite) {
    // Bytes past the end of the page wrap to its start, so a write of two bytes at 263 fills 263
    // and 0.
    for (size_t i = 0; i < data.size(); ++i) mBuffer[(ByteOf(address) + i) % kPageSize] = data[i];
    return;
  }
  // Any nonzero lock byte locks its sector; page 130 belongs to sector 1. Protection commands and
  // buffer writes are handled above, so they work on a locked sector too.
  if (mProtected && mSectorLocks[PageOf(address) / kPagesPerSector] != 0) return;

  const uint32_t page = PageOf(address) * kPageSize;
  switch (opcode) {
    case kSectorErase:
      mCells.EraseBlock(page, kPagesPerSector * kPageSize);
      break;
    case kPageErase:
      mCells.EraseBlock(page, kPageSize);
      break;
    case kBufferToPage:
      mCells.Program(page, mBuffer);
      break;
    default:
      // An unknown opcode must not make the chip busy.
      return;
  }
  BecomeBusy();
}

void InSystemFlash::ChangeProtection(uint32_t command, std::span<const uint8_t> data) {
  if (command == kEnableProtection) mProtected = true;
  if (command == kDisableProtection) mProtected = false;
  // Erasing the locks sets them to 0xFF, which locks every sector. Programming can only clear
  // bits, so FF 00 FF FF afterwards unlocks sector 1 alone.
  if (command == kEraseProtection) mSectorLocks.fill(0xFF);
  if (command == kProgramProtection) {
    for (size_t i = 0; i < data.size(); ++i) mSectorLocks[i % mSectorLocks.size()] &= data[i];
  }
}

}  // namespace vexa::sim
