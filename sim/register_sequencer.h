#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <thread>

#include "qaz/status.h"
#include "sim/message.h"

namespace vexa::sim {

class Board;
class RegisterSequence;

/// The driver's register sequencer for one board; see Board::Sequencer. It holds up to four sequences, and each takes a
/// step whenever an interrupt of its mask is raised: after the board's models have seen the interrupt, and before any
/// waiter does. FrameClock raises them in step with the library.
///
/// Its times are virtual microseconds, which count from the opening of the sequence.
class RegisterSequencer {
 public:
  static constexpr size_t kSequenceCount = 4;

  /// By how much the device time and the system time are ahead of the interrupt time.
  static constexpr int64_t kDeviceEpoch = 1'000'000'000;
  static constexpr int64_t kSystemEpoch = 2'000'000'000;

  /// By handle - 1: the thread that follows a sequence, which is no thread until it has first asked for the state.
  /// Empty for a sequence that runs free or on another clock.
  using Workers = std::array<std::optional<std::thread::id>, kSequenceCount>;

  explicit RegisterSequencer(Board& board);
  ~RegisterSequencer();

  /// The time from one interrupt to the next; 33367 microseconds at first.
  void SetPeriod(std::chrono::microseconds period);

  size_t OpenCount() const;
  Workers WorkersOn(uint64_t interruptBits) const;

  /// Answers every message with this flag or command word with `status`, until Board::ClearFailures.
  void FailCommand(uint64_t command, QazStatus status);

  /// The slot's next run is reported with a negative state. The sequence must be open, and have that slot.
  void FailSlot(uint32_t handle, uint32_t slot);

 private:
  friend class Board;

  struct Entry {
    std::unique_ptr<RegisterSequence> sequence;  // Null while the handle is free.
    ClientId client = 0;
    uint64_t mask = 0;
    std::thread::id worker;
  };

  // For the board, which holds its lock.
  QazStatus Answer(Message& message);
  void Tick(uint64_t interruptBits);
  void CloseAll(ClientId client);

  QazStatus Open(Message& message);
  QazStatus Admit(uint64_t command) const;

  Board& mBoard;
  std::array<Entry, kSequenceCount> mEntries;
  std::chrono::microseconds mPeriod{33367};
  std::map<uint64_t, QazStatus> mFailures;
};

}  // namespace vexa::sim
