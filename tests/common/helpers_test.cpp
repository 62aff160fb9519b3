/*
 * Checks the small shared helpers for status, number conversion, byte order and table lookup,
 * mainly at the limits where plain C++ would overflow, wrap or read out of bounds. The tests are
 * independent of each other.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "vexa/common/big_endian.h"
#include "vexa/common/code_table.h"
#include "vexa/common/numeric.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

namespace vexa {
namespace {

TEST(FirstFailure, RunsEveryStepInOrderAndKeepsTheFirstFailure) {
  std::vector<int> ran;
  const auto step = [&](int status) {
    ran.push_back(status);
    return static_cast<QazStatus>(status);
  };
  // Positive codes are successes, so 0 is the first failure; -4 does not replace it and the last
  // step still runs.
  EXPECT_EQ(FirstFailure({step(1), step(0), step(-4), step(2)}), 0);
  EXPECT_THAT(ran, testing::ElementsAre(1, 0, -4, 2));
}

TEST(SaturatingCast, TruncatesAndStopsAtTheLimits) {
  EXPECT_EQ(SaturatingCast<int32_t>(-2.9), -2);
  EXPECT_EQ(SaturatingCast<int32_t>(2147483648.0), INT32_MAX);
  EXPECT_EQ(SaturatingCast<int32_t>(-INFINITY), INT32_MIN);
  EXPECT_EQ(SaturatingCast<uint32_t>(-1.0), 0u);
  // As a double, 2^64 is the first value too large for the type.
  EXPECT_EQ(SaturatingCast<uint64_t>(0x1p64), UINT64_MAX);
  EXPECT_EQ(SaturatingCast<int16_t>(NAN), 0);
}

TEST(SignExtend, TakesTheTopBitOfTheWidthAsTheSign) {
  EXPECT_EQ(SignExtend(0xF7FF, 12), 2047);
  // Bit 11 is set, so 0x800 becomes 2048 - 4096. A width of 0 changes nothing.
  EXPECT_EQ(SignExtend(0x0800, 12), -2048);
  EXPECT_EQ(SignExtend(0x0800, 0), 0x800);
  EXPECT_EQ(SignExtend(0xFFFFFFFF, 32), -1);
}

TEST(BigEndian, PutsTheMostSignificantByteFirst) {
  uint8_t bytes[8] = {};
  StoreBigEndian<uint64_t>(bytes, 0x0102030405060788);
  EXPECT_THAT(bytes, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 0x88));
  EXPECT_EQ(LoadBigEndian<uint16_t>(bytes + 6), 0x0788);
}

TEST(RowAt, RefusesAnIndexOutsideTheTable) {
  static constexpr int kTable[] = {7, 8};
  EXPECT_EQ(RowAt(kTable, 1), &kTable[1]);
  EXPECT_EQ(RowAt(kTable, 2), nullptr);
  EXPECT_EQ(RowAt(kTable, -1), nullptr);
  // Cut to 32 bits, this index would be 0 and pass.
  EXPECT_EQ(RowAt(kTable, uint64_t{1} << 32), nullptr);
}

TEST(CodeTable, GivesTheFirstMatchInBothDirections) {
  constexpr auto kCodes = MakeCodeTable<char>({{'a', 1}, {'b', 1}, {'a', 2}});
  EXPECT_EQ(kCodes.Encode('a'), 1u);
  EXPECT_EQ(kCodes.Decode(1), 'a');
  EXPECT_EQ(kCodes.Encode('c'), std::nullopt);
  EXPECT_EQ(kCodes.Decode(3), std::nullopt);
}

}  // namespace
}  // namespace vexa
