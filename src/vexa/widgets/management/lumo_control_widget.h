#pragma once

#include "vexa/device/widget.h"

/// The health of the main FPGA of any recorder or camera board. Nothing here acts on a reading; that is up to the
/// client.
class VexaLumoControlWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override = 0;
  QazStatus BuildRegisterIndex() override = 0;

  virtual QazStatus GetDieTemp(float& celsius) = 0;
  /// An FPGA that does not measure its supplies gives 0 V and no alarm for them.
  virtual QazStatus GetVccInt(float& volts) = 0;
  virtual QazStatus GetVccAux(float& volts) = 0;
  virtual QazStatus GetVccExt(float& volts) = 0;

  virtual QazStatus GetAlarmTemp(bool& raised) = 0;
  virtual QazStatus GetAlarmVccInt(bool& raised) = 0;
  virtual QazStatus GetAlarmVccAux(bool& raised) = 0;
  virtual QazStatus GetAlarmVccExt(bool& raised) = 0;

  /// Degrees Celsius and volts, from the 16-bit values in the registers.
  virtual float DecodeDieTemp(uint32_t raw) = 0;
  virtual float DecodeVoltage(uint32_t raw) = 0;

  /// Whether the PHY of DDR memory controller 0 or 1 has finished its initialisation.
  virtual QazStatus GetC0DDRPhyStatus(bool& ready) = 0;
  virtual QazStatus GetC1DDRPhyStatus(bool& ready) = 0;

  /// Constants of the board.
  virtual QazStatus GetLumoOvertempShutdownThreshold(float& celsius) = 0;
  virtual QazStatus GetLumoOvertempAlarmUpperThreshold(float& celsius) = 0;
  virtual QazStatus GetLumoOvertempAlarmLowerThreshold(float& celsius) = 0;
};
