#pragma once

#include <algorithm>

#include "vexa/common/code_table.h"
#include "vexa/common/video/video_rate.h"

namespace vexa {

/// The eight frame-rate codes on which the blocks agree. Each has its own for any further rate.
inline constexpr auto kCommonRateCodes = MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_6000, 1},
    {VEXA_VideoRate_5994, 2},
    {VEXA_VideoRate_3000, 3},
    {VEXA_VideoRate_2997, 4},
    {VEXA_VideoRate_2500, 5},
    {VEXA_VideoRate_2400, 6},
    {VEXA_VideoRate_2398, 7},
    {VEXA_VideoRate_5000, 8},
});

/// The common codes, followed by a block's own.
template <size_t N>
constexpr auto CommonRateCodesAnd(const CodeRow<VexaVideoRate> (&own)[N]) {
  CodeTable<VexaVideoRate, kCommonRateCodes.rows.size() + N> table{};
  std::copy_n(own, N, std::copy(kCommonRateCodes.rows.begin(), kCommonRateCodes.rows.end(), table.rows.begin()));
  return table;
}

}  // namespace vexa
