#pragma once

#include <cstdint>

namespace vexa::sim {

class Board;

// The blocks of a Tamsel board that take more than a model at their base.

/// A PCIe link at full speed, and the firmware versions.
void WithTamselControl(Board& board, uint32_t base);
/// The FPGAs and flashes. The main block's external flash holds a bitstream header and a serial number.
void WithTamselConfiguration(Board& board, uint32_t base);
/// A card whose link is up.
void WithExpansionCard(Board& board, uint32_t base);
void WithTamselLut(Board& board, uint32_t base);

}  // namespace vexa::sim
