#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The four-channel recorder with 12G-SDI and HDMI. Its blocks form two groups, joined by an Aurora link; a widget's
/// name begins with "z_" or "i_" after its group. It accepts no other device type than its own.
class VexaOstranderDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
};
