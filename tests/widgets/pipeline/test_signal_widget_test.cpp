/*
 * Tests the test signal widget against a model of the generator, which shows the pixels that end
 * up in its line buffers. A configuration programs the raster and the levels; mattes, colour bars
 * and loaded pixels are then drawn for it, so drawing without one fails. Start lines of line
 * buffers have to be set after configuring, which clears them. Other tests pin the conversion of
 * line numbers, the limits on pixel counts and the answers to failed accesses.
 */
#include "vexa/widgets/pipeline/test_signal_widget.h"

#include "sim/models/test_signal_generator.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaTestSignalWidget;
using Pixel = sim::TestSignalGenerator::Pixel;

constexpr uint32_t kBase = 3328;

constexpr VexaVideoFormat k1080i = VEXA_VideoFormat_1920x1080i_2997;

// The low value must fit in 16 bits, or it would run into the high half.
constexpr uint32_t Halves(uint32_t high, uint32_t low) { return high << 16 | low; }

class TestSignal : public WidgetTest<Widget, kFemu, 1> {
 protected:
  QazStatus Configure(VexaVideoFormat format, VexaVideoSampling sampling = VEXA_VideoSampling_444,
                      VexaVideoColorSpace space = VEXA_VideoColorSpace_YUV709,
                      VexaVideoColorRange range = VEXA_VideoColorRange_SMPTE) {
    VexaVideoConfiguration video(format);
    video.SetVideoSampling(sampling);
    video.SetVideoColorSpace(space);
    video.SetVideoColorRange(range);
    return widget.SetVideoConfiguration(&video);
  }

  // The base class is constructed before this member, so the board exists when the model is
  // attached to it. The 11 is the buffer size in address bits: 2 to the power 11 gives the 2048
  // pixels that the load test relies on.
  sim::TestSignalGenerator& generator = board.Attach<sim::TestSignalGenerator>(kBase, 11u);
};

TEST_F(TestSignal, ProgramsTheRasterInItsOwnLineNumbers) {
  // The words are scan and cadence, widths, height, start of field 2 blanking, ends of blanking,
  // and field ID lines. Bit 0 of the first word marks progressive and the cadence starts at bit
  // 12, so 0x2001 is progressive with cadence 2. Progressive formats repeat one line number in
  // both halves of the last two words.
  const std::pair<VexaVideoFormat, std::vector<uint32_t>> cases[] = {
      {k1080i, {0, Halves(1920, 4400), 1125, 563, Halves(22, 585), Halves(3, 566)}},
      {VEXA_VideoFormat_1920x1080p_5000, {1, Halves(1920, 2640), 1125, 1, Halves(45, 45), Halves(4, 4)}},
      {VEXA_VideoFormat_720x486i_2997, {0x4000, Halves(720, 9428), 525, 264, Halves(19, 282), Halves(4, 266)}},
      {VEXA_VideoFormat_720x486p_5994, {0x2001, Halves(720, 4714), 525, 1, Halves(39, 39), Halves(525, 525)}},
  };
  for (const auto& [format, words] : cases) {
    ASSERT_EQ(Configure(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Registers(kBase + 12, 6), words) << format;
  }
}

TEST_F(TestSignal, BlanksSelectsABufferAndShiftsTheTiming) {
  EXPECT_EQ(widget.SetBlankEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLineBuffer(2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoTimingHPhase(0x1234), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoTimingVPhase(0x5678), QAZ_STATUS_SUCCESS);
  // The blank flag is bit 0 and the buffer number starts at bit 24, so buffer 2 with blanking
  // gives 0x2000001.
  EXPECT_EQ(board.Register(kBase + 1), 0x2000001u);
  EXPECT_EQ(board.Register(kBase + 11), 0x56781234u);
  EXPECT_TRUE(Get(widget, &Widget::GetBlankEnable));
  EXPECT_EQ(Get(widget, &Widget::GetLineBuffer), 2u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoTimingHPhase), 0x1234u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoTimingVPhase), 0x5678u);

  ASSERT_EQ(Configure(VEXA_VideoFormat_720x486p_5994), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetProgressive));
  EXPECT_EQ(Get(widget, &Widget::GetVideoHCadence), 2u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoWidth), 4714u);
  EXPECT_EQ(Get(widget, &Widget::GetActiveWidth), 720u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoHeight), 525u);
}

