#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"

/// The buffers in card memory that the histogram block fills in turn: buffer n is at base address + n x size.
class VexaHistogramBufferConfiguration : public VexaStateRegisterObject {
 public:
  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  virtual QazStatus SetBufferBaseAddress(uint32_t address);
  virtual QazStatus GetBufferBaseAddress(uint32_t& address) const;
  virtual QazStatus SetBufferSize(uint32_t size);
  virtual QazStatus GetBufferSize(uint32_t& size) const;
  virtual QazStatus SetBufferNumber(uint32_t number);
  virtual QazStatus GetBufferNumber(uint32_t& number) const;

 private:
  static constexpr uint32_t kStateSize = 8;

  static auto Words(auto& self);

  uint32_t mBufferBaseAddress = 0;
  uint32_t mBufferSize = 0;
  uint32_t mBufferNumber = 0;
};
