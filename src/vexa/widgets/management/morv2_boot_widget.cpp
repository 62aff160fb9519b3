#include "vexa/widgets/management/morv2_boot_widget.h"

#include <cstdio>

#include "qaz/time.h"
#include "vexa/widgets/management/morv2_boot_registers.h"

using namespace vexa::morv2_boot;

namespace {

// The control register is only written whole, and always with its top bit.
constexpr uint32_t kUnpowered = kFifoEmpty.Mask() | kConfigReleased.Mask();
constexpr uint32_t kRunning = kUnpowered | kPowerOn.Mask();
constexpr uint32_t kHeld = kRunning & ~kConfigReleased.Mask();
constexpr uint32_t kHeldAndDisabled = kHeld | kChipDisabled.Mask();

constexpr int kPageBytes = 256;
constexpr uint8_t kErased = 0xFF;
constexpr int kDrainLooks = 20;
constexpr int kMicrosecondsBeforeCommit = 1050;
constexpr int kMicrosecondsBeforeDrainLook = 3000;
constexpr int kMicrosecondsToProgram = 3000;

}  // namespace

QazStatus VexaMorv2BootWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_Morv2BootWidget);
}

QazStatus VexaMorv2BootWidget::GetProductID(uint32_t& id) {
  return vexa::SuccessUnlessFailed(mBank.Read(kBoardId, id));
}

QazStatus VexaMorv2BootWidget::isVCPPresent(bool& present) {
  bool absent = true;
  const QazStatus status = mBank.Read(kAbsent, absent);
  present = !absent;
  return status;
}

QazStatus VexaMorv2BootWidget::isVCPWriteFIFOFull(bool& full) { return ReadFifoFlag(__func__, kFifoFull, full); }
QazStatus VexaMorv2BootWidget::isVCPWriteFIFOEmpty(bool& empty) { return ReadFifoFlag(__func__, kFifoEmpty, empty); }

QazStatus VexaMorv2BootWidget::ReadFifoFlag(const char* operation, const vexa::Field& flag, bool& set) {
  set = false;
  const QazStatus status = mBank.Read(flag, set);
  if (QazFailed(status)) std::fprintf(stderr, "%s failed with status: %d\n", operation, status);
  return status;
}

QazStatus VexaMorv2BootWidget::VCPPower(bool on) { return mBank.Write(kSpiControl, on ? kRunning : kUnpowered); }

QazStatus VexaMorv2BootWidget::Begin() {
  VEXA_TRY(mBank.Write(kSpiControl, kRunning));
  VEXA_TRY(mBank.Write(kSpiControl, kHeld));
  return mBank.Write(kSpiControl, kHeldAndDisabled);
}

QazStatus VexaMorv2BootWidget::End() { return mBank.Write(kSpiControl, kRunning); }

QazStatus VexaMorv2BootWidget::VCPWriteEnable(bool enable) {
  return mBank.Write(kCommand, enable ? kWriteEnable : kWriteDisable);
}

QazStatus VexaMorv2BootWidget::VCPBulkEraseFlash() {
  VEXA_TRY(VCPWriteEnable(true));
  return mBank.Write(kCommand, kBulkErase);
}

QazStatus VexaMorv2BootWidget::VCPWriteByte(uint8_t byte) { return mBank.Write(kPageData, byte); }
QazStatus VexaMorv2BootWidget::VCPCommitPage() { return mBank.Write(kCommand, kPageProgram); }

QazStatus VexaMorv2BootWidget::VCPWritePage(uint8_t* data, uint16_t count, uint16_t page) {
  if (count > kPageBytes) {
    std::fprintf(stderr, "VCPWritePage: Cannot write %d, please write in blocks <= %d\n", count, kPageBytes);
    return QAZ_STATUS_FAIL;
  }
  if (!data && count > 0) return QAZ_STATUS_NULL;

  const QazStatus filled = FillFifo(data, count, page);
  if (QazSucceeded(filled)) {
    bool full = false;
    if (QazFailed(isVCPWriteFIFOFull(full))) return QAZ_STATUS_FAIL;
    if (!full) std::fprintf(stderr, "Fifo is not full after writing page %d\n", page);
  }
  QazTime::SleepInMicroseconds(kMicrosecondsBeforeCommit);
  VEXA_TRY(filled);

  VEXA_TRY(VCPWriteEnable(true));
  const QazStatus committed = VCPCommitPage();
  VEXA_TRY(committed);
  VEXA_TRY(AwaitEmptyFifo(page));
  QazTime::SleepInMicroseconds(kMicrosecondsToProgram);
  return committed;
}

QazStatus VexaMorv2BootWidget::FillFifo(const uint8_t* data, int count, int page) {
  VEXA_TRY(mBank.WriteEach({{kAddressHigh, kAddressByte2.Pack(page >> 8)}, {kAddressLow, kAddressByte1.Pack(page)}}));
  for (int i = 0; i < kPageBytes; ++i) {
    const QazStatus status = VCPWriteByte(i < count ? data[i] : kErased);
    if (QazSucceeded(status)) continue;
    if (i < count) {
      std::fprintf(stderr, "VCPWritePage: Failed to write 0x%02X to byte %d\n", data[i], i);
    } else {
      std::fprintf(stderr, "VCPWritePage: Failed to write 0xFF padding to byte %d\n", i);
    }
    return status;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaMorv2BootWidget::AwaitEmptyFifo(int page) {
  int looks = 0;
  for (bool empty = false; !empty; ++looks) {
    QazTime::SleepInMicroseconds(kMicrosecondsBeforeDrainLook);
    if (looks == kDrainLooks) {
      std::fprintf(stderr, "Timeout waiting for VCP FIFO empty for page %d\n", page);
      return QAZ_STATUS_FAIL;
    }
    if (QazFailed(isVCPWriteFIFOEmpty(empty))) {
      std::fprintf(stderr, "Failure reading register for VCP FIFO empty for page %d\n", page);
      return QAZ_STATUS_FAIL;
    }
  }
  if (looks > 1) {
    std::fprintf(stderr, "FIFO empty after %d tries (%d msec)\n", looks, looks * kMicrosecondsBeforeDrainLook / 1000);
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaMorv2BootWidget::BuildRegisterIndex() {
  Describe(kVersion, {kActelVersion, kBoardId});
  Describe(kSpiControl, {kChipDisabled, kConfigReleased, kInitDone, kAbsent, kPowerOn, kFifoFull, kFifoEmpty});
  Describe(kAddressHigh, {kAddressByte2});
  Describe(kAddressLow, {kAddressByte0, kAddressByte1});
  Describe(kCommand, {kCommand.Bits(0, 7, "SPI Write Command", kCommandNames)});
  Describe(kPageData, {kPageData.Bits(0, 7, "SPI Write Data")});
  return QAZ_STATUS_SUCCESS;
}