TEST_F(TestSignal, ReadsLinesBackAsPictureLines) {
  // Before a configuration there is no picture height to wrap around, and the answer is 1.
  EXPECT_EQ(Get(widget, &Widget::GetField2BlankLineStart), 1u);

  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetField1BlankLineStart), 1124u);
  EXPECT_EQ(Get(widget, &Widget::GetField2BlankLineStart), 561u);
  EXPECT_EQ(Get(widget, &Widget::GetField1BlankLineEnd), 20u);
  EXPECT_EQ(Get(widget, &Widget::GetField2BlankLineEnd), 583u);
  EXPECT_EQ(Get(widget, &Widget::GetFIDTransitionLineLow), 1u);
  EXPECT_EQ(Get(widget, &Widget::GetFIDTransitionLineHigh), 564u);
}

TEST_F(TestSignal, AnswersALineReadOf1WithThat1ButTheScanWithSuccess) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  uint32_t line = 0;
  const std::function<QazStatus()> lines[] = {
      [&] { return widget.GetField2BlankLineStart(line); },  [&] { return widget.GetField1BlankLineEnd(line); },
      [&] { return widget.GetField2BlankLineEnd(line); },    [&] { return widget.GetFIDTransitionLineLow(line); },
      [&] { return widget.GetFIDTransitionLineHigh(line); },
  };
  // The line getters return a 1 as it came, while the progressive getter below turns it into
  // success.
  for (const auto& get : lines) ExpectEveryFailureReported(get, StatusOne::kPassesOn);
  bool progressive = false;
  ExpectEveryFailureReported([&] { return widget.GetProgressive(progressive); }, StatusOne::kSucceeds);

  // The driver's 0 is hardware line 1 before the picture's first blanking line.
  board.FailReads(kBase + 16, sim::Failure::Status(QazStatus(1)));
  line = 9;
  EXPECT_EQ(widget.GetField1BlankLineEnd(line), 1);
  // The output is still converted: 0 - 2 wraps to 1125 - 2 = 1123.
  EXPECT_EQ(line, 1123u);
}

// Needs no board, since it only pins public constants. They are 10-bit levels, where full range
// runs from 0 to 1023 and SMPTE range from 64 to 940.
TEST(TestSignalLevels, AreThoseThatAClientOfTheGeneratorSees) {
  EXPECT_THAT(cRGBBlackFull, ElementsAre(0u, 0u, 0u));
  EXPECT_THAT(cRGBBlackSMPTE, ElementsAre(64u, 64u, 64u));
  EXPECT_THAT(cYUVBlack, ElementsAre(64u, 512u, 512u));
  EXPECT_THAT(cRGBWhiteFull100, ElementsAre(1023u, 1023u, 1023u));
  EXPECT_THAT(cRGBWhiteSMPTE100, ElementsAre(940u, 940u, 940u));
  EXPECT_THAT(cYUVWhite100, ElementsAre(940u, 512u, 512u));
}

