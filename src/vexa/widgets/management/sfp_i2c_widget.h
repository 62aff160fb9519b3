#pragma once

#include <memory>

#include "vexa/device/registers/i2c_io.h"
#include "vexa/device/widget.h"

/// One SFP cage: whether a module sits in it, and the bytes of the module's serial identification memory (SFF-8472,
/// address A0h). Before Initialize every operation on the bus gives QAZ_STATUS_FAIL.
class VexaSfpI2cWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus ResetI2c();

  /// As the FPGA last saw them, without traffic on the bus.
  virtual QazStatus SFPPresent(bool& present);
  virtual QazStatus SFPId(uint8_t& id);
  /// Selects the module on the bus first.
  virtual QazStatus SFPStatus(bool& present, uint8_t& id);

  virtual QazStatus PeekSfpRegister(uint8_t address, uint8_t& value);
  virtual QazStatus PokeSfpRegister(uint8_t address, uint8_t value);

 private:
  std::unique_ptr<VexaI2cIo> mI2c;
};
