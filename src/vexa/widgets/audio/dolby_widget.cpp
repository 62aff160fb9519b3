/*
 * Carries out parameter reads and writes with a Dolby module as exchanges of single bytes through
 * port registers. A request is framed, summed and sent; a write then takes one reply byte, while a
 * read checks that byte, polls until the module is ready, fetches the result and sends an
 * acknowledgement. Each byte goes through Transmit, which first waits for the port to be free.
 * SendRequest picks the two ports and the later steps reuse them, so it must come first. The
 * failure counters are shared by all widgets of the process.
 */
#include "vexa/widgets/audio/dolby_widget.h"

#include <atomic>
#include <cstdio>
#include <numeric>
#include <vector>

#include "vexa/common/table.h"
#include "vexa/widgets/audio/dolby_registers.h"

using namespace vexa;
using namespace vexa::dolby;

namespace {

constexpr uint8_t kRequestHeader[] = {0xFB, 0x82, 0x80, 0x02};
constexpr uint8_t kPoll[] = {0xFB, 0x82, 0x81};
constexpr uint8_t kFetchResults[] = {0x82, 0x80, 0x09};
// Used both ways: the module answers a read request with it, and the host sends it to close the
// read.
constexpr uint8_t kAcknowledge = 0x04;
constexpr uint8_t kResponseReady = 0x08;
constexpr uint8_t kFiller = 0xFF;  // Sent only to clock a byte in.

constexpr size_t kResultSize = 7;
// The value is in bytes 4 and 5 of the seven, high byte first.
constexpr size_t kResultValue = 4;

// Both limits count attempts, with no delay between them, so the real waiting time depends on how
// fast a register access is.
constexpr int32_t kBusTries = 100;
constexpr int32_t kPollTries = 200;
constexpr int kToleratedRefusals = 4;

constexpr char kReportedFile[] = "widgets/dolbywidget";

// Counted over the whole process.
struct {
  std::atomic<int> busWaits;
  std::atomic<int> sends;
  std::atomic<int> receives;
  std::atomic<int> strings;
  std::atomic<int> polls;
  // Goes back to 0 at an acknowledged read; the other counters only grow.
  std::atomic<int> refusalsInARow;
} gFailures;

void ReportTimeout(int line) { std::printf("WARNING QAZ_STATUS_TIMEOUT %s@%d \n", kReportedFile, line); }

QazStatus ReportReadStep(QazStatus status, int line) {
  if (QazFailed(status)) std::printf("status in %s at %d is %d \n", "ReadDolbyRegisterValue", line, status);
  return status;
}

// Only the first refusal of a run is printed. Refusals one to four give success and the fifth
// gives QAZ_STATUS_FAIL, until an acknowledged read starts the count again.
QazStatus CountRefusal(const void* registerCache, uint8_t reply) {
  const int refusals = ++gFailures.refusalsInARow;
  if (refusals == 1) {
    std::printf("ReadDolbyRegisterValue(mpRegister %p): received 0x%02x from first read message\n", registerCache,
                reply);
    std::printf("\t\tExpected a 0x%02x from first read \n", kAcknowledge);
  }
  return refusals <= kToleratedRefusals ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

}  // namespace

QazStatus VexaDolbyWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_DolbyWidget, VEXA_Feature_BootFPGAWidget);
}

QazStatus VexaDolbyWidget::GetDolbyRegisterValue(eDolbyParameterAccess_t parameter, uint32_t operand, uint16_t& value) {
  return ReadDolbyRegisterValue(parameter, operand, value);
}

QazStatus VexaDolbyWidget::SetDolbyRegisterValue(eDolbyParameterAccess_t parameter, uint32_t operand, uint16_t value) {
  return WriteDolbyRegisterValue(parameter, operand, value);
}

QazStatus VexaDolbyWidget::ReadDolbyRegisterValue(uint32_t parameter, uint32_t operand, uint16_t& value) {
  // Checked before anything is sent, since getDolbyGetVal gives 0 for an unknown parameter and
  // that would go out as a command.
  if (!RowAt(DolbyParameterAccessTable, parameter)) return QAZ_STATUS_RANGE;
  VEXA_TRY(SendRequest(parameter, {getDolbyGetVal(parameter), static_cast<uint8_t>(operand)}));

  uint8_t reply = 0;
  VEXA_TRY(ReportReadStep(DolbySPIReceiveOneByte(&reply), __LINE__));
  // A refusal ends the exchange here, with no polling, no fetch and no closing acknowledgement.
  if (reply != kAcknowledge) return CountRefusal(mRegisterCache, reply);
  gFailures.refusalsInARow = 0;

  // Even a module that never gets ready is taken to the end of the exchange, so that it is fit for the next.
  uint8_t moduleStatus = 0;
  uint16_t result = 0;
  // Success here means that the last poll went through, not that the module is ready; moduleStatus
  // tells that.
  VEXA_TRY(ReportReadStep(PollUntil(kResponseReady, kPollTries, moduleStatus), __LINE__));
  VEXA_TRY(ReportReadStep(DolbyReadRegisterResults(&result), __LINE__));
  const bool ready = moduleStatus == kResponseReady;
  if (ready) value = result;
  const QazStatus acknowledged = DolbySPISendOneByte(kAcknowledge);
  // A failed closing byte outranks the missing answer: QAZ_STATUS_TIMEOUT is given only if the
  // acknowledgement went out.
  return ready || QazFailed(acknowledged) ? acknowledged : QAZ_STATUS_TIMEOUT;
}

