#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "vexa/common/scaling/filter_math.h"

// The converter's fixed tables by the enumerations that select them. A row is empty where a value selects nothing.
namespace vexa::xcv {

/// By VexaXCVDownscaleFilterType.
extern const std::span<const double> kFilterDesigns[23];
/// By VexaXCVInterpolatorType.
extern const std::span<const double> kInterpolatorKernels[12];
/// By VEXA_XCV_DownscaleFilterWindowType, and the Kaiser windows by `filter_math::KaiserWindowIndex`.
extern const std::span<const double> kFilterWindows[18];
extern const std::span<const double> kFilterKaiserWindows[filter_math::kKaiserWindowCount];
/// By VEXA_XCV_InterpolatorWindowType, and likewise.
extern const std::span<const double> kInterpolatorWindows[6];
extern const std::span<const double> kInterpolatorKaiserWindows[filter_math::kKaiserWindowCount];

template <const auto& kTable, size_t... kIndex>
inline constexpr double kPlainTable[] = {kTable[kIndex]...};

/// A table worked out at compile time, as the plain array of doubles that a client is given.
template <const auto& kTable>
constexpr const auto& PlainTable() {
  return []<size_t... kIndex>(std::index_sequence<kIndex...>)->const auto& { return kPlainTable<kTable, kIndex...>; }
  (std::make_index_sequence<std::size(kTable)>());
}

}  // namespace vexa::xcv
