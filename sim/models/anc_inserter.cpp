/*
 * Answers each query from the current registers and card memory, keeping no packets of its own,
 * and lets PassPackets drop what the control word disables.
 */
#include "sim/models/anc_inserter.h"

#include "sim/board.h"

namespace vexa::sim {
namespace {

constexpr uint32_t kByteCounts = 0, kControl = 1, kField1Address = 2, kField2Address = 3;
constexpr uint32_t kProgressive = 1u << 24, kMemoryOff = 1u << 28;

}  // namespace

AncFrame AncInserter::Packets() const {
  const auto lock = mBoard.Lock();
  const uint32_t control = mBoard.Register(mBase + kControl);
  if (control & kMemoryOff) return {};

  const auto read = [&](uint32_t address, uint32_t size) {
    return PassPackets(mBoard.ReadMemory(mBoard.Register(mBase + address), size), control);
  };
  const uint32_t counts = mBoard.Register(mBase + kByteCounts);
  // One register holds both sizes: 0x00200040 means 64 bytes for field 1 and 32 for field 2.
  return {read(kField1Address, counts & 0xFFFF), read(kField2Address, control & kProgressive ? 0 : counts >> 16)};
}

}  // namespace vexa::sim
