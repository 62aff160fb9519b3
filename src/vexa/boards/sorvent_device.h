#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The rack recorder: two SDI inputs and outputs, HDMI and analog component video, a converter, and time code.
class VexaSorventDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
};
