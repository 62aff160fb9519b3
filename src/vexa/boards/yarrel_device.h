#pragma once

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The 4K production camera. Its embedded controller sees it as "YarrelPPC", with the boot FPGA, and a PCIe host as
/// "Yarrel", with the DMA engines. It accepts no other device type.
class VexaYarrelDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  uint32_t GetBoardID() override;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;
};
