#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace vexa::sim {

/// Memory that reads as zeros and is allocated as it is written. Bytes beyond its size read as 0 and are not stored.
class CardMemory {
 public:
  explicit CardMemory(uint64_t size) : mSize(size) {}

  void Read(uint64_t offset, std::span<uint8_t> bytes) const;
  void Write(uint64_t offset, std::span<const uint8_t> bytes);

 private:
  static constexpr size_t kPageSize = 64 * 1024;
  using Page = std::array<uint8_t, kPageSize>;

  uint64_t mSize;
  std::unordered_map<uint64_t, std::unique_ptr<Page>> mPages;
};

}  // namespace vexa::sim
