#pragma once

#include "vexa/widgets/management/recorder_control.h"

/// The control block of the Sorvent recorder's FPGA, which reads the chip's own system monitor. The hardware has no
/// memory status, so those two operations are left to a derived class.
class VexaSorventControlWidget : public vexa::RecorderControl {
 public:
  VexaSorventControlWidget()
      : RecorderControl(VEXA_Feature_SorventControlWidget, {.shutdown = 80, .alarmUpper = 78, .alarmLower = 76}) {}

  QazStatus BuildRegisterIndex() override;

  QazStatus GetVccInt(float& volts) override;
  QazStatus GetVccAux(float& volts) override;
  QazStatus GetVccExt(float& volts) override;
  QazStatus GetAlarmTemp(bool& raised) override;
  QazStatus GetAlarmVccInt(bool& raised) override;
  QazStatus GetAlarmVccAux(bool& raised) override;
  /// The external supply has no alarm of its own: this is that of the internal one.
  QazStatus GetAlarmVccExt(bool& raised) override;
  float DecodeDieTemp(uint32_t raw) override;

 private:
  QazStatus ReadVolts(const vexa::Field& supply, float& volts);
};
