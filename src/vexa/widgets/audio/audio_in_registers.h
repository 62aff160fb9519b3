#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/audio/audio_in_block_widget.h"

namespace vexa::audio_in {

inline constexpr uint32_t kDestinations = 3;
inline constexpr uint32_t kInputs = 16;

constexpr bool IsDestination(VEXA_AudioInProcID proc) { return static_cast<uint32_t>(proc) < kDestinations; }

constexpr VEXA_AudioInSubWidgetSelector FpgaOf(VEXA_AudioInSourceID source) {
  return source <= VEXA_AudioInSource_Fiber2 ? VEXA_AudioInSubWidget_Main : VEXA_AudioInSubWidget_Expansion;
}

/// Each FPGA numbers the channels of its own sources.
struct Source {
  VEXA_AudioInSourceID id;
  uint32_t firstCode;
  uint32_t channels;
  const char* name;
};

// clang-format off
inline constexpr Source kSources[] = {
    {VEXA_AudioInSource_SDI1,          0, 16, "SDI1"},
    {VEXA_AudioInSource_SDI2,         16, 16, "SDI2"},
    {VEXA_AudioInSource_Fiber1,       32, 16, "Fiber1"},
    {VEXA_AudioInSource_Fiber2,       48, 16, "Fiber2"},
    {VEXA_AudioInSource_AES,           0, 16, "AES"},
    {VEXA_AudioInSource_Analog,       16,  8, "Analog"},
    {VEXA_AudioInSource_HDMI,         24,  8, "HDMI"},
    {VEXA_AudioInSource_DolbyModule1, 32, 10, "Dolby Module1"},
    {VEXA_AudioInSource_DolbyModule2, 42, 10, "Dolby Module2"},
};
// clang-format on

// Both blocks.
inline constexpr NamedValue kValidity[] = {{1, "Valid"}, {0, "Invalid"}};
inline constexpr Register kFirstEntry = Register{0}.Decimal();
inline constexpr Field kSelect = kFirstEntry.Bits(0, 5);
inline constexpr Field kValid = kFirstEntry.Bit(31, "Entry Valid", kValidity);
constexpr Register Entry(uint32_t destination, uint32_t input) {
  return kFirstEntry.Moved(destination * kInputs + input);
}

// The expansion block.
inline constexpr uint32_t kDecoderRegisters = 48;

// The main block: a register for each destination, with a bit for each input.
inline constexpr NamedValue kPcmStates[] = {{0, "non-PCM"}, {1, "PCM"}};
inline constexpr Register kPcmStatus[kDestinations] = {
    {61, "Proc 1 Status"}, {62, "Proc 2 Status"}, {63, "Module Status"}};
inline constexpr const char* kPcmDescriptions[kDestinations] = {"Proc 1 PCM Bits", "Proc 2 PCM Bits",
                                                                "Module PCM Bits"};
constexpr Field Pcm(uint32_t destination, uint32_t input) {
  return kPcmStatus[destination].Bit(input).Described(kPcmDescriptions[destination]).Values(kPcmStates).Decimal();
}

}  // namespace vexa::audio_in
