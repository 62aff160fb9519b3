#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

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

/// Whether a written-out table holds exactly what its rule makes.
constexpr bool Matches(std::span<const double> table, std::span<const double> rule) {
  return std::ranges::equal(table, rule);
}

}  // namespace vexa::xcv
