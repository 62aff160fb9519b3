/*
 * Models a coefficient memory behind an address and a data register. Reads and writes of the data
 * register both go to the slot that Addressed() finds from the address register, but only a write
 * moves on to the next slot.
 */
#include "sim/models/converter.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kMode = 0;
constexpr uint32_t kAddress = 46;
constexpr uint32_t kData = 47;

constexpr uint32_t kCoefficientsInRam = 1u << 28;
constexpr uint32_t kProcessorShift = 16;
constexpr uint32_t kFilterShift = 8;

}  // namespace

Converter::Converter(Board& board, uint32_t base) : Model(board), mBase(base) {
  Watch(base + kMode);
  Watch(base + kData);
}

std::vector<int32_t> Converter::Coefficients(Processor processor, uint32_t filter, uint32_t firstSlot,
                                             uint32_t count) const {
  // Unlike the register path, which wraps its indices, this throws when the range runs past slot
  // 15.
  const auto lock = mBoard.Lock();
  std::vector<int32_t> coefficients(count);
  for (int32_t& coefficient : coefficients) coefficient = mMemory.at(processor).at(filter).at(firstSlot++);
  return coefficients;
}

uint32_t Converter::OnRead(const RegisterRead& read) {
  // Mode reads have the RAM flag set, whatever was written there.
  return read.reg == mBase + kMode ? read.value | kCoefficientsInRam : static_cast<uint32_t>(Addressed());
}

void Converter::OnWrite(const RegisterWrite& write) {
  if (write.reg != mBase + kData) return;
  Addressed() = static_cast<int32_t>(write.value);
  // Only the slot bits step, so after slot 15 comes slot 0 of the same filter.
  mBoard.SetBits(mBase + kAddress, kSlots - 1, mBoard.Register(mBase + kAddress) + 1);
}

int32_t& Converter::Addressed() {
  const uint32_t address = mBoard.Register(mBase + kAddress);
  // Address 0x1030F selects the vertical processor, filter 3 and slot 15.
  return mMemory[(address >> kProcessorShift) % mMemory.size()][(address >> kFilterShift) % kFilters][address % kSlots];
}

}  // namespace vexa::sim
