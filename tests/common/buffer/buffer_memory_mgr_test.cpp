/*
 * Checks a manager that hands out blocks of a memory range by start address and takes them back.
 * Acquire folds a start or a failure status into one number, and Dump captures the printed free
 * and used lists, which show splitting and merging that the return values hide. The range must be
 * set by initialize before blocks can be acquired or released.
 */
#include "vexa/common/buffer/buffer_memory_mgr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BufferMemoryMgr : public testing::Test {
 protected:
  // The start of the block, or the status of a failure.
  int64_t Acquire(uint32_t size, uint32_t count = 1) {
    // The marker proves that a failed request leaves the caller's start alone.
    uint32_t start = 77;
    const QazStatus status = memory.acquireBlock(size, count, start);
    if (status == QAZ_STATUS_SUCCESS) return start;
    EXPECT_EQ(start, 77u);
    return status;
  }

  std::string Dump() {
    testing::internal::CaptureStdout();
    memory.dump();
    return testing::internal::GetCapturedStdout();
  }

  VexaBufferMemoryMgr memory;
};

TEST_F(BufferMemoryMgr, NeedsMemoryFirst) {
  EXPECT_EQ(memory.initialize(0), QAZ_STATUS_BAD_PARAM);
  // The count of 0 is invalid too, so this status shows that initialization is checked first.
  EXPECT_EQ(Acquire(1, 0), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_EQ(memory.releaseBlock(0), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_EQ(memory.reset(), QAZ_STATUS_NOT_INITIALIZED);
  EXPECT_EQ(Dump(), "\n");
}

TEST_F(BufferMemoryMgr, GivesEachItemTheNextGranuleAboveItsSize) {
  memory.initialize(0x1000000);
  // The granule is 0x4000 and an exact multiple still moves up by one: 0x300000 becomes 0x304000,
  // twice that is 0x608000, and the next block starts there.
  EXPECT_EQ(Acquire(0x300000, 2), 0);
  EXPECT_EQ(Acquire(0x3FFF), 0x608000);
  EXPECT_EQ(Dump(),
            "FREE: size=9f4000 start=60c000 end=ffffff\n"
            "USED: size=608000 start=0 end=607fff\n"
            "USED: size=4000 start=608000 end=60bfff\n\n");
}

TEST_F(BufferMemoryMgr, RefusesEmptyAndOversizedRequests) {
  memory.initialize(0x10000);
  EXPECT_EQ(Acquire(1, 0), QAZ_STATUS_BAD_PARAM);
  // The next granule above this size would be 2^32, which 32 bits cannot hold.
  EXPECT_EQ(Acquire(0xFFFFFFFF), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Acquire(1, 0x40001), QAZ_STATUS_BAD_PARAM);  // One granule, in 32 bits.
  EXPECT_EQ(Acquire(0x10000), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(Dump(), "FREE: size=10000 start=0 end=ffff\n\n");
}

TEST_F(BufferMemoryMgr, MergesReleasedNeighbours) {
  memory.initialize(0x10000);
  for (const int start : {0, 0x4000, 0x8000, 0xC000}) EXPECT_EQ(Acquire(1), start);
  EXPECT_EQ(Acquire(1), QAZ_STATUS_NO_OBJECT);

  // The order covers a neighbour after the released block, no free neighbour, and finally free
  // blocks on both sides at once.
  for (const uint32_t start : {0x4000, 0, 0xC000, 0x8000}) EXPECT_EQ(memory.releaseBlock(start), QAZ_STATUS_SUCCESS);
  // Releasing address 0 succeeds even when nothing is in use there, unlike other addresses.
  EXPECT_EQ(memory.releaseBlock(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(memory.releaseBlock(0x4000), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Dump(), "FREE: size=10000 start=0 end=ffff\n\n");
}

TEST_F(BufferMemoryMgr, SearchesInListOrderAndDoesNotMistakeAnEmptiedHoleForTheNextBlock) {
  memory.initialize(0xC000);
  Acquire(1);
  Acquire(1);
  memory.releaseBlock(0);
  // The released block at 0 comes later in the free list than the rest of the range, so the rest
  // is used first.
  EXPECT_EQ(Acquire(1), 0x8000);
  EXPECT_EQ(Acquire(1), 0);  // Leaves an empty free block at 0x4000.

  // The used block and the empty free one share this start address. The release must still return
  // the full granule, which the next request proves.
  EXPECT_EQ(memory.releaseBlock(0x4000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Acquire(1), 0x4000);
}

TEST_F(BufferMemoryMgr, ResetBringsBackErasedMemory) {
  memory.initialize(0x4000);
  memory.erase();
  // Erased memory still counts as initialized, so the request finds no space instead of being
  // refused outright. The reset restores the range from the size given earlier.
  EXPECT_EQ(Acquire(1), QAZ_STATUS_NO_OBJECT);
  EXPECT_EQ(memory.reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Acquire(1), 0);
}

}  // namespace
