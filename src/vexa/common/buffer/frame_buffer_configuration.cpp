#include "vexa/common/buffer/frame_buffer_configuration.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"

namespace {

// Counted from the end of the base class's words.
constexpr uint32_t kOwnWords = 8;
constexpr uint32_t kFrameNumberWord = 2;

}  // namespace

VexaFrameBufferConfiguration::VexaFrameBufferConfiguration(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat)
    : VexaVideoBufferConfiguration(videoFormat, pixelFormat) {
  std::ignore = VexaVideoBufferConfiguration::GetPictureSize(mFrameBufferSize);
}

auto VexaFrameBufferConfiguration::Words(auto& self) {
  return std::tie(self.mFrameBufferBaseAddress, self.mFrameBufferSize, self.mFrameBufferNumber,
                  self.mLevelBOutputEnable);
}

uint32_t VexaFrameBufferConfiguration::GetStateSize() const { return kStateSize + kOwnWords; }

uint32_t VexaFrameBufferConfiguration::SaveState(uint32_t index) const {
  if (index < kStateSize) return VexaVideoBufferConfiguration::SaveState(index);
  return vexa::SaveWord(Words(*this), index - kStateSize);
}

void VexaFrameBufferConfiguration::RestoreState(uint32_t index, uint32_t value) {
  if (index < kStateSize) return VexaVideoBufferConfiguration::RestoreState(index, value);
  vexa::RestoreWord(Words(*this), index - kStateSize, value);
}

uint32_t VexaFrameBufferConfiguration::GetFrameNumberRegOffset() const { return kStateSize + kFrameNumberWord; }

QazStatus VexaFrameBufferConfiguration::SetFrameBufferBaseAddress(uint32_t address) {
  return vexa::Assign(mFrameBufferBaseAddress, address);
}

QazStatus VexaFrameBufferConfiguration::GetFrameBufferBaseAddress(uint32_t& address) const {
  return vexa::Assign(address, mFrameBufferBaseAddress);
}

QazStatus VexaFrameBufferConfiguration::SetFrameBufferSize(uint32_t size) {
  return vexa::Assign(mFrameBufferSize, size);
}

QazStatus VexaFrameBufferConfiguration::GetFrameBufferSize(uint32_t& size) const {
  return vexa::Assign(size, mFrameBufferSize);
}

QazStatus VexaFrameBufferConfiguration::SetFrameBufferNumber(uint32_t number) {
  return vexa::Assign(mFrameBufferNumber, number);
}

QazStatus VexaFrameBufferConfiguration::GetFrameBufferNumber(uint32_t& number) const {
  return vexa::Assign(number, mFrameBufferNumber);
}

QazStatus VexaFrameBufferConfiguration::SetLevelBOutputEnable(bool enable) {
  return vexa::Assign(mLevelBOutputEnable, enable);
}

QazStatus VexaFrameBufferConfiguration::GetLevelBOutputEnable(bool& enable) const {
  return vexa::Assign(enable, mLevelBOutputEnable);
}