TEST_F(TestSignal, RefusesAMissingOrUnlistedFormatBeforeWriting) {
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(Configure(static_cast<VexaVideoFormat>(254)), QAZ_STATUS_FAIL);
  // A refused format is not kept, so there is still nothing to draw for, and drawing fails before
  // any register access.
  EXPECT_EQ(widget.WriteBlackMatte(), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.WriteColorBars(0, true), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(TestSignal, DrawsForTheConfigurationOfAnotherClient) {
  ASSERT_EQ(Configure(VEXA_VideoFormat_1280x720p_5000, VEXA_VideoSampling_4444), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(0x20000 + 1696), 15u);

  // A second widget that was never configured itself. It has to fetch from the board what the
  // first one stored there.
  Widget& other = Map<Widget>(1);
  VexaVideoConfiguration seen;
  board.FailMessage(3, sim::Failure::Transport());
  EXPECT_EQ(other.GetVideoConfiguration(&seen), QAZ_STATUS_IO);
  // On failure the caller's configuration stays as constructed, even though the widget has already
  // taken over some of the words.
  EXPECT_EQ(seen, VexaVideoConfiguration());
  // The words read before the failure, the format among them, are the widget's from then on.
  EXPECT_EQ(other.WriteBlackMatte(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(generator.Line(0).size(), 1280u);

  ASSERT_EQ(other.GetVideoConfiguration(&seen), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(seen.IsSampling4444());
  EXPECT_EQ(other.WriteColorMatte(1, 2, 3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(generator.Line(0), std::vector(1280, Pixel{1, 2, 3}));
}

TEST_F(TestSignal, ControlsLineBuffersOneToThree) {
  EXPECT_EQ(widget.SetLineBufferEnable(0, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLineBufferStartLine(0, 1, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLineBufferEnable(4, true), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetLineBufferStartLine(4, 1, 2), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.SetLineBufferEnable(3, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLineBufferStartLine(3, 100, 663), QAZ_STATUS_SUCCESS);
  // Buffer 3 is the third of these words. Bit 31 is its enable, 663 (0x297) sits from bit 16 and
  // 100 (0x64) at the bottom, which makes 0x82970064.
  EXPECT_THAT(board.Registers(kBase + 5, 3), ElementsAre(0, 0, 0x82970064));
  for (const auto& [buffer, state] :
       {std::pair{0u, std::tuple{true, 0u, 0u}}, {1u, {false, 0u, 0u}}, {3u, {true, 100u, 663u}}}) {
    auto [enable, field1, field2] = std::tuple{false, 9u, 9u};
    EXPECT_EQ(widget.GetLineBufferEnable(buffer, enable), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetLineBufferStartLine(buffer, field1, field2), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::tuple(enable, field1, field2), state);
  }

  // An access of a pair of start lines answered 1 is no failure, and each answers with the status of its last access.
  uint32_t field1 = 0;
  uint32_t field2 = 0;
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetLineBufferStartLine(3, 100, 663); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetLineBufferStartLine(3, field1, field2); }),
              ElementsAre(QAZ_STATUS_SUCCESS, 1));
  board.FailReads(kBase + 7, sim::Failure::Status(QazStatus(1)));
  field1 = 9;
  field2 = 9;
  EXPECT_EQ(widget.GetLineBufferStartLine(3, field1, field2), 1);
  // The outputs are 0 although the register still holds 100 and 663, so with a status of 1 the
  // values do not come from the register.
  EXPECT_EQ(std::pair(field1, field2), std::pair(0u, 0u));
  board.ClearFailures();

  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  // Configuring clears the buffer's enable and start lines, so they must be set again afterwards.
  EXPECT_EQ(board.Register(kBase + 7), 0u);
}

TEST_F(TestSignal, TakesItsLevelsFromTheColorSpaceAndRange) {
  // Pixels list green, blue, red for RGB and Y, Cb, Cr otherwise: yellow in full range is {767, 0,
  // 767}, about 75 percent of 1023. An unknown range counts as SMPTE, and XYZ gets YCbCr levels
  // even with the full range.
  const struct {
    VexaVideoColorSpace space;
    VexaVideoColorRange range;
    uint32_t fillAlpha;
    Pixel black, yellow75, blue100;
  } cases[] = {
      {VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_Full, 1023, {0, 0, 0}, {767, 0, 767}, {0, 1023, 0}},
      {VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_Unknown, 940, {64, 64, 64}, {720, 64, 720}, {64, 940, 64}},
      {VEXA_VideoColorSpace_YUV601, VEXA_VideoColorRange_SMPTE, 940, {64, 512, 512}, {646, 176, 567}, {164, 960, 439}},
      {VEXA_VideoColorSpace_XYZ, VEXA_VideoColorRange_Full, 940, {64, 512, 512}, {674, 176, 543}, {127, 960, 472}},
  };
  for (const auto& [space, range, fillAlpha, black, yellow75, blue100] : cases) {
    SCOPED_TRACE(space);
    ASSERT_EQ(Configure(VEXA_VideoFormat_720x576i_2500, VEXA_VideoSampling_444, space, range), QAZ_STATUS_SUCCESS);
    // The first word packs three 10-bit values, 64, 512 and 512 from the top, and is the same for
    // RGB. Only the alpha in the second word follows the space and range.
    EXPECT_THAT(board.Registers(kBase + 3, 2), ElementsAre(0x4080200, fillAlpha << 10 | 64));

    ASSERT_EQ(widget.WriteBlackMatte(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(generator.Line(0), std::vector(720, black));
    ASSERT_EQ(widget.WriteColorBars(0, true), QAZ_STATUS_SUCCESS);
    // Eight bars of 90 pixels fill the 720. Pixel 0 is still black because the first bar fades in,
    // pixel 100 lies in the second bar past its soft edge, and pixel 600 in the seventh.
    EXPECT_EQ(generator.Line(0)[0], black);
    EXPECT_EQ(generator.Line(0)[100], yellow75);
    ASSERT_EQ(widget.WriteColorBars(0, false), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(generator.Line(0)[600], blue100);
  }
}

TEST_F(TestSignal, SoftensTheLeftEdgeOfEachBar) {
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetLineBuffer(2), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.WriteColorBars(0, false), QAZ_STATUS_SUCCESS);

  const auto line = generator.Line(2);
  ASSERT_EQ(line.size(), 1920u);
  // An edge runs linearly over 8 pixels from the colour before it, and the line starts from black.
  // Pixel 4 is halfway: (64 + 940) / 2 = 502. The second bar starts at 240, where white is still
  // unchanged, and reaches its own colour at 248; at 247, 940 - 63 * 7 / 8 is cut to 884.
  EXPECT_EQ(line[4], (Pixel{502, 512, 512}));
  EXPECT_EQ(line[240], (Pixel{940, 512, 512}));
  EXPECT_EQ(line[247], (Pixel{884, 120, 547}));
  EXPECT_EQ(line[248], (Pixel{877, 64, 553}));
  // The bars went to the selected buffer 2 and left buffer 0 empty.
  EXPECT_THAT(generator.Line(0), IsEmpty());
}

TEST_F(TestSignal, DrawsOneSegmentOfAWidePicture) {
  // 2556 pixels leave 4 after eight bars of 319, and the right half starts 2 pixels into the fifth bar.
  ASSERT_EQ(Configure(VEXA_VideoFormat_2560x1440p_5000_Quad), QAZ_STATUS_SUCCESS);
  // Only segments 0 and 1 exist; later ones succeed and draw nothing. 0x80000000 times 1278 is a
  // multiple of 2 to the power 32, so a 32-bit product would wrap to 0 and draw the first segment
  // by mistake.
  for (const uint32_t beyond : {2u, 0x80000000u}) ASSERT_EQ(widget.WriteColorBars(beyond, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(generator.Line(0), IsEmpty());

  ASSERT_EQ(widget.WriteColorBars(1, false), QAZ_STATUS_SUCCESS);
  const auto line = generator.Line(0);
  ASSERT_EQ(line.size(), 1278u);
  // Two pixels into an edge of 8, the colour is a quarter of the way from the fourth bar to the
  // fifth.
  EXPECT_EQ(line.front(), (Pixel{596, 339, 308}));
  EXPECT_EQ(line.back(), (Pixel{64, 512, 512}));
}

TEST_F(TestSignal, PairsThePixelsOf422UnlessToldOtherwise) {
  ASSERT_EQ(Configure(k1080i, VEXA_VideoSampling_422), QAZ_STATUS_SUCCESS);
  // Values are cut to 10 bits, so 0x403 is stored as 3.
  const uint16_t y[] = {1, 2, 0x403}, cb[] = {11, 12, 13}, cr[] = {21, 22, 23};
  for (int pass = 0; pass < 2; ++pass) {  // An odd count must not shift the next line's pairs.
    EXPECT_EQ(widget.LoadBuffers(y, cb, cr, 3, false), QAZ_STATUS_SUCCESS);
    // Even pixels carry their own Cb and odd pixels the Cr of the pixel before them, so the second
    // pixel gets 21 and not 22. The third component is unused and stays 0.
    EXPECT_THAT(generator.Line(0), ElementsAre(Pixel{1, 11, 0}, Pixel{2, 21, 0}, Pixel{3, 13, 0}));
  }
  EXPECT_EQ(widget.LoadBuffers(y, cb, cr, 3, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(generator.Line(0), ElementsAre(Pixel{1, 11, 21}, Pixel{2, 12, 22}, Pixel{3, 13, 23}));
}

TEST_F(TestSignal, LoadsNoMoreThanThePictureAndTheBufferHold) {
  EXPECT_EQ(Get(widget, &Widget::GetNumHWBuffers), 4u);
  // One more value than the buffer holds, so even a load of 2049 that was wrongly accepted would
  // not read past the end of the vector.
  const std::vector<uint32_t> values(2049, 7);
  const auto load = [&](uint32_t count) {
    return widget.LoadBuffers(values.data(), values.data(), values.data(), count, false);
  };
  ASSERT_EQ(Configure(k1080i), QAZ_STATUS_SUCCESS);
  // Here the picture is the limit, at 1920 pixels. For the 3840-pixel picture below it is the
  // buffer, at 2048.
  EXPECT_EQ(load(1921), QAZ_STATUS_RANGE);
  ASSERT_EQ(Configure(VEXA_VideoFormat_3840x2160p_2500_Quad), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(load(2049), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.LoadBuffers(values.data(), nullptr, values.data(), 1, false), QAZ_STATUS_NULL);
  // A refused load writes nothing at all, not even the part that would have fitted.
  EXPECT_THAT(generator.Line(0), IsEmpty());

  EXPECT_EQ(load(2048), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(generator.Line(0), std::vector(2048, Pixel{7, 7, 7}));
}

TEST_F(TestSignal, ReportsEveryFailedAccess) {
  ExpectEveryFailureReported([&] { return Configure(k1080i, VEXA_VideoSampling_422); }, StatusOne::kSucceeds);
  // One pixel, which fits even the buffer of a size read answered 1 (which gives no bits, and so one pixel).
  const uint32_t values[] = {1};
  for (const bool force444 : {false, true}) {
    ExpectEveryFailureReported([&] { return widget.LoadBuffers(values, values, values, 1, force444); },
                               StatusOne::kSucceeds);
  }
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  uint32_t pixels = 0;
  // These single accesses return the 1 as it is, unlike LoadBuffers above, which makes the same
  // kinds of access but reports success.
  EXPECT_EQ(widget.GetHWBufferSize(pixels), 1);
  board.FailWrites(kBase + 2, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.WriteLinePixel(true, 1, 2, 3), 1);
  // Without this the answer of 1 planted for the pixel register would remain beside the transport
  // failure set next.
  board.ClearFailures();

  board.FailWrites(kBase + 2, sim::Failure::Transport());
  // Drawing gets as far as the failing write because the configuration made at the start of this
  // test is still held; without one the answer would be FAIL.
  EXPECT_EQ(widget.WriteBlackMatte(), QAZ_STATUS_IO);
  EXPECT_EQ(widget.WriteColorBars(0, true), QAZ_STATUS_IO);
}

TEST_F(TestSignal, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 16u);
  EXPECT_EQ(Layout(widget, "Config"),
            "1: BlankOut[0]{0=Normal,1=Blank} LineBufferSelect[24:25] AddressReset[28]{0=Normal,1=Reset}");
  // Line buffer n has its word at offset 4 + n, so buffer 2 is at 6. Each start line has 15 bits,
  // which leaves bit 31 for the enable.
  EXPECT_EQ(Layout(widget, "LineBuffer2"), "6: F1StartLine[0:14] F2StartLine[16:30] BufferEnable[31]");
  EXPECT_EQ(Layout(widget, "VideoTimingPhase"), "11: HPhase[0:15] VPhase[16:31]");
}

}  // namespace
}  // namespace vexa::test
