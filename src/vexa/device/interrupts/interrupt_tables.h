#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vexa/device/features/feature.h"
#include "vexa/device/interrupts/interrupt_source.h"

namespace vexa {

/// The driver mask of `source` is value `index` of `feature`. All zero for a source that the board lacks.
/// Three words: a `VexaInterruptSource`, a `_VexaFeature` and a value index.
struct InterruptRow {
  uint32_t source = 0;
  uint32_t feature = 0;
  uint32_t index = 0;
};
static_assert(sizeof(InterruptRow) == 12);

/// Indexed by source.
using InterruptTable = std::array<InterruptRow, 64>;

}  // namespace vexa

/// A board's entry of the lowest minimum version is its base table. Any other is an overlay, whose first `count` rows
/// replace those of their sources from that version on.
struct _VexaDeviceInterruptTable {
  const vexa::InterruptRow* table = nullptr;  ///< The first of the board's 64 rows.
  uint32_t minimumVersion = 0;
  uint32_t count = 0;  ///< Of the rows that the table defines.
  std::string_view boardName;
};

extern const _VexaDeviceInterruptTable SystemInterruptTables[15];
