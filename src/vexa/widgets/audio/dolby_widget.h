#pragma once

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/dolby_parameters.h"

/// Reads and writes the parameters of Pelsk's Dolby modules, over a byte-serial link.
///
/// An exchange is many register accesses without a pause, and only one may run at a time. One that fails is not
/// resumed. Each failing step writes to the standard output.
class VexaDolbyWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The module takes the low byte of the operand. An unknown parameter gives QAZ_STATUS_RANGE, and a link that stays
  /// busy or a module that never has its answer ready QAZ_STATUS_TIMEOUT.
  ///
  /// A module may decline a read. Up to four times in a row, counted over the whole process, that is a success which
  /// leaves `value` alone; from then on it is QAZ_STATUS_FAIL.
  virtual QazStatus GetDolbyRegisterValue(eDolbyParameterAccess_t parameter, uint32_t operand, uint16_t& value);
  /// QAZ_STATUS_BAD_PARAM for a parameter that is read-only. Whether the module accepted the value is not checked.
  virtual QazStatus SetDolbyRegisterValue(eDolbyParameterAccess_t parameter, uint32_t operand, uint16_t value);

  /// The same by the parameter's number.
  QazStatus ReadDolbyRegisterValue(uint32_t parameter, uint32_t operand, uint16_t& value);
  QazStatus WriteDolbyRegisterValue(uint32_t parameter, uint32_t operand, uint16_t value);

  // The steps of an exchange, on the port of the last one. A null output is allowed.

  QazStatus DolbySendString(const uint8_t* bytes, uint32_t count);
  QazStatus DolbyReadRegisterResults(uint16_t* value);
  /// The byte that brings the sum to a multiple of 256.
  uint8_t DolbyCalculateMessageChecksum(const uint8_t* bytes, uint32_t count);
  /// The status of the last poll, whether or not the expected byte came; QAZ_STATUS_FAIL if none was made.
  QazStatus DolbyPollForResponse(uint8_t expected, int32_t tries);
  QazStatus DolbyPollModule(uint8_t* moduleStatus);
  QazStatus DolbyGetDataMaskAndShift(uint32_t registerOffset, uint32_t& mask, uint32_t& shift);
  QazStatus DolbySPISendOneByte(uint8_t byte);
  QazStatus DolbySPIReceiveOneByte(uint8_t* byte);
  /// Reads the register until it is not busy, and gives its data byte. A failed read counts as busy.
  QazStatus DolbySPIWaitForBus(uint32_t registerOffset, uint32_t* data, int32_t tries);

  /// The port that carries a parameter: the decoder's, whichever module its row names.
  uint32_t getDolbyModuleType(uint32_t parameter);
  /// 0 for an unknown parameter.
  uint8_t getDolbyGetVal(uint32_t parameter);
  uint8_t getDolbySetVal(uint32_t parameter);

 private:
  /// Selects the parameter's port and sends a framed command.
  [[nodiscard]] QazStatus SendRequest(uint32_t parameter, std::initializer_list<uint8_t> command);
  [[nodiscard]] QazStatus PollUntil(uint8_t expected, int32_t tries, uint8_t& moduleStatus);
  [[nodiscard]] QazStatus Transmit(uint32_t registerOffset, uint8_t byte);

  uint32_t mWriteRegister = 0;
  uint32_t mReadRegister = 1;
};
