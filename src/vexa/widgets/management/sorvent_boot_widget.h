#pragma once

#include "vexa/widgets/management/recorder_boot.h"

/// The boot FPGA of the Sorvent rack recorder, which watches two power supplies and serves no media slot.
class VexaSorventBootWidget : public vexa::RecorderBoot {
 public:
  VexaSorventBootWidget() : RecorderBoot(VEXA_Feature_SorventBootWidget, /*slotCount=*/0) {}

  QazStatus BuildRegisterIndex() override;

  /// QAZ_STATUS_RANGE for a supply other than 1 and 2.
  QazStatus GetPSActive(uint32_t supply, bool& active) override;
  /// Always fails, and leaves `present` alone.
  QazStatus IsSlotPresent(uint16_t slot, bool& present) override;
};
