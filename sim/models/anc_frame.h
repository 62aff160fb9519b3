#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vexa::sim {

/// The ancillary packets of one frame, back to back in their raw form. A progressive frame has field 1 only.
struct AncFrame {
  bool operator==(const AncFrame&) const = default;

  std::vector<uint8_t> field1;
  std::vector<uint8_t> field2;
};

/// The whole packets at the start of `bytes`, less those with an ignored DID and those in a kind of blanking that the
/// control word of an extractor or inserter has switched off.
std::vector<uint8_t> PassPackets(std::span<const uint8_t> bytes, uint32_t control,
                                 std::span<const uint8_t> ignored = {});

}  // namespace vexa::sim
