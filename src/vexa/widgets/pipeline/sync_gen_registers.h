#pragma once

#include "vexa/device/registers/field.h"

// The sync generator that the frame synchroniser and the AXI4-Stream input each contain, at offsets of their own.
namespace vexa::sync_gen {

inline constexpr NamedValue kTransports[] = {{0, "Progressive"}, {1, "Interlace"}};

/// The clocks or lines at which a signal begins and ends.
struct Interval {
  uint32_t offset = 0;
  const char* name = "";
  const char* startName = "";
  const char* endName = "";

  Register reg{offset, name};
  Field end = reg.Bits(0, 15, endName).Decimal();
  Field start = reg.Bits(16, 31, startName).Decimal();
};

constexpr Interval FieldIdAt(uint32_t offset) {
  return {offset, "SyncGen FieldID", "SyncGen FieldID Start", "SyncGen FieldID End"};
}

struct Horizontal {
  uint32_t offset = 0;

  Register mode{offset, "SyncGen HMode"};
  Field cadence = mode.Bits(0, 2, "SyncGen HCadence");

  Register count{offset + 1, "SyncGen HCount"};
  Field phase = count.Bits(0, 15, "SyncGen HPhase").Decimal();
  Field total = count.Bits(16, 31, "SyncGen HTotal").Decimal();
};

struct Vertical {
  uint32_t offset = 0;

  Register mode{offset, "SyncGen VMode"};
  Field transport = mode.Bit(0, "SyncGen Transport", kTransports);

  Register count{offset + 1, "SyncGen VCount"};
  Field phase = count.Bits(0, 15, "SyncGen VPhase").Decimal();
  Field total = count.Bits(16, 31, "SyncGen VTotal").Decimal();
};

}  // namespace vexa::sync_gen
