#pragma once

#include <cstdint>
#include <iterator>

namespace vexa {

/// The row at `index`, which may be any integer or enumeration, or null if the table has no such row.
template <typename Table, typename Index>
constexpr auto RowAt(const Table& table, Index index) -> decltype(std::data(table)) {
  const auto position = static_cast<uint64_t>(index);  // A negative index becomes huge.
  return position < std::size(table) ? std::data(table) + position : nullptr;
}

/// The row at `index`, or else row 0: for a table whose first row stands for "none".
template <typename Table, typename Index>
constexpr const auto& RowOrFirst(const Table& table, Index index) {
  const auto* row = RowAt(table, index);
  return row ? *row : *std::data(table);
}

/// The first row whose `column` equals `key`, or null: `FindRow(kRasters, &Raster::format, format)`.
template <typename Table, typename Column, typename Key>
constexpr auto FindRow(const Table& table, Column column, const Key& key) -> decltype(std::data(table)) {
  for (const auto& row : table) {
    if (row.*column == key) return &row;
  }
  return nullptr;
}

/// Whether `value` equals one of the candidates.
template <typename Value, typename... Candidates>
constexpr bool IsOneOf(const Value& value, const Candidates&... candidates) {
  return ((value == candidates) || ...);
}

/// Whether `value` lies from `first` to `last`, both included.
template <typename Value, typename Bound>
constexpr bool IsBetween(const Value& value, const Bound& first, const Bound& last) {
  return value >= first && value <= last;
}

}  // namespace vexa
