/*
 * Walks raw ancillary packets from the front and copies out those that the control word enables
 * and whose DID is not ignored. The walk ends at the first place where no packet parses, so
 * whatever follows a damaged packet is dropped as well.
 */
#include "sim/models/anc_frame.h"

#include <algorithm>

#include "vexa/common/anc/ancillary_data.h"

namespace vexa::sim {
namespace {

uint32_t EnableBit(const VexaAncillaryData& packet) {
  constexpr uint32_t kHancY = 0x1, kVancY = 0x10, kHancC = 0x100, kVancC = 0x1000;

  const bool hanc = packet.GetLocationVideoSpace() == VEXA_AncillaryDataSpace_HANC;
  // A stream other than Y counts as chroma: a VANC packet there needs 0x1000 in the control word.
  if (packet.GetLocationVideoStream() == VEXA_AncillaryDataVideoStream_Y) return hanc ? kHancY : kVancY;
  return hanc ? kHancC : kVancC;
}

}  // namespace

std::vector<uint8_t> PassPackets(std::span<const uint8_t> bytes, uint32_t control, std::span<const uint8_t> ignored) {
  const VexaAncillaryDataLocation anywhere;
  VexaAncillaryData packet;
  uint32_t size = 0;
  std::vector<uint8_t> passed;
  for (; QazSucceeded(packet.InitWithReceivedData(bytes.data(), bytes.size(), &anywhere, size));
       bytes = bytes.subspan(size)) {
    if ((control & EnableBit(packet)) != 0 && std::ranges::count(ignored, packet.GetDID()) == 0) {
      passed.insert(passed.end(), bytes.begin(), bytes.begin() + size);
    }
  }
  return passed;
}

}  // namespace vexa::sim
