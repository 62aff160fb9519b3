#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace vexa {

/// Converts toward zero. A value beyond the range of `T` gives the nearer limit and a NaN gives 0, where a plain cast
/// is undefined and differs between processors.
template <std::integral T>
constexpr T SaturatingCast(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<T>(value);
}

/// A mask of the lowest `count` bits; all 32 for a larger count.
constexpr uint32_t LowBits(uint32_t count) { return count < 32 ? (uint32_t{1} << count) - 1 : 0xFFFFFFFF; }

/// The lowest `width` bits of `value` as a two's complement number. A width of 0, or of 32 and more, takes all bits.
constexpr int32_t SignExtend(uint32_t value, uint32_t width) {
  if (width == 0 || width >= 32) return static_cast<int32_t>(value);
  return static_cast<int32_t>(value << (32 - width)) >> (32 - width);
}

}  // namespace vexa
