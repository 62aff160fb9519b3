#pragma once

#include <pthread.h>

#include <cstdint>
#include <string>

#include "qaz/status.h"
#include "qaz/timeout.h"

/// A re-entrant mutex. The name is only a label: two locks of the same name have nothing in common.
class QazLock {
 public:
  QazLock() = default;
  QazLock(const char* name);
  ~QazLock();
  QazLock(const QazLock&) = delete;
  QazLock& operator=(const QazLock&) = delete;

  /// Gives QAZ_STATUS_TIMEOUT if another thread still holds the lock after `timeoutMs` of real time.
  QazStatus Lock(uint32_t timeoutMs = kQazWaitForever);

  /// Undoes one Lock. Fails if the calling thread does not hold the lock.
  QazStatus Unlock();

  const std::string& GetName() const { return mName; }

 private:
  pthread_mutex_t mMutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
  std::string mName;
};

/// Holds a lock until the end of the scope (`QazAutoLock hold = &lock;`). A null pointer holds nothing.
class QazAutoLock {
 public:
  [[nodiscard]] QazAutoLock(QazLock* lock) : mLock(lock) {
    if (mLock != nullptr) mLock->Lock();
  }
  ~QazAutoLock() {
    if (mLock != nullptr) mLock->Unlock();
  }
  QazAutoLock(const QazAutoLock&) = delete;
  QazAutoLock& operator=(const QazAutoLock&) = delete;

 private:
  QazLock* mLock;
};
