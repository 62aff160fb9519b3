#pragma once

#include "sim/board.h"
#include "vexa/device/features/feature_tables.h"

class VexaDeviceRegistration;

namespace vexa::sim {

/// On Tamsel and Brackel the frame buffers (those for capture first), the audio ring, the ancillary extractor and the
/// encoder all move with this interrupt, as on a genlocked board.
inline constexpr uint64_t kOutputFrameInterrupt = 0x400;

/// Makes a bare board behave as a healthy one of its type, with a model on each block that answers back. Its inputs
/// have no cables yet. The models of a kind are attached in the order of their instances:
///
///     sim::Board& board = sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
///     board.Attached<sim::Sdi12gInput>(0)->Connect(VEXA_VideoFormat_1920x1080i_2997);
///
/// A Tamsel has a card in each slot and takes the files of WriteTamselBitstreams. Its interrupts need board version 1.
Board& Equip(Board& board);

/// The same for a design that no device type names.
Board& Equip(Board& board, _VexaFeatureTable design);

/// A product list for VexaDeviceFactory with every board class of the library.
void RegisterAllBoards(VexaDeviceRegistration* registration);

}  // namespace vexa::sim
