#include "qaz/lock.h"

#include <cerrno>
#include <chrono>
#include <ctime>

namespace {

// On the wall clock, because ThreadSanitizer does not see a mutex that was locked against the monotonic one.
timespec DeadlineIn(uint32_t timeoutMs) {
  using namespace std::chrono;
  const nanoseconds time = system_clock::now().time_since_epoch() + milliseconds(timeoutMs);
  timespec deadline{};
  deadline.tv_sec = static_cast<time_t>(time / 1s);
  deadline.tv_nsec = static_cast<long>((time % 1s).count());
  return deadline;
}

QazStatus ToStatus(int error) {
  if (error == 0) return QAZ_STATUS_SUCCESS;
  return error == ETIMEDOUT ? QAZ_STATUS_TIMEOUT : QAZ_STATUS_FAIL;
}

}  // namespace

QazLock::QazLock(const char* name) : mName(name != nullptr ? name : "") {}

QazLock::~QazLock() { pthread_mutex_destroy(&mMutex); }

QazStatus QazLock::Lock(uint32_t timeoutMs) {
  if (timeoutMs == kQazWaitForever) return ToStatus(pthread_mutex_lock(&mMutex));
  const timespec deadline = DeadlineIn(timeoutMs);
  return ToStatus(pthread_mutex_timedlock(&mMutex, &deadline));
}

QazStatus QazLock::Unlock() { return ToStatus(pthread_mutex_unlock(&mMutex)); }
