#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vexa/device/features/feature.h"
#include "vexa/device/interrupts/interrupt_source.h"

namespace vexa {

/// The driver mask of `source` is value `index` of `feature`. All zero for a source that the board lacks.
struct InterruptRow {
  VexaInterruptSource source = VEXA_InterruptSource_None;
  _VexaFeature feature = {};
  uint32_t index = 0;
};

/// Indexed by source.
using InterruptTable = std::array<InterruptRow, 64>;

}  // namespace vexa

/// A board's entry of the lowest minimum version is its base table. Any other is an overlay, whose first `count` rows
/// replace those of their sources from that version on.
struct _VexaDeviceInterruptTable {
  const vexa::InterruptTable* table = nullptr;
  uint32_t minimumVersion = 0;
  uint32_t count = 0;  ///< Of the rows that the table defines.
  std::string_view boardName;
};

extern const std::array<_VexaDeviceInterruptTable, 15> SystemInterruptTables;
