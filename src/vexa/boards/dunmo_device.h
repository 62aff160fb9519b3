#pragma once

#include <atomic>

#include "vexa/device/device.h"

class VexaDeviceRegistration;

/// The 4K frame synchroniser with ProRes and DNx codecs: SDI, fibre and HDMI, a 12G-SDI mezzanine, and a front panel.
/// It accepts no other device type than its own.
class VexaDunmoDevice : public VexaDevice {
 public:
  static VexaDevice* Create();
  static void RegisterDevice(VexaDeviceRegistration* registration);

  /// Asks the boot FPGA. A board that does not answer counts as a plain Dunmo, and an unknown one as a Dunmo Plus.
  uint32_t GetBoardID() override;
  /// Both go by the last GetBoardID, and are false before the first. A Dunmo 12G is a Plus too.
  bool IsDunmoPlus() const;
  bool IsDunmo12G() const;

  using VexaDevice::Initialize;
  QazStatus Initialize() override;

 private:
  std::atomic<uint32_t> mBoardID = 0;
};
