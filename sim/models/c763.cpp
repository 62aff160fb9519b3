/*
 * Keeps the banked registers in its own arrays, because one window of board registers stands for
 * all banks. Each access finds its bank through the select bits in register 0. A write first
 * stores its byte and then triggers the side effects of the gamma and filter ports, which read
 * their parameters back from the banks.
 */
#include "sim/models/c763.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kSharedRegisters = 8;
constexpr uint32_t kBankSelectBits = 0x0F;

constexpr uint32_t kGammaBank = 1;
constexpr uint32_t kGammaControl = 78;
constexpr uint32_t kGammaAddress = 81;
constexpr uint32_t kGammaData = 82;
constexpr uint32_t kGammaHostAccess = 1u << 10;
constexpr uint32_t kGammaMemoryShift = 12;

constexpr uint32_t kFilterBank = 6;
constexpr uint32_t kFilterIndex = 36;
constexpr uint32_t kFilterWord = 37;
constexpr uint32_t kFilterStrobe = 41;

constexpr uint32_t HomeBank(uint32_t bank, uint32_t offset) { return offset < kSharedRegisters ? 0 : bank; }

}  // namespace

C763::C763(Board& board, uint32_t base) : Model(board), mBase(base) { Watch(base, kBankSize); }

uint32_t C763::Value(uint32_t bank, uint32_t offset, uint32_t size) const {
  const auto lock = mBoard.Lock();
  uint32_t value = 0;
  // Goes from the highest register down, so that the first ends up lowest: two registers from 78
  // on give register 79 as the high byte. A bank or register out of range throws.
  for (uint32_t reg = offset + size; reg-- > offset;) value = value << 8 | mBanks.at(HomeBank(bank, reg)).at(reg);
  return value;
}

void C763::SetByte(uint32_t bank, uint32_t offset, uint8_t value) {
  const auto lock = mBoard.Lock();
  mBanks.at(HomeBank(bank, offset)).at(offset) = value;
}

C763::GammaTable C763::Gamma(GammaMemory memory) const {
  const auto lock = mBoard.Lock();
  return mGamma.at(memory);
}

C763::Coefficients C763::FilterCoefficients() const {
  const auto lock = mBoard.Lock();
  return mCoefficients;
}

uint32_t C763::OnRead(const RegisterRead& read) {
  const uint32_t offset = read.reg - mBase;
  const uint32_t bank = HomeBank(SelectedBank(), offset);
  return bank < kBanks ? Value(bank, offset) : 0;
}

void C763::OnWrite(const RegisterWrite& write) {
  const uint32_t offset = write.reg - mBase;
  const uint32_t bank = HomeBank(SelectedBank(), offset);
  // The select bits can name banks 10 to 15, which would make the lookups below throw. Register 0
  // still works then, since its home is bank 0, so another bank can be selected.
  if (bank >= kBanks) return;
  const auto byte = static_cast<uint8_t>((Value(bank, offset) & ~write.mask) | write.Ones());
  SetByte(bank, offset, byte);

  // A new address restarts the byte count, so the next data byte is a low one.
  if (bank == kGammaBank && offset == kGammaAddress) mGammaBytes = 0;
  if (bank == kGammaBank && offset == kGammaData) TakeGammaByte(byte);
  if (bank == kFilterBank && offset == kFilterStrobe && byte != 0) {
    // The strobe copies the four word registers, lowest byte first, to the slot that the index
    // names; an index of 65 lands in slot 1.
    mCoefficients[Value(bank, kFilterIndex) % mCoefficients.size()] = Value(bank, kFilterWord, sizeof(uint32_t));
  }
}

uint32_t C763::SelectedBank() const { return mBanks[0][0] & kBankSelectBits; }

// An entry arrives as its low byte and then its high one.
void C763::TakeGammaByte(uint8_t byte) {
  const uint32_t control = Value(kGammaBank, kGammaControl, sizeof(uint16_t));
  if (!(control & kGammaHostAccess)) return;
  // A control value of 0x2400 has host access on and selects memory 2.
  GammaTable& table = mGamma[(control >> kGammaMemoryShift) % mGamma.size()];
  // The entry advances after two bytes and wraps: from address 255, the third byte goes to entry
  // 0.
  uint16_t& entry = table[(Value(kGammaBank, kGammaAddress) + mGammaBytes / 2) % table.size()];
  entry = mGammaBytes++ % 2 == 0 ? byte : static_cast<uint16_t>(entry | byte << 8);
}

}  // namespace vexa::sim
