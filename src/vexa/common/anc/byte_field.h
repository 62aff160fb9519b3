#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "vexa/common/numeric.h"

namespace vexa::ancillary {

// A run of bits within one byte of a record. The caller sees to it that the record has that byte.
struct ByteField {
  size_t byte;
  uint32_t lowBit = 0;
  uint32_t width = 1;

  constexpr uint8_t Mask() const { return static_cast<uint8_t>(LowBits(width) << lowBit); }

  template <typename T = uint8_t>
  constexpr T Read(std::span<const uint8_t> record) const {
    return static_cast<T>((record[byte] & Mask()) >> lowBit);
  }

  // The bits of `value` that do not fit are dropped.
  constexpr void Write(std::span<uint8_t> record, uint32_t value) const {
    record[byte] = static_cast<uint8_t>((record[byte] & ~Mask()) | (value << lowBit & Mask()));
  }
};

constexpr bool Bit(uint32_t value, uint32_t bit) { return (value >> bit & 1) != 0; }

}  // namespace vexa::ancillary
