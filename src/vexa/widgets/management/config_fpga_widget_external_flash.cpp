// The S25FL128P serial flash.

#include "vexa/common/big_endian.h"
#include "vexa/widgets/management/config_fpga_registers.h"
#include "vexa/widgets/management/config_fpga_support.h"
#include "vexa/widgets/management/config_fpga_widget.h"

using namespace vexa::config_fpga;

namespace {

constexpr uint32_t kWriteStatus = 0x01;
constexpr uint32_t kPageProgram = 0x02;
constexpr uint32_t kReadData = 0x03;
constexpr uint32_t kWriteDisable = 0x04;
constexpr uint32_t kReadStatus = 0x05;
constexpr uint32_t kWriteEnable = 0x06;
constexpr uint32_t kReadManufacturer = 0x90;
constexpr uint32_t kReadIdentification = 0x9F;
constexpr uint32_t kSectorErase = 0xD8;

constexpr uint32_t kOpcodeOnly = 1;
constexpr uint32_t kOpcodeAndByte = 2;

constexpr uint32_t kStatusBusy = 0x01;
constexpr uint32_t kStatusWriteEnabled = 0x02;
constexpr uint32_t kStatusProtection = 0x3C;

// The part with 64 KiB sectors has one protection bit fewer, and error flags from there on.
constexpr uint32_t kId64KSectors = 0x4D01;
constexpr uint32_t kStatusProtection64K = 0x1C;
constexpr uint32_t kStatusErrors64K = 0x60;

}  // namespace

// Runs `step(offset)` for each unit, with the protection off. A failure leaves the progress where it stood.
template <typename Step>
QazStatus VexaConfigFPGAWidget::ChangeExternalFlash(uint32_t port, uint32_t address, uint32_t count, uint32_t unit,
                                                    Step step) {
  VEXA_TRY(FlashPart::CheckAlignment(address, count, unit));
  mStepsTotal = count / unit;
  VEXA_TRY(kExternalFlash.CheckRange(address, count));
  VEXA_TRY(SpnDetermineType(port));
  VEXA_TRY(SpnFlashProtectDisable(port));

  mStepsDone = 0;
  for (uint32_t offset = 0; offset < count; offset += unit) {
    if (const QazStatus status = step(offset); QazFailed(status)) {
      std::ignore = SpnFlashProtectEnable(port);
      return status;
    }
    ++mStepsDone;
  }
  const QazStatus status = SpnFlashProtectEnable(port);
  ClearProgress();
  return status;
}

QazStatus VexaConfigFPGAWidget::EraseExternalFlash(uint32_t port, uint32_t address, uint32_t count) {
  return ChangeExternalFlash(port, address, count, kExternalFlash.sectorSize, [&](uint32_t offset) {
    const uint32_t sector = address + offset;
    const QazStatus status = SpnFlashSectorErase(port, sector);
    if (QazFailed(status)) CONFIG_FPGA_ERROR("EraseExternalFlash() erase flash failed  address %08x", sector);
    return status;
  });
}

QazStatus VexaConfigFPGAWidget::ProgramExternalFlash(uint32_t port, uint32_t address, const void* data,
                                                     uint32_t count) {
  if (!data) return QAZ_STATUS_NULL;
  return ChangeExternalFlash(port, address, count, kExternalFlash.pageSize, [&](uint32_t offset) {
    const uint32_t page = address + offset;
    const QazStatus status =
        SpnFlashProgram(port, page, kExternalFlash.pageSize, static_cast<const uint8_t*>(data) + offset);
    if (QazFailed(status)) CONFIG_FPGA_ERROR("ProgramExternalFlash() flash page program failed  address %08x", page);
    return status;
  });
}

