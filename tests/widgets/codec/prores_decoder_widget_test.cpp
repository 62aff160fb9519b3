/*
 * Tests the ProRes decoder widget against a simulated board, judging it by the register words it
 * leaves and the statuses it returns. The fixture attaches a decoder model at the register base
 * and hands the widget a codec configuration; tests then look at the board's registers, its write
 * log and the configuration words stored from kStored on. Others work the opposite way, planting
 * register values or failing reads and checking what the getters give back. Where a test depends
 * on a raster, as for timing reads, the output description or sequence tasks, the configuration
 * has to be set first.
 */
#include "vexa/widgets/codec/prores_decoder_widget.h"

#include "sim/models/prores_decoder.h"
#include "tests/support/value_of.h"
#include "tests/widgets/codec/codec_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaProResDecoderWidget;

constexpr uint32_t kBase = 2816;
constexpr uint32_t kControl = kBase + 1;
// Here the widget keeps its configuration on the board: format, quality, ring address, frame size
// and frame number, in the order MakeRing takes them.
constexpr uint32_t kStored = 0x8000000 + 1216;

class ProResDecoder : public WidgetTest<Widget, kDunmo> {
 protected:
  // The ring is the same for every format, so the programmed frame address is predictable:
  // 0x100000 + 2 * 0x2000 = 0x104000.
  QazStatus Configure(VexaVideoFormat format, VexaProResQuality quality = VEXA_ProResQuality_HQ) {
    auto configuration = MakeRing<VexaProResCodecConfiguration>(format, quality, 0x100000, 0x2000, 2);
    return widget.SetConfiguration(&configuration);
  }

  // The version word supplies both revisions read later: byte 0x03 is widget revision 3 and byte
  // 0x07 is API revision 7.
  sim::ProResDecoder& block = board.Attach<sim::ProResDecoder>(kBase, 0x00010307);
};

// The control words are sums of the flags listed in ReachesEachField. For 1080p50, 0x101110 is
// both memories (0x110), progressive (0x1000) and high rate (0x100000). The SD rasters add the
// YUV608 flag 0x1000000, and 1080psf gets the same word as 1080i, without the progressive flag.
TEST_F(ProResDecoder, ProgramsTheModesAndTheTimingOfEachRaster) {
  const struct {
    VexaVideoFormat format;
    uint32_t control;
    Words timing;
  } cases[] = {
      {k486i, 0x1000110, {HighLow(720, 9428), 525, 264, HighLow(19, 282), HighLow(4, 266)}},
      {VEXA_VideoFormat_720x576i_2500, 0x1000110, {HighLow(720, 9504), 625, 313, HighLow(24, 337), HighLow(3, 315)}},
      {VEXA_VideoFormat_1280x720p_5000, 0x1110, {HighLow(1280, 3960), 750, 5, HighLow(30, 5), HighLow(5, 5)}},
      {k1080i, 0x110, {HighLow(1920, 4400), 1125, 563, HighLow(22, 585), HighLow(3, 566)}},
      {k1080psf, 0x110, {HighLow(1920, 5500), 1125, 563, HighLow(22, 585), HighLow(3, 566)}},
      {VEXA_VideoFormat_1920x1080p_5000, 0x101110, {HighLow(1920, 2640), 1125, 4, HighLow(45, 4), HighLow(4, 4)}},
      {VEXA_VideoFormat_4096x2160p_2398_Quad, 0x1110, {HighLow(2048, 5500), 1125, 4, HighLow(45, 4), HighLow(4, 4)}},
  };
  for (const auto& [format, control, timing] : cases) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Configure(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kControl), control);
    // The first word pairs the active width with a line length that multiplies out to the same
    // rate across formats: 9504 * 625 * 25 for 576i and 2640 * 1125 * 50 for 1080p50 are both
    // 148500000. The quad format is programmed as one 2048-wide quarter with 1125 lines.
    EXPECT_EQ(board.Registers(kBase + 13, 5), timing);
  }
  // The remaining checks see what the last case left behind, so 79 below is the 4096x2160 quad
  // format; reordering the table changes it.
  EXPECT_EQ(board.Registers(kBase + 11, 2), (Words{HighLow(3, 1), 0}));
  EXPECT_EQ(board.Register(kBase + 2), 0x104000u);
  EXPECT_EQ(board.Registers(kStored, 5), (Words{79, 2, 0x100000, 0x2000, 2}));
  ExpectEveryFailureReported([&] { return Configure(k1080i); }, StatusOne::kSucceeds);
}

