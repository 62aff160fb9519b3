/*
 * Checks how a ring buffer derives an alignment from its audio and sample formats, and how it cuts
 * sizes, delays and sample positions to fit. Construction alone leaves the alignment unknown, so
 * PackedRing goes on to set a size. The tests then vary format, delay or stream and compare the
 * getters' results. The last one feeds the saved words of one ring to another.
 */
#include "vexa/common/audio/ring_buffer_configuration.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/value_of.h"

namespace {

using vexa::test::ValueOf;
using Ring = VexaRingBufferConfiguration;

// 48 bytes a sample, 192 a group and 3072 an alignment unit.
Ring PackedRing(uint32_t size) {
  Ring ring(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_4Sample_24Bit);
  EXPECT_EQ(ring.SetRingBufferSize(size), QAZ_STATUS_SUCCESS);
  return ring;
}

TEST(RingBufferConfiguration, KnowsNoAlignmentWhenJustConstructed) {
  const Ring ring(VEXA_AudioFormat_16Channel_48kHz, VEXA_SampleFormat_1Sample_32Bit);
  uint32_t result = 0;
  EXPECT_EQ(ValueOf(ring, &Ring::GetAudioBurstSize), 1024u);
  EXPECT_EQ(ring.GetSampleResolution(result), QAZ_STATUS_FAIL);
  EXPECT_EQ(ring.GetCaptureAlignOffset(result), QAZ_STATUS_FAIL);
  EXPECT_EQ(ring.GetStreamAlignOffset(VEXA_AudioStream_AESOut, result), QAZ_STATUS_FAIL);
  // The burst size is known here, yet without an alignment the length comes back unrounded.
  EXPECT_EQ(ring.BurstAlign(1025), 1025u);
}

TEST(RingBufferConfiguration, AnObjectGivesTheLeastCommonMultiple) {
  uint32_t (Ring::*lcm)(uint32_t, uint32_t) = &Ring::LCM;
  Ring ring;
  for (const auto& [a, b, multiple] : {std::tuple{0u, 5u, 0u}, {5u, 0u, 0u}, {1024u, 192u, 3072u}, {4u, 6u, 12u}}) {
    EXPECT_EQ((ring.*lcm)(a, b), multiple) << a << " and " << b;
  }
}

TEST(RingBufferConfiguration, RealignsWithEveryChangeOfFormat) {
  Ring ring = PackedRing(100000);
  const auto expect = [&](uint32_t size, uint32_t resolution) {
    EXPECT_EQ(ValueOf(ring, &Ring::GetRingAlignSize), size);
    EXPECT_EQ(ValueOf(ring, &Ring::GetSampleResolution), resolution);
  };
  // The unit is the least common multiple of the 1024-byte burst and the 192-byte group. The ring
  // holds 32 whole units, 32 * 3072 = 98304, and a unit is 3072 / 48 = 64 samples.
  expect(98304, 64);
  EXPECT_EQ(ring.SetAudioFormat(VexaAudioFormat{9}), QAZ_STATUS_FAIL);
  expect(98304, 64);
  ring.SetAudioFormat(VEXA_AudioFormat_8Channel_48kHz);
  expect(98304, 128);
  ring.SetSampleFormat(VEXA_SampleFormat_1Sample_32Bit);
  // Eight channels of 4 bytes make 32 bytes a sample, so the unit falls to 1024: 97 * 1024 = 99328
  // and 1024 / 32 = 32.
  expect(99328, 32);
  ring.SetDefaultFormat(VEXA_AudioFormat_Unknown, VEXA_SampleFormat_Unknown);
  EXPECT_EQ(ValueOf(ring, &Ring::GetRingAlignSize), 100000u);
}

// 100 samples are 4800 bytes, cut to one unit of 3072. The opposite direction counts back from the
// end: 98304 - 4800 = 93504, cut to 30 * 3072 = 92160. Exactly half the ring, 1024 * 48 = 49152,
// is still accepted.
TEST(RingBufferConfiguration, TurnsDelaysIntoOffsetsWithinHalfTheRing) {
  constexpr uint32_t kUntouched = 7;
  const struct {
    uint32_t size;
    int32_t delay;
    QazStatus status;
    uint32_t capture, playback;
  } cases[] = {
      {100000, 0, QAZ_STATUS_SUCCESS, 0, 0},
      {100000, 100, QAZ_STATUS_SUCCESS, 3072, 92160},
      {100000, -100, QAZ_STATUS_SUCCESS, 92160, 3072},
      {100000, 1024, QAZ_STATUS_SUCCESS, 49152, 49152},
      {100000, 1025, QAZ_STATUS_RANGE, kUntouched, kUntouched},
      {100000, -1025, QAZ_STATUS_RANGE, kUntouched, kUntouched},
      // In 32 bits these distances would wrap to 0.
      {100000, 1 << 28, QAZ_STATUS_RANGE, kUntouched, kUntouched},
      {100000, INT32_MIN, QAZ_STATUS_RANGE, kUntouched, kUntouched},
      {0xC0000000, 64, QAZ_STATUS_SUCCESS, 3072, 0xBFFFF400},
      {3071, 0, QAZ_STATUS_FAIL, kUntouched, kUntouched},
  };
  for (const auto& [size, delay, status, capture, playback] : cases) {
    SCOPED_TRACE(delay);
    Ring ring = PackedRing(size);
    ring.SetCaptureDelay(delay);
    ring.SetStreamDelay(VEXA_AudioStream_AudioOut2, delay);

    uint32_t offset = kUntouched;
    EXPECT_EQ(ring.GetCaptureAlignOffset(offset), status);
    EXPECT_EQ(offset, capture);
    EXPECT_EQ(ring.GetStreamAlignOffset(VEXA_AudioStream_AudioOut2, offset), status);
    EXPECT_EQ(offset, playback);
  }
}

TEST(RingBufferConfiguration, RefusesWhatIsNoStream) {
  Ring ring;
  for (const int32_t value : {-1, 0, 11}) {
    const VexaAudioStream stream{value};
    int32_t delay = 0;
    uint32_t offset = 0;
    EXPECT_EQ(ring.SetStreamDelay(stream, 5), QAZ_STATUS_RANGE);
    EXPECT_EQ(ring.GetStreamDelay(stream, delay), QAZ_STATUS_RANGE);
    // This ring has no alignment either, so the range status shows that the stream is checked
    // first.
    EXPECT_EQ(ring.GetStreamAlignOffset(stream, offset), QAZ_STATUS_RANGE);
  }
}

// The step is 192, the group size: 1000 becomes 5 * 192 and 10,000,000,000 becomes 52,083,333 *
// 192. A ring without formats has no step and answers 0.
TEST(RingBufferConfiguration, AlignsSamplesTowardZero) {
  const Ring ring = PackedRing(0);
  EXPECT_EQ(ring.SampleAlign(1000), 960);
  EXPECT_EQ(ring.SampleAlign(-1000), -960);
  EXPECT_EQ(ring.SampleAlign(10'000'000'000), 9'999'999'936);
  EXPECT_EQ(Ring().SampleAlign(1000), 0);
}

TEST(RingBufferConfiguration, IsReadyForUseOnceRestored) {
  Ring saved = PackedRing(100000);
  saved.SetCaptureBufferAddress(0x1000);
  saved.SetPlaybackBufferAddress(0x2000);
  saved.SetCaptureDelay(100);
  saved.SetStreamDelay(VEXA_AudioStream_AESOut, -2);

  // Word 17 holds the delay of -2 as an unsigned 32-bit pattern, and the words not listed are
  // zero.
  const uint32_t words[32] = {4, 2, 0, 0, 0, 0, 0, 0, 100000, 0x1000, 0x2000, 100, 0, 0, 0, 0, 0, 0xFFFFFFFE};
  Ring restored;
  for (uint32_t word = 0; word < 32; ++word) {
    EXPECT_EQ(saved.SaveState(word), words[word]) << word;
    restored.RestoreState(word, words[word]);
  }
  // No saved word carries the alignment, so restoring has to derive it again for this to succeed.
  EXPECT_EQ(ValueOf(restored, &Ring::GetCaptureAlignOffset), 3072u);
}

}  // namespace
