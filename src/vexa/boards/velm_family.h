#pragma once

#include "vexa/boards/population.h"

// The Velm and MorvU4K boards have one list of widgets, of which each gets those that its feature table counts.
namespace vexa::velm_family {

[[nodiscard]] QazStatus Populate(VexaDevice& device, _VexaFeatureTable table);
/// `outputs` names the ancillary inserters and the dual-link outputs, which the two boards count differently.
void Name(VexaDevice& device, std::span<const WidgetRow> outputs);

}  // namespace vexa::velm_family
