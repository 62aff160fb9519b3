#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// A data port without an address: it collects what is written, and each read takes the next word that was fed to it.
/// With nothing left to take it reads as a plain register.
class FifoPort : public Model {
 public:
  FifoPort(Board& board, uint32_t reg) : Model(board) { Watch(reg); }

  void Feed(const std::vector<uint32_t>& words) {
    const auto lock = mBoard.Lock();
    mUnread.insert(mUnread.end(), words.begin(), words.end());
  }

  /// The whole register after each write.
  std::vector<uint32_t> Written() const {
    const auto lock = mBoard.Lock();
    return mWritten;
  }

  void OnWrite(const RegisterWrite& write) override { mWritten.push_back(write.value); }

  uint32_t OnRead(const RegisterRead& read) override {
    if (mUnread.empty()) return read.value;
    const uint32_t word = mUnread.front();
    mUnread.pop_front();
    return word;
  }

 private:
  std::vector<uint32_t> mWritten;
  std::deque<uint32_t> mUnread;
};

}  // namespace vexa::sim
