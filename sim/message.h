#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace vexa::sim {

/// Tells apart the users of a board: each open node or connection is one.
using ClientId = int;

/// The bytes of one driver message: 64-bit words in this machine's byte order, addressed by byte offset.
///
/// The simulator states every offset itself and shares no layout with the library, so that a slip in one shows.
class Message {
 public:
  static constexpr size_t kType = 0;
  static constexpr size_t kVersion = 8;
  static constexpr size_t kStatus = 16;
  static constexpr size_t kSize = 24;
  static constexpr size_t kHeaderSize = 32;

  explicit Message(std::span<uint8_t> bytes, ClientId client = 0) : mBytes(bytes), mClient(client) {}

  std::span<uint8_t> Bytes() const { return mBytes; }
  ClientId Client() const { return mClient; }
  uint64_t Type() const { return Word(kType); }

  /// A word beyond the end reads as 0 and cannot be set.
  uint64_t Word(size_t offset) const {
    uint64_t word = 0;
    if (Holds(offset)) std::memcpy(&word, mBytes.data() + offset, sizeof word);
    return word;
  }
  void SetWord(size_t offset, uint64_t word) {
    if (Holds(offset)) std::memcpy(mBytes.data() + offset, &word, sizeof word);
  }

  uint32_t Low32(size_t offset) const { return static_cast<uint32_t>(Word(offset)); }

  /// The host memory that a word points to.
  uint8_t* Address(size_t offset) const { return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(Word(offset))); }

 private:
  bool Holds(size_t offset) const { return offset <= mBytes.size() && mBytes.size() - offset >= sizeof(uint64_t); }

  std::span<uint8_t> mBytes;
  ClientId mClient;
};

}  // namespace vexa::sim
