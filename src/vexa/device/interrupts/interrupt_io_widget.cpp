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
  unsigned long long mask = 0;
  VEXA_TRY(SourceToMask(source, mask));
  return mOwnLink.WaitForInterrupt(mask, timeoutMs, nullptr);
}

QazStatus VexaInterruptIO::WaitForInterrupt(unsigned long long mask, uint32_t timeoutMs, unsigned long long* fired) {
  return mOwnLink.WaitForInterrupt(mask, timeoutMs, fired);
}

QazStatus VexaInterruptIO::InterruptSignal(unsigned long long mask) { return mOwnLink.InterruptSignal(mask); }

QazStatus VexaInterruptIO::InterruptClear(unsigned long long mask) { return mOwnLink.InterruptClear(mask); }

QazStatus VexaInterruptIO::InterruptWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status) {
  return mOwnLink.InterruptWait(mask, timeoutMs, status);
}

QazStatus VexaInterruptIO::InterruptClearAndWait(unsigned long long mask, uint32_t timeoutMs,
                                                 _VexaInterruptStatus* status) {
  return mOwnLink.InterruptClearAndWait(mask, timeoutMs, status);
}

QazStatus VexaInterruptIO::EventConfig(unsigned long long mask, QazEvent* event) {
  return mOwnLink.EventConfig(mask, event);
}

QazStatus VexaInterruptIO::EventRemove(unsigned long long mask, QazEvent* event) {
  return mOwnLink.EventRemove(mask, event);
}

QazStatus VexaInterruptIO::CallbackConfig(unsigned long long mask, VexaInterruptCallback callback, void* context) {
  return mOwnLink.CallbackConfig(mask, callback, context);
}

QazStatus VexaInterruptIO::CallbackRemove(unsigned long long mask, VexaInterruptCallback callback, void* context) {
  return mOwnLink.CallbackRemove(mask, callback, context);
}

QazStatus VexaInterruptIO::SetInterruptHistoryMask(unsigned long long mask) {
  return mOwnLink.SetInterruptHistoryMask(mask);
}

QazStatus VexaInterruptIO::GetInterruptHistoryMask(unsigned long long& mask) {
  return mOwnLink.GetInterruptHistoryMask(mask);
}

QazStatus VexaInterruptIO::GetInterruptHistory(_VexaInterruptHistory* history) {
  return mOwnLink.GetInterruptHistory(history);
}

QazStatus VexaInterruptIO::GetDeviceTimeFrequency(long long& frequency) {
  // Asked at each call, because this widget is initialised before the board loads its features.
  frequency = mFeatures != nullptr
                  ? NonZero(static_cast<int64_t>(mFeatures->QueryInteger(VEXA_Feature_DeviceTimeFrequency, 0)))
                  : 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptIO::GetSystemTimeFrequency(long long& frequency) {
  frequency = mSystemTimeFrequency;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptIO::SourceToMask(VexaInterruptSource source, unsigned long long& mask) {
  mask = 0;
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  std::ignore = mInterruptVector->SourceToMask(source, mask);
  return mask != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaInterruptIO::SourceToIndex(VexaInterruptSource source, uint32_t& index) {
  if (mInterruptVector == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(mInterruptVector->SourceToIndex(source, index));
  return QAZ_STATUS_SUCCESS;
}
