/*
 * Keeps the chip's registers in a map, behind a control word, a FIFO and a read port. A FIFO
 * strobe in the control word must come first, as it sets how many FIFO words are then stored; the
 * last of them sets the lock flag. The read port is not watched: its address is picked up when the
 * read strobe comes.
 */
#include "sim/models/si5345.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kFifo = 1;
constexpr uint32_t kReadPort = 2;

constexpr uint32_t kLocked = 1 << 0;
constexpr uint32_t kNoInterrupt = 1 << 1;
constexpr uint32_t kReadStrobe = 1 << 4;
constexpr uint32_t kRomStrobe = 1 << 8;
constexpr uint32_t kFifoStrobe = 1 << 9;
constexpr uint32_t kReady = 1 << 11;
constexpr uint32_t kResetStrobe = 1 << 15;

constexpr uint16_t AddressIn(uint32_t word) { return static_cast<uint16_t>(word >> 8); }

}  // namespace

Si5345::Si5345(Board& board, uint32_t base) : Model(board), mBase(base) {
  board.SetRegister(base, kReady | kNoInterrupt);
  Watch(base, 2);
}

uint8_t Si5345::ChipRegister(uint16_t address) const {
  const auto lock = mBoard.Lock();
  const auto found = mChip.find(address);
  return found != mChip.end() ? found->second : 0;
}

void Si5345::OnWrite(const RegisterWrite& write) {
  if (write.reg != mBase + kFifo) return OnControl(write);
  if (mWordsExpected == 0) return;
  // The word 0x00010B42 puts 0x42 in register 0x010B.
  mChip[AddressIn(write.value)] = static_cast<uint8_t>(write.value);
  if (--mWordsExpected == 0) mBoard.SetBits(mBase, kLocked, kLocked);
}

void Si5345::OnControl(const RegisterWrite& write) {
  // The status bits get their old values back, so a client cannot change them.
  mBoard.SetBits(mBase, kLocked | kNoInterrupt | kReady, write.before);
  mBoard.SetBits(mBase, kReadStrobe | kRomStrobe | kFifoStrobe | kResetStrobe, 0);

  const uint32_t strobes = write.Ones();
  if (strobes & kResetStrobe) {
    mChip.clear();
    mBoard.SetBits(mBase, kLocked, 0);
  }
  // This follows the reset, so a write with both strobes ends locked.
  if (strobes & kRomStrobe) mBoard.SetBits(mBase, kLocked, kLocked);
  if (strobes & kFifoStrobe) mWordsExpected = write.value >> 16;
  if (strobes & kReadStrobe) {
    mBoard.SetBits(mBase + kReadPort, 0xFF, ChipRegister(AddressIn(mBoard.Register(mBase + kReadPort))));
  }
}

}  // namespace vexa::sim
