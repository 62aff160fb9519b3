#pragma once

#include <cstdint>
#include <vector>

#include "qaz/status.h"

struct VexaBufferBlock {
  uint32_t start = 0;
  uint32_t end = 0;  ///< The last byte; start - 1 for an empty block.
  uint32_t size = 0;
  uint32_t inUse = 0;  ///< 1 while handed out.
};

/// Hands out a board's buffer memory, first fit, in granules of 16 KiB. It only keeps the books: an address is a byte
/// offset into the managed memory, and the card is never touched. Threads that share a manager must take turns.
///
/// An operation that fails changes nothing. Before `initialize`, the others give `QAZ_STATUS_NOT_INITIALIZED`.
class VexaBufferMemoryMgr {
 public:
  /// Starts over with `size` free bytes, which must be more than 0.
  QazStatus initialize(uint32_t size);
  /// Takes back every block.
  QazStatus reset();

  /// Takes one block for `count` items. Each item gets the next multiple of 16 KiB above `size`, so 16384 takes 32768.
  /// `QAZ_STATUS_NO_OBJECT` if no free block is large enough; `QAZ_STATUS_BAD_PARAM` for a count of 0, or a total
  /// that does not fit in 32 bits.
  QazStatus acquireBlock(uint32_t size, uint32_t count, uint32_t& start);
  /// `QAZ_STATUS_BAD_PARAM` if no block, used or free, starts there.
  QazStatus releaseBlock(uint32_t start);

  /// Merges all free neighbours, as `releaseBlock` does.
  void defrag();
  /// Merges one pair of free neighbours; false if there is none.
  bool mergeFree();
  /// Forgets every block, the free ones too, until the next `reset` or `initialize`.
  void erase();
  /// Prints the blocks on standard output.
  void dump() const;

 private:
  bool IsInitialized() const { return mTotalSize != 0; }

  std::vector<VexaBufferBlock> mBlocks;  // In order of creation, which is the order of the first-fit search.
  uint32_t mTotalSize = 0;
};
