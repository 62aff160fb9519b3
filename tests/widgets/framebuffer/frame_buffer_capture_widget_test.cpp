/*
 * Checks the capture side of a frame buffer block that capture and playback widgets share.
 * Configure turns a ring of frames into register words: line length and pitch, size, start
 * addresses and pixel positions, which for 4K depend on the quarter of the picture that the
 * channel carries. Switching the source at once is a small transaction: the sync mode is read and
 * set to immediate, the source is selected, and the old sync is written back even if the selection
 * failed. Several tests count messages, so the order of these steps is part of what is checked.
 */
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"

#include "tests/widgets/framebuffer/frame_buffer_test.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaFrameBufferCaptureWidget;
using CaptureBuffer = WidgetTest<Widget, kFemu, 1>;

constexpr uint32_t kBase = 5824;
constexpr uint32_t kControl = kBase + 10;

constexpr VexaVideoFormat k4k = VEXA_VideoFormat_4096x2160p_6000_Quad;

TEST_F(CaptureBuffer, SharesItsBlockButNotItsConfigurationWithThePlaybackBuffer) {
  auto& play = Map<VexaFrameBufferPlayWidget>(1);
  ASSERT_EQ(Configure(play, Ring(VEXA_VideoFormat_1280x720p_5000)), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(Configure(widget, Ring(VEXA_VideoFormat_1920x1080i_2500)), QAZ_STATUS_SUCCESS);
  // Both configurations are still on the board after the second call, in two separate places, so
  // configuring capture did not overwrite what playback recorded.
  EXPECT_EQ(board.Register(0x20000 + 1664), 18u);
  EXPECT_EQ(board.Register(0x20000 + 2432), 15u);

  EXPECT_EQ(widget.SetEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetEnable));
  EXPECT_FALSE(Get(play, &VexaFrameBufferPlayWidget::GetEnable));
  // The block serves one direction at a time: enabling playback takes it from capture, whose
  // GetEnable turns false without a call on the capture widget.
  EXPECT_EQ(play.SetEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Get(widget, &Widget::GetEnable));
  EXPECT_TRUE(Get(play, &VexaFrameBufferPlayWidget::GetEnable));
  EXPECT_EQ(widget.SetEnable(false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl) & 3, 2u);
}

TEST_F(CaptureBuffer, StartsWithFrameSync) {
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 0, 0x300000, 20)));
}

TEST_F(CaptureBuffer, SwitchesItsSourceAtOnceAndAlwaysRestoresTheSync) {
  // This sets the two-bit sync field at bit 20 to 1, a value that neither the start-up (0) nor the
  // immediate mode (2) uses, so a restored sync can be recognised.
  board.SetRegister(kControl, 0x100000);
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP1, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP2, true), QAZ_STATUS_SUCCESS);
  // The switch that was not asked to be immediate costs one write and leaves the sync alone. The
  // immediate one is framed by sync 2 before it and the old sync 1 after it.
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 63, 124, 0xFF), Write(kControl, 2, 0x300000, 20),
                                          Write(kBase + 63, 125, 0xFF), Write(kControl, 1, 0x300000, 20)));

  EXPECT_EQ(widget.SetVideoSource(static_cast<VexaVideoSource>(241), true), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.Register(kControl), 0x100000u);
  board.FailWrites(kBase + 63, sim::Failure::Transport());
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP1, true), QAZ_STATUS_IO);
  EXPECT_EQ(board.Register(kControl), 0x100000u);
}

TEST_F(CaptureBuffer, AnswersTheSwitchsFailureWhenTheSyncWrittenBackFailsToo) {
  // The messages: the sync read, immediate, the source select (none for a refused source), the sync written back.
  const size_t before = board.MessageCount();
  // With both the selection and the write-back failing, the earlier failure is the answer, and the
  // fourth message shows that the write-back was still tried.
  board.FailMessage(2, sim::Failure::Transport());
  board.FailMessage(3, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_FemuVP1, true), QAZ_STATUS_IO);
  EXPECT_EQ(board.MessageCount() - before, 4u);

  board.ClearFailures();
  // A refused source sends no selection, so message 2 is now the write-back. The count grows by
  // three, from 4 to 7, and the refusal outranks the failed write-back.
  board.FailMessage(2, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.SetVideoSource(static_cast<VexaVideoSource>(241), true), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.MessageCount() - before, 7u);
}

