#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The 12G-SDI frame synchroniser and converter: eight SDI inputs, nine SDI outputs, an HDMI output, five video
/// processors, 4K scaling, and audio routing with AES and MADI.
class VexaFemuDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
  QazStatus BuildWidgetIndex();
};
