/*
 * Talks to PMBus devices through a register block that runs one transaction at a time. The typed
 * calls go through small helpers to Send or Receive, which move the bytes through the data
 * registers and leave the exchange itself to Transact. Transact writes the control word, waits for
 * the busy bit to clear and, if that fails, resets the bus and tries once more. Bytes to send must
 * be loaded before the control word is written, and received bytes may be fetched only after the
 * wait has succeeded. Numbers cross the bus as 16-bit words, which the conversion functions at the
 * end turn into doubles and back.
 */
#include "vexa/widgets/management/pmbus_widget.h"

#include <cmath>

#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/format.h"
#include "vexa/widgets/management/pmbus_registers.h"

using namespace vexa::pmbus;

namespace {

enum Command : uint8_t {
  kPage = 0x00,
  kPhase = 0x04,
  kFanCommand1 = 0x3B,
  kReadVin = 0x88,
  kReadVout = 0x8B,
  kReadIout = 0x8C,
  kReadFanSpeed1 = 0x90,
  kMfrId = 0x99,
  kMfrModel = 0x9A,
  kMfrRevision = 0x9B,
  kMfrLocation = 0x9C,
  kMfrDate = 0x9D,
  kMfrSerial = 0x9E,
  kDeviceId = 0xFD,
};

constexpr uint32_t kTransactionMs = 500;
constexpr uint32_t kMsBetweenLooks = 1;

// These fields serve only to split and join Linear11 words; register 0 is not accessed through
// them. Both parts are signed, so the five exponent bits span -16 to 15.
constexpr vexa::Field kMantissa = vexa::Unlisted(0).Bits(0, 10);
constexpr vexa::Field kExponent = vexa::Unlisted(0).Bits(11, 15);
constexpr int kMinExponent = -16;
constexpr int kMaxExponent = 15;
// One step is 1/4096, so the largest word, 65535, stands for just under 16.
constexpr int kLinear16Exponent = -12;

constexpr uint16_t Linear11(int32_t mantissa, int32_t exponent) {
  return kMantissa.Pack(mantissa) | kExponent.Pack(exponent);
}

}  // namespace

QazStatus VexaPMBusWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  return BindRegisters(VEXA_Feature_PMBusWidget);
}

// Address and page are narrowed to 8 bits on the way to SendByte, so a page has to lie within 0 to
// 255.
QazStatus VexaPMBusWidget::SetPage(uint32_t address, uint32_t page) { return SendByte(address, kPage, page); }
QazStatus VexaPMBusWidget::GetPage(uint32_t address, uint32_t& page) { return ReceiveByte(address, kPage, page); }
QazStatus VexaPMBusWidget::SetPhase(uint32_t address, uint32_t phase) { return SendByte(address, kPhase, phase); }
QazStatus VexaPMBusWidget::GetPhase(uint32_t address, uint32_t& phase) { return ReceiveByte(address, kPhase, phase); }

QazStatus VexaPMBusWidget::ReadVin(uint32_t address, double& volts) {
  return ReceiveNumber(address, kReadVin, &VexaPMBusWidget::ConvertFromLinear11, volts);
}

QazStatus VexaPMBusWidget::ReadVout(uint32_t address, double& volts) {
  return ReceiveNumber(address, kReadVout, &VexaPMBusWidget::ConvertFromLinear16, volts);
}

QazStatus VexaPMBusWidget::ReadIout(uint32_t address, double& amperes) {
  return ReceiveNumber(address, kReadIout, &VexaPMBusWidget::ConvertFromLinear11, amperes);
}

QazStatus VexaPMBusWidget::WriteFanSpeed(uint32_t address, double speed) {
  uint8_t bytes[2] = {};
  vexa::StoreBigEndian(bytes, ConvertToLinear11(speed));  // The block takes the high byte first, unlike the bus.
  return Send(address, kFanCommand1, sizeof bytes, bytes);
}

// Reads back the command that WriteFanSpeed sends; ReadFanRpm asks for the measured speed.
QazStatus VexaPMBusWidget::ReadFanSpeed(uint32_t address, double& speed) {
  return ReceiveNumber(address, kFanCommand1, &VexaPMBusWidget::ConvertFromLinear11, speed);
}

QazStatus VexaPMBusWidget::ReadFanRpm(uint32_t address, double& rpm) {
  return ReceiveNumber(address, kReadFanSpeed1, &VexaPMBusWidget::ConvertFromLinear11, rpm);
}

QazStatus VexaPMBusWidget::ReadMfrID(uint32_t address, char* text) { return ReceiveText(address, kMfrId, 18, text); }

QazStatus VexaPMBusWidget::ReadMfrModel(uint32_t address, char* text) {
  return ReceiveText(address, kMfrModel, 12, text);
}

