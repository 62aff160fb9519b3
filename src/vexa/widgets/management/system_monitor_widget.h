#pragma once

#include "vexa/device/widget.h"

/// Chooses the transfer function of the die temperature. Any value that is not listed has the 12-bit one.
enum VexaSystemMonitor_FPGAFamily : int32_t {
  VEXA_SystemMonitor_FPGAFamily_Unknown = 0,
  VEXA_SystemMonitor_FPGAFamily_12Bit = 1,
  VEXA_SystemMonitor_FPGAFamily_10Bit = 2,
};

/// What the FPGA measures of itself: die temperature, supply and reference voltages, and alarms. Each quantity comes as
/// the monitor's raw, left-justified code, or in degrees Celsius or volts.
class VexaSystemMonitorWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus GetDieTemp(uint16_t& raw);
  virtual QazStatus GetDieTempDegrees(double& degrees, VexaSystemMonitor_FPGAFamily family);

  virtual QazStatus GetInternalVcc(uint16_t& raw);
  virtual QazStatus GetInternalVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family);
  virtual QazStatus GetAuxVcc(uint16_t& raw);
  virtual QazStatus GetAuxVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family);
  virtual QazStatus GetExternalVcc(uint16_t& raw);
  virtual QazStatus GetExternalVccVolts(double& volts, VexaSystemMonitor_FPGAFamily family);
  virtual QazStatus GetVRefP(uint16_t& raw);
  virtual QazStatus GetVRefPVolts(double& volts, VexaSystemMonitor_FPGAFamily family);
  virtual QazStatus GetVRefN(uint16_t& raw);
  virtual QazStatus GetVRefNVolts(double& volts, VexaSystemMonitor_FPGAFamily family);
  virtual QazStatus GetVccBRAM(uint16_t& raw);
  virtual QazStatus GetVccBRAMVolts(double& volts, VexaSystemMonitor_FPGAFamily family);

  virtual QazStatus GetOvertempAlarm(bool& raised);
  virtual QazStatus GetVccAuxAlarm(bool& raised);
  virtual QazStatus GetVccInternalAlarm(bool& raised);
  virtual QazStatus GetUserOvertempAlarm(bool& raised);
  virtual QazStatus GetVccBRAMAlarm(bool& raised);
  virtual QazStatus GetUserAlarmSummary(bool& raised);

  /// 0 to 3 V, or -1.5 to 1.5 V if bipolar, in every family.
  double ConvertRawRegValToVolts(uint16_t raw, bool bipolar, VexaSystemMonitor_FPGAFamily family);

 private:
  using RawReading = QazStatus (VexaSystemMonitorWidget::*)(uint16_t&);

  QazStatus ReadVolts(RawReading reading, double& volts, VexaSystemMonitor_FPGAFamily family, bool bipolar = false);
};
