#pragma once

#include "vexa/widgets/management/recorder_boot.h"

/// The boot FPGA of the Dunmo board, with two media slots.
class VexaDunmoBootWidget : public vexa::RecorderBootWithKnob {
 public:
  VexaDunmoBootWidget() : RecorderBootWithKnob(VEXA_Feature_DunmoBootWidget, /*slotCount=*/2) {}

  QazStatus BuildRegisterIndex() override;

  QazStatus SetLCDBacklight(bool on);
  QazStatus GetLCDBacklight(bool& on);
  /// The fitted panel: 1 is the 4.8-inch Ortustech and 2 the 5-inch GoWorld; on old hardware they are 5 and 6.
  QazStatus Get_LCD_Id(uint32_t& id);
};
