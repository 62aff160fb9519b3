#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"

/// The buffers in card memory that hold the ancillary data of successive frames: buffer n is at base address + n x
/// size.
class VexaAncBufferConfiguration : public VexaStateRegisterObject {
 public:
  /// Stands for the default of a field's offset or size.
  static constexpr uint32_t kUnset = 0xFFFFFFFF;

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  virtual QazStatus SetBufferBaseAddress(uint32_t address);
  virtual QazStatus GetBufferBaseAddress(uint32_t& address) const;
  virtual QazStatus SetBufferSize(uint32_t size);
  virtual QazStatus GetBufferSize(uint32_t& size) const;
  virtual QazStatus SetBufferNumber(uint32_t number);
  virtual QazStatus GetBufferNumber(uint32_t& number) const;

  /// In bytes, within a buffer. By default field 1 has the first half of the current buffer size and field 2 the
  /// second.
  virtual QazStatus SetField1Offset(uint32_t offset);
  virtual QazStatus GetField1Offset(uint32_t& offset) const;
  virtual QazStatus SetField1Size(uint32_t size);
  virtual QazStatus GetField1Size(uint32_t& size) const;
  virtual QazStatus SetField2Offset(uint32_t offset);
  virtual QazStatus GetField2Offset(uint32_t& offset) const;
  virtual QazStatus SetField2Size(uint32_t size);
  virtual QazStatus GetField2Size(uint32_t& size) const;

 private:
  static constexpr uint32_t kStateSize = 16;

  static auto Words(auto& self);

  uint32_t OrHalfBuffer(uint32_t value) const { return value == kUnset ? mBufferSize / 2 : value; }

  uint32_t mBufferBaseAddress = 0;
  uint32_t mBufferSize = 0;
  uint32_t mBufferNumber = 0;
  uint32_t mField1Offset = kUnset;
  uint32_t mField1Size = kUnset;
  uint32_t mField2Offset = kUnset;
  uint32_t mField2Size = kUnset;
};
