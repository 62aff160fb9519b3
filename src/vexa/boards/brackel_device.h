#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The tapeless recorder: four SDI inputs, five SDI outputs, an HDMI output, raw capture and a ProRes codec.
///
/// Two processors see the one design. "BrackelPPC" also reaches the boot FPGA, and "Brackel" the PCIe DMA engines.
class VexaBrackelDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  /// QAZ_STATUS_FAIL for any other device type than those two.
  QazStatus Initialize() override;
};
