#include "sim/models/memory_port.h"

#include <bit>

namespace vexa::sim {

MemoryPort::MemoryPort(Board& board, const Layout& layout) : Model(board), mLayout(layout) {
  Watch(layout.dataRegister);
}

uint32_t MemoryPort::Word(uint32_t address) const {
  const auto lock = mBoard.Lock();
  const auto found = mWords.find(address);
  return found == mWords.end() ? 0 : found->second;
}

std::vector<uint32_t> MemoryPort::Words(uint32_t first, uint32_t count) const {
  const auto lock = mBoard.Lock();
  std::vector<uint32_t> words(count);
  for (uint32_t& word : words) word = Word(first++);
  return words;
}

void MemoryPort::SetWords(uint32_t first, const std::vector<uint32_t>& words) {
  const auto lock = mBoard.Lock();
  for (const uint32_t word : words) mWords[first++] = word;
}

uint32_t MemoryPort::OnRead(const RegisterRead&) { return Word(TakeAddress(mLayout.advanceOnRead)); }

void MemoryPort::OnWrite(const RegisterWrite& write) {
  uint32_t& word = mWords[TakeAddress(mLayout.advanceOnWrite)];
  word = (word & ~write.mask) | write.Ones();
}

uint32_t MemoryPort::TakeAddress(bool advance) {
  const int shift = mLayout.addressMask != 0 ? std::countr_zero(mLayout.addressMask) : 0;
  const uint32_t address = (mBoard.Register(mLayout.addressRegister) & mLayout.addressMask) >> shift;
  if (advance) mBoard.SetBits(mLayout.addressRegister, mLayout.addressMask, (address + 1) << shift);
  return address;
}

}  // namespace vexa::sim
