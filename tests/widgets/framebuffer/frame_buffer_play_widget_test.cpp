/*
 * Checks what a playback widget writes when it starts and when it is configured with a ring of
 * frames. Two things depend on format and board: the line and pixel of the frame pulse, kept as
 * two halves of one word, and the address where reading begins. That address moves for a right
 * half of 4K, whose start falls inside a group of packed pixels, and for a raw picture, which is
 * read from a little before its start. Addresses are checked in the registers and again in a frame
 * sequence, since both have to agree.
 */
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"

#include "tests/widgets/framebuffer/frame_buffer_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFrameBufferPlayWidget;
using PlayBuffer = WidgetTest<Widget, kTamsel>;
using UndelayedPlayBuffer = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 256;
constexpr uint32_t kPulse = kBase + 18;

constexpr VexaVideoFormat kRaw = VEXA_VideoFormat_4096x2160p_2400_ZvDeb;

TEST_F(PlayBuffer, StartsWithExternalSyncAndThePulseAfterTheBoardsDelay) {
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 10, 3, 0x300000, 20), Write(kPulse, 3, 0xFFFF0000, 16)));
}

TEST_F(UndelayedPlayBuffer, StartsWithThePulseOnLineOne) {
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  // kBase belongs to the other board, so this block's base is spelled out.
  EXPECT_EQ(board.Register(5760 + 18), Halves(1, 0));
}

TEST_F(PlayBuffer, PlacesTheFramePulseByStandardAndRate) {
  const struct {
    VexaVideoFormat format;
    uint32_t line, pixel;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 6, 170},
      {VEXA_VideoFormat_720x576i_2500, 3, 162},
      {VEXA_VideoFormat_1280x720p_5000, 3, 2160},
      {VEXA_VideoFormat_1280x720p_5994, 3, 1500},
      {VEXA_VideoFormat_1920x1080psf_2398, 3, 3196},
      {VEXA_VideoFormat_1920x1080i_2997, 3, 2096},
      {VEXA_VideoFormat_1920x1080p_2500, 3, 2976},
      {VEXA_VideoFormat_1920x1080p_4795, 3, 2558},
      {VEXA_VideoFormat_1920x1080p_5000, 3, 2448},
      {VEXA_VideoFormat_1920x1080p_5994, 3, 2008},
      {VEXA_VideoFormat_2048x1080i_2500, 3, 3104},
      {VEXA_VideoFormat_2048x1080p_4800, 3, 2686},
      {kRaw, 3, 3324},
      {VEXA_VideoFormat_4116x2178p_6000_CbDeb, 1122, 2136},
      {VEXA_VideoFormat_2048x1556psf_2400, 1, 1},
  };
  for (const auto& [format, line, pixel] : cases) {
    SCOPED_TRACE(format);
    auto ring = Ring(format);
    ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kPulse), Halves(line, pixel));
    // Level B output moves the pulse one line down and leaves the pixel alone, so 3 becomes 4 and
    // 1122 becomes 1123. The ring is built anew for each format, so the flag does not carry over.
    ring.SetLevelBOutputEnable(true);
    ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kPulse), Halves(line + 1, pixel));
  }
}

TEST_F(PlayBuffer, StartsTheRightHalfOfA4k10BitLineOnTheSharedCadence) {
  const struct {
    VexaVideoChannel channel;
    uint32_t offset, skip;
  } cases[] = {
      {VEXA_VideoChannel_2, 5456, 32770},
      {VEXA_VideoChannel_1, 0, 0},
      {VEXA_VideoChannel_4, 11894096, 32770},
      {VEXA_VideoChannel_3, 11888640, 0},
  };
  for (const auto& [channel, offset, skip] : cases) {
    SCOPED_TRACE(channel);
    const auto ring = Ring(VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_PixelFormat_YCbCr10, channel);
    ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Registers(kBase + 2, 2), ElementsAre(0x10000000 + offset, 0x10000000 + offset + 11008));
    EXPECT_EQ(board.Register(kBase + 11), skip);
    // Here the sequence uses the same addresses as the registers, with no shift for the right
    // half.
    EXPECT_EQ(SequencedFields(widget, 0), board.Registers(kBase + 2, 2));
  }
}

