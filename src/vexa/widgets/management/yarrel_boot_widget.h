#pragma once

#include "vexa/widgets/management/recorder_boot.h"

/// The boot FPGA of the Yarrel camera, with one media slot and a thumbwheel.
class VexaYarrelBootWidget : public vexa::RecorderBootWithKnob {
 public:
  VexaYarrelBootWidget() : RecorderBootWithKnob(VEXA_Feature_YarrelBootWidget, /*slotCount=*/1) {}

  QazStatus BuildRegisterIndex() override;

  /// False after any failure.
  QazStatus IsSlotPresent(uint16_t slot, bool& present) override;
};
