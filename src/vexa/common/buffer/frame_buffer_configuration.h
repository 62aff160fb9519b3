#pragma once

#include <cstdint>

#include "vexa/common/buffer/video_buffer_configuration.h"

/// A picture layout, and where the frames lie in card memory: frame n is at base address + n x size.
class VexaFrameBufferConfiguration : public VexaVideoBufferConfiguration {
 public:
  VexaFrameBufferConfiguration() = default;
  /// The frame buffer size starts as the picture size, or as 0 if there is none. It does not follow later changes.
  VexaFrameBufferConfiguration(VexaVideoFormat videoFormat, VexaPixelFormat pixelFormat);

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  virtual QazStatus SetFrameBufferBaseAddress(uint32_t address);
  virtual QazStatus GetFrameBufferBaseAddress(uint32_t& address) const;
  virtual QazStatus SetFrameBufferSize(uint32_t size);
  virtual QazStatus GetFrameBufferSize(uint32_t& size) const;
  virtual QazStatus SetFrameBufferNumber(uint32_t number);
  virtual QazStatus GetFrameBufferNumber(uint32_t& number) const;
  /// Whether the output runs as 3G level B.
  virtual QazStatus SetLevelBOutputEnable(bool enable);
  virtual QazStatus GetLevelBOutputEnable(bool& enable) const;

  /// The state word of the frame number, which a sequence rewrites on its own for every frame.
  uint32_t GetFrameNumberRegOffset() const;

 private:
  static auto Words(auto& self);

  uint32_t mFrameBufferBaseAddress = 0;
  uint32_t mFrameBufferSize = 0;
  uint32_t mFrameBufferNumber = 0;
  bool mLevelBOutputEnable = false;
};