TEST_F(CaptureBuffer, SplitsA4k10BitLineAfterTheSharedCadence) {
  const struct {
    VexaVideoChannel channel;
    VexaPixelFormat pixels;
    uint32_t offset, length, width, firstPixel, code;
  } cases[] = {
      {VEXA_VideoChannel_1, VEXA_PixelFormat_YCbCr_DPX, 0, 5472, 2052, 1, 30},
      {VEXA_VideoChannel_2, VEXA_PixelFormat_YCbCr10, 5472, 5456, 2046, 5, 0},
      {VEXA_VideoChannel_3, VEXA_PixelFormat_YCbCr10, 11888640, 5472, 2052, 1, 23},
      {VEXA_VideoChannel_4, VEXA_PixelFormat_YCbCr_DPX, 11894112, 5456, 2046, 5, 8},
      {VEXA_VideoChannel_None, VEXA_PixelFormat_YCbCr10, 11894112, 5456, 2046, 5, 0},
  };
  for (const auto& [channel, pixels, offset, length, width, firstPixel, code] : cases) {
    SCOPED_TRACE(channel);
    ASSERT_EQ(Configure(widget, Ring(k4k, pixels, channel)), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Registers(kBase, 6),
                ElementsAre(Halves(length, 11008), Halves(1080, width), 0x10000000 + offset,
                            0x10000000 + offset + 11008, Halves(42, firstPixel), firstPixel));
    EXPECT_EQ(board.Register(kControl), 0x40040 | code << 8);
    // Frame 1 lies 0x2000000 bytes after frame 0, and the quarter's offset applies there too. The
    // second field starts one line of 11008 bytes further on.
    EXPECT_THAT(SequencedFields(widget, 1), ElementsAre(0x12000000 + offset, 0x12000000 + offset + 11008));
  }
}

TEST_F(CaptureBuffer, StartsTheRightHalfOf1440pEarlyInASequenceOnly) {
  constexpr VexaVideoFormat k1440p = VEXA_VideoFormat_2560x1440p_5994_Quad;
  ASSERT_EQ(Configure(widget, Ring(k1440p, VEXA_PixelFormat_YCbCr10, VEXA_VideoChannel_2)), QAZ_STATUS_SUCCESS);
  // 3456 bytes are 216 groups of 16, or 1296 pixels. In a sequence the start moves back to 213
  // groups, 3408 bytes, and the second address is the bare frame start.
  EXPECT_EQ(board.Register(kBase + 2), 0x10000000u + 3456);
  EXPECT_THAT(SequencedFields(widget, 0), ElementsAre(0x10000000 + 3408, 0x10000000));

  // Changing the channel alone, without a new configuration, is enough to drop the offset of the
  // right half.
  ASSERT_EQ(widget.SetVideoChannel(VEXA_VideoChannel_1), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(SequencedFields(widget, 0), ElementsAre(0x10000000, 0x10000000));
}

TEST_F(CaptureBuffer, ReportsEveryFailedAccess) {
  // Channel 1 carries a left quarter and channel 2 a right one, so both ways of splitting a line
  // are run with failures.
  for (const auto channel : {VEXA_VideoChannel_1, VEXA_VideoChannel_2}) {
    ExpectEveryFailureReported([&] { return Configure(widget, Ring(k4k, VEXA_PixelFormat_YCbCr10, channel)); },
                               StatusOne::kSucceeds);
  }
  // Only the sync written back gives its own 1 as the answer.
  EXPECT_THAT(
      ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetVideoSource(VEXA_VideoSource_FemuVP1, true); }),
      ElementsAre(QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, 1));
}

}  // namespace
}  // namespace vexa::test
