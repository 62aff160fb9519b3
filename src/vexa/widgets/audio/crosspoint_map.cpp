/*
 * Keeps two maps of 16-bit channel numbers, one for each direction. AddChannels fills both and
 * AddSelection only the forward one; a lookup that finds no entry gives an empty result.
 */
#include "vexa/widgets/audio/crosspoint_map.h"

namespace vexa {
namespace {

std::optional<uint32_t> Find(const std::map<uint16_t, uint16_t>& values, uint32_t key) {
  const auto entry = values.find(static_cast<uint16_t>(key));
  if (entry == values.end()) return std::nullopt;
  return entry->second;
}

}  // namespace

void CrosspointMap::AddChannels(uint32_t first, uint32_t count) {
  for (uint32_t channel = 0; channel < count; ++channel) {
    // The reverse map's size is the next free hardware number, so numbering runs on between calls:
    // after AddChannels(100, 2), AddChannels(200, 2) maps 200 to 2.
    const auto hardware = static_cast<uint16_t>(mHardwareToApplication.size());
    const auto application = static_cast<uint16_t>(first + channel);
    mApplicationToHardware[application] = hardware;
    mHardwareToApplication[hardware] = application;
  }
}

void CrosspointMap::AddSelection(uint32_t application, uint32_t hardware) {
  // The reverse map is left alone, as an entry there would also use up a number that AddChannels
  // hands out.
  mApplicationToHardware[static_cast<uint16_t>(application)] = static_cast<uint16_t>(hardware);
}

std::optional<uint32_t> CrosspointMap::ToHardware(uint32_t application) const {
  return Find(mApplicationToHardware, application);
}

std::optional<uint32_t> CrosspointMap::ToApplication(uint32_t hardware) const {
  return Find(mHardwareToApplication, hardware);
}

}  // namespace vexa