QazStatus VexaDolbyWidget::WriteDolbyRegisterValue(uint32_t parameter, uint32_t operand, uint16_t value) {
  const DolbyParameterAccessRow* row = RowAt(DolbyParameterAccessTable, parameter);
  if (row == nullptr) return QAZ_STATUS_RANGE;
  // Read-only rows have no set code; without this test the command byte would be 0.
  if (row->readOnly) return QAZ_STATUS_BAD_PARAM;
  // Parameter 0 with operand 0 and value 0x1234 becomes the command 61 00 12 34, high byte first.
  VEXA_TRY(SendRequest(parameter, {static_cast<uint8_t>(row->setCode), static_cast<uint8_t>(operand),
                                   static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}));
  // The reply is clocked in and dropped, so only the transfer itself can fail here.
  return DolbySPIReceiveOneByte(nullptr);
}

QazStatus VexaDolbyWidget::SendRequest(uint32_t parameter, std::initializer_list<uint8_t> command) {
  const bool toDecoder = getDolbyModuleType(parameter) == VEXA_DolbyModuleType_Decoder;
  mWriteRegister = (toDecoder ? kDecoderWrite : kEncoderWrite).offset;
  mReadRegister = (toDecoder ? kDecoderRead : kEncoderRead).offset;

  std::vector<uint8_t> request(std::begin(kRequestHeader), std::end(kRequestHeader));
  // The count covers the command only. Reading parameter 0 with operand 0 sends FB 82 80 02, then
  // 02 60 00, then the checksum 9E.
  request.push_back(static_cast<uint8_t>(command.size()));
  for (const uint8_t byte : command) request.push_back(byte);
  constexpr size_t kUnsummed = std::size(kRequestHeader);
  request.push_back(DolbyCalculateMessageChecksum(&request[kUnsummed], request.size() - kUnsummed));
  return DolbySendString(request.data(), request.size());
}

uint8_t VexaDolbyWidget::DolbyCalculateMessageChecksum(const uint8_t* bytes, uint32_t count) {
  // Summed as unsigned, so that the negation wraps: 02, 60 and 00 add up to 0x62, and 0x100 - 0x62
  // is 0x9E. A null pointer gives 0.
  return bytes != nullptr ? static_cast<uint8_t>(-std::accumulate(bytes, bytes + count, 0u)) : 0;
}

QazStatus VexaDolbyWidget::DolbyPollForResponse(uint8_t expected, int32_t tries) {
  uint8_t moduleStatus = 0;
  return PollUntil(expected, tries, moduleStatus);
}

// Stops at the first poll that brings the expected byte. A failed poll uses up a try and leaves
// moduleStatus as it was, and a later good one hides it. The caller must pass in a byte other than
// the expected one, or no poll is made.
QazStatus VexaDolbyWidget::PollUntil(uint8_t expected, int32_t tries, uint8_t& moduleStatus) {
  QazStatus status = QAZ_STATUS_FAIL;
  for (; tries > 0 && moduleStatus != expected; --tries) status = DolbyPollModule(&moduleStatus);
  return status;
}

QazStatus VexaDolbyWidget::DolbyPollModule(uint8_t* moduleStatus) {
  QazStatus status = DolbySendString(kPoll, std::size(kPoll));
  if (QazSucceeded(status)) status = DolbySPIReceiveOneByte(moduleStatus);
  if (QazFailed(status)) std::printf("DolbyPollModuleFailed %d", ++gFailures.polls);
  return status;
}

QazStatus VexaDolbyWidget::DolbyReadRegisterResults(uint16_t* value) {
  uint8_t bytes[kResultSize] = {};
  QazStatus status = DolbySendString(kFetchResults, std::size(kFetchResults));
  for (size_t i = 0; i < kResultSize && QazSucceeded(status); ++i) status = DolbySPIReceiveOneByte(&bytes[i]);
  // Bytes 0x12 and 0x34 give 0x1234. The value is formed even after a failure, with zeros for
  // bytes that never came, so a caller must look at the status first.
  if (value != nullptr) *value = static_cast<uint16_t>(bytes[kResultValue] << 8 | bytes[kResultValue + 1]);
  return status;
}

QazStatus VexaDolbyWidget::DolbySendString(const uint8_t* bytes, uint32_t count) {
  if (bytes == nullptr && count > 0) return QAZ_STATUS_NULL;
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t i = 0; i < count && QazSucceeded(status); ++i) status = DolbySPISendOneByte(bytes[i]);

  if (QazFailed(status)) ++gFailures.strings;
  if (const int failures = gFailures.strings; failures != 0) std::printf("DolbySendStringFailed %d", failures);
  return status;
}

