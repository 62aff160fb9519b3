/*
 * Hands out ranges of a memory area from a list of free and used blocks. It starts as one free
 * block; acquireBlock cuts from the front of a free block, and releaseBlock marks a range free and
 * joins it to its free neighbours. The blocks together cover the whole area, with inclusive ends,
 * but the list is not sorted by address.
 */
#include "vexa/common/buffer/buffer_memory_mgr.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr uint64_t kGranule = 16 * 1024;

}  // namespace

QazStatus VexaBufferMemoryMgr::initialize(uint32_t size) {
  if (size == 0) return QAZ_STATUS_BAD_PARAM;
  mBlocks = {{.start = 0, .end = size - 1, .size = size}};
  mTotalSize = size;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBufferMemoryMgr::reset() { return IsInitialized() ? initialize(mTotalSize) : QAZ_STATUS_NOT_INITIALIZED; }

QazStatus VexaBufferMemoryMgr::acquireBlock(uint32_t size, uint32_t count, uint32_t& start) {
  if (!IsInitialized()) return QAZ_STATUS_NOT_INITIALIZED;

  // A whole number of granules gains one more. The addresses of the board set-ups depend on that.
  const uint64_t wanted = (size / kGranule + 1) * kGranule * count;
  // Only a count of 0 makes the product 0. The sum is done in 64 bits, where it cannot overflow. A
  // size of 16384 with a count of 2 takes 2 x 16384 x 2 = 65536 bytes.
  if (wanted == 0 || wanted > std::numeric_limits<uint32_t>::max()) return QAZ_STATUS_BAD_PARAM;
  const auto total = static_cast<uint32_t>(wanted);

  const auto hole =
      std::ranges::find_if(mBlocks, [&](const auto& block) { return !block.inUse && block.size >= total; });
  if (hole == mBlocks.end()) return QAZ_STATUS_NO_OBJECT;

  // The start is copied out first because push_back may move the blocks and leave hole dangling. A
  // hole that is used up stays in the list with size 0 and is never chosen, as total is at least
  // one granule.
  start = hole->start;
  hole->start += total;
  hole->size -= total;
  mBlocks.push_back({.start = start, .end = start + total - 1, .size = total, .inUse = 1});
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBufferMemoryMgr::releaseBlock(uint32_t start) {
  if (!IsInitialized()) return QAZ_STATUS_NOT_INITIALIZED;

  // An emptied free block shares its start with the block that follows it.
  const auto used =
      std::ranges::find_if(mBlocks, [&](const auto& block) { return block.inUse && block.start == start; });
  if (used == mBlocks.end()) {
    // Releasing a block twice succeeds only while a free block still begins at that address. Once
    // it has been joined to a free block before it, the address is unknown and gives
    // QAZ_STATUS_BAD_PARAM.
    const bool alreadyFree = std::ranges::find(mBlocks, start, &VexaBufferBlock::start) != mBlocks.end();
    return alreadyFree ? QAZ_STATUS_SUCCESS : QAZ_STATUS_BAD_PARAM;
  }
  used->inUse = 0;
  defrag();
  return QAZ_STATUS_SUCCESS;
}

void VexaBufferMemoryMgr::defrag() {
  while (mergeFree()) {
  }
}

// Joins one pair and returns, since erasing invalidates the iterators; defrag calls again until no
// pair is left. Both directions are tested because a neighbour may stand anywhere in the list.
bool VexaBufferMemoryMgr::mergeFree() {
  for (auto kept = mBlocks.begin(); kept != mBlocks.end(); ++kept) {
    if (kept->inUse) continue;
    for (auto other = kept + 1; other != mBlocks.end(); ++other) {
      if (other->inUse) continue;
      if (kept->end + 1 == other->start) {
        kept->end = other->end;
      } else if (other->end + 1 == kept->start) {
        kept->start = other->start;
      } else {
        continue;
      }
      kept->size += other->size;
      mBlocks.erase(other);
      return true;
    }
  }
  return false;
}

void VexaBufferMemoryMgr::erase() { mBlocks.clear(); }

void VexaBufferMemoryMgr::dump() const {
  for (const auto& [start, end, size, inUse] : mBlocks) {
    std::printf(inUse ? "USED: size=%x start=%x end=%x\n" : "FREE: size=%x start=%x end=%x\n", size, start, end);
  }
  std::printf("\n");
}
