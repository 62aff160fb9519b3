#pragma once

#include <cstdint>
#include <optional>

// The gain scale of every audio processor and mix-down. Clients count gain in half decibels; the hardware takes a
// 10-bit linear code in which 128 is unity.
namespace vexa {

inline constexpr int32_t kMinAudioGain = -36;
inline constexpr int32_t kMaxAudioGain = 36;

struct GainTableType {
  float gainValue = 0;         ///< In decibels.
  uint16_t registerValue = 0;  ///< 128 x 10^(gainValue / 20), rounded.
};

/// One row for each gain from kMinAudioGain to kMaxAudioGain.
inline constexpr uint32_t gainTableSize = kMaxAudioGain - kMinAudioGain + 1;
extern const GainTableType gainTable[gainTableSize];

/// Between a gain and its code. A gain outside the scale has no code, and a code between two rows has no gain.
std::optional<uint32_t> EncodeGain(int32_t gain);
std::optional<int32_t> DecodeGain(uint32_t code);

/// Gives the audio processors their conversions between decibels and half decibels. Neither limits the range.
struct GainConversions {
  /// To the nearest step, halves away from zero.
  static int32_t ConvertGainFloatToInt(float gainDb);
  static constexpr float ConvertGainIntToFloat(int32_t gain) { return static_cast<float>(gain) / 2; }
};

}  // namespace vexa
