#pragma once

#include "vexa/common/video/transport_map.h"
#include "vexa/device/widget.h"

/// The input of the Dunmo board's 12G-SDI mezzanine. Its two queries share a status window, so only one client at a
/// time may ask.
class VexaUlvo12gInputMezzWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Deselects the gearbox chip on its serial bus.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// The fibre input, or else the coaxial one.
  QazStatus SetInSelectFiber(bool fiber);
  /// False also if the hardware cannot be asked.
  bool IsRxLocked();
  /// The line rate. Succeeds with VEXA_SDIIOMode_Invalid while IsRxLocked is false.
  QazStatus GetSDIIOMode(VexaSDIIOMode& mode);
};
