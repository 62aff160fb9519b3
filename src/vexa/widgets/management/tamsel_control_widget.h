#pragma once

#include <span>

#include "vexa/device/widget.h"

/// The control block of the Tamsel board's video FPGA: its health, its PCIe link and the board's firmware. "AE" is the
/// audio expansion FPGA, "VE" the video expansion FPGA.
class VexaTamselControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Only reports the PCIe link.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  QazStatus GetDieTemp(float& celsius);
  QazStatus GetVccInt(float& volts);
  QazStatus GetVccAux(float& volts);
  QazStatus GetVccExt(float& volts);

  /// From a 16-bit code of the system monitor.
  static float DecodeDieTemp(uint32_t raw);
  static float DecodeVoltage(uint32_t raw);

  /// The user alarms. The two supply alarms below are not among them.
  QazStatus GetAlarmState(bool& raised);
  QazStatus GetAlarmTemp(bool& raised);
  QazStatus GetAlarmVccInt(bool& raised);
  QazStatus GetAlarmVccAux(bool& raised);
  /// The external supply has no alarm of its own: this is that of the internal one.
  QazStatus GetAlarmVccExt(bool& raised);

  /// Generation 1 or 2, and 1, 2, 4 or 8 lanes; 0 lanes if the hardware gives any other width.
  QazStatus GetPCIInfo(uint32_t& generation, uint32_t& lanes);
  /// FIFO 1 leads to the audio expansion, FIFO 2 to the video expansion.
  QazStatus GetSPI1FIFOEmpty(bool& empty);
  QazStatus GetSPI2FIFOEmpty(bool& empty);
  QazStatus GetDeviceDNA(uint32_t& high, uint32_t& low);

  /// 0 after a failure.
  QazStatus GetFirmwareVersion(uint32_t& version);
  /// Any failure is QAZ_STATUS_FAIL.
  QazStatus GetAEFirmwareVersion(uint32_t& version);
  QazStatus GetVEFirmwareVersion(uint32_t& version);

  // The driver holds the following for all clients. A date is BCD 0xYYYYMMDD, a time BCD 0xHHMMSS.

  QazStatus SetHardwareInitialized(bool initialized);
  QazStatus GetHardwareInitialized(bool& initialized);
  QazStatus SetAEFirmwareDate(uint32_t date);
  QazStatus GetAEFirmwareDate(uint32_t& date);
  QazStatus SetAEFirmwareTime(uint32_t time);
  QazStatus GetAEFirmwareTime(uint32_t& time);
  QazStatus SetVEFirmwareDate(uint32_t date);
  QazStatus GetVEFirmwareDate(uint32_t& date);
  QazStatus SetVEFirmwareTime(uint32_t time);
  QazStatus GetVEFirmwareTime(uint32_t& time);

 private:
  QazStatus ReadMonitor(const vexa::Field& field, float (*decode)(uint32_t), float& value);
  QazStatus ReadExpansionVersion(_VexaFeature location, uint32_t& version);
  void DescribeQualified(const vexa::Register& reg, std::span<const vexa::Field> fields);
};
