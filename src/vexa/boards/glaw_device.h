#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The Femu design with a 3-D LUT on the registers of each RGB proc amp, and without the boot block.
class VexaGlawDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
