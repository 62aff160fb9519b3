#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// A two-channel frame synchroniser and converter with frame-rate conversion: SDI, fibre, HDMI and analog video, and a
/// link to a VCP.
class VexaVelmDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
