/*
 * Checks how audio formats translate into rates, channel counts and buffer sizes, and how many
 * samples belong to each video frame. The plain configuration is tested first, then the buffer
 * configuration, which adds a sample format and derives its layout from both. The cadence tests
 * query successive frames, starting at 0, and compare their sum with the exact duration. The last
 * test lists combinations for which there is no cadence.
 */
#include "vexa/common/audio/audio_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tests/support/value_of.h"
#include "vexa/common/audio/audio_buffer_configuration.h"
#include "vexa/common/audio/audio_format_info.h"
#include "vexa/common/video/video_format_info.h"

namespace {

using vexa::test::ValueOf;
using Buffer = VexaAudioBufferConfiguration;

constexpr auto k32Bit = VEXA_SampleFormat_1Sample_32Bit;
// Four samples of one channel lie together in 12 bytes, which is why frame lengths in this format
// must be multiples of 4.
constexpr auto k24Bit = VEXA_SampleFormat_4Sample_24Bit;

TEST(AudioConfiguration, GivesTheRateAndChannelsOfAnyFormat) {
  // Formats 1 to 4 have 2, 4, 8 and 16 channels at 48 kHz, and 5 to 8 repeat them at 96 kHz. This
  // setter accepts numbers outside that range too, and every derived value is then 0.
  const struct {
    int32_t format, rate;
    uint32_t channels, samplesPerSecond;
  } cases[] = {{-1, 0, 0, 0},    {0, 0, 0, 0},      {1, 1, 2, 48000}, {2, 1, 4, 48000},
               {3, 1, 8, 48000}, {4, 1, 16, 48000}, {5, 2, 2, 96000}, {6, 2, 4, 96000},
               {7, 2, 8, 96000}, {8, 2, 16, 96000}, {9, 0, 0, 0}};
  for (const auto& [format, rate, channels, samplesPerSecond] : cases) {
    SCOPED_TRACE(format);
    VexaAudioConfiguration audio;
    EXPECT_EQ(audio.SetAudioFormat(VexaAudioFormat{format}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(audio == VexaAudioConfiguration(VEXA_AudioFormat_8Channel_96kHz), format == 7);
    EXPECT_EQ(ValueOf(audio, &VexaAudioConfiguration::GetAudioRate), rate);
    EXPECT_EQ(ValueOf(audio, &VexaAudioConfiguration::GetNumberOfAudioChannels), channels);
    EXPECT_EQ(audio.GetAudioSamplesPerSecond(), samplesPerSecond);
  }
}

TEST(SampleFormatInfo, ConvertsBetweenSamplesAndBytes) {
  EXPECT_EQ(VexaSampleFormatInfo::ConvertSamplesToBytes(k24Bit, 1001), 3003u);
  // Bytes that do not fill a sample are dropped: 3005 / 3 gives 1001 with 2 left over. The count
  // need not be a multiple of 4 here.
  EXPECT_EQ(VexaSampleFormatInfo::ConvertBytesToSamples(k24Bit, 3005), 1001u);
  // An unknown format has no sample size to divide by, and the result is 0.
  EXPECT_EQ(VexaSampleFormatInfo::ConvertBytesToSamples(VEXA_SampleFormat_Unknown, 100), 0u);
}

std::array<uint32_t, 6> Sizes(const Buffer& buffer) {
  return {ValueOf(buffer, &Buffer::GetBytesPerSingleSample),
          ValueOf(buffer, &Buffer::GetBytesPerBufferSample),
          ValueOf(buffer, &Buffer::GetSamplesPerInterleavedChannel),
          ValueOf(buffer, &Buffer::GetBytesPerInterleavedChannel),
          ValueOf(buffer, &Buffer::GetNumberOfInterleavedChannels),
          ValueOf(buffer, &Buffer::GetBytesPerInterleavedChannels)};
}

TEST(AudioBufferConfiguration, DerivesTheSizesOfItsLayout) {
  using Numbers = std::array<uint32_t, 6>;
  EXPECT_EQ(Sizes({VEXA_AudioFormat_16Channel_48kHz, k32Bit}), (Numbers{4, 64, 1, 4, 16, 64}));
  // Three bytes for 8 channels make 24 per sample. Interleaving goes by runs of 4 samples, so a
  // channel's run takes 12 bytes and all 8 channels take 96.
  EXPECT_EQ(Sizes({VEXA_AudioFormat_8Channel_96kHz, k24Bit}), (Numbers{3, 24, 4, 12, 8, 96}));
  // An unknown sample format zeroes every size, while the channel count still follows from the
  // audio format.
  EXPECT_EQ(Sizes({VEXA_AudioFormat_8Channel_96kHz, VexaSampleFormat{7}}), (Numbers{0, 0, 0, 0, 8, 0}));
}

TEST(AudioBufferConfiguration, SettersTakeOnlyTheirEnumeration) {
  Buffer buffer;
  EXPECT_EQ(buffer.SetAudioFormat(VexaAudioFormat{8}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(buffer.SetSampleFormat(VexaSampleFormat{2}), QAZ_STATUS_SUCCESS);
  // Unlike the plain configuration, the buffer refuses numbers outside its enumerations and keeps
  // the earlier values.
  EXPECT_EQ(buffer.SetAudioFormat(VexaAudioFormat{9}), QAZ_STATUS_FAIL);
  EXPECT_EQ(buffer.SetSampleFormat(VexaSampleFormat{3}), QAZ_STATUS_FAIL);
  EXPECT_EQ(ValueOf(buffer, &Buffer::GetAudioFormat), 8);
  EXPECT_EQ(ValueOf(buffer, &Buffer::GetSampleFormat), 2);
}

std::vector<uint32_t> SamplesOfFrames(const Buffer& buffer, VexaVideoRate rate, uint32_t frames) {
  std::vector<uint32_t> samples(frames);
  for (uint32_t frame = 0; frame < frames; ++frame) {
    EXPECT_EQ(buffer.GetSamplesPerCadenceFrame(rate, frame, samples[frame]), QAZ_STATUS_SUCCESS);
  }
  return samples;
}

TEST(AudioBufferConfiguration, TheCadenceRepeats) {
  const Buffer buffer(VEXA_AudioFormat_16Channel_48kHz, k32Bit);
  // At 30000/1001 frames a second a frame lasts 1601.6 samples, so five frames share 8008: three
  // of 1602 and two of 1601. Frames 5 and 6 start the pattern again.
  EXPECT_EQ(SamplesOfFrames(buffer, VEXA_VideoRate_2997, 7),
            (std::vector<uint32_t>{1602, 1601, 1602, 1601, 1602, 1602, 1601}));
  // The average here is 3203.2, but each frame must hold whole runs of 4. Five frames still add up
  // to 16016.
  EXPECT_EQ(SamplesOfFrames({VEXA_AudioFormat_8Channel_96kHz, k24Bit}, VEXA_VideoRate_2997, 5),
            (std::vector<uint32_t>{3208, 3200, 3208, 3200, 3200}));

  uint32_t bytes = 0;
  EXPECT_EQ(buffer.GetBytesPerCadenceFrame(VEXA_VideoRate_2997, 1, bytes), QAZ_STATUS_SUCCESS);
  // 1601 samples of 16 channels at 4 bytes each; the maximum below uses the longer frame of 1602.
  EXPECT_EQ(bytes, 102464u);
  EXPECT_EQ(buffer.GetMaxBytesPerCadenceFrame(VEXA_VideoRate_2997, bytes), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(bytes, 102528u);
}

TEST(AudioBufferConfiguration, EveryCadenceKeepsExactTimeInWholeRuns) {
  const struct {
    Buffer buffer;
    uint64_t samplesPerSecond;
    uint32_t run;
  } families[] = {
      {{VEXA_AudioFormat_8Channel_48kHz, k32Bit}, 48000, 1},
      {{VEXA_AudioFormat_16Channel_48kHz, k24Bit}, 48000, 4},
      {{VEXA_AudioFormat_16Channel_96kHz, k32Bit}, 96000, 1},
      {{VEXA_AudioFormat_8Channel_96kHz, k24Bit}, 96000, 4},
  };
  for (const auto& [buffer, samplesPerSecond, run] : families) {
    for (int32_t value = 1; value <= 17; ++value) {
      SCOPED_TRACE(testing::Message() << samplesPerSecond << " Hz in runs of " << run << " at rate " << value);
      const VexaVideoRate rate{value};
      uint32_t frames = 0;
      uint32_t maximum = 0;
      // The frame count sizes the loop below, so a failure has to end the test here.
      ASSERT_EQ(buffer.GetNumCadenceFrames(rate, frames), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(buffer.GetMaxSamplesPerCadenceFrame(rate, maximum), QAZ_STATUS_SUCCESS);

      uint64_t total = 0;
      uint32_t largest = 0;
      for (const uint32_t samples : SamplesOfFrames(buffer, rate, frames)) {
        // A remainder would split a channel's run of samples between two frames.
        EXPECT_EQ(samples % run, 0u);
        total += samples;
        largest = std::max(largest, samples);
      }
      EXPECT_EQ(maximum, largest);
      // Compares samples with time by multiplication, so no rounding can hide a drift. At
      // 30000/1001 with 48 kHz, 8008 * 30000 equals 48000 * 5 * 1001.
      EXPECT_EQ(total * VexaVideoFormatInfo::GetVideoRateScale(rate),
                samplesPerSecond * frames * VexaVideoFormatInfo::GetVideoRateDuration(rate));
    }
  }
}

TEST(AudioBufferConfiguration, WithoutACadenceEveryQueryFails) {
  // Each case differs from a working setup in one point: a 4-channel format, no sample format, or
  // a rate just outside 1 to 17 or negative. Rate 6 itself works with 8 and 16 channels.
  const struct {
    Buffer buffer;
    int32_t rate;
  } cases[] = {
      {{VEXA_AudioFormat_4Channel_48kHz, k32Bit}, 6},
      {{VEXA_AudioFormat_8Channel_48kHz, VEXA_SampleFormat_Unknown}, 6},
      {{VEXA_AudioFormat_8Channel_48kHz, k32Bit}, 0},
      {{VEXA_AudioFormat_8Channel_48kHz, k32Bit}, 18},
      {{VEXA_AudioFormat_8Channel_48kHz, k32Bit}, -1},
  };
  for (const auto& [buffer, value] : cases) {
    const VexaVideoRate rate{value};
    // The 7 must survive all five calls, since a failing query may not write its result.
    uint32_t result = 7;
    EXPECT_EQ(buffer.GetNumCadenceFrames(rate, result), QAZ_STATUS_FAIL);
    EXPECT_EQ(buffer.GetSamplesPerCadenceFrame(rate, 0, result), QAZ_STATUS_FAIL);
    EXPECT_EQ(buffer.GetBytesPerCadenceFrame(rate, 0, result), QAZ_STATUS_FAIL);
    EXPECT_EQ(buffer.GetMaxSamplesPerCadenceFrame(rate, result), QAZ_STATUS_FAIL);
    EXPECT_EQ(buffer.GetMaxBytesPerCadenceFrame(rate, result), QAZ_STATUS_FAIL);
    EXPECT_EQ(result, 7u);
  }
}

}  // namespace
