#pragma once

#include "tests/support/widget_test.h"

namespace vexa::test {

/// A block that keeps its video format in its state words, whose last word read (`lastWord`, a board register) is the
/// transport's. Every failed access of setting a format is reported; reading it back, a read answered 1 is no failure
/// and only the last read's status is the answer, and a failed read leaves the format unknown.
template <typename Widget>
void ExpectVideoFormatFailuresReported(Bench& bench, Widget& widget, uint32_t lastWord) {
  bench.ExpectEveryFailureReported([&] { return widget.SetVideoFormat(VEXA_VideoFormat_720x576i_2500); },
                                   StatusOne::kSucceeds);
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_720x576i_2500), QAZ_STATUS_SUCCESS);
  auto format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_THAT(bench.ExpectEveryFailureReportedAnsweringOne([&] {
    format = VEXA_VideoFormat_1280x720p_5000;
    const QazStatus status = widget.GetVideoFormat(format);
    if (QazFailed(status)) {
      EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
    }
    return status;
  }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  EXPECT_EQ(widget.GetVideoFormat(format), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(format, VEXA_VideoFormat_720x576i_2500);

  bench.board.FailReads(lastWord, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetVideoFormat(format), 1);
  EXPECT_EQ(format, VEXA_VideoFormat_720x576p_5000);
  bench.board.ClearFailures();
}

}  // namespace vexa::test
