#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// A scripted Dolby module behind one port of the byte-serial link. `base` is the port's write register, which sends a
/// byte; writing 0xFF to the register after it clocks the next reply byte in. Without a script it answers zeros.
class DolbyModule : public Model {
 public:
  DolbyModule(Board& board, uint32_t base) : Model(board), mBase(base) { Watch(base, 2); }

  /// Adds to the script.
  void Reply(const std::vector<uint8_t>& bytes) {
    const auto lock = mBoard.Lock();
    mReplies.insert(mReplies.end(), bytes.begin(), bytes.end());
  }

  /// The bytes sent to the module since the last call.
  std::vector<uint8_t> TakeReceived() {
    const auto lock = mBoard.Lock();
    return std::exchange(mReceived, {});
  }

  /// From now on each byte, in either direction, keeps the link busy for this many reads. A byte written meanwhile is
  /// lost, and the data reads as 0.
  void SetBusyReads(uint32_t reads) {
    const auto lock = mBoard.Lock();
    mBusyReadsPerByte = reads;
  }

  void OnWrite(const RegisterWrite& write) override {
    if (mBusyReads > 0) return;
    mBusyReads = mBusyReadsPerByte;

    const auto byte = static_cast<uint8_t>(write.value);
    if (write.reg == mBase) {
      mReceived.push_back(byte);
    } else if (byte == kFiller) {
      mClockedIn = mReplies.empty() ? 0 : mReplies.front();
      if (!mReplies.empty()) mReplies.pop_front();
    }
  }

  uint32_t OnRead(const RegisterRead& read) override {
    if (mBusyReads == 0) return read.reg == mBase ? read.value : mClockedIn;
    --mBusyReads;
    return kBusy;
  }

 private:
  static constexpr uint32_t kBusy = 0x8000;
  static constexpr uint8_t kFiller = 0xFF;

  const uint32_t mBase;
  std::deque<uint8_t> mReplies;
  std::vector<uint8_t> mReceived;
  uint8_t mClockedIn = 0;
  uint32_t mBusyReadsPerByte = 0;
  uint32_t mBusyReads = 0;
};

}  // namespace vexa::sim
