/*
 * Answers voltage, temperature and alarm queries from the FPGA's system monitor registers.
 * Voltages go through ReadVolts, which reads a raw code and has it decoded, and alarms are single
 * bits whose read status passes through Answer. The hooks override those of the shared recorder
 * control class.
 */
#include "vexa/widgets/management/sorvent_control_widget.h"

#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

QazStatus VexaSorventControlWidget::GetVccInt(float& volts) { return ReadVolts(kVccInt, volts); }
QazStatus VexaSorventControlWidget::GetVccAux(float& volts) { return ReadVolts(kVccAux, volts); }
QazStatus VexaSorventControlWidget::GetVccExt(float& volts) { return ReadVolts(kVccExt, volts); }
// Uses the user over-temperature bit; kOtAlarm is a separate bit that is only listed in the
// register index.
QazStatus VexaSorventControlWidget::GetAlarmTemp(bool& raised) { return Answer(mBank.Read(kUserOtAlarm, raised)); }
QazStatus VexaSorventControlWidget::GetAlarmVccInt(bool& raised) { return Answer(mBank.Read(kVccIntAlarm, raised)); }
QazStatus VexaSorventControlWidget::GetAlarmVccAux(bool& raised) { return Answer(mBank.Read(kVccAuxAlarm, raised)); }
QazStatus VexaSorventControlWidget::GetAlarmVccExt(bool& raised) { return Answer(mBank.Read(kVccIntAlarm, raised)); }
float VexaSorventControlWidget::DecodeDieTemp(uint32_t raw) { return MonitorCelsius(raw); }

// Decodes only after a successful read, so `volts` keeps its old value on failure.
QazStatus VexaSorventControlWidget::ReadVolts(const vexa::Field& supply, float& volts) {
  uint32_t raw = 0;
  VEXA_TRY(mBank.Read(supply, raw));
  volts = DecodeVoltage(raw);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSorventControlWidget::BuildRegisterIndex() {
  // The enable and active registers share one bit layout, so one field list describes both.
  for (const vexa::Register& reg : {kIntEnable, kIntActive}) {
    Describe(reg, {kVideoOutput, kVideoInputs[0], kVideoInputs[1]});
  }
  for (const vexa::Register& reg : {kFirmwareRevision, kDeviceDnaLow, kDeviceDnaHigh, kEFuse}) Describe(reg);
  Describe(kHardwareStatus0, {kDieTemp, kVccInt});
  Describe(kHardwareStatus1, {kVccAux, kVccExt});
  Describe(kHardwareStatus2, {kOtAlarm, kVccIntAlarm, kVccAuxAlarm, kUserOtAlarm});
  return QAZ_STATUS_SUCCESS;
}
