#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "qaz/status.h"
#include "sim/message.h"

namespace vexa::sim {

/// The driver's interrupt handles for one board. Every operation needs the board's lock; one that blocks lets go of it.
class Interrupts {
 public:
  using Lock = std::unique_lock<std::recursive_mutex>;
  using Duration = std::chrono::microseconds;

  /// The history holds this many interrupts.
  static constexpr size_t kHistoryLength = 192;

  uint32_t Open(ClientId client);
  bool IsOpen(uint32_t handle, ClientId client) const;
  size_t OpenCount() const { return mHandles.size(); }

  /// Waits on the closed handles end with QAZ_STATUS_NOT_OPEN.
  void Close(uint32_t handle);
  void CloseAll(ClientId client);

  /// Latches the bits in every open handle.
  void Raise(uint64_t bits);
  void Clear(uint32_t handle, uint64_t bits);

  /// Takes the latched bits that meet the mask as `fired`, or waits for some.
  QazStatus Wait(Lock& lock, uint32_t handle, uint64_t mask, Duration timeout, uint64_t& fired);

  /// Ends the handle's waits in progress as if they had timed out.
  void EndWaits(uint32_t handle) { End(handle, QAZ_STATUS_TIMEOUT); }

  /// Blocks until a wait for one of the bits is in progress.
  bool AwaitWaiter(Lock& lock, uint64_t bits, Duration timeout);

  void SetHistoryMask(uint64_t mask) { mHistoryMask = mask; }
  uint64_t HistoryMask() const { return mHistoryMask; }
  const std::vector<uint64_t>& History() const { return mHistory; }

 private:
  struct Handle {
    ClientId client = 0;
    uint64_t latched = 0;
  };

  struct Waiter {
    uint32_t handle = 0;
    uint64_t mask = 0;
    uint64_t fired = 0;
    std::optional<QazStatus> result = {};
  };

  void Deliver(Waiter& waiter);
  void End(uint32_t handle, QazStatus result);

  std::map<uint32_t, Handle> mHandles;
  uint32_t mLastHandle = 0;
  std::list<Waiter> mWaiters;
  std::condition_variable_any mChanged;
  uint64_t mHistoryMask = 0;
  std::vector<uint64_t> mHistory;
};

}  // namespace vexa::sim
