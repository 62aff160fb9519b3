#pragma once

#include "vexa/device/widget.h"

/// The control block of the Gorrin board's video FPGA.
class VexaGorrinControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Register numbers are board-wide: the block's offset is not added.
  QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift);
  QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift);

  /// Degrees Celsius, or NaN if it cannot be read.
  float FPGADieTemp();
};
