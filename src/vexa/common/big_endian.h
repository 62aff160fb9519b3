#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vexa {

/// The value of the `sizeof(T)` bytes at `bytes`, most significant first.
template <std::unsigned_integral T>
constexpr T LoadBigEndian(const uint8_t* bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value = value << 8 | bytes[i];
  return static_cast<T>(value);
}

/// Stores `value` in the `sizeof(T)` bytes at `bytes`, most significant first.
template <std::unsigned_integral T>
constexpr void StoreBigEndian(uint8_t* bytes, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(value >> 8 * (sizeof(T) - 1 - i));
}

}  // namespace vexa