QazStatus VexaConfigFPGAWidget::VerifyExternalFlash(uint32_t port, uint32_t address, const void* data, uint32_t count) {
  return VerifyWords(kExternalFlash, port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::ReadExternalFlash(uint32_t port, uint32_t address, void* data, uint32_t count) {
  return ReadWords(kExternalFlash, port, address, data, count);
}

QazStatus VexaConfigFPGAWidget::SpnFlashCommand(uint32_t port, uint32_t opcode, uint32_t address, uint32_t count) {
  return SendCommand(__func__, port, opcode, address, count);
}

QazStatus VexaConfigFPGAWidget::SpnFlashReadStatus(uint32_t port, uint32_t& status) {
  VEXA_TRY(SpnFlashCommand(port, kReadStatus, 0, kAnswered));
  return ReadAnswer(kStatusByte, status);
}

QazStatus VexaConfigFPGAWidget::SpnFlashReady(uint32_t port, uint32_t timeoutMs, uint32_t sleepMs) {
  return Await(timeoutMs, sleepMs, "SpnFlashReady() wait for flash not busy timeout", [&](bool& done) {
    uint32_t flashStatus = 0;
    VEXA_TRY(SpnFlashReadStatus(port, flashStatus));
    done = !(flashStatus & kStatusBusy);
    const bool faulted = !done && mHas64KSectors && (flashStatus & kStatusErrors64K);
    return Confirm(!faulted, "SpnFlashReady() erase or write error");
  });
}

QazStatus VexaConfigFPGAWidget::SpnDetermineType(uint32_t port) {
  uint32_t id = 0;
  VEXA_TRY(SpnFlashCommand(port, kReadManufacturer, 0, kAnswered));
  VEXA_TRY(ReadFlashData(id));
  // The first three bytes of the identification pass while the address goes out, which leaves the fourth and fifth.
  VEXA_TRY(SpnFlashCommand(port, kReadIdentification, 0, kAnswered));
  VEXA_TRY(ReadAnswer(kExtendedId, id));
  mHas64KSectors = id == kId64KSectors;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaConfigFPGAWidget::SpnFlashWriteStatus(uint32_t port, uint32_t value) {
  const uint32_t protection = value & kStatusProtection;
  uint32_t flashStatus = 0;
  VEXA_TRY(SpnFlashWriteEnable(port));
  VEXA_TRY(SpnFlashCommand(port, kWriteStatus, protection << 16, kOpcodeAndByte));
  VEXA_TRY(SpnFlashReady(port, /*timeoutMs=*/1000, /*sleepMs=*/0));
  VEXA_TRY(SpnFlashReadStatus(port, flashStatus));
  return Confirm((flashStatus & kStatusProtection) == protection, "SpnFlashWriteStatus() flash status write failed");
}

QazStatus VexaConfigFPGAWidget::SpnFlashProtectEnable(uint32_t port) {
  return ReportFailure(SpnFlashWriteStatus(port, mHas64KSectors ? kStatusProtection64K : kStatusProtection),
                       "SpnFlashProtectEnable() flash protect enable failed");
}

QazStatus VexaConfigFPGAWidget::SpnFlashProtectDisable(uint32_t port) {
  return ReportFailure(SpnFlashWriteStatus(port, 0), "SpnFlashProtectDisable() flash protect disable failed");
}

QazStatus VexaConfigFPGAWidget::SpnFlashWriteEnable(uint32_t port) {
  uint32_t flashStatus = 0;
  VEXA_TRY(SpnFlashCommand(port, kWriteEnable, 0, kOpcodeOnly));
  VEXA_TRY(SpnFlashReadStatus(port, flashStatus));
  return Confirm(flashStatus & kStatusWriteEnabled, "SpnFlashWriteEnable() flash write enable failed");
}

QazStatus VexaConfigFPGAWidget::SpnFlashWriteDisable(uint32_t port) {
  uint32_t flashStatus = 0;
  VEXA_TRY(SpnFlashCommand(port, kWriteDisable, 0, kOpcodeOnly));
  VEXA_TRY(SpnFlashReadStatus(port, flashStatus));
  return Confirm(!(flashStatus & kStatusWriteEnabled), "SpnFlashWriteDisable() flash write disable failed");
}

QazStatus VexaConfigFPGAWidget::SpnFlashSectorErase(uint32_t port, uint32_t address) {
  VEXA_TRY(SpnFlashWriteEnable(port));
  VEXA_TRY(SpnFlashCommand(port, kSectorErase, address, kCommandBytes));
  return SpnFlashReady(port, /*timeoutMs=*/10000, /*sleepMs=*/100);
}

QazStatus VexaConfigFPGAWidget::SpnFlashProgram(uint32_t port, uint32_t address, uint32_t count, const void* data) {
  if (!data) return QAZ_STATUS_NULL;
  const auto* bytes = static_cast<const uint8_t*>(data);
  const uint32_t length = WholeWords(count);
  VEXA_TRY(SpnFlashWriteEnable(port));
  VEXA_TRY(SpnFlashCommand(port, kPageProgram, WholeWords(address), kCommandBytes + length));
  for (uint32_t i = 0; i < length; i += kWordBytes) {
    VEXA_TRY(WriteFlashData(ReverseBytes(vexa::LoadBigEndian<uint32_t>(bytes + i))));
  }
  VEXA_TRY(AwaitTransfer(__func__));
  return SpnFlashReady(port, /*timeoutMs=*/1000, /*sleepMs=*/0);
}

QazStatus VexaConfigFPGAWidget::SpnFlashRead(uint32_t port, uint32_t address, uint32_t& word) {
  VEXA_TRY(SpnFlashCommand(port, kReadData, WholeWords(address), kAnswered));
  return ReadAnswerReversed(word);
}
