#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vexa/widgets/audio/audio_channel_group.h"

// The audio hardware of Velm and MorvU4K has one numbering of all its channels, in an order of its own. That number,
// the slot, places a channel's fields in every block, and is the code that selects it as a source.
namespace vexa::velm_audio {

inline constexpr uint32_t kOutputSlots = 224;
inline constexpr uint32_t kSourceSlots = 232;

/// The slot of a channel, if its group has it and does not come after `last`.
std::optional<uint32_t> SlotOf(uint32_t group, uint32_t channel, VexaAudioChannelGroup last);
std::optional<uint32_t> SlotOfSource(uint32_t sourceChannel);

struct ChannelName {
  const char* group = "";
  uint32_t number = 0;
};

/// For a slot below kSourceSlots. The blocks do not agree on the name of the first mix-down.
ChannelName NameOf(uint32_t slot, const char* firstMixDown = "MixDown1");
/// The same as the name of a select code: "Xpt0 SDI1".
std::string SelectName(uint32_t slot, const char* firstMixDown = "MixDown1");

}  // namespace vexa::velm_audio
