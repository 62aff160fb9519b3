#include "vexa/device/interrupts/interrupt_link.h"

#include <algorithm>
#include <utility>

#include "qaz/debug.h"
#include "qaz/event.h"
#include "qaz/thread.h"
#include "qaz/time.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/status.h"
#include "vexa/device/driver/base_message.h"
#include "vexa/device/message_for.h"

namespace {

constexpr int kUnit = VEXA_DebugUnit_InterruptLink;
constexpr uint32_t kPassMs = 50;
constexpr uint32_t kStopTimeoutMs = 1000;

// The link that the calling thread serves as its event thread.
thread_local const VexaInterruptLink* servedLink = nullptr;

uint32_t ToMicroseconds(uint32_t milliseconds) {
  return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{milliseconds} * 1000, UINT32_MAX));
}

QazStatus CheckRegistration(unsigned long long mask, bool hasTarget) {
  if (mask == 0) return QAZ_STATUS_BAD_PARAM;
  return hasTarget ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NULL;
}

auto CopyTo(_VexaInterruptStatus* target) {
  return [target](const _VexaInterruptStatus& record) {
    if (target != nullptr) *target = record;
  };
}

}  // namespace

VexaInterruptLink::VexaInterruptLink() = default;

VexaInterruptLink::~VexaInterruptLink() {
  VexaInterruptLink::InterruptWaitClose();
  VexaInterruptLink::InterruptEventClose();
}

QazStatus VexaInterruptLink::Initialize(VexaBaseIO* transport) {
  if (transport == nullptr) return QAZ_STATUS_FAIL;
  if (mMessage) return QAZ_STATUS_SUCCESS;
  return vexa::CreateMessageFor(*transport, mMessage);
}

QazStatus VexaInterruptLink::Send(uint32_t handle, _VexaInterruptCommand command, unsigned long long mask,
                                  uint32_t timeoutMs, _VexaInterruptStatus* status) {
  if (!mMessage) return QAZ_STATUS_NOT_INITIALIZED;
  return mMessage->InterruptIO(&handle, mask, ToMicroseconds(timeoutMs), status, command);
}

