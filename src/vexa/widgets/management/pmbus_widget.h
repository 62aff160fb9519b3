#pragma once

#include "vexa/device/widget.h"

/// The board's voltage regulators and fan controllers, over PMBus. `address` is a device's 7-bit bus address;
/// VEXA_Feature_PMBusDeviceList lists them. A transaction blocks for up to 500 ms, is tried once more after a reset of
/// the bus, and must not overlap with another thread's.
class VexaPMBusWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetPage(uint32_t address, uint32_t page);
  virtual QazStatus GetPage(uint32_t address, uint32_t& page);
  virtual QazStatus SetPhase(uint32_t address, uint32_t phase);
  virtual QazStatus GetPhase(uint32_t address, uint32_t& phase);

  virtual QazStatus ReadVin(uint32_t address, double& volts);
  virtual QazStatus ReadVout(uint32_t address, double& volts);
  virtual QazStatus ReadIout(uint32_t address, double& amperes);
  /// The commanded speed, in the unit that the device is set to, and the measured one.
  virtual QazStatus WriteFanSpeed(uint32_t address, double speed);
  virtual QazStatus ReadFanSpeed(uint32_t address, double& speed);
  virtual QazStatus ReadFanRpm(uint32_t address, double& rpm);

  /// `text` holds the stated number of bytes, the terminator included.
  virtual QazStatus ReadMfrID(uint32_t address, char* text);            ///< 19
  virtual QazStatus ReadMfrModel(uint32_t address, char* text);         ///< 13
  virtual QazStatus ReadMfrRevision(uint32_t address, char* text);      ///< 13
  virtual QazStatus ReadMfrLocation(uint32_t address, char* text);      ///< 13
  virtual QazStatus ReadMfrDate(uint32_t address, char* text);          ///< 7
  virtual QazStatus ReadMfrSerialNumber(uint32_t address, char* text);  ///< 13
  virtual QazStatus ReadDeviceID(uint32_t address, char* text);         ///< 33

  /// Any transaction. A count is at least 1.
  virtual QazStatus Send(uint8_t address, uint8_t command);
  virtual QazStatus Send(uint8_t address, uint8_t command, uint8_t count, uint8_t* bytes);
  virtual QazStatus Receive(uint8_t address, uint8_t command, uint8_t& byte);
  virtual QazStatus Receive(uint8_t address, uint8_t command, uint8_t count, uint8_t* bytes);

  virtual QazStatus Reset();
  virtual QazStatus WaitForDone(uint32_t timeoutMs, uint32_t sleepMs);

  /// Whole registers. Data offset 255, the last, is the control register.
  virtual QazStatus WriteControl(uint32_t value);
  virtual QazStatus ReadControl(uint32_t& value);
  virtual QazStatus WriteData(uint32_t offset, uint32_t value);
  virtual QazStatus ReadData(uint32_t offset, uint32_t& value);

  /// Stores `length` bytes as they come and a terminator; after a failure the text is empty.
  QazStatus ReceiveText(uint32_t address, uint8_t command, uint8_t length, char* text);

  /// The PMBus number formats, with Linear16's exponent fixed at -12. Encoding truncates and saturates.
  double ConvertFromLinear11(uint16_t word);
  double ConvertFromLinear16(uint16_t word);
  uint16_t ConvertToLinear11(double value);
  uint16_t ConvertToLinear16(double value);

 private:
  using Decoder = double (VexaPMBusWidget::*)(uint16_t);

  QazStatus Transact(const vexa::Field& direction, uint8_t address, uint8_t command, uint8_t count);
  QazStatus SendByte(uint8_t address, uint8_t command, uint8_t byte);
  QazStatus ReceiveByte(uint8_t address, uint8_t command, uint32_t& value);
  QazStatus ReceiveNumber(uint8_t address, uint8_t command, Decoder decode, double& value);
};