TEST_F(PlayBuffer, RoundsTheEdgesOfARawPictureToWholeCadences) {
  using Edges = std::array<uint32_t, 4>;
  // 9 is not an expected result in any row, so it marks the edges that the call must leave alone.
  constexpr Edges kUntouched = {9, 9, 9, 9};
  const struct {
    VexaVideoFormat format;
    VexaPixelFormat pixels;
    Edges edges;
  } cases[] = {
      {kRaw, VEXA_PixelFormat_Bayer12_HS, {4, 4, 4, 4}},
      {kRaw, VEXA_PixelFormat_Bayer10_DPX_LJ, {3, 5, 4, 4}},
      {kRaw, VEXA_PixelFormat_YCbCr10, {32, 48, 4, 4}},
      {kRaw, VEXA_PixelFormat_PRORES, kUntouched},
      {VEXA_VideoFormat_4116x2178p_2400_CbDeb, VEXA_PixelFormat_Bayer12_HS, kUntouched},
      {VEXA_VideoFormat_1920x1080p_2400, VEXA_PixelFormat_Bayer12_HS, kUntouched},
  };
  for (const auto& [format, pixels, expected] : cases) {
    const QazStatus status = Configure(widget, Ring(format, pixels, VEXA_VideoChannel_2));
    EXPECT_EQ(status, pixels == VEXA_PixelFormat_PRORES ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS);
    Edges edges = kUntouched;
    // The answer and the edges go together: true comes with all four filled in, false with none of
    // them changed.
    EXPECT_EQ(widget.RequiresBayerPreload(edges[0], edges[1], edges[2], edges[3]), expected != kUntouched);
    EXPECT_EQ(edges, expected);
  }
}

TEST_F(PlayBuffer, PlaysARawPictureFromBeforeItsStartWhereThereIsRoom) {
  auto ring = Ring(kRaw, VEXA_PixelFormat_Bayer12_HS);
  ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
  // Four extra pixels on either side and four extra lines above and below make 2056 by 1088 out of
  // 2048 by 1080. Reading begins four lines of 8192 bytes and four pixels of two bytes earlier: 4
  // * 8192 + 8 = 32776.
  EXPECT_THAT(board.Registers(kBase, 3), ElementsAre(Halves(4112, 8192), Halves(1088, 2056), 0x10000000 - 32776));
  EXPECT_THAT(SequencedFields(widget, 1), ElementsAre(0x12000000 - 32776, 0x12000000 - 32776));

  // One byte less than the 32776 needed. Subtracting would wrap below address 0, so the picture
  // starts at its own base instead.
  ring.SetFrameBufferBaseAddress(32775);
  ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 2), 32775u);
}

TEST_F(PlayBuffer, SucceedsWithTheRightHalfOfA4k10BitLineThatTheDriverAnsweredWithOne) {
  // This register takes the pixels to skip in a right half. A 1 answered there must neither stop
  // the configuration nor become its result.
  board.FailWrites(kBase + 11, sim::Failure::Status(QazStatus(1)));
  const auto ring = Ring(VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_PixelFormat_YCbCr10, VEXA_VideoChannel_2);
  EXPECT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);
}

TEST_F(PlayBuffer, ReportsEveryFailedAccess) {
  // The answer is that of the pulse's write, the last.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.InitializeHardware(); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));
  // Between them the two formats cover the raw picture and the right half of a split 4K line, so
  // the accesses particular to either are failed in turn.
  for (const auto format : {kRaw, VEXA_VideoFormat_4096x2160p_2400_Quad}) {
    ExpectEveryFailureReported(
        [&] { return Configure(widget, Ring(format, VEXA_PixelFormat_YCbCr10, VEXA_VideoChannel_2)); },
        StatusOne::kSucceeds);
  }
}

}  // namespace
}  // namespace vexa::test
