#pragma once

#include <memory>

#include "vexa/device/registers/i2c_io.h"
#include "vexa/device/widget.h"

enum VexaSi5338BankSelect : int32_t {
  VEXA_Si5338BankSelect_Unknown = 0,  ///< The read failed.
  VEXA_Si5338BankSelect_Regs0_254 = 1,
  VEXA_Si5338BankSelect_Regs256_347 = 2,
};

/// The Si5338 clock generator. The FPGA holds the chip's register image; the widget runs the steps around its load.
class VexaSi5338Widget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Loads, calibrates and starts the chip, which takes about 0.6 s. QAZ_STATUS_FAIL if it then has no lock.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Any access to the chip selects the lower bank again.
  virtual QazStatus SetI2CBankSelect(VexaSi5338BankSelect bank);
  virtual QazStatus GetI2CBankSelect(VexaSi5338BankSelect& bank);

  /// Has the FPGA write its image into the chip. With `wait`, blocks until that is done, for 400 ms at most.
  QazStatus Hardware_WriteAllRegs(bool wait);
  /// Despite its name, true once the load has finished; false while it runs or if that cannot be read.
  bool Hardware_WriteAllRegs_Pending();

  /// Sets the bits of `mask` in a register of the chip to `value << shift`.
  QazStatus I2C_ReadModifyWrite(uint8_t subAddress, uint8_t value, uint8_t mask, uint8_t shift);

 private:
  QazStatus WriteChip(const vexa::Field& field, uint8_t value);
  QazStatus CopyCalibration();

  std::unique_ptr<VexaI2cIo> mI2c;
};
