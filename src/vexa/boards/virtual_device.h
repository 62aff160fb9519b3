#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The driver's test device, which has no hardware: no features, and only the built-in widgets.
class VexaVirtualDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
