#pragma once

#include <cstdint>

#include "vexa/device/widget.h"

/// The 32 interrupt lines of the video interrupt block. Bit n of each word belongs to line n.
class VexaVideoInterruptWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t index) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetEnableBits(uint32_t bits);
  virtual QazStatus GetEnableBits(uint32_t& bits);
  virtual QazStatus GetActiveBits(uint32_t& bits);

  /// Acknowledges the lines whose bits are set.
  virtual QazStatus SetClearBits(uint32_t bits);
};
