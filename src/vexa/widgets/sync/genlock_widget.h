#pragma once

#include <memory>

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/registers/i2c_io.h"
#include "vexa/device/widget.h"

/// The LMH1983 genlock clock generator, over I2C. Before Initialize its operations give QAZ_STATUS_NO_OBJECT.
class VexaGenlockWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Resets and starts the chip, without waiting for it to lock.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus Start();

  /// Whether all four of the chip's loops are locked; false if that cannot be read.
  virtual bool IsLocked();

  /// What the chip detects on its reference input; no format if that is not video.
  virtual QazStatus GetReferenceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetReferenceFormat(VexaVideoFormat& format);

  virtual QazStatus ResetI2c();
  /// Takes 200 ms.
  virtual QazStatus ResetLMH1983();

  virtual QazStatus PeekLMH1983Register(uint8_t address, uint8_t& value);
  virtual QazStatus PokeLMH1983Register(uint8_t address, uint8_t value);

 private:
  QazStatus ReadChip(uint8_t address, uint8_t& value);
  QazStatus WriteControlAndOutputMode(uint8_t deviceControl);

  std::unique_ptr<VexaI2cIo> mI2c;
};
