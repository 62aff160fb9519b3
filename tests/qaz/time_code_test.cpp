/*
 * Checks the conversion of frame counts into audio samples and into addresses of hour, minute,
 * second and frame, against figures worked out by hand. Two helpers cross the address conversion
 * in either direction, so the table of cases and the long loop can show that one undoes the other.
 */
#include "qaz/time_code.h"

#include <gtest/gtest.h>

#include <array>

#include "qaz/time_base.h"

namespace {

using Address = std::array<uint32_t, 4>;

Address AddressOf(uint32_t frame, const QazTimeBase& base, bool dropFrame) {
  Address address{9, 9, 9, 9};
  QazTimeCode(frame).QueryHmsf(address[0], address[1], address[2], address[3], base, dropFrame);
  return address;
}

uint32_t FrameOf(const Address& address, const QazTimeBase& base, bool dropFrame) {
  QazTimeCode code(9);
  code.SetHmsf(address[0], address[1], address[2], address[3], base, dropFrame);
  return code.QueryFrame();
}

TEST(TimeBase, CountsSamplesByTruncation) {
  QazTimeBase base;
  base.SetFrameRate(30000, 1001);
  int64_t frame = 0;
  // At 48 kHz a frame lasts 48000 * 1001 / 30000 = 1601.6 samples. The truncated positions run 0,
  // 1601, 3203, 4804, 6406, 8008, so five frames come out even.
  for (const int64_t samples : {1601, 1602, 1601, 1602, 1602}) {
    EXPECT_EQ(base.FramesToSamples(frame + 1, false) - base.FramesToSamples(frame, false), samples);
    ++frame;
  }
  EXPECT_EQ(base.MicrosecondsToSamples(1020, false), 48);

  base.SetAudioRate(96000);
  EXPECT_EQ(base.FramesToSamples(0xFFFFFFFF, false), 13'757'639'239'344);
}

TEST(TimeBase, RoundsOnRequestAndAnswersZeroWithoutAResult) {
  const QazTimeBase base(30000, 1001);
  EXPECT_EQ(base.FramesToSamples(1, true), 1602);
  EXPECT_EQ(base.FramesToSamples(2, true), 3203);
  EXPECT_EQ(base.FramesToSamples(-1, true), -1602);
  EXPECT_EQ(base.FramesToSamples(INT64_MAX), 0);
  EXPECT_EQ(QazTimeBase(0, 1).FramesToSamples(1), 0);
}

TEST(TimeCode, ConvertsBetweenAddressAndCount) {
  // Dropping skips two addresses a minute at 30000/1001 and four at 60000/1001, except in each
  // tenth minute: ten minutes hold 18000 - 9 * 2 = 17982 frames. At 24000/1001 the flag changes
  // nothing, and a minute keeps 60 * 24 = 1440.
  const struct {
    QazTimeBase base;
    bool dropFrame;
    Address address;
    uint32_t frame;
  } cases[] = {
      {{25, 1}, false, {1, 2, 3, 4}, 93'079},
      {{24000, 1001}, true, {0, 1, 0, 0}, 1440},
      {{30000, 1001}, false, {0, 1, 0, 0}, 1800},
      {{30000, 1001}, true, {0, 0, 59, 29}, 1799},
      {{30000, 1001}, true, {0, 1, 0, 2}, 1800},
      {{30000, 1001}, true, {0, 10, 0, 0}, 17'982},
      {{30000, 1001}, true, {23, 59, 59, 29}, 2'589'407},
      {{60000, 1001}, true, {0, 1, 0, 4}, 3600},
      {{60000, 1001}, true, {1, 0, 0, 0}, 215'784},
      {{0, 0}, true, {0, 0, 0, 0}, 0},
  };
  for (const auto& [base, dropFrame, address, frame] : cases) {
    EXPECT_EQ(FrameOf(address, base, dropFrame), frame);
    EXPECT_EQ(AddressOf(frame, base, dropFrame), address);
  }
}

TEST(TimeCode, WrapsAtMidnightAndSkipsDroppedAddresses) {
  const QazTimeBase base(30000, 1001);
  EXPECT_EQ(AddressOf(2'589'408, base, true), (Address{0, 0, 0, 0}));
  EXPECT_EQ(FrameOf({25, 0, 0, 0}, base, true), 107'892u);
  // The address 0:01:00:00 is a dropped one and counts as 0:01:00:02, the first that exists in
  // that minute.
  EXPECT_EQ(FrameOf({0, 1, 0, 0}, base, true), 1800u);
  for (uint32_t frame = 0; frame < 40'000; ++frame) ASSERT_EQ(FrameOf(AddressOf(frame, base, true), base, true), frame);
}

}  // namespace
