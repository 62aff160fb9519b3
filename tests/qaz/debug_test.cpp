/*
 * Checks which reports get through and in what form. Each test enables a unit at some severity,
 * reports through the macros or directly, and compares what a ReportCapture or standard error
 * received.
 */
#include "qaz/debug.h"

#include <gmock/gmock.h>

#include <string>

#include "tests/support/report_capture.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;

TEST(Debug, ShowsOnlyTheEnabledUnitsAndSeverities) {
  ReportCapture capture(QAZ_DebugSeverity_Off);
  QazDebug::Enable(6, QAZ_DebugSeverity_Warning);

  QAZ_ERROR(6, "failed %08x", -2);
  QAZ_WARNING(6, "slow %s", "link");
  QAZ_INFO(6, "too mild");
  QAZ_ERROR(7, "another unit");

  // Severities count downwards in gravity: error is 3 and warning 4, so a limit of warning drops
  // the info. As 32 bits, -2 prints as fffffffe.
  EXPECT_THAT(capture.Reports(), ElementsAre(Report{6, 3, "failed fffffffe"}, Report{6, 4, "slow link"}));
  EXPECT_TRUE(QazDebug::IsActive(6));
  EXPECT_FALSE(QazDebug::IsActive(7));
}

TEST(Debug, SurvivesUnknownUnitsAndLongTexts) {
  ReportCapture capture;
  // These lie just outside the valid units; 255 below is the last one that works.
  for (const int unit : {-1, 256}) {
    QazDebug::Enable(unit, QAZ_DebugSeverity_Debug);
    QAZ_ERROR(unit, "nowhere");
  }
  QAZ_ERROR(255, "%s", std::string(5000, 'x').c_str());

  EXPECT_THAT(capture.Texts(), ElementsAre(std::string(1023, 'x')));
}

TEST(Debug, WritesToStandardErrorWithoutASink) {
  QazDebug::Enable(5, QAZ_DebugSeverity_Error);
  testing::internal::CaptureStderr();
  QazDebug::Report(5, 3, "probe.cpp", 12, "no node %d\n", 1);
  // The setting is global, so the unit is switched off again for later tests.
  QazDebug::Enable(5, QAZ_DebugSeverity_Off);

  EXPECT_EQ(testing::internal::GetCapturedStderr(), "probe.cpp:12 [unit 5, severity 3] no node 1\n");
}

}  // namespace
}  // namespace vexa::test
