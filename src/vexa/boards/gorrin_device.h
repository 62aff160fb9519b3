#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The DCI 4K image media block: digital-cinema playback from an essence decryptor and a JPEG 2000 decoder to LVDS
/// outputs, with stereoscopic processing and SDI and HDMI inputs.
class VexaGorrinDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
