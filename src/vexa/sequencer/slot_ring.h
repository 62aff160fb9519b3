#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "qaz/status.h"
#include "vexa/sequencer/sequencer_types.h"

// What the sequencer's ring of slots and those of its tracks have in common. A slot count is never 0.
namespace vexa {

constexpr uint32_t SlotAfter(uint32_t slot, uint32_t slotCount) { return (slot + 1) % slotCount; }
constexpr uint32_t SlotBefore(uint32_t slot, uint32_t slotCount) { return (slot + slotCount - 1) % slotCount; }

/// Where filling goes on after a flush.
constexpr uint32_t SlotAfterFlush(const VexaSequencerData& flush, uint32_t slotCount) {
  return flush.validSlot < slotCount ? SlotAfter(flush.validSlot, slotCount) : 0;
}

/// Visits the slots that a flush gives back, in ring order, and gives the slot at which the walk stops.
template <typename Slot, typename Visit>
Slot& WalkFlushedSlots(std::vector<Slot>& ring, const VexaSequencerData& flush, Visit visit) {
  const auto slotCount = static_cast<uint32_t>(ring.size());
  uint32_t slot = SlotAfter(flush.validSlot, slotCount);
  for (uint32_t steps = 0; steps < slotCount && slot != flush.slot; ++steps) {
    visit(ring[slot]);
    slot = SlotAfter(slot, slotCount);
  }
  return ring[slot];
}

/// Replaces the ring with `count` new entries.
template <typename Entry>
[[nodiscard]] QazStatus MakeRing(std::vector<Entry>& ring, uint64_t count) {
  if (count > ring.max_size()) return QAZ_STATUS_NO_OBJECT;
  try {
    ring = std::vector<Entry>(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return QAZ_STATUS_NO_OBJECT;
  }
  return QAZ_STATUS_SUCCESS;
}

template <typename Entry>
void FreeRing(std::vector<Entry>& ring) {
  ring = std::vector<Entry>();
}

}  // namespace vexa
