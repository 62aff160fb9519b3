#pragma once

#include <memory>

#include "vexa/device/widget.h"

/// Raw access to any register of the board, by its board-wide number. It bypasses the device's register cache, so every
/// access reaches the hardware at once. Its register description lists the ranges that the driver reports.
class VexaRegisterIO : public VexaWidget {
 public:
  VexaRegisterIO();
  ~VexaRegisterIO() override;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t index) override;
  QazStatus BuildRegisterIndex() override;

  /// Mask and shift as in VexaRegisterCache.
  virtual QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift);
  virtual QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);

 private:
  std::unique_ptr<VexaRegisterCache> mOwnCache;
};
