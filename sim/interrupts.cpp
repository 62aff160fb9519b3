/*
 * Latches raised bits in each open handle and gives them to the waits on it. The outcome is
 * written into the wait's list entry under the board's lock, and the blocked thread only collects
 * it on waking. One condition variable serves both these waits and the callers of AwaitWaiter, so
 * changes notify all.
 */
#include "sim/interrupts.h"

#include <algorithm>

namespace vexa::sim {

uint32_t Interrupts::Open(ClientId client) {
  mHandles[++mLastHandle] = {.client = client};
  return mLastHandle;
}

bool Interrupts::IsOpen(uint32_t handle, ClientId client) const {
  const auto found = mHandles.find(handle);
  return found != mHandles.end() && found->second.client == client;
}

void Interrupts::Close(uint32_t handle) {
  // Gives pending waits a result before the handle goes, because Deliver looks up the handle of a
  // wait without one and would throw.
  End(handle, QAZ_STATUS_NOT_OPEN);
  mHandles.erase(handle);
}

void Interrupts::CloseAll(ClientId client) {
  for (auto next = mHandles.begin(); next != mHandles.end();) {
    // Moves on before Close erases the entry, which would invalidate an iterator still on it.
    const auto& [handle, state] = *next++;
    if (state.client == client) Close(handle);
  }
}

void Interrupts::Raise(uint64_t bits) {
  if (bits & mHistoryMask) {
    if (mHistory.size() == kHistoryLength) mHistory.erase(mHistory.begin());
    mHistory.push_back(bits & mHistoryMask);
  }
  for (auto& [handle, state] : mHandles) state.latched |= bits;
  for (Waiter& waiter : mWaiters) Deliver(waiter);
  mChanged.notify_all();
}

void Interrupts::Clear(uint32_t handle, uint64_t bits) { mHandles.at(handle).latched &= ~bits; }

QazStatus Interrupts::Wait(Lock& lock, uint32_t handle, uint64_t mask, Duration timeout, uint64_t& fired) {
  if (!mHandles.contains(handle)) return QAZ_STATUS_NOT_OPEN;

  // A list keeps this iterator valid while other waits come and go during the block.
  const auto waiter = mWaiters.insert(mWaiters.end(), {.handle = handle, .mask = mask});
  Deliver(*waiter);
  mChanged.notify_all();
  mChanged.wait_for(lock, timeout, [&] { return waiter->result.has_value(); });

  fired = waiter->fired;
  const QazStatus result = waiter->result.value_or(QAZ_STATUS_TIMEOUT);
  mWaiters.erase(waiter);
  return result;
}

bool Interrupts::AwaitWaiter(Lock& lock, uint64_t bits, Duration timeout) {
  const auto waits = [bits](const Waiter& waiter) { return !waiter.result && (waiter.mask & bits); };
  return mChanged.wait_for(lock, timeout, [&] { return std::ranges::any_of(mWaiters, waits); });
}

// The outcome is settled here rather than when the waiter's thread wakes, so that it does not depend on scheduling.
void Interrupts::Deliver(Waiter& waiter) {
  if (waiter.result) return;
  waiter.fired = mHandles.at(waiter.handle).latched & waiter.mask;
  if (waiter.fired == 0) return;
  // Taken bits are gone for later waits on this handle: with 0x440 latched and a mask of 0x400,
  // only 0x40 stays.
  Clear(waiter.handle, waiter.fired);
  waiter.result = QAZ_STATUS_SUCCESS;
}

void Interrupts::End(uint32_t handle, QazStatus result) {
  for (Waiter& waiter : mWaiters) {
    if (waiter.handle == handle && !waiter.result) waiter.result = result;
  }
  mChanged.notify_all();
}

}  // namespace vexa::sim
