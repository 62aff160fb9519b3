#pragma once

#include "vexa/device/widget.h"

/// A down converter. It has no operations: the widget only lists the block's registers, by number, for diagnostics.
class VexaDownConvertWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;
};
