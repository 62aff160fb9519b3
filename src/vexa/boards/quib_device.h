#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// A board of the older Quib family, which is not modelled block by block. It has no features; its registers are
/// reached through the register I/O widget, and its one VexaQuib widget names them.
class VexaQuibDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