// The UHD picture has 4050 slices, 30 to a row in 135 rows. Engines 0 and 1 take the left and
// right 15 of each row in the top half, engines 2 and 3 those of the bottom half. As 135 is odd,
// both halves meet in row 67, which starts at slice 67 * 30 = 2010: the top engines end there with
// the end-half flag 0x100, the bottom ones start there with the start-half flag 0x10.
TEST_F(ProResDecoder, SharesOnlyThe2160LineRastersAmongItsEngines) {
  ASSERT_EQ(Configure(kUhd), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 3, 8), (Words{HighLow(2024, 0), 0x1E0F0101, HighLow(2039, 15), 0x1E0F0101,
                                                  HighLow(4034, 2010), 0x1E0F0011, HighLow(4049, 2025), 0x1E0F0011}));
  // Configuring HD after UHD matters: the six zeros show that the words of engines 1 to 3 are
  // cleared, not left over. Engine 0 alone then covers slices 0 to 1019.
  ASSERT_EQ(Configure(k1080p24), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 3, 8), (Words{HighLow(1019, 0), 0x0F0F8001, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ProResDecoder, ReadsBackTheFieldsOfAnEngine) {
  // Bits outside the fields are set on purpose, so a getter that fails to mask shows up: the
  // 13-bit start slice makes 0x1001 out of 0xF001, and the line increment makes 0x23 out of 0xE3.
  board.SetRegisters(kBase + 9, {0xF002F001, 0xE3E4510F});
  Words numbers(5);
  // Both half-slice flags start as the opposite of the expected answer, so a getter that writes
  // nothing fails the test.
  bool startHalf = true;
  bool endHalf = false;
  bool enabled = false;
  EXPECT_EQ(FirstFailure({widget.GetDCTStartSlice(3, numbers[0]), widget.GetDCTEndSlice(3, numbers[1]),
                          widget.GetDCTSliceLineIncrement(3, numbers[2]), widget.GetDCTSliceLinePitch(3, numbers[3]),
                          widget.GetDCTField1Repeats(3, numbers[4]), widget.GetDCTStartHalfSlice(3, startHalf),
                          widget.GetDCTEndHalfSlice(3, endHalf), widget.GetDCTMemoryEnable(3, enabled)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(numbers, (Words{0x1001, 0x1002, 0x23, 4, 5}));
  EXPECT_TRUE(!startHalf && endHalf && enabled);
}

// Nothing is configured beforehand, so the log starts empty and one check at the end covers all
// the refusals. Engine numbers run from 0 to 3, which makes 4 the first one out of range.
TEST_F(ProResDecoder, TouchesNothingForWhatItRefuses) {
  uint32_t slice = 0;
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Configure(VEXA_VideoFormat_1280x720p_2398), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetOutputVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetDCTStartHalfSlice(4, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetDCTEndSlice(4, slice), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.PrepareSequence(true, true, 4), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.ReleaseSequence(true, true, 4), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(ProResDecoder, DescribesItsOutputToAnotherClient) {
  using Picture = VexaVideoConfiguration;
  const struct {
    VexaVideoFormat format;
    VexaProResQuality quality;
    VexaVideoColorSpace space;
    VexaVideoSampling sampling;
    VexaVideoAspectRatio aspect;
  } cases[] = {
      {k486i, VEXA_ProResQuality_Proxy, VEXA_VideoColorSpace_YUV709, VEXA_VideoSampling_422, VEXA_VideoAspectRatio_4x3},
      {kUhd, VEXA_ProResQuality_444, VEXA_VideoColorSpace_RGB, VEXA_VideoSampling_444, VEXA_VideoAspectRatio_16x9},
      {VEXA_VideoFormat_4096x2160p_2398_Quad, VEXA_ProResQuality_XQ, VEXA_VideoColorSpace_RGB, VEXA_VideoSampling_444,
       VEXA_VideoAspectRatio_Unknown},
  };
  // This second widget is never configured itself. It can answer only from what the first one
  // stored on the board, which is why the check repeats after each Configure.
  Widget& other = Map<Widget>();
  for (const auto& [format, quality, space, sampling, aspect] : cases) {
    ASSERT_EQ(Configure(format, quality), QAZ_STATUS_SUCCESS);
    Picture picture;
    EXPECT_EQ(other.GetOutputVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(ValueOf(picture, &Picture::GetVideoFormat), format);
    EXPECT_EQ(ValueOf(picture, &Picture::GetVideoColorSpace), space);
    EXPECT_EQ(ValueOf(picture, &Picture::GetVideoColorRange), VEXA_VideoColorRange_SMPTE);
    EXPECT_EQ(ValueOf(picture, &Picture::GetVideoSampling), sampling);
    EXPECT_EQ(ValueOf(picture, &Picture::GetVideoAspectRatio), aspect);
  }
}

// A client's picture that cannot tell its width, though it leaves one behind.
class WidthlessPicture : public VexaVideoConfiguration {
 public:
  QazStatus GetVideoWidth(uint32_t& width) const override {
    // A plausible width is left behind together with the failure, to catch a caller that uses the
    // value without looking at the status.
    width = 2048;
    return QAZ_STATUS_FAIL;
  }
};

TEST_F(ProResDecoder, CountsAWidthThePictureCannotTellAsNone) {
  ASSERT_EQ(Configure(VEXA_VideoFormat_4096x2160p_2398_Quad, VEXA_ProResQuality_XQ), QAZ_STATUS_SUCCESS);
  WidthlessPicture picture;
  EXPECT_EQ(widget.GetOutputVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
  // An ordinary picture of this format and quality gets an unknown aspect ratio in the test above.
  // Getting 16x9 here shows that the failed width was not used.
  EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoAspectRatio), VEXA_VideoAspectRatio_16x9);
}

TEST_F(ProResDecoder, ReachesEachField) {
  // Each row gives a setter, its getter, the register's offset from kBase and the mask of the
  // field.
  ExpectFields<Widget, bool>(board, widget, kBase,
                             {
                                 {&Widget::SetBitstreamMemoryEnable, &Widget::GetBitstreamMemoryEnable, 1, 0x10},
                                 {&Widget::SetDecodeEngineMemoryEnable, &Widget::GetDecodeEngineMemoryEnable, 1, 0x100},
                                 {&Widget::SetProgressiveVideoOutput, &Widget::GetProgressiveVideoOutput, 1, 0x1000},
                                 {&Widget::Set444Mode, &Widget::Get444Mode, 1, 0x10000},
                                 {&Widget::SetHighRateMode, &Widget::GetHighRateMode, 1, 0x100000},
                                 {&Widget::SetYUV608ColorSpace, &Widget::GetYUV608ColorSpace, 1, 0x1000000},
                             });
  // Through the timing base, for GCC's vptr check; see the DNx codec's test.
  using Timing = VexaCodecOutputTiming;
  ExpectFields<Timing, uint32_t>(board, widget, kBase,
                                 {
                                     {&Timing::SetVideoTimingHPhase, &Timing::GetVideoTimingHPhase, 11, 0xFFFF},
                                     {&Timing::SetVideoTimingVPhase, &Timing::GetVideoTimingVPhase, 11, 0xFFFF0000},
                                     {&Timing::SetVideoHCadence, &Timing::GetVideoHCadence, 12, 0x7000},
                                     {&Timing::SetActiveWidth, &Timing::GetActiveWidth, 13, 0xFFFF0000},
                                 });
}

TEST_F(ProResDecoder, IsEnabledOnlyWithBothMemories) {
  EXPECT_EQ(widget.SetDecodeEnable(true), QAZ_STATUS_SUCCESS);
  // Both memory bits go out in a single masked write, so the rest of the control word is left
  // alone.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 0x110, 0x110)));
  EXPECT_TRUE(Get(widget, &Widget::GetDecodeEnable));
  for (const uint32_t word : {0x10, 0x100}) {
    board.SetRegister(kControl, word);
    EXPECT_FALSE(Get(widget, &Widget::GetDecodeEnable));
  }
}

TEST_F(ProResDecoder, AssumesTheWorstOfWhatItCannotRead) {
  EXPECT_EQ(Get(widget, &Widget::GetWidgetRevision), 3u);
  EXPECT_EQ(Get(widget, &Widget::GetAPIRevision), 7u);
  EXPECT_TRUE(widget.CanDoQuadHD());
  EXPECT_FALSE(widget.CanDoHighFrameRate() || widget.BitStreamParseError());
  block.SetBitstreamError(true);
  EXPECT_TRUE(widget.BitStreamParseError());

  // The error is cleared before the registers break, so that the final parse error comes from the
  // failed read and not from the bit.
  block.SetBitstreamError(false);
  board.FailRegister(kBase, kBroken);
  board.FailRegister(kControl, kBroken);
  EXPECT_FALSE(widget.CanDoQuadHD());
  // The answers differ once nothing can be read: quad HD is denied, SD and HD are still granted,
  // and a bitstream error is assumed.
  EXPECT_TRUE(widget.CanDoSD() && widget.CanDoHD() && widget.BitStreamParseError());
}

TEST_F(ProResDecoder, ReadsANumberStraightIntoTheCallersVariable) {
  board.SetRegisters(kBase, {0x1234, 0x1000, 0x80000000, 0x5});
  board.SetRegister(kBase + 14, 1125);
  // The registers hold nonzero values, yet the failed reads deliver 0, so the results below show
  // whose value reaches the caller.
  for (const uint32_t word : {0, 1, 2, 3, 14}) board.FailReads(kBase + word, sim::Failure::Status(QAZ_STATUS_DISABLED));
  uint32_t numbers[4] = {7, 7, 7, 7};
  bool progressive = true;
  EXPECT_THAT((std::array{widget.GetWidgetRevision(numbers[0]), widget.GetFrameBufferAddress(numbers[1]),
                          widget.GetDCTStartSlice(0, numbers[2]), widget.GetVideoHeight(numbers[3]),
                          widget.GetProgressiveVideoOutput(progressive)}),
              testing::Each(QAZ_STATUS_DISABLED));
  // Numbers are overwritten even on failure, 7 becoming 0, whereas the flag below keeps its true.
  // A caller must check the status before using a number.
  EXPECT_THAT(numbers, testing::Each(0u));
  EXPECT_TRUE(progressive);

  board.ClearFailures();
  bool enabled = false;
  ExpectEveryFailureReported([&] { return widget.GetDecodeEnable(enabled); }, StatusOne::kPassesOn);
}

TEST_F(ProResDecoder, GivesEachReadItsOwnStatus) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  ExpectTimingReadsPassTheirStatusOn(*this, widget);
  uint32_t number = 0;
  bool flag = false;
  const std::function<QazStatus()> reads[] = {
      [&] { return widget.GetWidgetRevision(number); },
      [&] { return widget.GetAPIRevision(number); },
      [&] { return widget.GetFrameBufferAddress(number); },
      [&] { return widget.GetBitstreamMemoryEnable(flag); },
      [&] { return widget.Get444Mode(flag); },
      [&] { return widget.GetDCTField1Repeats(0, number); },
      [&] { return widget.GetDCTMemoryEnable(0, flag); },
  };
  for (const auto& read : reads) ExpectEveryFailureReported(read, StatusOne::kPassesOn);

  // A line read answered 1 is taken: the driver's 0 is the line before the origin.
  board.FailReads(kBase + 17, sim::Failure::Status(QazStatus{1}));
  // Status 1 is handed on and the line is still computed. The 0 lies before the raster's origin
  // and wraps within the 1125 lines of 1080i, giving 1125 - 2 = 1123.
  EXPECT_EQ(widget.GetFIDTransitionLineHigh(number), 1);
  EXPECT_EQ(number, 1123u);
}

TEST_F(ProResDecoder, WritesOneTaskASlot) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  uint32_t depth = 0;
  EXPECT_EQ(widget.GetSequencePipelineDepth(2, depth), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(depth, 3u);
  _VexaRegSequenceTask task{.taskResult = 9};
  EXPECT_EQ(widget.WriteSequenceTasks(3, 2, 0x10, 1, 2, 3, &task), QAZ_STATUS_SUCCESS);
  // The task addresses frame 3 rather than the configured frame 2, plus the offset 0x10: 0x100000
  // + 3 * 0x2000 + 0x10 = 0x106010. Slot 2 appears as 3, and the caller's taskResult of 9 is
  // preserved.
  EXPECT_EQ(task, (_VexaRegSequenceTask{1, 0xFFFFFFFF, 0xFFFFFFFF, 3, kBase + 2, 0x106010, 0xFFFFFFFF, 9}));
}

TEST_F(ProResDecoder, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 19u);
  // A layout reads as the register's offset, then each field with its bit range and, where it has
  // them, its named values.
  EXPECT_THAT(Layout(widget, "ControlStatus"),
              HasSubstr("1: BitstreamError[0] BitstreamMemEnable[4]{0=False,1=True} "));
  EXPECT_EQ(Layout(widget, "DCT4Slice"), "9: StartSliceNumber[0:12] EndSliceNumber[16:28]");
  EXPECT_EQ(Layout(widget, "VideoTimingFieldID"), "17: Field2Line[0:15] Field1Line[16:31]");
}

}  // namespace
}  // namespace vexa::test
