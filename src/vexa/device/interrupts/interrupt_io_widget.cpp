#include "vexa/device/interrupts/interrupt_io_widget.h"

#include "qaz/time.h"
#include "vexa/device/device_control.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/interrupts/interrupt_vector.h"

namespace {

// Clients divide by a frequency.
int64_t NonZero(int64_t frequency) { return frequency != 0 ? frequency : 1; }

}  // namespace

QazStatus VexaInterruptIO::Initialize(VexaDeviceControl* control, uint32_t index) {
  VEXA_TRY(VexaWidget::Initialize(control, index));
  VEXA_TRY(mOwnLink.Initialize(control->GetBaseIO()));
  mSystemTimeFrequency = NonZero(QazTime::GetSystemFrequency());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptIO::WaitForInterrupt(VexaInterruptSource source, uint32_t timeoutMs) {
  uint64_t mask = 0;
  VEXA_TRY(SourceToMask(source, mask));
  return mOwnLink.WaitForInterrupt(mask, timeoutMs, nullptr);
}

QazStatus VexaInterruptIO::WaitForInterrupt(uint64_t mask, uint32_t timeoutMs, uint64_t* fired) {
  return mOwnLink.WaitForInterrupt(mask, timeoutMs, fired);
}

QazStatus VexaInterruptIO::InterruptSignal(uint64_t mask) { return mOwnLink.InterruptSignal(mask); }

QazStatus VexaInterruptIO::InterruptClear(uint64_t mask) { return mOwnLink.InterruptClear(mask); }

QazStatus VexaInterruptIO::InterruptWait(uint64_t mask, uint32_t timeoutMs, _VexaInterruptStatus* status) {
  return mOwnLink.InterruptWait(mask, timeoutMs, status);
}

QazStatus VexaInterruptIO::InterruptClearAndWait(uint64_t mask, uint32_t timeoutMs, _VexaInterruptStatus* status) {
  return mOwnLink.InterruptClearAndWait(mask, timeoutMs, status);
}

QazStatus VexaInterruptIO::EventConfig(uint64_t mask, QazEvent* event) { return mOwnLink.EventConfig(mask, event); }

QazStatus VexaInterruptIO::EventRemove(uint64_t mask, QazEvent* event) { return mOwnLink.EventRemove(mask, event); }

QazStatus VexaInterruptIO::CallbackConfig(uint64_t mask, VexaInterruptCallback callback, void* context) {
  return mOwnLink.CallbackConfig(mask, callback, context);
}

QazStatus VexaInterruptIO::CallbackRemove(uint64_t mask, VexaInterruptCallback callback, void* context) {
  return mOwnLink.CallbackRemove(mask, callback, context);
}

QazStatus VexaInterruptIO::SetInterruptHistoryMask(uint64_t mask) { return mOwnLink.SetInterruptHistoryMask(mask); }

QazStatus VexaInterruptIO::GetInterruptHistoryMask(uint64_t& mask) { return mOwnLink.GetInterruptHistoryMask(mask); }

QazStatus VexaInterruptIO::GetInterruptHistory(_VexaInterruptHistory* history) {
  return mOwnLink.GetInterruptHistory(history);
}

QazStatus VexaInterruptIO::GetDeviceTimeFrequency(int64_t& frequency) {
  // Asked at each call, because this widget is initialised before the board loads its features.
  frequency = mFeatures != nullptr
                  ? NonZero(static_cast<int64_t>(mFeatures->QueryInteger(VEXA_Feature_DeviceTimeFrequency, 0)))
                  : 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptIO::GetSystemTimeFrequency(int64_t& frequency) {
  frequency = mSystemTimeFrequency;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptIO::SourceToMask(VexaInterruptSource source, uint64_t& mask) {
  mask = 0;
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  std::ignore = mInterruptVector->SourceToMask(source, mask);
  return mask != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaInterruptIO::SourceToIndex(VexaInterruptSource source, uint32_t& index) {
  return mInterruptVector != nullptr ? mInterruptVector->SourceToIndex(source, index) : QAZ_STATUS_NULL;
}