QazStatus VexaPMBusWidget::ReadMfrRevision(uint32_t address, char* text) {
  return ReceiveText(address, kMfrRevision, 12, text);
}

QazStatus VexaPMBusWidget::ReadMfrLocation(uint32_t address, char* text) {
  return ReceiveText(address, kMfrLocation, 12, text);
}

QazStatus VexaPMBusWidget::ReadMfrDate(uint32_t address, char* text) { return ReceiveText(address, kMfrDate, 6, text); }

QazStatus VexaPMBusWidget::ReadMfrSerialNumber(uint32_t address, char* text) {
  return ReceiveText(address, kMfrSerial, 12, text);
}

QazStatus VexaPMBusWidget::ReadDeviceID(uint32_t address, char* text) {
  return ReceiveText(address, kDeviceId, 32, text);
}

QazStatus VexaPMBusWidget::SendByte(uint8_t address, uint8_t command, uint8_t byte) {
  return Send(address, command, 1, &byte);
}

QazStatus VexaPMBusWidget::ReceiveByte(uint8_t address, uint8_t command, uint32_t& value) {
  // A transaction that did not finish read nothing, whatever its status.
  uint8_t byte = 0;
  VEXA_TRY_EXACT(Receive(address, command, byte));
  value = byte;
  return QAZ_STATUS_SUCCESS;
}

// Register 0 supplies the high byte, so bytes 0xD3 and 0x00 form the word 0xD300. The value is
// left untouched unless the transaction succeeded exactly.
QazStatus VexaPMBusWidget::ReceiveNumber(uint8_t address, uint8_t command, Decoder decode, double& value) {
  uint8_t bytes[2] = {};
  VEXA_TRY_EXACT(Receive(address, command, sizeof bytes, bytes));
  value = (this->*decode)(vexa::LoadBigEndian<uint16_t>(bytes));
  return QAZ_STATUS_SUCCESS;
}

// The bytes go straight into the caller's buffer, which needs room for length + 1. A failed read
// may already have stored some of them, so the terminator then goes to the front. That write
// happens on every outcome, hence the null check before the read.
QazStatus VexaPMBusWidget::ReceiveText(uint32_t address, uint8_t command, uint8_t length, char* text) {
  if (text == nullptr) return QAZ_STATUS_NULL;
  const QazStatus status = Receive(address, command, length, reinterpret_cast<uint8_t*>(text));
  text[vexa::IsExactSuccess(status) ? length : 0] = '\0';
  return status;
}

// A command without data: the count is 0 and no data register is written.
QazStatus VexaPMBusWidget::Send(uint8_t address, uint8_t command) { return Transact(kWrite, address, command, 0); }

QazStatus VexaPMBusWidget::Send(uint8_t address, uint8_t command, uint8_t count, uint8_t* bytes) {
  if (count == 0) return QAZ_STATUS_RANGE;
  if (bytes == nullptr) return QAZ_STATUS_NULL;
  // Loaded first, because writing the control word in Transact starts the transfer.
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(mBank.Write(kWriteData.Moved(i), bytes[i]));
  return Transact(kWrite, address, command, count);
}

// The one-byte read is a transaction of its own: a derived class that overrides the multi-byte read is not asked.
QazStatus VexaPMBusWidget::Receive(uint8_t address, uint8_t command, uint8_t& byte) {
  return VexaPMBusWidget::Receive(address, command, 1, &byte);
}

