#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vexa {

template <typename Value>
struct CodeRow {
  Value value{};
  uint32_t code = 0;
};

/// Translates between an enumeration and a block's hardware codes. In both directions the first matching row wins.
///
///     inline constexpr auto kRateCodes = MakeCodeTable<VexaVideoRate>({
///         {VEXA_VideoRate_6000, 1},
///         {VEXA_VideoRate_5994, 2},
///     });
template <typename Value, size_t N>
struct CodeTable {
  constexpr std::optional<uint32_t> Encode(Value value) const {
    for (const auto& row : rows) {
      if (row.value == value) return row.code;
    }
    return std::nullopt;
  }

  constexpr std::optional<Value> Decode(uint32_t code) const {
    for (const auto& row : rows) {
      if (row.code == code) return row.value;
    }
    return std::nullopt;
  }

  std::array<CodeRow<Value>, N> rows;
};

template <typename Value, size_t N>
constexpr CodeTable<Value, N> MakeCodeTable(const CodeRow<Value> (&rows)[N]) {
  return {std::to_array(rows)};
}

}  // namespace vexa
