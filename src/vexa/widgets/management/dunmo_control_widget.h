#pragma once

#include "vexa/widgets/management/recorder_control.h"

/// The control block of the Dunmo board's main FPGA.
class VexaDunmoControlWidget : public vexa::PcieRecorderControl {
 public:
  VexaDunmoControlWidget() : PcieRecorderControl(VEXA_Feature_DunmoControlWidget, {}) {}

  QazStatus GetDieTempRegValue(uint32_t& raw);
};
