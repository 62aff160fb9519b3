#pragma once

#include <bit>
#include <cstdint>

/// Splits the IEEE 754 bit pattern of `value` into two register words.
constexpr void VexaDoubleToRegs(double value, uint32_t& high, uint32_t& low) {
  const auto bits = std::bit_cast<uint64_t>(value);
  high = static_cast<uint32_t>(bits >> 32);
  low = static_cast<uint32_t>(bits);
}

/// The inverse of VexaDoubleToRegs.
constexpr double VexaRegsToDouble(uint32_t high, uint32_t low) {
  return std::bit_cast<double>(uint64_t{high} << 32 | low);
}
