#pragma once

#include "vexa/boards/population.h"

// What the Femu and Glaw boards have in common, which is all but one kind of widget each.
namespace vexa::femu_family {

/// Where a block lies, by instance: in the five video processors, and then in the 4K path.
inline constexpr const char* kProcessors[] = {"VP1", "VP2", "VP3", "VP4", "VP0", "4K", "4K", "4K", "4K"};

/// The widgets of one board of the family, which the other lacks.
struct OwnWidgets {
  /// Created after the family's blocks of the video processors, and named just before its proc amps.
  std::span<const WidgetRow> processors;
  std::span<const WidgetRow> last;  ///< Created and named after all of the family's.
};

[[nodiscard]] QazStatus Populate(VexaDevice& device, _VexaFeatureTable table, const OwnWidgets& own);
void Name(VexaDevice& device, const OwnWidgets& own);

}  // namespace vexa::femu_family
