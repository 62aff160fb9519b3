#pragma once

#include <cstdint>

#include "vexa/common/assign.h"
#include "vexa/common/codec/dnx_standard_info.h"
#include "vexa/common/codec/prores_standard_info.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/state_words.h"

/// What a codec block works on, and where its frames lie in card memory: frame n is at base address + n x size. No
/// value is checked here.
template <typename Quality>
class VexaCodecConfiguration : public VexaStateRegisterObject {
 public:
  VexaCodecConfiguration() = default;
  VexaCodecConfiguration(VexaVideoFormat format, Quality quality) : mVideoFormat(format), mCodecQuality(quality) {}

  uint32_t GetStateSize() const override { return kStateSize; }
  uint32_t SaveState(uint32_t index) const override { return vexa::SaveWord(Words(*this), index); }
  void RestoreState(uint32_t index, uint32_t value) override { vexa::RestoreWord(Words(*this), index, value); }

  virtual QazStatus SetVideoFormat(VexaVideoFormat format) { return vexa::Assign(mVideoFormat, format); }
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format) { return vexa::Assign(format, mVideoFormat); }
  virtual QazStatus SetCodecQuality(Quality quality) { return vexa::Assign(mCodecQuality, quality); }
  virtual QazStatus GetCodecQuality(Quality& quality) { return vexa::Assign(quality, mCodecQuality); }
  virtual QazStatus SetFrameBufferBaseAddress(uint32_t address) {
    return vexa::Assign(mFrameBufferBaseAddress, address);
  }
  virtual QazStatus GetFrameBufferBaseAddress(uint32_t& address) {
    return vexa::Assign(address, mFrameBufferBaseAddress);
  }
  virtual QazStatus SetFrameBufferSize(uint32_t size) { return vexa::Assign(mFrameBufferSize, size); }
  virtual QazStatus GetFrameBufferSize(uint32_t& size) { return vexa::Assign(size, mFrameBufferSize); }
  virtual QazStatus SetFrameBufferNumber(uint32_t number) { return vexa::Assign(mFrameBufferNumber, number); }
  virtual QazStatus GetFrameBufferNumber(uint32_t& number) { return vexa::Assign(number, mFrameBufferNumber); }

 private:
  static constexpr uint32_t kStateSize = 8;

  static auto Words(auto& self) {
    return std::tie(self.mVideoFormat, self.mCodecQuality, self.mFrameBufferBaseAddress, self.mFrameBufferSize,
                    self.mFrameBufferNumber);
  }

  VexaVideoFormat mVideoFormat = VEXA_VideoFormat_Unknown;
  Quality mCodecQuality{};
  uint32_t mFrameBufferBaseAddress = 0;
  uint32_t mFrameBufferSize = 0;
  uint32_t mFrameBufferNumber = 0;
};

class VexaDNxcodecConfiguration : public VexaCodecConfiguration<VexaDNxQuality> {
 public:
  using VexaCodecConfiguration::VexaCodecConfiguration;
};

class VexaProResCodecConfiguration : public VexaCodecConfiguration<VexaProResQuality> {
 public:
  using VexaCodecConfiguration::VexaCodecConfiguration;
};
