#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "sim/board.h"
#include "sim/models/flash_array.h"

namespace vexa::sim {

/// A flash on a port of the SPI engine.
class SpiFlash {
 public:
  virtual ~SpiFlash() = default;

  /// A back door, which knows no protection.
  FlashArray& Cells() { return mCells; }

  /// Each later erase and program reads as busy this many times; at first none does.
  void SetBusyReads(uint32_t reads);

  /// The read data register after a command without a byte count.
  virtual uint32_t Answer(uint8_t opcode, uint32_t address) = 0;
  virtual void Execute(uint8_t opcode, uint32_t address, std::span<const uint8_t> data) = 0;
  /// How many bytes of the command's data each write of the data register carries.
  virtual uint32_t BytesPerWrite(uint8_t opcode) const;

 protected:
  SpiFlash(Board& board, uint32_t pageSize) : mBoard(board), mCells(board, pageSize) {}

  /// Four cells, the first in the lowest bits.
  uint32_t WordAt(uint32_t address) const;
  void BecomeBusy() { mBusyReadsLeft = mBusyReads; }
  /// Counts as one read of the status.
  bool ReadBusy();

  Board& mBoard;
  FlashArray mCells;

 private:
  uint32_t mBusyReads = 0;
  uint32_t mBusyReadsLeft = 0;
};

/// The flash half of an FPGA configuration block. Each finished command raises the interrupt. An empty port answers
/// with all ones.
class SpiEngine : public Model {
 public:
  SpiEngine(Board& board, uint32_t base, uint64_t interrupt = 0x200);

  /// Makes `Flash(board, arguments...)`, which lives as long as the engine.
  template <class Flash, class... A>
  Flash& AddFlash(uint32_t port, A... arguments) {
    const auto lock = mBoard.Lock();
    mFlashes.at(port) = std::make_unique<Flash>(mBoard, arguments...);
    return static_cast<Flash&>(*mFlashes[port]);
  }

  void OnWrite(const RegisterWrite& write) override;

 private:
  const uint32_t mBase;
  const uint64_t mInterrupt;
  std::array<std::unique_ptr<SpiFlash>, 16> mFlashes;
  bool mAwaitingData = false;
  std::vector<uint8_t> mData;
};

}  // namespace vexa::sim
