#pragma once

#include <array>
#include <cstdint>
#include <optional>

/// The secret that a client shares with the networked boxes that it opens.
struct VexaAccessKey {
  std::array<char, 16> text = {};
  uint32_t multiplier = 0;
  uint32_t modulus = 0;  ///< Must not be 0.
};

/// Sets the key of the whole process for every connection made from now on; `std::nullopt` removes it. The library has
/// no key of its own, and no networked board can be opened without one. Both may be called from any thread.
void VexaSetAccessKey(const std::optional<VexaAccessKey>& key);
std::optional<VexaAccessKey> VexaGetAccessKey();
