#pragma once

#include "vexa/common/video/transport_map.h"
#include "vexa/device/widget.h"

/// The output of the Dunmo board's 12G-SDI mezzanine.
class VexaUlvo12gOutputMezzWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The line rate. A mode that names none sets 3 Gb/s.
  QazStatus SetOutputMode(VexaSDIIOMode mode);
  QazStatus GetOutputMode(VexaSDIIOMode& mode);
};
