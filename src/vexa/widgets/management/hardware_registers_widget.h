#pragma once

#include "vexa/device/registers/register_sync.h"
#include "vexa/device/widget.h"

enum VexaHardwareRegistersProgressiveMode : int32_t {
  VEXA_HardwareRegistersProgressiveMode_Interlaced = 0,
  VEXA_HardwareRegistersProgressiveMode_Progressive = 1,
  VEXA_HardwareRegistersProgressiveMode_Invalid = 2,  ///< The read failed.
};

enum VexaHardwareRegistersLEDID : int32_t {
  VEXA_HardwareRegistersLEDID_LED1 = 0,
  VEXA_HardwareRegistersLEDID_LED2 = 1,
  VEXA_HardwareRegistersLEDID_LED3 = 2,
};

enum VexaHardwareRegistersLEDControl : int32_t {
  VEXA_HardwareRegistersLEDControl_Off = 0,
  VEXA_HardwareRegistersLEDControl_On = 1,
  VEXA_HardwareRegistersLEDControl_Invalid = 2,  ///< The read failed.
};

/// The general registers of the video FPGA: when writes take effect, debug outputs and counters, and its version.
class VexaHardwareRegistersWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The mode, LED and sync getters count only success itself; any other status gives their invalid value.
  virtual QazStatus SetProgressiveMode(VexaHardwareRegistersProgressiveMode mode);
  virtual QazStatus GetProgressiveMode(VexaHardwareRegistersProgressiveMode& mode);

  /// An unknown LED stands for the first.
  virtual QazStatus SetLED(VexaHardwareRegistersLEDID led, VexaHardwareRegistersLEDControl control);
  virtual QazStatus GetLED(VexaHardwareRegistersLEDID led, VexaHardwareRegistersLEDControl& control);

  /// Bits 0 to 31 of the debug output word, of which the lowest three drive the LEDs.
  virtual QazStatus SetPing(uint8_t bit, bool on);
  virtual QazStatus GetPing(uint8_t bit, bool& on);
  virtual QazStatus TogglePing(uint8_t bit);

  /// Reads straight into `data`, which holds what the register cache gave after a failed read.
  virtual QazStatus GetDebugData(uint32_t& data);

  /// Fields that have entered and left each video processor, modulo 256.
  virtual QazStatus GetVP1InputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP1OutputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP2InputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP2OutputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP3InputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP3OutputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP4InputFieldCounter(uint8_t& count);
  virtual QazStatus GetVP4OutputFieldCounter(uint8_t& count);

  virtual QazStatus GetFpgaBitfileVersion(uint8_t& major, uint8_t& minor, uint8_t& revision);
  virtual QazStatus GetFpgaBitfileID(uint8_t& id);

  /// Field or immediate; any other value selects frame. A failed read gives none.
  virtual QazStatus SetRegisterSync(VexaRegisterSync sync);
  virtual QazStatus GetRegisterSync(VexaRegisterSync& sync);
};
