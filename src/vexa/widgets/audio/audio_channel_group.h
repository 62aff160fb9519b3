#pragma once

#include <cstdint>

/// The groups of audio channels on Velm and MorvU4K, with their channel counts. The crosspoint reaches them up to
/// Analog, the delay memory up to MixDown1, and the processor all.
///
/// Source channels are numbered through the groups from SDI1 to Analog, 0 to 223. Then follow the two channels of
/// MixDown1, the two of the signal generator, Mute, Inactive and the two channels of MixDown2.
enum VexaAudioChannelGroup : uint32_t {
  VEXA_AudioChannelGroup_SDI1 = 0,          ///< 16
  VEXA_AudioChannelGroup_SDI2 = 1,          ///< 16
  VEXA_AudioChannelGroup_Fiber1 = 2,        ///< 16
  VEXA_AudioChannelGroup_Fiber2 = 3,        ///< 16
  VEXA_AudioChannelGroup_AES = 4,           ///< 16
  VEXA_AudioChannelGroup_MADIBNC = 5,       ///< 64
  VEXA_AudioChannelGroup_MADIFIB = 6,       ///< 64
  VEXA_AudioChannelGroup_HDMI = 7,          ///< 8
  VEXA_AudioChannelGroup_Analog = 8,        ///< 8
  VEXA_AudioChannelGroup_MixDown1 = 9,      ///< 2
  VEXA_AudioChannelGroup_AudioSG0 = 10,     ///< 1: the signal generator's first channel.
  VEXA_AudioChannelGroup_AudioSG1 = 11,     ///< 1: its second.
  VEXA_AudioChannelGroup_MixDown2 = 14,     ///< 2
  VEXA_AudioChannelGroup_MixDownMono = 15,  ///< 2: one for each mix-down.
};
