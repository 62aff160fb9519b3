// The in-system flash of an XC3S50AN.

#include "vexa/common/format.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/widgets/management/config_fpga_registers.h"
#include "vexa/widgets/management/config_fpga_support.h"
#include "vexa/widgets/management/config_fpga_widget.h"

using namespace vexa::config_fpga;

namespace {

constexpr uint32_t kRandomRead = 0x03;
constexpr uint32_t kReadProtection = 0x32;
constexpr uint32_t kSectorErase = 0x7C;
constexpr uint32_t kPageErase = 0x81;
constexpr uint32_t kBufferWrite = 0x84;
constexpr uint32_t kBufferToPage = 0x88;
constexpr uint32_t kReadStatus = 0xD7;

// The protection commands share their first byte; the other three take the place of an address.
constexpr uint32_t kProtection = 0x3D;
constexpr uint32_t kEnableProtection = 0x2A7FA9;
constexpr uint32_t kDisableProtection = 0x2A7F9A;
constexpr uint32_t kEraseProtection = 0x2A7FCF;
constexpr uint32_t kProgramProtection = 0x2A7FFC;

constexpr uint32_t kStatusProtected = 0x02;
constexpr uint32_t kStatusReady = 0x80;

}  // namespace

// Runs `step(busAddress, offset)` for each page, with the protection off.
template <typename Step>
QazStatus VexaConfigFPGAWidget::ChangeInSystemFlash(uint32_t port, uint32_t address, uint32_t count, Step step) {
  VEXA_TRY(kInSystemFlash.CheckPages(address, count));
  VEXA_TRY(XlnFlashProtectDisable(port));
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t offset = 0; offset < count && QazSucceeded(status); offset += kInSystemFlash.pageSize) {
    status = step(kInSystemFlash.BusAddress(address + offset), offset);
  }
  return vexa::FirstFailure({status, XlnFlashProtectEnable(port)});
}

QazStatus VexaConfigFPGAWidget::EraseInSystemFlash(uint32_t port, uint32_t address, uint32_t count) {
  return ChangeInSystemFlash(port, address, count,
                             [&](uint32_t page, uint32_t) { return XlnFlashPageErase(port, page); });
}

QazStatus VexaConfigFPGAWidget::ProgramInSystemFlash(uint32_t port, uint32_t address, const void* data,
                                                     uint32_t count) {
  if (!data) return QAZ_STATUS_NULL;
  std::string failure;  // Reported once the flash is protected again.
  const QazStatus status = ChangeInSystemFlash(port, address, count, [&](uint32_t page, uint32_t offset) {
    QazStatus step = XlnFlashWrite(port, 0, kInSystemFlash.pageSize, static_cast<const uint8_t*>(data) + offset);
    if (QazFailed(step)) {
      failure = "write to flash sram failed";
    } else if (step = XlnFlashProgram(port, page); QazFailed(step)) {
      failure = vexa::Format("program flash page %08x failed", page);
    }
    return step;
  });
  if (!failure.empty()) CONFIG_FPGA_ERROR("ProgramInSystemFlash() %s", failure.c_str());
  return status;
}