QazStatus VexaInterruptLink::OpenHandle(std::atomic<uint32_t>& handle) {
  if (handle != 0) return QAZ_STATUS_SUCCESS;
  if (!mMessage) return QAZ_STATUS_NOT_INITIALIZED;

  uint32_t opened = 0;
  const QazStatus status = mMessage->InterruptIO(&opened, 0, 0, nullptr, VEXA_InterruptCommand_Open);
  if (QazFailed(status)) {
    QAZ_ERROR(kUnit, "VexaInterruptLink::InterruptOpen() open device interrupt failed %08x", status);
    return status;
  }
  handle = opened;
  return opened != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaInterruptLink::CloseHandle(std::atomic<uint32_t>& handle) {
  if (handle == 0) return QAZ_STATUS_SUCCESS;

  const QazStatus status = Send(handle, VEXA_InterruptCommand_Close);
  if (QazFailed(status)) {
    QAZ_ERROR(kUnit, "VexaInterruptLink::InterruptClose() close device interrupt failed %08x", status);
    return status;
  }
  handle = 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptLink::InterruptWaitOpen() {
  const QazAutoLock lock(&mWaitLock);
  return OpenHandle(mWaitHandle);
}

QazStatus VexaInterruptLink::InterruptWaitClose() {
  const QazAutoLock lock(&mWaitLock);
  return CloseHandle(mWaitHandle);
}

QazStatus VexaInterruptLink::PrepareWaitHandle(unsigned long long mask) {
  if (mask == 0) return QAZ_STATUS_BAD_PARAM;
  const QazAutoLock lock(&mWaitLock);
  VEXA_TRY(InterruptWaitOpen());
  return mWaitHandle != 0 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

// Once the wait has been sent, `answer` gets its record whatever the result.
template <typename Answer>
QazStatus VexaInterruptLink::Wait(_VexaInterruptCommand command, unsigned long long mask, uint32_t timeoutMs,
                                  Answer answer) {
  const QazAutoLock lock(&mWaitLock);
  VEXA_TRY(PrepareWaitHandle(mask));

  _VexaInterruptStatus record;
  const QazStatus status = Send(mWaitHandle, command, mask, timeoutMs, &record);
  answer(record);
  return status;
}

QazStatus VexaInterruptLink::WaitForInterrupt(unsigned long long mask, uint32_t timeoutMs, unsigned long long* fired) {
  return Wait(VEXA_InterruptCommand_ClearAndWait, mask, timeoutMs, [fired](const _VexaInterruptStatus& record) {
    if (fired != nullptr) *fired = record.firedMask;
  });
}

QazStatus VexaInterruptLink::InterruptWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status) {
  return Wait(VEXA_InterruptCommand_Wait, mask, timeoutMs, CopyTo(status));
}

QazStatus VexaInterruptLink::InterruptClearAndWait(unsigned long long mask, uint32_t timeoutMs,
                                                   _VexaInterruptStatus* status) {
  return Wait(VEXA_InterruptCommand_ClearAndWait, mask, timeoutMs, CopyTo(status));
}

QazStatus VexaInterruptLink::InterruptSignal(unsigned long long mask) {
  VEXA_TRY(PrepareWaitHandle(mask));
  return Send(mWaitHandle, VEXA_InterruptCommand_Signal, mask);
}

QazStatus VexaInterruptLink::InterruptClear(unsigned long long mask) {
  VEXA_TRY(PrepareWaitHandle(mask));
  return Send(mWaitHandle, VEXA_InterruptCommand_Clear, mask);
}

QazStatus VexaInterruptLink::SetInterruptHistoryMask(unsigned long long mask) {
  VEXA_TRY(PrepareWaitHandle(mask));

  const QazAutoLock lock(&mHistoryLock);
  const QazStatus status = Send(mWaitHandle, VEXA_InterruptCommand_HistoryMask, mask);
  if (QazFailed(status)) {
    QAZ_ERROR(kUnit, "VexaInterruptLink::SetInterruptHistoryMask() failed %08x", status);
    return status;
  }
  mHistoryMask = mask;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptLink::GetInterruptHistoryMask(unsigned long long& mask) {
  const QazAutoLock lock(&mHistoryLock);
  mask = mHistoryMask;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptLink::GetInterruptHistory(_VexaInterruptHistory* history) {
  if (history == nullptr) return QAZ_STATUS_NULL;
  if (!mMessage) return QAZ_STATUS_NOT_INITIALIZED;

  const QazStatus status = mMessage->InterruptHistory(history);
  if (QazFailed(status)) {
    QAZ_ERROR(kUnit, "VexaInterruptLink::GetInterruptHistory() failed %08x", status);
    return status;
  }
  return QAZ_STATUS_SUCCESS;
}

template <typename Data>
QazStatus VexaInterruptLink::Add(Registrations<Data>& list, const Data& data) {
  {
    const QazAutoLock lock(&mDataLock);
    mAccumulatedMask |= data.mask;
    list.push_back({++mLastSerial, data});
  }

  const QazAutoLock lock(OpenCloseLock());
  VEXA_TRY(InterruptEventOpen());
  // Ends the thread's wait, so that it begins again with the new mask.
  std::ignore = Send(mEventHandle, VEXA_InterruptCommand_Config);
  return QAZ_STATUS_SUCCESS;
}

template <typename Data>
QazStatus VexaInterruptLink::Remove(Registrations<Data>& list, const Data& data) {
  {
    const QazAutoLock lock(&mDataLock);
    const auto found = std::ranges::find(list, data, &Registration<Data>::data);
    if (found == list.end()) return QAZ_STATUS_FAIL;
    list.erase(found);
  }

  const QazAutoLock lock(OpenCloseLock());
  if (!HasRegistrations()) std::ignore = InterruptEventClose();
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaInterruptLink::EventConfig(unsigned long long mask, QazEvent* event) {
  VEXA_TRY(CheckRegistration(mask, event != nullptr));
  return Add(mEvents, {mask, event});
}

QazStatus VexaInterruptLink::EventRemove(unsigned long long mask, QazEvent* event) {
  VEXA_TRY(CheckRegistration(mask, event != nullptr));
  return Remove(mEvents, {mask, event});
}

QazStatus VexaInterruptLink::CallbackConfig(unsigned long long mask, VexaInterruptCallback callback, void* context) {
  VEXA_TRY(CheckRegistration(mask, callback != nullptr));
  return Add(mCallbacks, {mask, callback, context});
}

QazStatus VexaInterruptLink::CallbackRemove(unsigned long long mask, VexaInterruptCallback callback, void* context) {
  VEXA_TRY(CheckRegistration(mask, callback != nullptr));
  return Remove(mCallbacks, {mask, callback, context});
}

bool VexaInterruptLink::HasRegistrations() {
  const QazAutoLock lock(&mDataLock);
  return !mEvents.empty() || !mCallbacks.empty();
}

void VexaInterruptLink::ClearInterruptData() {
  const QazAutoLock lock(&mDataLock);
  mAccumulatedMask = 0;
  mEvents.clear();
  mCallbacks.clear();
}

bool VexaInterruptLink::OnEventThread() const { return servedLink == this; }

QazLock* VexaInterruptLink::OpenCloseLock() { return OnEventThread() ? nullptr : &mOpenCloseLock; }

bool VexaInterruptLink::IsThreadRetired() {
  const QazAutoLock lock(&mDataLock);
  return mThreadRetired;
}

void VexaInterruptLink::SetThreadRetired(bool retired) {
  const QazAutoLock lock(&mDataLock);
  mThreadRetired = retired;
}

QazStatus VexaInterruptLink::InterruptEventOpen() {
  if (OnEventThread()) {
    SetThreadRetired(false);
    return QAZ_STATUS_SUCCESS;
  }

  const QazAutoLock lock(&mOpenCloseLock);
  if (IsThreadRetired()) EndThread();
  VEXA_TRY(OpenHandle(mEventHandle));

  if (!mThread) {
    mThread = std::make_unique<QazThread>();
    mThread->Attach(InterruptThreadStatic, this);
    mThread->SetPriority(QAZ_ThreadPriority_High);
  }
  return mThread->Active() ? QAZ_STATUS_SUCCESS : mThread->Start();
}

QazStatus VexaInterruptLink::InterruptEventClose() {
  if (OnEventThread()) {
    SetThreadRetired(true);
    return QAZ_STATUS_SUCCESS;
  }

  const QazAutoLock lock(&mOpenCloseLock);
  EndThread();
  return CloseHandle(mEventHandle);
}

void VexaInterruptLink::EndThread() {
  if (!mThread) return;
  if (const QazStatus status = mThread->Stop(kStopTimeoutMs); QazFailed(status)) {
    QAZ_ERROR(kUnit, "VexaInterruptLink::InterruptClose() thread failed to stop correctly %08x", status);
    mThread->Stop(kQazWaitForever);
  }
  mThread.reset();
  SetThreadRetired(false);
}

void VexaInterruptLink::InterruptThreadStatic(QazThread* thread, void* context) {
  if (thread == nullptr) return;
  thread->SetThreadName("VexaInterruptLink");
  if (context != nullptr) static_cast<VexaInterruptLink*>(context)->InterruptThread(thread);
}

void VexaInterruptLink::InterruptThread(QazThread* thread) {
  if (thread == nullptr) return;
  const VexaInterruptLink* outerLink = std::exchange(servedLink, this);

  while (!thread->StopRequested() && !IsThreadRetired()) {
    _VexaInterruptStatus record;
    const QazStatus status =
        Send(mEventHandle, VEXA_InterruptCommand_ClearAndWait, AccumulatedMask(), kPassMs, &record);
    // A failing handle answers at once, and must not make the thread spin.
    if (QazFailed(status) && status != QAZ_STATUS_TIMEOUT) QazTime::Sleep(kPassMs);
    if (record.firedMask != 0) Dispatch(record);
  }
  servedLink = outerLink;
}

uint64_t VexaInterruptLink::AccumulatedMask() {
  const QazAutoLock lock(&mDataLock);
  return mAccumulatedMask;
}

// A callback may change the list under the walk, so the walk goes by serial number. What was added since the interrupt
// is left for the next one.
template <typename Data>
void VexaInterruptLink::ServeAll(const Registrations<Data>& list, uint64_t lastSerial, uint64_t fired,
                                 _VexaInterruptStatus& status) {
  for (auto next = list.begin(); next != list.end() && next->serial <= lastSerial;) {
    const Registration<Data> current = *next;
    mAccumulatedMask |= current.data.mask;
    if ((current.data.mask & fired) != 0) Serve(current.data, fired, status);
    next = std::ranges::upper_bound(list, current.serial, {}, &Registration<Data>::serial);
  }
}

void VexaInterruptLink::Dispatch(_VexaInterruptStatus& status) {
  const QazAutoLock lock(&mDataLock);
  const uint64_t fired = status.firedMask;
  const uint64_t lastSerial = mLastSerial;

  // The walks build the mask anew, which sheds the bits of registrations that have been removed.
  mAccumulatedMask = 0;
  ServeAll(mEvents, lastSerial, fired, status);
  ServeAll(mCallbacks, lastSerial, fired, status);
}

void VexaInterruptLink::Serve(const InterruptEventData& data, uint64_t, _VexaInterruptStatus&) {
  try {
    data.event->Signal();
  } catch (...) {
    QAZ_ERROR(kUnit, "VexaInterruptLink(%p)::InterruptThread() exception signalling event", static_cast<void*>(this));
  }
}

void VexaInterruptLink::Serve(const InterruptCallbackData& data, uint64_t fired, _VexaInterruptStatus& status) {
  try {
    data.callback(fired & data.mask, &status, data.context);
  } catch (...) {
    QAZ_ERROR(kUnit, "VexaInterruptLink(%p)::InterruptThread() exception in callback function",
              static_cast<void*>(this));
  }
}
