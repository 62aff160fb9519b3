#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// A frame synchroniser like the Velm, for 4K: four outputs, a 4K RGB legaliser, and frame buffers for capture and
/// playout. No device type names it, so the factory creates it only from a record whose name is "MorvU4K".
class VexaMorvU4KDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
