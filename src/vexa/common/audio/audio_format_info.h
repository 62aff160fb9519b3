#pragma once

#include <cstdint>

#include "vexa/common/audio/audio_format.h"

/// The properties of the audio formats and rates. An unknown value gives 0.
class VexaAudioFormatInfo {
 public:
  VexaAudioFormatInfo() = delete;

  static VexaAudioRate GetAudioRate(VexaAudioFormat format);
  static uint32_t GetNumberOfChannels(VexaAudioFormat format);
  static uint32_t GetSamplesPerSecond(VexaAudioRate rate);
};

/// The properties of the sample formats. An unknown value gives 0.
class VexaSampleFormatInfo {
 public:
  VexaSampleFormatInfo() = delete;

  static uint32_t GetBytesPerSample(VexaSampleFormat format);
  /// How many samples of one channel lie together before those of the next channel follow.
  static uint32_t GetSamplesPerChannel(VexaSampleFormat format);

  /// For one channel. Bytes wrap at 32 bits, and samples round down.
  static uint32_t ConvertSamplesToBytes(VexaSampleFormat format, uint32_t samples);
  static uint32_t ConvertBytesToSamples(VexaSampleFormat format, uint32_t bytes);
};
