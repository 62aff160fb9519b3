/*
 * Reads the FPGA's die temperature, supply and reference voltages and alarm bits. Each measurement
 * can be had as a raw 16-bit code or converted to degrees or volts, and the converting methods
 * call the raw getters first. A failed read returns its status and leaves the caller's output
 * unconverted.
 */
#include "vexa/widgets/management/system_monitor_widget.h"

#include "vexa/widgets/management/system_monitor_registers.h"

using namespace vexa::system_monitor;

// The base class has to succeed before the registers are bound; the status of the binding is the
// result.
QazStatus VexaSystemMonitorWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SystemMonitorWidget);
}

// The raw getters return the full 16-bit field. The measurement sits in its upper bits, so a
// caller who converts it must shift it down first, as the methods below do.
QazStatus VexaSystemMonitorWidget::GetDieTemp(uint16_t& raw) { return mBank.Read(kDieTemp, raw); }
QazStatus VexaSystemMonitorWidget::GetInternalVcc(uint16_t& raw) { return mBank.Read(kInternalVcc, raw); }
QazStatus VexaSystemMonitorWidget::GetAuxVcc(uint16_t& raw) { return mBank.Read(kAuxVcc, raw); }
QazStatus VexaSystemMonitorWidget::GetExternalVcc(uint16_t& raw) { return mBank.Read(kExternalVcc, raw); }
QazStatus VexaSystemMonitorWidget::GetVRefP(uint16_t& raw) { return mBank.Read(kVRefP, raw); }
QazStatus VexaSystemMonitorWidget::GetVRefN(uint16_t& raw) { return mBank.Read(kVRefN, raw); }
QazStatus VexaSystemMonitorWidget::GetVccBRAM(uint16_t& raw) { return mBank.Read(kVccBRAM, raw); }

// Each alarm is one bit of the third register and is read on its own, so two calls may see
// different moments.
QazStatus VexaSystemMonitorWidget::GetOvertempAlarm(bool& raised) { return mBank.Read(kOvertempAlarm, raised); }
QazStatus VexaSystemMonitorWidget::GetVccAuxAlarm(bool& raised) { return mBank.Read(kVccAuxAlarm, raised); }
QazStatus VexaSystemMonitorWidget::GetVccInternalAlarm(bool& raised) { return mBank.Read(kVccInternalAlarm, raised); }
QazStatus VexaSystemMonitorWidget::GetUserOvertempAlarm(bool& raised) { return mBank.Read(kUserOvertempAlarm, raised); }
QazStatus VexaSystemMonitorWidget::GetVccBRAMAlarm(bool& raised) { return mBank.Read(kVccBRAMAlarm, raised); }
QazStatus VexaSystemMonitorWidget::GetUserAlarmSummary(bool& raised) { return mBank.Read(kUserAlarmSummary, raised); }

QazStatus VexaSystemMonitorWidget::GetDieTempDegrees(double& degrees, VexaSystemMonitor_FPGAFamily family) {
  uint16_t raw = 0;
  const QazStatus status = GetDieTemp(raw);
  if (QazFailed(status)) return status;
  degrees = family == VEXA_SystemMonitor_FPGAFamily_10Bit ? (raw >> 6) * 502.9098 / 1024 - 273.8195
                                                          : (raw >> 4) * 503.975 / 4096 - 273.15;
  return status;
}

QazStatus VexaSystemMonitorWidget::GetInternalVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetInternalVcc, volts, family);
}

QazStatus VexaSystemMonitorWidget::GetAuxVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetAuxVcc, volts, family);
}

QazStatus VexaSystemMonitorWidget::GetExternalVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetExternalVcc, volts, family);
}

QazStatus VexaSystemMonitorWidget::GetVRefPVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetVRefP, volts, family);
}

// The one voltage converted as bipolar, so a reading slightly below zero comes out as a small
// negative number and not as nearly 3 V.
QazStatus VexaSystemMonitorWidget::GetVRefNVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetVRefN, volts, family, /*bipolar=*/true);
}

QazStatus VexaSystemMonitorWidget::GetVccBRAMVolts(double& volts, VexaSystemMonitor_FPGAFamily family) {
  return ReadVolts(&VexaSystemMonitorWidget::GetVccBRAM, volts, family);
}

// Shared by the voltage methods, which pass the raw getter to call as a pointer to member. `volts`
// is written only if that getter succeeds.
QazStatus VexaSystemMonitorWidget::ReadVolts(RawReading reading, double& volts, VexaSystemMonitor_FPGAFamily family,
                                             bool bipolar) {
  uint16_t raw = 0;
  const QazStatus status = (this->*reading)(raw);
  if (QazFailed(status)) return status;
  volts = ConvertRawRegValToVolts(raw, bipolar, family);
  return status;
}

// Drops the low four bits and scales the 12-bit code to 3 V: raw 0x5550 is code 1365, about 1.0 V.
// With `bipolar`, results above 1.5 V wrap down by 3 V, so raw 0xFFF0, code 4095, turns from
// 2.9993 V into about -0.0007 V.
double VexaSystemMonitorWidget::ConvertRawRegValToVolts(uint16_t raw, bool bipolar, VexaSystemMonitor_FPGAFamily) {
  constexpr double kFullScale = 3.0;
  const double volts = (raw >> 4) * kFullScale / 4096;
  return bipolar && volts > kFullScale / 2 ? volts - kFullScale : volts;
}

// Lists the same fields that the getters read, so a field added to the register header needs an
// entry here to be described.
QazStatus VexaSystemMonitorWidget::BuildRegisterIndex() {
  Describe(kRegister1, {kDieTemp, kInternalVcc});
  Describe(kRegister2, {kAuxVcc, kExternalVcc});
  Describe(kRegister3,
           {kOvertempAlarm, kVccAuxAlarm, kVccInternalAlarm, kUserOvertempAlarm, kVccBRAMAlarm, kUserAlarmSummary});
  Describe(kRegister4, {kVRefP, kVRefN});
  Describe(kRegister5, {kVccBRAM});
  return QAZ_STATUS_SUCCESS;
}
