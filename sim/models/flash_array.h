#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "sim/board.h"

namespace vexa::sim {

/// The cells of a flash, by linear address. They start erased, as 0xFF, and only programmed pages take up memory.
class FlashArray {
 public:
  FlashArray(Board& board, uint32_t pageSize) : mBoard(board), mPageSize(pageSize) {}

  std::vector<uint8_t> Read(uint32_t address, uint32_t count) const {
    const auto lock = mBoard.Lock();
    std::vector<uint8_t> bytes(count, 0xFF);
    for (uint8_t& byte : bytes) {
      if (const auto page = mPages.find(address / mPageSize); page != mPages.end()) {
        byte = page->second[address % mPageSize];
      }
      ++address;
    }
    return bytes;
  }

  /// Only clears bits.
  void Program(uint32_t address, std::span<const uint8_t> bytes) {
    const auto lock = mBoard.Lock();
    for (const uint8_t byte : bytes) {
      mPages.try_emplace(address / mPageSize, mPageSize, 0xFF).first->second[address % mPageSize] &= byte;
      ++address;
    }
  }

  /// Erases the aligned block of `size` bytes, a whole number of pages, in which the address lies.
  void EraseBlock(uint32_t address, uint32_t size) {
    const auto lock = mBoard.Lock();
    const uint32_t first = (address - address % size) / mPageSize;
    mPages.erase(mPages.lower_bound(first), mPages.lower_bound(first + size / mPageSize));
  }

 private:
  Board& mBoard;
  const uint32_t mPageSize;
  std::map<uint32_t, std::vector<uint8_t>> mPages;
};

}  // namespace vexa::sim
