/*
 * Stores where the ancillary data buffers lie and how each is split between two fields. The
 * setters keep values as given, and the field getters replace kUnset with a default when they are
 * called. A default split therefore follows later changes of the buffer size, whatever the order
 * of the calls.
 */
#include "vexa/common/buffer/anc_buffer_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"

// These seven members fill the first words of the 16-word state in this order, so a new one
// belongs at the end. The raw members are saved, so a kUnset field is still unset after a restore.
auto VexaAncBufferConfiguration::Words(auto& self) {
  return std::tie(self.mBufferBaseAddress, self.mBufferSize, self.mBufferNumber, self.mField1Offset, self.mField1Size,
                  self.mField2Offset, self.mField2Size);
}

uint32_t VexaAncBufferConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaAncBufferConfiguration::SaveState(uint32_t index) const { return vexa::SaveWord(Words(*this), index); }

void VexaAncBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(Words(*this), index, value);
}

QazStatus VexaAncBufferConfiguration::SetBufferBaseAddress(uint32_t address) {
  return vexa::Assign(mBufferBaseAddress, address);
}

QazStatus VexaAncBufferConfiguration::GetBufferBaseAddress(uint32_t& address) const {
  return vexa::Assign(address, mBufferBaseAddress);
}

QazStatus VexaAncBufferConfiguration::SetBufferSize(uint32_t size) { return vexa::Assign(mBufferSize, size); }

QazStatus VexaAncBufferConfiguration::GetBufferSize(uint32_t& size) const { return vexa::Assign(size, mBufferSize); }

QazStatus VexaAncBufferConfiguration::SetBufferNumber(uint32_t number) { return vexa::Assign(mBufferNumber, number); }

QazStatus VexaAncBufferConfiguration::GetBufferNumber(uint32_t& number) const {
  return vexa::Assign(number, mBufferNumber);
}

QazStatus VexaAncBufferConfiguration::SetField1Offset(uint32_t offset) { return vexa::Assign(mField1Offset, offset); }

QazStatus VexaAncBufferConfiguration::GetField1Offset(uint32_t& offset) const {
  return vexa::Assign(offset, mField1Offset == kUnset ? 0 : mField1Offset);
}

QazStatus VexaAncBufferConfiguration::SetField1Size(uint32_t size) { return vexa::Assign(mField1Size, size); }

// With a buffer size of 4096 an unset size reads as 2048. For an odd size the half rounds down, so
// the two default fields leave the last byte unused.
QazStatus VexaAncBufferConfiguration::GetField1Size(uint32_t& size) const {
  return vexa::Assign(size, OrHalfBuffer(mField1Size));
}

QazStatus VexaAncBufferConfiguration::SetField2Offset(uint32_t offset) { return vexa::Assign(mField2Offset, offset); }

// The default is half the buffer even if field 1 was given another size. Whoever moves the border
// between the fields must set this offset as well.
QazStatus VexaAncBufferConfiguration::GetField2Offset(uint32_t& offset) const {
  return vexa::Assign(offset, OrHalfBuffer(mField2Offset));
}

QazStatus VexaAncBufferConfiguration::SetField2Size(uint32_t size) { return vexa::Assign(mField2Size, size); }

QazStatus VexaAncBufferConfiguration::GetField2Size(uint32_t& size) const {
  return vexa::Assign(size, OrHalfBuffer(mField2Size));
}
