/*
 * Turns writes of the command and data registers into calls on the flash that the byte count
 * register selects. With a count of zero the command write finishes at once through Answer.
 * Otherwise data words gather in mData until the count is met, and Execute then gets them
 * together. Both paths end by raising the interrupt.
 */
#include "sim/models/spi_engine.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kByteCount = 4;
constexpr uint32_t kCommand = 5;
constexpr uint32_t kWriteData = 6;
constexpr uint32_t kReadData = 7;

constexpr uint32_t kCommandBytes = 4;

}  // namespace

void SpiFlash::SetBusyReads(uint32_t reads) {
  const auto lock = mBoard.Lock();
  mBusyReads = reads;
}

uint32_t SpiFlash::BytesPerWrite(uint8_t) const { return 4; }

uint32_t SpiFlash::WordAt(uint32_t address) const {
  const auto bytes = mCells.Read(address, 4);
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

bool SpiFlash::ReadBusy() {
  if (mBusyReadsLeft == 0) return false;
  --mBusyReadsLeft;
  return true;
}

SpiEngine::SpiEngine(Board& board, uint32_t base, uint64_t interrupt)
    : Model(board), mBase(base), mInterrupt(interrupt) {
  Watch(base + kCommand);
  Watch(base + kWriteData);
}

void SpiEngine::OnWrite(const RegisterWrite& write) {
  SpiFlash* flash = mFlashes[mBoard.Register(mBase + kByteCount) >> 28].get();
  // The count includes the four command bytes. 260 means 256 bytes of data; 4 means none, but one
  // write of the data register is still needed to finish.
  const uint32_t count = mBoard.Register(mBase + kByteCount) & 0x0FFFFFFF;
  const auto opcode = static_cast<uint8_t>(mBoard.Register(mBase + kCommand) >> 24);
  const uint32_t address = mBoard.Register(mBase + kCommand) & 0xFFFFFF;

  if (write.reg == mBase + kCommand) {
    mData.clear();
    mAwaitingData = count != 0;
    if (mAwaitingData) return;
    mBoard.SetRegister(mBase + kReadData, flash ? flash->Answer(opcode, address) : kAllBits);
  } else {
    if (!mAwaitingData) return;
    // An empty port takes its data too, so that the command ends and raises the interrupt.
    const uint32_t carried = flash ? flash->BytesPerWrite(opcode) : 4;
    // With a count of 6, only the two lowest bytes of the first word are kept.
    for (uint32_t i = 0; i < carried && kCommandBytes + mData.size() < count; ++i) {
      mData.push_back(static_cast<uint8_t>(write.value >> 8 * i));
    }
    mAwaitingData = kCommandBytes + mData.size() < count;
    if (mAwaitingData) return;
    if (flash) flash->Execute(opcode, address, mData);
  }
  mBoard.RaiseInterrupt(mInterrupt);
}

}  // namespace vexa::sim
