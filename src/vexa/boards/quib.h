#pragma once

#include "vexa/device/widget.h"

/// Describes the 256 registers of the older Quib boards, for tools that list registers. It accesses none of them.
class VexaQuib : public VexaWidget {
 public:
  /// Reads no feature: the register base stays 0.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Both always give QAZ_STATUS_FAIL: use the device's register I/O widget.
  virtual QazStatus RegisterWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift, uint64_t flags);
  virtual QazStatus RegisterRead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift, uint64_t flags);
};
