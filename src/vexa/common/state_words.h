#pragma once

#include <cstdint>
#include <tuple>

namespace vexa {

/// SaveState for an object that keeps one field in each word: `SaveWord(std::tie(mAddress, mSize), index)`. An index
/// beyond the fields gives 0.
template <typename... Fields>
constexpr uint32_t SaveWord(const std::tuple<Fields&...>& words, uint32_t index) {
  if (index >= sizeof...(Fields)) return 0;
  return std::apply(
      [&](const Fields&... fields) {
        const uint32_t values[] = {static_cast<uint32_t>(fields)...};
        return values[index];
      },
      words);
}

/// The matching RestoreState. A flag becomes true for any value but 0, and an index beyond the fields is ignored.
template <typename... Fields>
constexpr void RestoreWord(const std::tuple<Fields&...>& words, uint32_t index, uint32_t value) {
  uint32_t position = 0;
  const auto restore = [&]<typename Field>(Field& field) {
    if (position++ == index) field = static_cast<Field>(value);
  };
  std::apply([&](Fields&... fields) { (restore(fields), ...); }, words);
}

}  // namespace vexa
