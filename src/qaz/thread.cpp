#include "qaz/thread.h"

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <string>
#include <tuple>

namespace {

constexpr int kNicenessStep = 5;
constexpr size_t kMaxNameLength = 15;

// Linux keeps a niceness for each thread. Without the privilege to lower it the call fails, which is no reason to stop.
void ApplyPriority(QazThreadPriority priority) {
  if (priority == QAZ_ThreadPriority_Normal) return;
  std::ignore = nice(priority > QAZ_ThreadPriority_Normal ? -kNicenessStep : kNicenessStep);
}

}  // namespace

QazThread::~QazThread() { Stop(); }

QazStatus QazThread::Attach(Entry entry, void* context) {
  if (entry == nullptr) return QAZ_STATUS_NULL;
  const std::scoped_lock lock(mMutex);
  mEntry = entry;
  mContext = context;
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazThread::SetPriority(QazThreadPriority priority) {
  const std::scoped_lock lock(mMutex);
  mPriority = priority;
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazThread::SetThreadName(const char* name) {
  if (name == nullptr) return QAZ_STATUS_NULL;
  const std::string label = std::string(name).substr(0, kMaxNameLength);

  const std::scoped_lock lock(mMutex);
  return mActive && pthread_setname_np(mThread.native_handle(), label.c_str()) == 0 ? QAZ_STATUS_SUCCESS
                                                                                    : QAZ_STATUS_FAIL;
}

QazStatus QazThread::Start() {
  const std::scoped_lock lock(mMutex);
  if (mEntry == nullptr) return QAZ_STATUS_NULL;
  if (mActive) return QAZ_STATUS_BUSY;
  if (mThread.joinable()) mThread.join();

  mStopRequested = false;
  try {
    mThread = std::thread(&QazThread::Run, this, mEntry, mContext, mPriority);
  } catch (const std::exception&) {
    return QAZ_STATUS_FAIL;
  }
  mActive = true;
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazThread::Signal() {
  mStopRequested = true;
  return QAZ_STATUS_SUCCESS;
}

QazStatus QazThread::Stop(uint32_t timeoutMs) {
  std::unique_lock lock(mMutex);
  mStopRequested = true;
  if (mThread.get_id() == std::this_thread::get_id()) return QAZ_STATUS_BUSY;

  // Another caller may have joined this run, and even started the next, by the time that this one wakes.
  const auto ended = [&] { return !mActive || !mStopRequested; };
  if (timeoutMs == kQazWaitForever) {
    mEnded.wait(lock, ended);
  } else if (!mEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), ended)) {
    return QAZ_STATUS_TIMEOUT;
  }
  if (!mActive && mThread.joinable()) mThread.join();
  return QAZ_STATUS_SUCCESS;
}

bool QazThread::Active() const {
  const std::scoped_lock lock(mMutex);
  return mActive;
}

bool QazThread::StopRequested() const { return mStopRequested; }

bool QazThread::IsCurrentThread() const {
  const std::scoped_lock lock(mMutex);
  return mThread.get_id() == std::this_thread::get_id();
}

void QazThread::Run(Entry entry, void* context, QazThreadPriority priority) {
  ApplyPriority(priority);
  try {
    entry(this, context);
  } catch (...) {
    // The owner sees a thread that is no longer active.
  }
  const std::scoped_lock lock(mMutex);
  mActive = false;
  mEnded.notify_all();
}
