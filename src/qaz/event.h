#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "qaz/status.h"
#include "qaz/timeout.h"

/// A flag that threads wait for. It starts unsignalled. The name is only a label.
class QazEvent {
 public:
  /// A manual-reset event stays signalled until Clear, and a signal releases every thread that is waiting, even if
  /// Clear follows at once. Any other event is cleared by the one wait that it ends.
  QazEvent(bool manualReset, std::string name);
  /// A manual-reset event without a name.
  QazEvent() : QazEvent(true, "") {}
  virtual ~QazEvent() = default;

  virtual QazStatus Signal();
  QazStatus Clear();

  /// Gives QAZ_STATUS_TIMEOUT if no signal came in time.
  QazStatus WaitForSignal(uint32_t timeoutMs = kQazWaitForever);

  bool IsSignalled() const;
  const std::string& GetName() const { return mName; }

 private:
  friend class QazClock;

  /// Waits in real time; without limit if there is no time-out.
  bool Block(std::optional<std::chrono::nanoseconds> timeout);

  const bool mManualReset;
  const std::string mName;
  mutable std::mutex mMutex;
  std::condition_variable mChanged;
  bool mSignalled = false;
  uint64_t mSignalCount = 0;
};
