/*
 * Checks lookup by id in a constexpr table: id 0 gives zeros although its row holds 9, and id 2
 * finds a row marked 7, which gives zeros and the one report.
 */
#include "vexa/common/vocabulary_table.h"

#include <gmock/gmock.h>

#include "tests/support/report_capture.h"

namespace {

struct Row {
  int id;
  int value;
};

constexpr Row kRows[] = {{0, 9}, {1, 10}, {7, 20}};
constexpr vexa::VocabularyTable kTable{kRows, "bad row"};

TEST(VocabularyTable, GivesZerosOutsideTheTableAndReportsOnlyAMisplacedRow) {
  vexa::test::ReportCapture capture;
  EXPECT_EQ(kTable[1].value, 10);
  for (const int id : {-1, 0, 2, 3}) EXPECT_EQ(kTable[id].value, 0) << id;
  EXPECT_THAT(capture.Reports(), testing::ElementsAre(vexa::test::Report{1, 4, "bad row 2"}));
}

}  // namespace
