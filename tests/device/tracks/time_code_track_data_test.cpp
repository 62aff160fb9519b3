/*
 * Checks that time code words flow one way for each kind of track record: out of a write record
 * and into a read record. A null or wrong kind of record yields zeros or is left alone, without an
 * error.
 */
#include "vexa/device/tracks/time_code_track_data.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vexa {
namespace {

auto WordsToWrite(const VexaRegisterTrackData* data) {
  const auto [low, high] = TimeCodeToWrite(data);
  return std::tuple{low, high};
}

TEST(TimeCodeTrackData, OnlyAWriteRecordCarriesWordsOut) {
  VexaTimeCodeWriteTrackData write;
  write.timeCodeLow = 1;
  write.timeCodeHigh = 2;
  VexaTimeCodeReadTrackData read;
  read.timeCodeLow = 3;

  EXPECT_EQ(WordsToWrite(&write), std::tuple(1u, 2u));
  EXPECT_EQ(WordsToWrite(&read), std::tuple(0u, 0u));
  EXPECT_EQ(WordsToWrite(nullptr), std::tuple(0u, 0u));
}

TEST(TimeCodeTrackData, OnlyAReadRecordTakesWordsInUntilItIsCleared) {
  VexaTimeCodeWriteTrackData write;
  StoreReadTimeCode(&write, true, {1, 2});
  StoreReadTimeCode(nullptr, true, {1, 2});
  EXPECT_EQ(WordsToWrite(&write), std::tuple(0u, 0u));

  VexaTimeCodeReadTrackData read;
  // The tuple holds references, so each later comparison sees the record's current members. The
  // sync number stays 9 when words are stored and returns to 0 only on Clear.
  const auto fields = std::tie(read.syncNumber, read.timeCodeValid, read.timeCodeLow, read.timeCodeHigh);
  read.syncNumber = 9;
  StoreReadTimeCode(&read, true, {1, 2});
  EXPECT_EQ(fields, std::tuple(9u, true, 1u, 2u));
  read.Clear();
  EXPECT_EQ(fields, std::tuple(0u, false, 0u, 0u));
}

}  // namespace
}  // namespace vexa
