/*
 * Translates between a channel of a group, a position in the list of sources and the hardware's
 * slot, and gives slots their names. The table kGroups serves all of these lookups, and the order
 * of its rows matters to SlotOfSource. Slots from kOutputSlots up are internal sources, which
 * NameOf looks up in a list of its own.
 */
#include "vexa/widgets/audio/velm_channels.h"

#include "vexa/common/format.h"
#include "vexa/common/table.h"

namespace vexa::velm_audio {
namespace {

struct Group {
  VexaAudioChannelGroup group;
  uint32_t firstSlot;
  uint32_t channels;
  const char* name = "";
};

// clang-format off
constexpr Group kGroups[] = {
    {VEXA_AudioChannelGroup_SDI1,         32, 16, "SDI1"},
    {VEXA_AudioChannelGroup_SDI2,         48, 16, "SDI2"},
    {VEXA_AudioChannelGroup_Fiber1,       64, 16, "Fiber1"},
    {VEXA_AudioChannelGroup_Fiber2,       80, 16, "Fiber2"},
    {VEXA_AudioChannelGroup_AES,           0, 16, "AES"},
    {VEXA_AudioChannelGroup_MADIBNC,      96, 64, "MADIBNC"},
    {VEXA_AudioChannelGroup_MADIFIB,     160, 64, "MADIFIB"},
    {VEXA_AudioChannelGroup_HDMI,         24,  8, "HDMI"},
    {VEXA_AudioChannelGroup_Analog,       16,  8, "Analog"},
    {VEXA_AudioChannelGroup_MixDown1,    224,  2},
    {VEXA_AudioChannelGroup_AudioSG0,    226,  1},
    {VEXA_AudioChannelGroup_AudioSG1,    227,  1},
    {VEXA_AudioChannelGroup_MixDown2,    230,  2},
    {VEXA_AudioChannelGroup_MixDownMono, 232,  2},
};
// clang-format on

}  // namespace

std::optional<uint32_t> SlotOf(uint32_t group, uint32_t channel, VexaAudioChannelGroup last) {
  const Group* row = FindRow(kGroups, &Group::group, group);
  // The limit compares enumerator values, not rows of the table. SDI2 channel 5 gives 48 + 5 = 53.
  if (row == nullptr || group > last || channel >= row->channels) return std::nullopt;
  return row->firstSlot + channel;
}

std::optional<uint32_t> SlotOfSource(uint32_t sourceChannel) {
  if (sourceChannel >= kSourceSlots) return std::nullopt;
  if (sourceChannel >= kOutputSlots) return sourceChannel;

  const Group* row = kGroups;
  // The first nine rows hold 224 channels together, so the walk ends within them, and reordering
  // them would renumber the sources. Source 70 passes four rows of 16 and becomes AES channel 6,
  // slot 6.
  for (; sourceChannel >= row->channels; ++row) sourceChannel -= row->channels;
  return row->firstSlot + sourceChannel;
}

ChannelName NameOf(uint32_t slot, const char* firstMixDown) {
  // Tried before the groups, because the rows for these slots carry no name.
  const ChannelName internal[] = {{firstMixDown, 0}, {firstMixDown, 1}, {"AudioSG", 0},  {"AudioSG", 1},
                                  {"Mute", 0},       {"Inactive", 0},   {"MixDown2", 0}, {"MixDown2", 1}};
  if (const ChannelName* name = RowAt(internal, slot - kOutputSlots)) return *name;

  for (const Group& row : kGroups) {
    // For a slot below the row's first, the unsigned difference wraps to a huge number and fails
    // the test.
    if (const uint32_t number = slot - row.firstSlot; number < row.channels) return {row.name, number};
  }
  return {};
}

std::string SelectName(uint32_t slot, const char* firstMixDown) {
  const auto [group, number] = NameOf(slot, firstMixDown);
  return Format("Xpt%u %s", number, group);
}

}  // namespace vexa::velm_audio
