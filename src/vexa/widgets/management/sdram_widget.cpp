#include "vexa/widgets/management/sdram_widget.h"

#include <algorithm>

#include "vexa/widgets/management/sdram_registers.h"

using namespace vexa::sdram;

QazStatus VexaSDRAMWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SDRAMWidget);
}

QazStatus VexaSDRAMWidget::InitFIFO() {
  return mBank.Exact().WriteEach({{kWriteFifoReset, true}, {kReadFifoReset, true}});
}

QazStatus VexaSDRAMWidget::SetBurstSize(uint32_t size) {
  if (size < mMinBurstSize || size > mMaxBurstSize || size % mMinBurstSize != 0) return QAZ_STATUS_BAD_PARAM;
  mBurstSize = size;
  return QAZ_STATUS_SUCCESS;
}

uint32_t VexaSDRAMWidget::GetBurstSize() {
  EnsureLimits();
  return mBurstSize;
}

uint32_t VexaSDRAMWidget::GetMaxBurstSize() {
  EnsureLimits();
  return mMaxBurstSize;
}

uint32_t VexaSDRAMWidget::GetMinBurstSize() {
  EnsureLimits();
  return mMinBurstSize;
}

void VexaSDRAMWidget::EnsureLimits() {
  if (!mLimitsRead) std::ignore = GetHardwareLimits();
}

QazStatus VexaSDRAMWidget::GetHardwareLimits() {
  uint32_t minimum = 0;
  uint32_t maximum = 0;
  VEXA_TRY(mBank.Read(kMinBurstSize, minimum));
  const QazStatus status = mBank.Read(kMaxBurstSize, maximum);
  if (QazFailed(status)) return status;
  if (minimum != 0 && maximum > minimum) {
    mMinBurstSize = minimum;
    mMaxBurstSize = maximum;
    mLimitsRead = true;
  }
  return status;
}

QazStatus VexaSDRAMWidget::Read(uint32_t address, uint8_t* buffer, uint32_t count) {
  return Transfer(Direction::kRead, address, buffer, count, /*words=*/false);
}

QazStatus VexaSDRAMWidget::Read(uint32_t address, uint32_t* buffer, uint32_t count) {
  return Transfer(Direction::kRead, address, buffer, count, /*words=*/true);
}

QazStatus VexaSDRAMWidget::Write(uint32_t address, uint8_t* buffer, uint32_t count) {
  return Transfer(Direction::kWrite, address, buffer, count, /*words=*/false);
}

QazStatus VexaSDRAMWidget::Write(uint32_t address, uint32_t* buffer, uint32_t count) {
  return Transfer(Direction::kWrite, address, buffer, count, /*words=*/true);
}

QazStatus VexaSDRAMWidget::Transfer(Direction direction, uint32_t address, void* buffer, uint32_t count, bool words) {
  if (count == 0) return QAZ_STATUS_SUCCESS;
  const bool writing = direction == Direction::kWrite;
  if ((address & (mMinBurstSize - 1)) != 0 || (writing && count % mMinBurstSize != 0)) return QAZ_STATUS_BAD_PARAM;

  for (auto* bytes = static_cast<uint8_t*>(buffer); count > 0;) {
    const uint32_t burst = std::min(mBurstSize, count);
    VEXA_TRY(writing ? WriteOneBurst(address, bytes, burst, words) : ReadOneBurst(address, bytes, burst, words));
    address += burst;
    bytes += burst;
    count -= burst;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDRAMWidget::ReadOneBurst(uint32_t, uint8_t*, uint32_t, bool) { return QAZ_STATUS_FAIL; }
QazStatus VexaSDRAMWidget::WriteOneBurst(uint32_t, uint8_t*, uint32_t, bool) { return QAZ_STATUS_FAIL; }

QazStatus VexaSDRAMWidget::BuildRegisterIndex() {
  Describe(kStatus,
           {kWriteInProgress, kReadInProgress, kWriteFifoEmpty, kWriteFifoFull, kReadFifoEmpty, kReadFifoFull});
  Describe(kMode, {kWriteStart, kReadStart, kWriteFifoReset, kReadFifoReset});
  for (const auto& reg : {kAddress, kDataWrite, kDataRead, kDataReadNext, kBurstSize}) Describe(reg);
  Describe(kLimits, {kMinBurstSize, kMaxBurstSize});
  return QAZ_STATUS_SUCCESS;
}