QazStatus VexaPMBusWidget::Receive(uint8_t address, uint8_t command, uint8_t count, uint8_t* bytes) {
  if (count == 0) return QAZ_STATUS_RANGE;
  if (bytes == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY_EXACT(Transact(kRead, address, command, count));
  for (uint32_t i = 0; i < count; ++i) VEXA_TRY(mBank.Read(kReadData.Moved(i), bytes[i]));
  return QAZ_STATUS_SUCCESS;
}

// Reading two bytes with command 0x88 from address 0x40 gives the control word 0x02024088: count 2
// in the top byte, the read bit 17, the address from bit 8 and the command at the bottom.
QazStatus VexaPMBusWidget::Transact(const vexa::Field& direction, uint8_t address, uint8_t command, uint8_t count) {
  const uint32_t control = kCommand.Pack(command) | kAddress.Pack(address) | direction.Mask() | kByteCount.Pack(count);
  VEXA_TRY(mBank.Write(kControl, control));
  // Only a wait that saw the block finish counts; anything else gets one more try.
  if (vexa::IsExactSuccess(WaitForDone(kTransactionMs, kMsBetweenLooks))) return QAZ_STATUS_SUCCESS;

  // The retry goes ahead even if the reset fails, and the status of the second wait is what the
  // caller sees. Only the control word is written again, not the bytes that Send loaded.
  std::ignore = Reset();
  VEXA_TRY(mBank.Write(kControl, control));
  return WaitForDone(kTransactionMs, kMsBetweenLooks);
}

// The bit has to go up and then down, so this takes two writes in order; merged into one, the
// pulse would be lost.
QazStatus VexaPMBusWidget::Reset() { return mBank.WriteEach({{kReset, true}, {kReset, false}}); }

QazStatus VexaPMBusWidget::WaitForDone(uint32_t timeoutMs, uint32_t sleepMs) {
  bool busy = false;
  // The first look comes before the timer and any sleep, so a block that is already idle costs a
  // single read.
  VEXA_TRY(mBank.Read(kBusy, busy));
  QazTimer timer;
  timer.Start();
  while (busy) {
    QazTime::Sleep(sleepMs);
    VEXA_TRY(mBank.Read(kBusy, busy));
    if (timer.Timeout(timeoutMs)) return QAZ_STATUS_TIMEOUT;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaPMBusWidget::WriteControl(uint32_t value) { return mBank.Write(kControl, value); }
QazStatus VexaPMBusWidget::ReadControl(uint32_t& value) { return mBank.Read(kControl, value); }

QazStatus VexaPMBusWidget::WriteData(uint32_t offset, uint32_t value) {
  return offset <= kControl.offset ? mBank.Write(kData.Moved(offset), value) : QAZ_STATUS_RANGE;
}

QazStatus VexaPMBusWidget::ReadData(uint32_t offset, uint32_t& value) {
  return offset <= kControl.offset ? mBank.Read(kData.Moved(offset), value) : QAZ_STATUS_RANGE;
}

// The mantissa starts at bit 0, so sign extension alone isolates it, while the exponent must be
// shifted down first. 0xD300 has mantissa 768 and exponent bits 26, which mean -6: 768 / 64 = 12.
double VexaPMBusWidget::ConvertFromLinear11(uint16_t word) {
  return std::ldexp(vexa::SignExtend(word, kMantissa.width), vexa::SignExtend(kExponent.Unpack(word), kExponent.width));
}

double VexaPMBusWidget::ConvertFromLinear16(uint16_t word) { return std::ldexp(word, kLinear16Exponent); }

// Picks the exponent that makes the mantissa as large as fits, to keep the most precision. For 12,
// frexp gives 0.75 and 4, so the leading bit is 3, the exponent -6 and the mantissa 12 * 64 = 768,
// packed as 0xD300. Zero has no leading bit and NaN has no encoding, so both leave early as 0.
uint16_t VexaPMBusWidget::ConvertToLinear11(double value) {
  if (value == 0 || std::isnan(value)) return 0;

  // The leading bit goes to bit 9, below the sign. frexp is exact; a logarithm can round a power of two down, and the
  // mantissa would then overflow into the sign. Below 1 the position is rounded toward zero.
  int bits = 0;
  const double fraction = std::frexp(std::fabs(value), &bits);
  const int leadingBit = bits > 0 || fraction == 0.5 ? bits - 1 : bits;
  const int exponent = leadingBit - 9;

  // Magnitudes from 2^25 up saturate at 1023 * 2^15 or -1024 * 2^15. Infinity is tested by itself
  // because frexp gives no usable exponent for it.
  if (std::isinf(value) || exponent > kMaxExponent) return Linear11(value > 0 ? 1023 : -1024, kMaxExponent);
  if (exponent < kMinExponent) return 0;
  return Linear11(vexa::SaturatingCast<int32_t>(std::ldexp(value, -exponent)), exponent);
}

// Multiplies by 4096, so 3.0 becomes 0x3000. The format is unsigned and cannot hold a negative
// value.
uint16_t VexaPMBusWidget::ConvertToLinear16(double value) {
  return vexa::SaturatingCast<uint16_t>(std::ldexp(value, -kLinear16Exponent));
}

QazStatus VexaPMBusWidget::BuildRegisterIndex() {
  // Only the first 16 data registers are listed, though transfers may use more. Each formatted
  // name is a temporary that ends with the statement, so its pointer must not be used after that.
  for (uint32_t i = 0; i < kListedDataRegisters; ++i) {
    Describe(kData.Moved(i).Named(vexa::Format("R/W Data %u", i).c_str()), {kWriteData, kReadData});
  }
  Describe(kControl, {kCommand, kAddress, kReceiveByte, kReadDisable, kRead, kWrite, kReset, kWriteBusy, kError, kBusy,
                      kByteCount});
  return QAZ_STATUS_SUCCESS;
}
