// What the two kinds of flash have in common.

#include <algorithm>

#include "vexa/common/big_endian.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/widgets/management/config_fpga_registers.h"
#include "vexa/widgets/management/config_fpga_support.h"
#include "vexa/widgets/management/config_fpga_widget.h"

using namespace vexa::config_fpga;

const FlashPart* VexaConfigFPGAWidget::FlashOn(uint32_t port) const {
  return port < kPortCount ? mFlashes[port] : nullptr;
}

QazStatus VexaConfigFPGAWidget::FlashQuery(uint32_t port) {
  if (port >= kPortCount) return QAZ_STATUS_RANGE;
  return FlashOn(port) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

uint32_t VexaConfigFPGAWidget::GetFlashSize(uint32_t port) { return FlashOn(port) ? FlashOn(port)->size : 0; }
uint32_t VexaConfigFPGAWidget::GetFlashSectorSize(uint32_t port) {
  return FlashOn(port) ? FlashOn(port)->sectorSize : 0;
}
uint32_t VexaConfigFPGAWidget::GetFlashPageSize(uint32_t port) { return FlashOn(port) ? FlashOn(port)->pageSize : 0; }

// The operations go by the port's flash kind itself, not by a derived class's answer to the query.
QazStatus VexaConfigFPGAWidget::EraseFlash(uint32_t port, uint32_t address, uint32_t count) {
  VEXA_TRY(VexaConfigFPGAWidget::FlashQuery(port));
  return FlashOn(port) == &kInSystemFlash ? EraseInSystemFlash(port, address, count)
                                          : EraseExternalFlash(port, address, count);
}

QazStatus VexaConfigFPGAWidget::ProgramFlash(uint32_t port, uint32_t address, void* data, uint32_t count) {
  VEXA_TRY(VexaConfigFPGAWidget::FlashQuery(port));
  return FlashOn(port) == &kInSystemFlash ? ProgramInSystemFlash(port, address, data, count)
                                          : ProgramExternalFlash(port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::VerifyFlash(uint32_t port, uint32_t address, void* data, uint32_t count) {
  VEXA_TRY(VexaConfigFPGAWidget::FlashQuery(port));
  return FlashOn(port) == &kInSystemFlash ? VerifyInSystemFlash(port, address, data, count)
                                          : VerifyExternalFlash(port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::ReadFlash(uint32_t port, uint32_t address, void* data, uint32_t count) {
  VEXA_TRY(VexaConfigFPGAWidget::FlashQuery(port));
  return FlashOn(port) == &kInSystemFlash ? ReadInSystemFlash(port, address, data, count)
                                          : ReadExternalFlash(port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::SendCommand(const char* operation, uint32_t port, uint32_t opcode, uint32_t address,
                                            uint32_t count) {
  if (!mInterruptLink) return QAZ_STATUS_NULL;
  VEXA_TRY(mInterruptLink->InterruptClear(mInterruptMask));
  VEXA_TRY(WriteFlashByteCount(kFlashPort.Pack(port) | kByteCount.Pack(count)));
  VEXA_TRY(WriteFlashCommand(kOpcode.Pack(opcode) | kAddress.Pack(address)));
  if (count > kCommandBytes) return QAZ_STATUS_SUCCESS;
  if (count != kAnswered) VEXA_TRY(WriteFlashData(0));  // The engine starts on a data write, even with none to send.
  return AwaitTransfer(operation);
}

QazStatus VexaConfigFPGAWidget::ReadAnswer(const vexa::Field& field, uint32_t& value) {
  uint32_t answer = 0;
  VEXA_TRY(ReadFlashData(answer));
  value = field.Unpack(answer);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::ReadAnswerReversed(uint32_t& word) {
  uint32_t answer = 0;
  VEXA_TRY(ReadFlashData(answer));
  word = ReverseBytes(answer);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::ReadWord(const FlashPart& part, uint32_t port, uint32_t linear, uint32_t& word) {
  const uint32_t address = part.BusAddress(linear);
  return &part == &kInSystemFlash ? XlnFlashRead(port, address, word) : SpnFlashRead(port, address, word);
}

QazStatus VexaConfigFPGAWidget::VerifyWords(const FlashPart& part, uint32_t port, uint32_t address, const void* data,
                                            uint32_t count) {
  if (!data) return QAZ_STATUS_NULL;
  VEXA_TRY(part.CheckPages(address, count));

  // Only the external flash shows progress, and names a difference by its address rather than its place in the data.
  const bool external = &part == &kExternalFlash;
  if (external) {
    mStepsTotal = count / kWordBytes;
    mStepsDone = 0;
  }
  for (uint32_t offset = 0; offset < count; offset += kWordBytes) {
    const auto expected = vexa::LoadBigEndian<uint32_t>(static_cast<const uint8_t*>(data) + offset);
    uint32_t word = 0;
    VEXA_TRY(ReadWord(part, port, address + offset, word));
    if (word != expected) {
      CONFIG_FPGA_ERROR("Verify%sFlash() verify failed  address %08x  data %08x  expected %08x", part.role,
                        external ? address + offset : offset, word, expected);
      return QAZ_STATUS_FAIL;
    }
    if (external) ++mStepsDone;
  }
  if (external) ClearProgress();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::ReadWords(const FlashPart& part, uint32_t port, uint32_t address, void* data,
                                          uint32_t count) {
  if (!data) return QAZ_STATUS_NULL;
  const uint32_t start = WholeWords(address);
  if (start >= part.size) return QAZ_STATUS_RANGE;
  if (count == 0) return QAZ_STATUS_FAIL;

  const uint32_t length = std::min(count, part.size - start);
  for (uint32_t offset = 0; offset < length; offset += kWordBytes) {
    uint32_t word = 0;
    if (const QazStatus status = ReadWord(part, port, start + offset, word); QazFailed(status)) {
      CONFIG_FPGA_ERROR("Read%sFlash() read failed  address %08x", part.role, part.BusAddress(start + offset));
      return status;
    }
    vexa::StoreBigEndian(static_cast<uint8_t*>(data) + offset, word);
  }
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaConfigFPGAWidget::getProgress() {
  const uint64_t total = mStepsTotal;
  const uint64_t done = mStepsDone;
  return total == 0 ? 0 : static_cast<uint32_t>(std::min(done, total) * 100 / total);
}

void VexaConfigFPGAWidget::ClearProgress() {
  mStepsTotal = 0;
  mStepsDone = 0;
}
