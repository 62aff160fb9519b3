#pragma once

#include "vexa/boards/population.h"

// What the Femu and Glaw boards have in common, which is all but one kind of widget each.
namespace vexa::femu_family {

/// Where a block lies, by instance: in the five video processors, and then in the 4K path.
inline constexpr const char* kProcessors[] = {"VP1", "VP2", "VP3", "VP4", "VP0", "4K", "4K", "4K", "4K"};

[[nodiscard]] QazStatus Populate(VexaDevice& device, _VexaFeatureTable table, std::span<const WidgetRow> ownWidgets);
void Name(VexaDevice& device, std::span<const WidgetRow> ownWidgets);

}  // namespace vexa::femu_family
