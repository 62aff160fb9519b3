#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "qaz/status.h"
#include "qaz/timeout.h"

enum QazThreadPriority : int32_t {
  QAZ_ThreadPriority_Low = 2,
  QAZ_ThreadPriority_Normal = 3,
  QAZ_ThreadPriority_High = 4,
};

/// A worker thread that runs until its entry function returns, which it should do soon after StopRequested turns true.
/// It may be started again afterwards. Every operation may be called from any thread.
class QazThread {
 public:
  using Entry = void (*)(QazThread* thread, void* context);

  QazThread() = default;

  /// Asks the thread to stop and waits for it without limit. Not to be called by the thread itself.
  virtual ~QazThread();

  /// Chooses what the next Start runs. An exception that leaves the entry function ends the thread, not the process.
  QazStatus Attach(Entry entry, void* context);

  /// Applies from the next Start. A process that may not raise priorities runs the thread at its own.
  QazStatus SetPriority(QazThreadPriority priority);

  /// Labels the running thread for debuggers, which show the first 15 characters.
  QazStatus SetThreadName(const char* name);

  /// Gives QAZ_STATUS_NULL with nothing attached, QAZ_STATUS_BUSY while active, and QAZ_STATUS_FAIL if the system
  /// refuses another thread.
  QazStatus Start();

  /// Asks the thread to stop, without waiting.
  QazStatus Signal();

  /// Asks the thread to stop and waits for its end, in real time. Gives QAZ_STATUS_TIMEOUT if it runs on, and
  /// QAZ_STATUS_BUSY at once to the thread itself.
  QazStatus Stop(uint32_t timeoutMs = kQazWaitForever);

  /// True from Start until the entry function has returned.
  bool Active() const;

  /// True from Signal or Stop until the next Start.
  virtual bool StopRequested() const;

  bool IsCurrentThread() const;

 private:
  void Run(Entry entry, void* context, QazThreadPriority priority);

  mutable std::mutex mMutex;
  std::condition_variable mEnded;
  std::thread mThread;
  Entry mEntry = nullptr;
  void* mContext = nullptr;
  QazThreadPriority mPriority = QAZ_ThreadPriority_Normal;
  bool mActive = false;
  std::atomic<bool> mStopRequested = false;
};
