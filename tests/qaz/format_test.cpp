/*
 * Checks that formatted numbers keep a decimal point while the process runs under a locale with a
 * decimal comma, and that QazFormat treats lengths as snprintf does. The last test sends a number
 * through the debug reports, which must follow the same rule.
 */
#include "qaz/format.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "qaz/debug.h"
#include "tests/support/comma_locale.h"
#include "tests/support/report_capture.h"

namespace vexa::test {
namespace {

TEST(Format, PrintsNumbersWithAPointUnderACommaLocale) {
  CommaLocale locale;
  ASSERT_TRUE(locale.Available()) << "no de_DE.UTF-8 locale: scripts/common.sh compiles it";

  char text[64] = "";
  // 59.9400 has seven characters, so %8.4f adds one space. The ' flag must not group the
  // thousands.
  QazFormat(text, sizeof text, "%2.1f %2.1f %8.4f %g %.3e %'.1f", -18.0, 0.5, 59.94, 1234567.0, -0.00125, 12345.5);
  EXPECT_STREQ(text, "-18.0 0.5  59.9400 1.23457e+06 -1.250e-03 12345.5");

  // The client's own formatting keeps its locale, on this thread too.
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  EXPECT_STREQ(text, "0,5");
}

TEST(Format, GivesTheLengthOfTheWholeTextAndCutsItToTheBuffer) {
  char text[4] = "xyz";
  // The whole text 12.50 has five characters; the buffer keeps three and the terminator.
  EXPECT_EQ(QazFormat(text, sizeof text, "%.2f", 12.5), 5);
  EXPECT_STREQ(text, "12.");
  EXPECT_EQ(QazFormat(nullptr, 0, "%d %s", 42, "ab"), 5);
}

TEST(Format, ReportsKeepTheirPointUnderACommaLocale) {
  CommaLocale locale;
  ASSERT_TRUE(locale.Available()) << "no de_DE.UTF-8 locale: scripts/common.sh compiles it";
  ReportCapture capture;

  QAZ_INFO(9, "l=%f error is %.3lf%%", 0.25, 1.5);

  EXPECT_THAT(capture.Texts(), testing::ElementsAre("l=0.250000 error is 1.500%"));
}

}  // namespace
}  // namespace vexa::test
