#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "vexa/common/scaling/c763_state.h"
#include "vexa/common/status.h"

// How C763 parameters are addressed, and how the calculations write them into a state.
namespace vexa::c763 {

inline constexpr uint32_t kAllBits = 0xFFFFFFFF;

/// Some bits of a parameter, or all.
struct Bits {
  constexpr bool IsValid() const { return id >= 0 && id < VEXA_C763NumParams && shift < 32; }
  constexpr bool IsWhole() const { return mask == kAllBits && shift == 0; }
  constexpr uint32_t Merge(uint32_t whole, uint32_t value) const { return (whole & ~mask) | ((value << shift) & mask); }
  constexpr uint32_t Extract(uint32_t whole) const { return (whole & mask) >> shift; }

  VEXA_C763ParamID id = {};
  uint32_t mask = kAllBits;
  uint32_t shift = 0;
};

constexpr Bits Bit(VEXA_C763ParamID id, uint32_t bit) { return {id, uint32_t{1} << bit, bit}; }

/// Element `index` of a run of parameters, such as a filter's coefficients.
constexpr VEXA_C763ParamID Element(VEXA_C763ParamID first, size_t index) {
  return VEXA_C763ParamID{first + static_cast<int32_t>(index)};
}

/// A negative value is written as its two's complement.
struct ParameterWrite {
  template <std::integral T>
  constexpr ParameterWrite(const Bits& target, T content) : bits(target), value(static_cast<uint32_t>(content)) {}
  template <std::integral T>
  constexpr ParameterWrite(VEXA_C763ParamID target, T content) : ParameterWrite(Bits{target}, content) {}

  Bits bits;
  uint32_t value;
};

/// One write each, in order, whatever each answers. Returns the answer to the last.
[[nodiscard]] inline QazStatus WriteEach(VexaC763State& state, std::initializer_list<ParameterWrite> writes) {
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (const auto& [bits, value] : writes) status = state.SetParameter(bits.id, value, bits.mask, bits.shift);
  return status;
}

/// A parameter with its value in each mode of its block.
template <size_t kModes>
struct ModeRow {
  VEXA_C763ParamID id;
  uint32_t values[kModes];
};

/// Writes one column of a table, every row whatever it answers. A mode without a column gives QAZ_STATUS_RANGE and
/// writes nothing.
template <size_t kModes, size_t kRows>
[[nodiscard]] QazStatus WriteMode(VexaC763State& state, const ModeRow<kModes> (&table)[kRows], int32_t mode) {
  if (static_cast<uint32_t>(mode) >= kModes) return QAZ_STATUS_RANGE;
  for (const auto& row : table) std::ignore = state.SetParameter(row.id, row.values[mode], kAllBits, 0);
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa::c763
