/*
 * Keeps one pair of caption bytes and offers it in two views, raw bytes with parity or 7-bit
 * characters. The setters fill the same pair that the payload-building subclasses reach through
 * Caption().
 */
#include "vexa/common/anc/ancillary_data_cea608.h"

#include <bit>

#include "vexa/common/assign.h"

namespace {

constexpr uint8_t kCharacterBits = 0x7F;
constexpr uint8_t kParityBit = 0x80;

}  // namespace

QazStatus VexaAncillaryData_Cea608::SetCEA608Bytes(uint8_t byte1, uint8_t byte2) {
  return vexa::Assign(mContent, {byte1, byte2});
}

QazStatus VexaAncillaryData_Cea608::GetCEA608Bytes(uint8_t& byte1, uint8_t& byte2, bool& isValid) const {
  byte1 = mContent.byte1;
  byte2 = mContent.byte2;
  // The pair is handed out even when this is false, so a caller must test it before using the
  // bytes.
  isValid = GotValidReceiveData();
  return QAZ_STATUS_SUCCESS;
}

// The characters go to and come from the pair itself, not through the byte operations that a subclass may override.
QazStatus VexaAncillaryData_Cea608::SetCEA608Characters(uint8_t char1, uint8_t char2) {
  return vexa::Assign(mContent, {AddOddParity(char1), AddOddParity(char2)});
}

QazStatus VexaAncillaryData_Cea608::GetCEA608Characters(uint8_t& char1, uint8_t& char2, bool& isValid) const {
  char1 = mContent.byte1 & kCharacterBits;
  char2 = mContent.byte2 & kCharacterBits;
  isValid = GotValidReceiveData();
  return QAZ_STATUS_SUCCESS;
}

uint8_t VexaAncillaryData_Cea608::AddOddParity(uint8_t value) const {
  // Bit 7 goes first so that an old parity bit is not counted: 0x41 has two 1 bits and becomes
  // 0xC1, while 0x43 has three and stays 0x43.
  const uint8_t character = value & kCharacterBits;
  return std::popcount(character) % 2 == 1 ? character : character | kParityBit;
}
