#pragma once

#include "vexa/widgets/management/recorder_control.h"

/// The control block of the Brackel recorder's main FPGA.
class VexaBrackelControlWidget : public vexa::PcieRecorderControl {
 public:
  VexaBrackelControlWidget() : PcieRecorderControl(VEXA_Feature_BrackelControlWidget, {}) {}
};
