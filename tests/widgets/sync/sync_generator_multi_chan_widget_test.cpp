/*
 * Covers a sync generator with eight outputs that share one clock select, one reference and one
 * cadence choice. Each output has a byte for rate and scan, four outputs to a register, and an
 * offset word of its own. Setting a format writes rate, scan and clock in turn, and verifying
 * reads the same three back, so the output set last decides the clock for all of them. Unlike a
 * widget that stops at the first odd status, this one goes on after a status of 1 and answers with
 * its last access. A simulated cable supplies the external reference for one test.
 */
#include "vexa/widgets/sync/sync_generator_multi_chan_widget.h"

#include "sim/models/multi_chan_sync_generator.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSyncGeneratorMultiChanWidget;
using MultiChanSync = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 192;
constexpr auto kLast = VEXA_SyncGeneratorMultiChanOutput_8;

TEST_F(MultiChanSync, SetsAndVerifiesEachOutputInItsOwnByte) {
  EXPECT_EQ(widget.SetDestinationFormat(VEXA_SyncGeneratorMultiChanOutput_2, VEXA_VideoFormat_1920x1080i_2997),
            QAZ_STATUS_SUCCESS);
  // The answer is that of the last write, the clock's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.SetDestinationFormat(kLast, VEXA_VideoFormat_1280x720p_5000); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  EXPECT_EQ(widget.SetDestinationFormat(kLast, VEXA_VideoFormat_1280x720p_5000), QAZ_STATUS_SUCCESS);
  // Output 2 has the second byte of its register: 4 for 29.97, interlaced. Output 8 has the top
  // byte of the next: 8 for 50, with 0x10 for progressive. Bit 20 of the first word is the 148.5
  // MHz clock.
  EXPECT_THAT(board.Registers(kBase, 3), ElementsAre(0x100000, 0x400, 0x18000000));

  bool matches = false;
  // 720p50 was set, yet 1080p50 matches: the check compares rate, scan and clock and knows nothing
  // of the picture size.
  EXPECT_EQ(widget.VerifyForDestinationFormat(kLast, VEXA_VideoFormat_1920x1080p_5000, matches), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(matches);
  EXPECT_EQ(
      widget.VerifyForDestinationFormat(VEXA_SyncGeneratorMultiChanOutput_2, VEXA_VideoFormat_1920x1080i_2997, matches),
      QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(matches);  // The other output took the clock.
}

TEST_F(MultiChanSync, GoesOnAfterAReadAnsweredOneAndAnswersWithTheLastRead) {
  ASSERT_EQ(widget.SetDestinationFormat(kLast, VEXA_VideoFormat_1280x720p_5000), QAZ_STATUS_SUCCESS);
  // All three registers answer 1, and three messages are still sent: rate, scan and clock are each
  // read whatever the one before answered.
  for (uint32_t reg = kBase; reg < kBase + 3; ++reg) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  bool matches = true;
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.VerifyForDestinationConfiguration(kLast, &picture, matches), 1);
  EXPECT_EQ(board.MessageCount() - start, 3u);
  EXPECT_FALSE(matches);
  auto rate = VEXA_VideoRate_5000;
  // The rate getter succeeds here, so a caller has to look for Unknown to notice the failed read.
  EXPECT_EQ(widget.GetFrameRate(kLast, rate), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(rate, VEXA_VideoRate_Unknown);
}

TEST_F(MultiChanSync, ReadsBackTheScanClockFrameOffsetAndCadence) {
  ASSERT_EQ(widget.SetDestinationFormat(kLast, VEXA_VideoFormat_1280x720p_5000), QAZ_STATUS_SUCCESS);
  // The frame offset has four bits, so 0x13 is cut to 3 without an error.
  EXPECT_EQ(widget.SetOutputFrameOffset(kLast, 0x13), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTwoFrameCadenceDetectSelect(VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP8),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTwoFrameCadenceDetectSelect(VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_Invalid),
            QAZ_STATUS_RANGE);
  // Bit 20 is the clock and the 8 below it the cadence choice. The two share a register, so each
  // setter must keep the other's bits.
  EXPECT_EQ(board.Register(kBase), 0x180000u);

  auto scan = VEXA_SyncGeneratorMultiChanProgressiveMode_Interlaced;
  uint32_t frames = 0;
  EXPECT_EQ(widget.GetProgressiveMode(kLast, scan), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetOutputFrameOffset(kLast, frames), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(scan, frames), std::pair(VEXA_SyncGeneratorMultiChanProgressiveMode_Progressive, 3u));
  EXPECT_EQ(Get(widget, &Widget::GetSystemSourceClock), VEXA_SyncGeneratorMultiChanSystemSourceClock_148p5);
  EXPECT_EQ(Get(widget, &Widget::GetTwoFrameCadenceDetectSelect),
            VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_VP8);

  board.SetRegister(kBase, 0xF0000);
  EXPECT_EQ(Get(widget, &Widget::GetTwoFrameCadenceDetectSelect),
            VEXA_SyncGeneratorMultiChanTwoFrameCadenceDetectSelect_Invalid);
  // The field ID is bit 0 alone; all the other bits are set to show that they are masked off.
  board.SetRegister(kBase + 12, 0xFFFFFFFE);
  EXPECT_EQ(Get(widget, &Widget::GetExtRefFieldId), 0u);
  board.SetRegister(kBase + 12, 1);
  EXPECT_EQ(Get(widget, &Widget::GetExtRefFieldId), 1u);
}

TEST_F(MultiChanSync, RefusesWhatIsOutOfRangeBeforeAnyAccess) {
  // Outputs count from 0, so 8 and -1 lie just outside either end.
  EXPECT_EQ(widget.SetOutputFrameOffset(static_cast<Widget::Output>(8), 1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetOutputFrameOffset(static_cast<Widget::Output>(-1), 1), QAZ_STATUS_RANGE);
  // 48 is a valid rate that has no code here, and it is refused rather than written as 0.
  EXPECT_EQ(widget.SetFrameRate(kLast, VEXA_VideoRate_4800), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetFrameRate(kLast, VEXA_VideoRate_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetProgressiveMode(kLast, VEXA_SyncGeneratorMultiChanProgressiveMode_Invalid), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetFrameRate(kLast, static_cast<VexaVideoRate>(18)), QAZ_STATUS_RANGE);
  // None is a listed source that the block cannot select, hence a different status from the
  // unlisted 11.
  EXPECT_EQ(widget.SetReferenceSource(VEXA_SyncGeneratorMultiChanReferenceSource_None), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.SetReferenceSource(static_cast<VexaSyncGeneratorMultiChanReferenceSource>(11)), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetOutputPixelOffset(kLast, nullptr, 0, 0, 0), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(MultiChanSync, TurnsADelayIntoClocksWithinOneFrameAndBack) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  const struct {
    int lines, pixels;
    uint32_t clocks;
    int linesBack, pixelsBack;
  } cases[] = {
      {1, 10, 4420, 1, 10}, {0, -1, 4949998, 1124, 2199},    {0, -2200, 4945600, 1124, 0},
      {1125, 0, 0, 0, 0},   {INT32_MAX, 0, 1746800, 397, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(widget.SetOutputPixelOffset(kLast, &picture, c.lines, c.pixels, 0), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 10), c.clocks);
    int lines = 0;
    int pixels = 0;
    EXPECT_EQ(widget.GetOutputPixelOffset(kLast, &picture, lines, pixels, 0), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(lines, pixels), std::pair(c.linesBack, c.pixelsBack));
  }

  int moved = 0;
  // Two lines back is -8800 clocks, and the last argument adds 4420, giving -4380. The new offset
  // replaces the 1746800 left by the last case; it is not added to it.
  EXPECT_EQ(widget.AdjustOutputPixelOffset(kLast, &picture, -2, 0, moved, 4420), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(moved, -4380);
  EXPECT_EQ(board.Register(kBase + 10), 4950000u - 4379);
}

TEST_F(MultiChanSync, SelectsAndDecodesTheReference) {
  EXPECT_EQ(widget.SetReferenceSource(VEXA_SyncGeneratorMultiChanReferenceSource_VideoIn8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 63), 9u);

  board.SetRegister(kBase, 0x44);
  EXPECT_EQ(Get(widget, &Widget::GetExternalReferenceFormat), VEXA_VideoFormat_1920x1080i_2997);
  // These words pack rate, line count and scan as the reference register does: 0x138 is rate 8,
  // 750 lines, progressive. Line code 5 in 0x54 is unlisted and gives format 0.
  for (const auto& [word, format] : {std::pair{0x14u, 3}, {0x138u, 15}, {0x54u, 0}}) {
    board.SetRegister(kBase + 11, word);
    EXPECT_EQ(Get(widget, &Widget::GetSelectedReferenceFormat), format);
  }
  auto format = VEXA_VideoFormat_Unknown;
  board.SetRegister(kBase + 11, 0x38);  // 720 lines, interlaced.
  EXPECT_EQ(widget.GetSelectedReferenceFormat(format), QAZ_STATUS_FAIL);
}

TEST_F(MultiChanSync, FollowsTheCableOnItsReferenceInput) {
  auto& cable = board.Attach<sim::MultiChanSyncGenerator>(kBase);
  cable.SetReference(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(board.Register(kBase), 0x1138u);
  // The cable is seen at once on the external input, but the selected reference stays unknown
  // until External is chosen below.
  EXPECT_EQ(Get(widget, &Widget::GetSelectedReferenceFormat), VEXA_VideoFormat_Unknown);  // It runs free.

  ASSERT_EQ(widget.SetReferenceSource(VEXA_SyncGeneratorMultiChanReferenceSource_External), QAZ_STATUS_SUCCESS);
  // The word tells only rate, line count and scan, so interlaced and segmented pictures look alike
  // and 576i comes back as psf. 48 has no code and becomes Unknown.
  for (const auto& [sent, seen] : {std::pair{VEXA_VideoFormat_1920x1080i_2997, VEXA_VideoFormat_1920x1080i_2997},
                                   {VEXA_VideoFormat_720x576i_2500, VEXA_VideoFormat_720x576psf_2500},
                                   {VEXA_VideoFormat_1920x1080p_4800, VEXA_VideoFormat_Unknown}}) {
    cable.SetReference(sent);
    EXPECT_EQ(Get(widget, &Widget::GetExternalReferenceFormat), seen);
    EXPECT_EQ(Get(widget, &Widget::GetSelectedReferenceFormat), seen);
  }
}

TEST_F(MultiChanSync, DelaysEveryFormatAndFailsForAnUnlistedOne) {
  // Formats 0 to 253 have a known size; -1 and 254 lie on either side.
  for (int32_t format = -1; format <= 254; ++format) {
    const VexaVideoConfiguration picture(VexaVideoFormat{format});
    const QazStatus expected = format >= 0 && format <= 253 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
    int lines = 0;
    int pixels = 0;
    // The extreme arguments must be brought within a frame without overflow, whatever the size of
    // the picture.
    EXPECT_EQ(widget.SetOutputPixelOffset(kLast, &picture, INT32_MIN, INT32_MIN, INT32_MIN), expected) << format;
    EXPECT_EQ(widget.AdjustOutputPixelOffset(kLast, &picture, INT32_MAX, 1, lines, INT32_MAX), expected) << format;
    EXPECT_EQ(widget.GetOutputPixelOffset(kLast, &picture, lines, pixels, INT32_MIN), expected) << format;
  }
}

// A status of 1 has three outcomes here: passed on by calls that return their access's status,
// hidden by calls that decode afterwards, and reported by the format check only when it comes from
// the final read.
TEST_F(MultiChanSync, ReportsEveryFailedAccess) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5000);
  bool matches = false;
  int lines = 0;
  int pixels = 0;
  VexaVideoFormat format{};
  VexaVideoRate rate{};
  VexaSyncGeneratorMultiChanReferenceSource source{};
  VexaSyncGeneratorMultiChanTwoFrameCadenceDetectSelect cadence{};
  // The answer is that of the last read, the clock select's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(
                  [&] { return widget.VerifyForDestinationConfiguration(kLast, &picture, matches); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
  ExpectEveryFailureReported([&] { return widget.SetOutputPixelOffset(kLast, &picture, 1, 2, 3); },
                             StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.AdjustOutputPixelOffset(kLast, &picture, 1, 2, lines, 3); },
                             StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetReferenceSource(source); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetOutputPixelOffset(kLast, &picture, lines, pixels, 0); },
                             StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetTwoFrameCadenceDetectSelect(cadence); }, StatusOne::kPassesOn);
  // A code read with a status of 1 is decoded like any other, and decoding gives its own answer.
  ExpectEveryFailureReported([&] { return widget.GetSelectedReferenceFormat(format); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetFrameRate(kLast, rate); }, StatusOne::kSucceeds);
}

TEST_F(MultiChanSync, DescribesItsRegisters) {
  // This counts the described registers, not the span: the reference select at offset 63 lies well
  // beyond a run of 14.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 14u);
  EXPECT_EQ(Layout(widget, "Ch8OutputOffset"), "10: Ch8PixelClockOffset[0:23] Ch8FrameOffset[24:27]");
  EXPECT_THAT(Layout(widget, "ChannelFrameRate58"),
              testing::EndsWith("14=1498} Ch8Scan[28]{0=Interlaced,1=Progressive}"));
}

}  // namespace
}  // namespace vexa::test
