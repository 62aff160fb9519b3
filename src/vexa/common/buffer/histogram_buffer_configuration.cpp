#include "vexa/common/buffer/histogram_buffer_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"

auto VexaHistogramBufferConfiguration::Words(auto& self) {
  return std::tie(self.mBufferBaseAddress, self.mBufferSize, self.mBufferNumber);
}

uint32_t VexaHistogramBufferConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaHistogramBufferConfiguration::SaveState(uint32_t index) const {
  return vexa::SaveWord(Words(*this), index);
}

void VexaHistogramBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(Words(*this), index, value);
}

QazStatus VexaHistogramBufferConfiguration::SetBufferBaseAddress(uint32_t address) {
  return vexa::Assign(mBufferBaseAddress, address);
}

QazStatus VexaHistogramBufferConfiguration::GetBufferBaseAddress(uint32_t& address) const {
  return vexa::Assign(address, mBufferBaseAddress);
}

QazStatus VexaHistogramBufferConfiguration::SetBufferSize(uint32_t size) { return vexa::Assign(mBufferSize, size); }

QazStatus VexaHistogramBufferConfiguration::GetBufferSize(uint32_t& size) const {
  return vexa::Assign(size, mBufferSize);
}

QazStatus VexaHistogramBufferConfiguration::SetBufferNumber(uint32_t number) {
  return vexa::Assign(mBufferNumber, number);
}

QazStatus VexaHistogramBufferConfiguration::GetBufferNumber(uint32_t& number) const {
  return vexa::Assign(number, mBufferNumber);
}
