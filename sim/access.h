#pragma once

#include <cstdint>
#include <iosfwd>

namespace vexa::sim {

inline constexpr uint32_t kAllBits = 0xFFFFFFFF;

/// One register access as the driver was asked for it.
struct Access {
  enum class Kind { kRead, kWrite };

  Kind kind = Kind::kRead;
  uint32_t reg = 0;
  uint32_t value = 0;  ///< As written or as answered: not yet shifted, or shifted back.
  uint32_t mask = kAllBits;
  uint32_t shift = 0;

  /// The value of a read takes no part.
  constexpr bool operator==(const Access& other) const {
    return kind == other.kind && reg == other.reg && mask == other.mask && shift == other.shift &&
           (kind == Kind::kRead || value == other.value);
  }
};

constexpr Access Write(uint32_t reg, uint32_t value, uint32_t mask = kAllBits, uint32_t shift = 0) {
  return {Access::Kind::kWrite, reg, value, mask, shift};
}

constexpr Access Read(uint32_t reg, uint32_t mask = kAllBits, uint32_t shift = 0) {
  return {Access::Kind::kRead, reg, 0, mask, shift};
}

/// One DMA transfer as the driver was asked for it.
struct Transfer {
  bool toCard = false;
  uint64_t cardOffset = 0;
  uint64_t size = 0;  ///< The span of host memory that the segments cover.
  uint32_t segmentSize = 0;
  uint32_t segmentCount = 1;
  uint32_t hostPitch = 0;
  uint32_t cardPitch = 0;

  bool operator==(const Transfer&) const = default;
};

/// Transfers of one contiguous block.
constexpr Transfer ToCard(uint64_t cardOffset, uint32_t size) { return {true, cardOffset, size, size}; }
constexpr Transfer FromCard(uint64_t cardOffset, uint32_t size) { return {false, cardOffset, size, size}; }

/// An access prints as the call that makes it.
std::ostream& operator<<(std::ostream& out, const Access& access);
std::ostream& operator<<(std::ostream& out, const Transfer& transfer);

}  // namespace vexa::sim
