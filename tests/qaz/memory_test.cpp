/*
 * Checks named shared memory and the big-endian byte stream. The shared memory tests go through
 * Allocate, which turns a name and size into a span, and a fixture member keeps their blocks apart
 * from those of other users. They cover sharing across a fork, reopening by name and refused
 * arguments.
 */
#include "qaz/memory.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <span>

#include "qaz/byte_stream.h"
#include "tests/support/private_shared_memory.h"

namespace vexa::test {
namespace {

class SharedMemory : public testing::Test {
 protected:
  static std::span<uint8_t> Allocate(size_t size, const char* name) {
    auto* bytes = static_cast<uint8_t*>(QazMemory::AllocateShared(&size, name));
    // AllocateShared may change the size to that of an existing block, so the span takes the size
    // from after the call. A refusal gives an empty span.
    return {bytes, bytes != nullptr ? size : 0};
  }

  PrivateSharedMemory isolation;
};

TEST_F(SharedMemory, StartsAsZerosAndIsSharedWithOtherProcesses) {
  const auto block = Allocate(5576, "Directory");
  ASSERT_EQ(block.size(), 5576u);
  EXPECT_THAT(block, testing::Each(0));

  const pid_t child = fork();
  if (child == 0) {
    const auto same = Allocate(5576, "Directory");
    same[5575] = 42;
    QazMemory::FreeShared(same.data());
    // Leaves without running the exit handlers and test teardown that belong to the parent.
    _exit(0);
  }
  // Waiting for the child also ensures that its write is done before the byte is read.
  ASSERT_EQ(waitpid(child, nullptr, 0), child);

  EXPECT_EQ(block[5575], 42);
  EXPECT_EQ(QazMemory::FreeShared(block.data()), QAZ_STATUS_SUCCESS);
}

TEST_F(SharedMemory, KeepsItsFirstSizeAndItsContent) {
  const auto first = Allocate(100, "Directory");
  first[7] = 9;
  QazMemory::FreeShared(first.data());

  const auto second = Allocate(5576, "Directory");
  // The block outlives its release under its name, so the larger request still gets the first 100
  // bytes.
  ASSERT_EQ(second.size(), 100u);
  EXPECT_EQ(second[7], 9);
  EXPECT_EQ(Allocate(100, "Another")[7], 0);
}

TEST_F(SharedMemory, RefusesBadArguments) {
  EXPECT_EQ(QazMemory::AllocateShared(nullptr, "Directory"), nullptr);
  EXPECT_TRUE(Allocate(0, "Directory").empty());
  EXPECT_TRUE(Allocate(100, nullptr).empty());
  EXPECT_TRUE(Allocate(100, "../escape").empty());

  int foreign = 0;
  EXPECT_EQ(QazMemory::FreeShared(&foreign), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(QazMemory::FreeShared(nullptr), QAZ_STATUS_NULL);
}

TEST(ByteStream, WritesMostSignificantByteFirstAtTheCursor) {
  std::array<uint8_t, 12> bytes{};
  // The cursor starts at 1 and moves by 4, 2, 2 and 2 to 11. Byte 0 is filled after the seek, and
  // byte 11 is never written.
  QazByteStream stream = {bytes.data(), 1};
  stream.Write32BE(0x01020304);
  stream.Write16BE(0x0506);
  stream.Set(0xEE, 2);
  stream.Write("ab", 2);
  EXPECT_EQ(stream.Pos(), 11u);
  stream.Seek(0);
  stream.Write8(0x99);

  EXPECT_THAT(bytes, testing::ElementsAre(0x99, 1, 2, 3, 4, 5, 6, 0xEE, 0xEE, 'a', 'b', 0));
}

}  // namespace
}  // namespace vexa::test