QazStatus VexaConfigFPGAWidget::VerifyInSystemFlash(uint32_t port, uint32_t address, const void* data, uint32_t count) {
  return VerifyWords(kInSystemFlash, port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::ReadInSystemFlash(uint32_t port, uint32_t address, void* data, uint32_t count) {
  return ReadWords(kInSystemFlash, port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::XlnFlashCommand(uint32_t port, uint32_t opcode, uint32_t address, uint32_t count) {
  return SendCommand(__func__, port, opcode, address, count);
}

QazStatus VexaConfigFPGAWidget::XlnFlashReadStatus(uint32_t port, uint32_t& status) {
  VEXA_TRY(XlnFlashCommand(port, kReadStatus, 0, kAnswered));
  return ReadAnswer(kStatusByte, status);
}

QazStatus VexaConfigFPGAWidget::XlnFlashReady(uint32_t port, uint32_t timeoutMs, uint32_t sleepMs) {
  return Await(timeoutMs, sleepMs, "XlnFlashReady() wait for flash not busy timeout", [&](bool& done) {
    uint32_t flashStatus = 0;
    VEXA_TRY(XlnFlashReadStatus(port, flashStatus));
    done = flashStatus & kStatusReady;
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaConfigFPGAWidget::XlnFlashProtectEnable(uint32_t port) {
  uint32_t flashStatus = 0;
  VEXA_TRY(XlnFlashCommand(port, kProtection, kEnableProtection, kCommandBytes));
  VEXA_TRY(XlnFlashReadStatus(port, flashStatus));
  return Confirm(flashStatus & kStatusProtected, "XlnFlashProtectEnable() flash protect enable failed");
}

QazStatus VexaConfigFPGAWidget::XlnFlashProtectDisable(uint32_t port) {
  uint32_t flashStatus = 0;
  VEXA_TRY(XlnFlashCommand(port, kProtection, kDisableProtection, kCommandBytes));
  VEXA_TRY(XlnFlashReadStatus(port, flashStatus));
  return Confirm(!(flashStatus & kStatusProtected), "XlnFlashProtectDisable() flash protect disable failed");
}

QazStatus VexaConfigFPGAWidget::XlnFlashProtectErase(uint32_t port) {
  return XlnFlashCommand(port, kProtection, kEraseProtection, kCommandBytes);
}

QazStatus VexaConfigFPGAWidget::XlnFlashProtectProgram(uint32_t port, uint32_t value) {
  VEXA_TRY(XlnFlashCommand(port, kProtection, kProgramProtection, kCommandBytes + kWordBytes));
  VEXA_TRY(WriteFlashData(ReverseBytes(value)));
  return mInterruptLink->InterruptWait(mInterruptMask, kTransferTimeoutMs, nullptr);
}

QazStatus VexaConfigFPGAWidget::XlnFlashProtectRead(uint32_t port, uint32_t& value) {
  VEXA_TRY(XlnFlashCommand(port, kReadProtection, 0, kAnswered));
  return ReadAnswerReversed(value);
}

QazStatus VexaConfigFPGAWidget::XlnFlashSectorErase(uint32_t port, uint32_t address) {
  VEXA_TRY(XlnFlashCommand(port, kSectorErase, address, kCommandBytes));
  return XlnFlashReady(port, /*timeoutMs=*/10000, /*sleepMs=*/100);
}

QazStatus VexaConfigFPGAWidget::XlnFlashPageErase(uint32_t port, uint32_t address) {
  VEXA_TRY(XlnFlashCommand(port, kPageErase, address, kCommandBytes));
  return XlnFlashReady(port, /*timeoutMs=*/1000, /*sleepMs=*/10);
}

QazStatus VexaConfigFPGAWidget::XlnFlashWrite(uint32_t port, uint32_t bufferAddress, uint32_t count, const void* data) {
  if (!data) return QAZ_STATUS_NULL;
  const uint32_t length = WholeWords(count);
  VEXA_TRY(XlnFlashCommand(port, kBufferWrite, WholeWords(bufferAddress), kCommandBytes + length));
  for (uint32_t i = 0; i < length; ++i) VEXA_TRY(WriteFlashData(static_cast<const uint8_t*>(data)[i]));
  return AwaitTransfer(__func__);
}

QazStatus VexaConfigFPGAWidget::XlnFlashProgram(uint32_t port, uint32_t address) {
  VEXA_TRY(XlnFlashCommand(port, kBufferToPage, WholeWords(address), kCommandBytes));
  return XlnFlashReady(port, /*timeoutMs=*/1000, /*sleepMs=*/1);
}

QazStatus VexaConfigFPGAWidget::XlnFlashRead(uint32_t port, uint32_t address, uint32_t& word) {
  VEXA_TRY(XlnFlashCommand(port, kRandomRead, WholeWords(address), kAnswered));
  return ReadAnswerReversed(word);
}
