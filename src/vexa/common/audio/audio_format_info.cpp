/*
 * Answers questions about audio formats, audio rates and sample formats from three constant
 * tables, each looked up by enum value. A format leads to its rate, and the rate leads to the
 * samples per second, so 48000 and 96000 are written down once. The conversions between samples
 * and bytes build on the sample format table.
 */
#include "vexa/common/audio/audio_format_info.h"

#include "vexa/common/vocabulary_table.h"

namespace {

struct AudioFormatRow {
  VexaAudioFormat id;
  VexaAudioRate rate;
  uint32_t channels;
};

// A new format needs a row here as well as its enum value. The rows follow the order of the enum,
// with the unknown format first and its properties all 0.
constexpr AudioFormatRow kAudioFormatRows[] = {
    {VEXA_AudioFormat_Unknown, VEXA_AudioRate_Unknown, 0},
    {VEXA_AudioFormat_2Channel_48kHz, VEXA_AudioRate_48kHz, 2},
    {VEXA_AudioFormat_4Channel_48kHz, VEXA_AudioRate_48kHz, 4},
    {VEXA_AudioFormat_8Channel_48kHz, VEXA_AudioRate_48kHz, 8},
    {VEXA_AudioFormat_16Channel_48kHz, VEXA_AudioRate_48kHz, 16},
    {VEXA_AudioFormat_2Channel_96kHz, VEXA_AudioRate_96kHz, 2},
    {VEXA_AudioFormat_4Channel_96kHz, VEXA_AudioRate_96kHz, 4},
    {VEXA_AudioFormat_8Channel_96kHz, VEXA_AudioRate_96kHz, 8},
    {VEXA_AudioFormat_16Channel_96kHz, VEXA_AudioRate_96kHz, 16},
};

struct AudioRateRow {
  VexaAudioRate id;
  uint32_t samplesPerSecond;
};

constexpr AudioRateRow kAudioRateRows[] = {
    {VEXA_AudioRate_Unknown, 0},
    {VEXA_AudioRate_48kHz, 48000},
    {VEXA_AudioRate_96kHz, 96000},
};

struct SampleFormatRow {
  VexaSampleFormat id;
  uint32_t bytesPerSample;
  uint32_t samplesPerChannel;
};

constexpr SampleFormatRow kSampleFormatRows[] = {
    {VEXA_SampleFormat_Unknown, 0, 0},
    {VEXA_SampleFormat_1Sample_32Bit, 4, 1},
    {VEXA_SampleFormat_4Sample_24Bit, 3, 4},
};

constexpr vexa::VocabularyTable kAudioFormats{kAudioFormatRows, "VexaAudioFormatInfo - bad audio format"};
constexpr vexa::VocabularyTable kAudioRates{kAudioRateRows, "VexaAudioFormatInfo - bad audio rate"};
constexpr vexa::VocabularyTable kSampleFormats{kSampleFormatRows, "VexaSampleFormatInfo - bad sample format"};

}  // namespace

VexaAudioRate VexaAudioFormatInfo::GetAudioRate(VexaAudioFormat format) { return kAudioFormats[format].rate; }

uint32_t VexaAudioFormatInfo::GetNumberOfChannels(VexaAudioFormat format) { return kAudioFormats[format].channels; }

uint32_t VexaAudioFormatInfo::GetSamplesPerSecond(VexaAudioRate rate) { return kAudioRates[rate].samplesPerSecond; }

uint32_t VexaSampleFormatInfo::GetBytesPerSample(VexaSampleFormat format) {
  return kSampleFormats[format].bytesPerSample;
}

uint32_t VexaSampleFormatInfo::GetSamplesPerChannel(VexaSampleFormat format) {
  return kSampleFormats[format].samplesPerChannel;
}

// Twelve samples in the packed 24-bit format take 3 x 12 = 36 bytes. An unknown format gives 0
// bytes.
uint32_t VexaSampleFormatInfo::ConvertSamplesToBytes(VexaSampleFormat format, uint32_t samples) {
  return GetBytesPerSample(format) * samples;
}

// The test keeps an unknown format, which has 0 bytes per sample, from dividing by zero. In the
// packed 24-bit format 32 bytes hold 10 samples, and the 2 bytes left over are dropped.
uint32_t VexaSampleFormatInfo::ConvertBytesToSamples(VexaSampleFormat format, uint32_t bytes) {
  const uint32_t bytesPerSample = GetBytesPerSample(format);
  return bytesPerSample == 0 ? 0 : bytes / bytesPerSample;
}
