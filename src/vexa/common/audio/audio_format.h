#pragma once

#include <cstdint>

/// The channel count and sample rate of an audio buffer.
enum VexaAudioFormat : int32_t {
  VEXA_AudioFormat_Unknown = 0,
  VEXA_AudioFormat_2Channel_48kHz = 1,
  VEXA_AudioFormat_4Channel_48kHz = 2,
  VEXA_AudioFormat_8Channel_48kHz = 3,
  VEXA_AudioFormat_16Channel_48kHz = 4,
  VEXA_AudioFormat_2Channel_96kHz = 5,
  VEXA_AudioFormat_4Channel_96kHz = 6,
  VEXA_AudioFormat_8Channel_96kHz = 7,
  VEXA_AudioFormat_16Channel_96kHz = 8,
};
inline constexpr int32_t kVexaAudioFormatCount = 9;

enum VexaAudioRate : int32_t {
  VEXA_AudioRate_Unknown = 0,
  VEXA_AudioRate_48kHz = 1,
  VEXA_AudioRate_96kHz = 2,
};

/// How samples lie in card memory.
enum VexaSampleFormat : int32_t {
  VEXA_SampleFormat_Unknown = 0,
  VEXA_SampleFormat_1Sample_32Bit = 1,  ///< The channels alternate sample by sample, four bytes each.
  VEXA_SampleFormat_4Sample_24Bit = 2,  ///< The channels alternate in runs of four packed three-byte samples.
};
inline constexpr int32_t kVexaSampleFormatCount = 3;

/// One of a board's audio processors. Each block says how many of them it reaches.
enum VexaAudioProcessor : int32_t {
  VEXA_AudioProcessor_1 = 0,
  VEXA_AudioProcessor_2 = 1,
  VEXA_AudioProcessor_3 = 2,
  VEXA_AudioProcessor_4 = 3,
};
