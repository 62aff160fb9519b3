#pragma once

#include <cstdint>

class QazClock;

namespace vexa::sim {

class Board;

/// Drives a board's frame interrupt by hand, in step with the sequencers that run on it, and without sleeping:
///
///     sim::FrameClock clock(board, 0x40);
///     ...
///     track.TransferVideoBuffer(transfer);
///     clock.Tick();  // The slot has been handed over, a frame has passed, and the tracks know what it completed.
///
/// While it lives, those sequencers' workers make a pass only at a tick or after a transfer, never after a time-out, so
/// a run is the same on any machine. Only transfers in quick succession may share a pass or not, which shows in the
/// state counts. It wraps the current QazClock, so clocks are destroyed in the reverse order of their making. One
/// thread ticks at a time, and a sequence has one FrameClock.
class FrameClock {
 public:
  FrameClock(Board& board, uint64_t interruptBits);
  ~FrameClock();
  FrameClock(const FrameClock&) = delete;
  FrameClock& operator=(const FrameClock&) = delete;

  /// Returns when the workers have done all that they have been asked to. False if that takes 30 seconds, as it does
  /// for a sequence that a failed Prepare has left open.
  bool Settle();

  /// `count` times: settles, raises the interrupt and settles again.
  bool Tick(uint32_t count = 1);

 private:
  class WorkerClock;

  bool HasWorkers() const;
  bool TrySettle();
  bool TryRaise();

  Board& mBoard;
  const uint64_t mBits;
  WorkerClock& mClock;
};

}  // namespace vexa::sim
