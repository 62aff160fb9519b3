#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "qaz/lock.h"
#include "qaz/status.h"
#include "vexa/device/driver/interrupt_records.h"

class QazEvent;
class QazThread;
class VexaBaseIO;
class VexaBaseMessage;

/// Runs on the link's event thread. `mask` holds those bits of the registration that fired; `status` is valid only
/// during the call. A callback may add and remove registrations of its own link, but must not destroy it.
using VexaInterruptCallback = void (*)(unsigned long long mask, _VexaInterruptStatus* status, void* context);

/// The interrupts of one local board, by driver mask (see VexaInterruptVector). A caller either blocks on them itself,
/// or registers events and callbacks, which a thread serves for as long as there are any.
///
/// Every operation but Initialize may be called from any thread. A zero mask gives QAZ_STATUS_BAD_PARAM. A networked
/// board has no interrupts: every request fails.
class VexaInterruptLink {
 public:
  VexaInterruptLink();
  virtual ~VexaInterruptLink();
  VexaInterruptLink(const VexaInterruptLink&) = delete;
  VexaInterruptLink& operator=(const VexaInterruptLink&) = delete;

  /// Borrows the transport. Until then a request gives QAZ_STATUS_NOT_INITIALIZED.
  QazStatus Initialize(VexaBaseIO* transport);

  /// As InterruptClearAndWait, for a caller that wants only the bits that fired. `fired` may be null.
  virtual QazStatus WaitForInterrupt(unsigned long long mask, uint32_t timeoutMs, unsigned long long* fired);

  /// These are sent only after any wait on this link has ended.
  virtual QazStatus InterruptSignal(unsigned long long mask);
  virtual QazStatus InterruptClear(unsigned long long mask);

  /// The waits of one link run one after the other, each for at most about 71 minutes. The first also ends on an
  /// interrupt that fired before the call; the second only on a new one. `status` may be null.
  virtual QazStatus InterruptWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status);
  virtual QazStatus InterruptClearAndWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status);

  /// Has the event signalled whenever an interrupt of the mask fires. The event is borrowed until its removal. If the
  /// thread cannot be started the registration stays all the same, and a later one brings it to life.
  virtual QazStatus EventConfig(unsigned long long mask, QazEvent* event);
  /// Removes the first registration of exactly these arguments, which is not served after the call.
  virtual QazStatus EventRemove(unsigned long long mask, QazEvent* event);

  /// As for events. Callbacks run after the events, in the order of their registration.
  virtual QazStatus CallbackConfig(unsigned long long mask, VexaInterruptCallback callback, void* context);
  virtual QazStatus CallbackRemove(unsigned long long mask, VexaInterruptCallback callback, void* context);

  /// Which interrupts the driver records in its history.
  virtual QazStatus SetInterruptHistoryMask(unsigned long long mask);
  virtual QazStatus GetInterruptHistoryMask(unsigned long long& mask);
  virtual QazStatus GetInterruptHistory(_VexaInterruptHistory* history);

  /// The driver handle of the waits, and the handle and thread of the registrations. The operations above open them
  /// when needed.
  virtual QazStatus InterruptWaitOpen();
  virtual QazStatus InterruptWaitClose();
  virtual QazStatus InterruptEventOpen();
  virtual QazStatus InterruptEventClose();

  /// Drops every registration.
  virtual void ClearInterruptData();

  /// The event thread's loop and its entry function.
  virtual void InterruptThread(QazThread* thread);
  static void InterruptThreadStatic(QazThread* thread, void* context);

 private:
  struct InterruptEventData {
    unsigned long long mask = 0;
    QazEvent* event = nullptr;

    bool operator==(const InterruptEventData&) const = default;
  };

  struct InterruptCallbackData {
    unsigned long long mask = 0;
    VexaInterruptCallback callback = nullptr;
    void* context = nullptr;

    bool operator==(const InterruptCallbackData&) const = default;
  };

  template <typename Data>
  struct Registration {
    uint64_t serial = 0;
    Data data;
  };

  // In the order of their serial numbers.
  template <typename Data>
  using Registrations = std::vector<Registration<Data>>;

  template <typename Data>
  QazStatus Add(Registrations<Data>& list, const Data& data);
  template <typename Data>
  QazStatus Remove(Registrations<Data>& list, const Data& data);
  template <typename Data>
  void ServeAll(const Registrations<Data>& list, uint64_t lastSerial, uint64_t fired, _VexaInterruptStatus& status);
  void Serve(const InterruptEventData& data, uint64_t fired, _VexaInterruptStatus& status);
  void Serve(const InterruptCallbackData& data, uint64_t fired, _VexaInterruptStatus& status);
  void Dispatch(_VexaInterruptStatus& status);
  bool HasRegistrations();
  uint64_t AccumulatedMask();

  QazStatus Send(uint32_t handle, _VexaInterruptCommand command, unsigned long long mask = 0, uint32_t timeoutMs = 0,
                 _VexaInterruptStatus* status = nullptr);
  QazStatus OpenHandle(std::atomic<uint32_t>& handle);
  QazStatus CloseHandle(std::atomic<uint32_t>& handle);
  QazStatus PrepareWaitHandle(unsigned long long mask);
  template <typename Answer>
  QazStatus Wait(_VexaInterruptCommand command, unsigned long long mask, uint32_t timeoutMs, Answer answer);

  bool OnEventThread() const;
  QazLock* OpenCloseLock();
  void EndThread();
  bool IsThreadRetired();
  void SetThreadRetired(bool retired);

  std::unique_ptr<VexaBaseMessage> mMessage;

  QazLock mWaitLock;
  std::atomic<uint32_t> mWaitHandle = 0;

  // Taken before the data lock, and never by the event thread: its holder may be waiting for that thread's end.
  QazLock mOpenCloseLock;
  std::unique_ptr<QazThread> mThread;
  std::atomic<uint32_t> mEventHandle = 0;

  QazLock mDataLock;
  Registrations<InterruptEventData> mEvents;
  Registrations<InterruptCallbackData> mCallbacks;
  uint64_t mLastSerial = 0;
  uint64_t mAccumulatedMask = 0;
  bool mThreadRetired = false;  // It closed the link from inside, so it ends by itself and someone else joins it.

  QazLock mHistoryLock;
  uint64_t mHistoryMask = 0;
};
