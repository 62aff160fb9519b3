#include "qaz/event.h"

#include <utility>

#include "qaz/clock.h"

QazEvent::QazEvent(bool manualReset, std::string name) : mManualReset(manualReset), mName(std::move(name)) {}

QazStatus QazEvent::Signal() {
  // Notified under the mutex, so that a released thread may destroy the event.
  const std::scoped_lock lock(mMutex);
  mSignalled = true;
  ++mSignalCount;
  mChanged.notify_all();
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazEvent::Clear() {
  const std::scoped_lock lock(mMutex);
  mSignalled = false;
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazEvent::WaitForSignal(uint32_t timeoutMs) {
  const bool signalled = timeoutMs == kQazWaitForever
                             ? Block(std::nullopt)
                             : QazClock::Current().WaitFor(*this, std::chrono::milliseconds(timeoutMs));
  return signalled ? QAZ_STATUS_SUCCESS : QAZ_STATUS_TIMEOUT;
}

bool QazEvent::IsSignalled() const {
  const std::scoped_lock lock(mMutex);
  return mSignalled;
}

bool QazEvent::Block(std::optional<std::chrono::nanoseconds> timeout) {
  std::unique_lock lock(mMutex);
  const auto released = [this, countAtEntry = mSignalCount] {
    return mSignalled || (mManualReset && mSignalCount != countAtEntry);
  };
  if (!timeout) {
    mChanged.wait(lock, released);
  } else if (!mChanged.wait_for(lock, *timeout, released)) {
    return false;
  }
  if (!mManualReset) mSignalled = false;
  return true;
}
