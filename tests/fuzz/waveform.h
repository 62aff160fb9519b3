#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "vexa/common/anc/ancillary_data.h"

namespace vexa::fuzz {

/// Parses a good line of the packet's kind, moved by the first byte of the input and damaged by the others. That can
/// give any line, but unlike bare noise it often gets past the decoder's first checks.
inline void ParseDamagedLine(VexaAncillaryData& packet, const uint8_t* data, size_t size) {
  if (size == 0) return;
  packet.GeneratePayloadData();
  std::vector<uint8_t> line(packet.GetDC());
  packet.GetPayloadData(line.data(), line.size());
  const int shift = static_cast<int8_t>(data[0]);
  std::rotate(line.begin(), (shift < 0 ? line.end() : line.begin()) + shift, line.end());
  for (size_t i = 0; i < std::min(size - 1, line.size()); ++i) line[i] ^= data[i + 1];

  packet.SetPayloadData(line.data(), line.size());
  if (QazFailed(packet.ParsePayloadData())) std::abort();
}

}  // namespace vexa::fuzz
