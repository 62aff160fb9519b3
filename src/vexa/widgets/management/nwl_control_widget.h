#pragma once

#include "vexa/device/widget.h"

/// The PCI Express DMA core, which the driver runs. The widget only describes its registers, for diagnostics: six for
/// each engine, then four common ones.
class VexaNwlControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

 private:
  void DescribeEngine(uint32_t offset);
  void DescribeCommon(uint32_t offset);
};
