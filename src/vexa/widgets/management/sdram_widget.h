#pragma once

#include "vexa/device/widget.h"

/// The host's window onto the board's SDRAM. It checks a transfer and splits it into bursts, but does not carry a burst
/// out: every transfer that passes the checks and is not empty gives QAZ_STATUS_FAIL.
///
/// Addresses, counts and sizes are in bytes, for word buffers too.
class VexaSDRAMWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus InitFIFO();

  /// A multiple of the minimum, up to the maximum. The limits are 64 and 1024 until a getter has read the hardware's.
  virtual QazStatus SetBurstSize(uint32_t size);
  virtual uint32_t GetBurstSize();
  virtual uint32_t GetMaxBurstSize();
  virtual uint32_t GetMinBurstSize();

  /// The address, and the count of a write, are multiples of the minimum burst size.
  virtual QazStatus Read(uint32_t address, uint8_t* buffer, uint32_t count);
  virtual QazStatus Read(uint32_t address, uint32_t* buffer, uint32_t count);
  virtual QazStatus Write(uint32_t address, uint8_t* buffer, uint32_t count);
  virtual QazStatus Write(uint32_t address, uint32_t* buffer, uint32_t count);

  /// Takes over the hardware's limits, unless they make no sense.
  QazStatus GetHardwareLimits();

  QazStatus ReadOneBurst(uint32_t address, uint8_t* buffer, uint32_t count, bool words);
  QazStatus WriteOneBurst(uint32_t address, uint8_t* buffer, uint32_t count, bool words);

 private:
  enum class Direction { kRead, kWrite };

  void EnsureLimits();
  QazStatus Transfer(Direction direction, uint32_t address, void* buffer, uint32_t count, bool words);

  bool mLimitsRead = false;
  uint32_t mMaxBurstSize = 1024;
  uint32_t mMinBurstSize = 64;
  uint32_t mBurstSize = 1024;
};