QazStatus VexaDolbyWidget::DolbySPISendOneByte(uint8_t byte) {
  // The write is the last step, and anything but success itself is reported.
  const QazStatus status = Transmit(mWriteRegister, byte);
  if (IsExactSuccess(status)) return status;

  if (status == QAZ_STATUS_TIMEOUT) {
    ReportTimeout(__LINE__);
  } else {
    std::printf("ERROR %d IN %s@%d \n", status, kReportedFile, __LINE__);
  }
  std::printf("DolbySPISendOneByteFailed %d", ++gFailures.sends);
  return status;
}

QazStatus VexaDolbyWidget::DolbySPIReceiveOneByte(uint8_t* byte) {
  uint32_t data = 0;
  // The port gives a byte only in return for one sent, so a filler goes out first and the wait
  // that follows picks up the answer.
  QazStatus status = Transmit(mReadRegister, kFiller);
  if (QazSucceeded(status)) {
    status = DolbySPIWaitForBus(mReadRegister, &data, kBusTries);
    if (QazFailed(status)) std::printf("DolbySPIReceiveOneByte status is ERROR 0x%0x\n", static_cast<unsigned>(status));
  }
  if (QazSucceeded(status)) {
    if (byte != nullptr) *byte = static_cast<uint8_t>(data);
    return status;
  }

  if (status == QAZ_STATUS_TIMEOUT) {
    ReportTimeout(__LINE__);
  } else {
    std::printf("DOLBY MODULE ERROR IN %s at LINE %d\n", kReportedFile, __LINE__);
  }
  std::printf("DolbySPIReceiveOneByteFailed %d", ++gFailures.receives);
  return status;
}

QazStatus VexaDolbyWidget::Transmit(uint32_t registerOffset, uint8_t byte) {
  if (mRegisterCache == nullptr) return QAZ_STATUS_FAIL;
  // Waiting before the write keeps a byte still in transfer from being overwritten. Nothing waits
  // here for the new byte to finish; the next transfer on the port, or the receive, does that.
  VEXA_TRY(DolbySPIWaitForBus(registerOffset, nullptr, kBusTries));
  return mBank.Write(kData.Moved(registerOffset), byte);
}

QazStatus VexaDolbyWidget::DolbySPIWaitForBus(uint32_t registerOffset, uint32_t* data, int32_t tries) {
  for (; tries > 0 && mRegisterCache != nullptr; --tries) {
    uint32_t word = 0;
    // Bit 15 of the word is the busy flag and the low eight bits are the data: 0x8041 means try
    // again, 0x0041 gives 0x41.
    if (QazFailed(mBank.Read(kDataAndBusy.Moved(registerOffset), word)) || kBusy.Unpack(word) != 0) continue;
    if (data != nullptr) *data = kData.Unpack(word);
    return QAZ_STATUS_SUCCESS;
  }
  std::printf("DolbySPIWaitForBusFailed %d", ++gFailures.busWaits);
  // A missing register cache ends the loop too, and counts as a failure rather than a timeout.
  return mRegisterCache != nullptr ? QAZ_STATUS_TIMEOUT : QAZ_STATUS_FAIL;
}

QazStatus VexaDolbyWidget::DolbyGetDataMaskAndShift(uint32_t registerOffset, uint32_t& mask, uint32_t& shift) {
  if (registerOffset > kEncoderRead.offset) return QAZ_STATUS_FAIL;
  mask = kData.Mask();
  shift = kData.shift;
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaDolbyWidget::getDolbyModuleType(uint32_t) { return VEXA_DolbyModuleType_Decoder; }

uint8_t VexaDolbyWidget::getDolbyGetVal(uint32_t parameter) {
  const DolbyParameterAccessRow* row = RowAt(DolbyParameterAccessTable, parameter);
  return row != nullptr ? static_cast<uint8_t>(row->getCode) : 0;
}

uint8_t VexaDolbyWidget::getDolbySetVal(uint32_t parameter) {
  const DolbyParameterAccessRow* row = RowAt(DolbyParameterAccessTable, parameter);
  return row != nullptr ? static_cast<uint8_t>(row->setCode) : 0;
}

QazStatus VexaDolbyWidget::BuildRegisterIndex() {
  Describe(kDecoderWrite, {kData.Named("DecoderDataOut"), kBusy});
  Describe(kDecoderRead, {kData.Named("DecoderDataIn")});
  Describe(kEncoderWrite, {kData.Named("EncoderDataOut")});
  Describe(kEncoderRead,
           {kData.Named("EncoderDataIn"), kDataAndBusy.Named("SPIRegister").Decimal(), kData.Named("SPIData")});
  Describe(kMetadata, {kMetadataByte, kMetadataValid});
  Describe(kVirtualMetadata);
  return QAZ_STATUS_SUCCESS;
}
