/*
 * Gathers bytes from a data register in a page FIFO and programs them into the flash cells on
 * command. OnWrite fills the FIFO and passes commands to Execute; OnRead derives the full and
 * empty flags from the FIFO and the drain count. Write enable must be the last command before a
 * program or erase, and the address registers must be set before the program command.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sim/board.h"
#include "sim/models/flash_array.h"

namespace vexa::sim {

/// The page FIFO of the Morv2 boot block, with a fitted VCP's flash behind it.
class VcpFlash : public Model {
 public:
  VcpFlash(Board& board, uint32_t base) : Model(board), mBase(base), mCells(board, kPageSize) {
    Watch(base + kControl, kData - kControl + 1);
  }

  FlashArray& Cells() { return mCells; }

  /// After each later commit the FIFO reads as not yet empty this many times.
  void SetDrainReads(uint32_t reads) {
    const auto lock = mBoard.Lock();
    mDrainReads = reads;
  }

  uint32_t OnRead(const RegisterRead& read) override {
    if (read.reg != mBase + kControl) return read.value;
    // Taken before the countdown, so the last counted read still shows the FIFO as not empty. With
    // a count of 2, the third read is the first to show it empty. Reads that leave out the empty
    // bit do not count.
    const bool draining = mDrainReadsLeft != 0;
    if (draining && (read.mask & kEmpty) != 0) --mDrainReadsLeft;
    return (read.value & ~(kFull | kEmpty)) | (mFifo.size() == kPageSize ? kFull : 0) |
           (mFifo.empty() && !draining ? kEmpty : 0);
  }

  void OnWrite(const RegisterWrite& write) override {
    const auto byte = static_cast<uint8_t>(write.value);
    // Bytes beyond a full page are dropped.
    if (write.reg == mBase + kData && mFifo.size() < kPageSize) mFifo.push_back(byte);
    if (write.reg == mBase + kCommand) Execute(byte);
  }

 private:
  static constexpr uint32_t kControl = 16;
  static constexpr uint32_t kAddressHigh = 17;
  static constexpr uint32_t kAddressLow = 18;
  static constexpr uint32_t kCommand = 19;
  static constexpr uint32_t kData = 20;

  static constexpr uint32_t kFull = 1 << 14;
  static constexpr uint32_t kEmpty = 1 << 15;

  static constexpr uint8_t kPageProgram = 0x02;
  static constexpr uint8_t kWriteEnable = 0x06;
  static constexpr uint8_t kBulkErase = 0xC7;
  static constexpr uint32_t kPageSize = 256;
  static constexpr uint32_t kSize = 1 << 24;

  void Execute(uint8_t command) {
    const bool enabled = std::exchange(mWriteEnabled, command == kWriteEnable);
    if (command == kBulkErase && enabled) mCells.EraseBlock(0, kSize);
    if (command != kPageProgram) return;
    // 0x0012 and 0x3400 make 0x123400. The remainder below keeps the address within the 16 MiB.
    const uint32_t address = mBoard.Register(mBase + kAddressHigh) << 16 | mBoard.Register(mBase + kAddressLow);
    // Without the latch no cell changes, but the FIFO is still emptied and the drain still starts.
    if (enabled) mCells.Program(address % kSize, mFifo);
    mFifo.clear();
    mDrainReadsLeft = mDrainReads;
  }

  const uint32_t mBase;
  FlashArray mCells;
  std::vector<uint8_t> mFifo;
  bool mWriteEnabled = false;
  uint32_t mDrainReads = 0;
  uint32_t mDrainReadsLeft = 0;
};

}  // namespace vexa::sim
