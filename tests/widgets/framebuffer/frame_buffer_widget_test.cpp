/*
 * Pins how a frame buffer widget turns a configuration into register contents, on a simulated
 * board that logs accesses. The widget keeps its own copy of a configuration, mirrors it in
 * virtual registers that other widgets can read, and derives the raster registers from it. The
 * tests then compare the log, whole register words and the getters. Some settings depend on
 * others: stored lines follow the video mode, and frame addresses follow the base, the frame size
 * and the picture. Where set-up would add writes of its own, the log is cleared first.
 */
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"

#include "tests/widgets/framebuffer/frame_buffer_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaFrameBufferWidget;
using FrameBuffer = WidgetTest<Widget, kGorrin, 1>;

constexpr uint32_t kBase = 320;
// Many settings share this word, so their writes carry a mask and a shift: mode in bits 0 and 1,
// scan in bit 6, two-sample interleave in bit 7, pixel type in bits 8 to 15, pixel rate in bits 16
// to 18 and register sync from bit 20.
constexpr uint32_t kControl = kBase + 10;
// Words from here on hold the stored configuration, not the raster: word 0 is the video format, 1
// the pixel format, 4 the channel, 8 the base address, 9 the frame size and 10 the frame number.
constexpr uint32_t kVirtualBase = 0x8000000 + 320;

constexpr VexaVideoFormat k1080i = VEXA_VideoFormat_1920x1080i_2997;

TEST_F(FrameBuffer, NeedsADerivedClassAndEveryFeatureThatPlacesIt) {
  // The base widget fails outright, whereas an instance that the board has no entry for gives
  // NO_FEATURE.
  EXPECT_EQ(InitializeStatus<VexaFrameBufferBaseWidget>(), QAZ_STATUS_FAIL);
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);
}

TEST(FrameBufferPlacement, FailsWithoutAnyOneOfItsFeatures) {
  static constexpr FeatureRow kRows[] = {{VEXA_Feature_VirtualRegisterBase, {4096}},
                                         {VEXA_Feature_FrameBufferWidget, {64, 128}},
                                         {VEXA_Feature_FrameBufferVirtual, {0}},
                                         {VEXA_Feature_VideoRegisterBase, {0}}};
  EXPECT_EQ(Bench(kVirtual, kRows).InitializeStatus<Widget>(0), QAZ_STATUS_SUCCESS);
  // FrameBufferWidget is the only row with a second entry, and that alone does not place instance
  // 1.
  EXPECT_EQ(Bench(kVirtual, kRows).InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  // Here last(3) drops VirtualRegisterBase, and first(3) below drops VideoRegisterBase; either
  // loss is enough to refuse instance 0.
  EXPECT_EQ(Bench(kVirtual, FeatureTable(kRows).last(3)).InitializeStatus<Widget>(0), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Bench(kVirtual, FeatureTable(kRows).first(3)).InitializeStatus<Widget>(0), QAZ_STATUS_NO_FEATURE);
}

TEST_F(FrameBuffer, ProgramsTheWholeRasterInOrder) {
  auto ring = Ring(k1080i);
  // Frame 2 puts the picture at 0x10000000 + 2 * 0x2000000 = 0x14000000, so a wrong base, size or
  // number shows in the address writes.
  ring.SetFrameBufferNumber(2);
  ASSERT_EQ(Configure(widget, ring), QAZ_STATUS_SUCCESS);

  const auto low = [](uint32_t word, uint32_t value) { return Write(kBase + word, value, 0xFFFF, 0); };
  const auto high = [](uint32_t word, uint32_t value) { return Write(kBase + word, value, 0xFFFF0000, 16); };
  auto writes = board.Writes();
  // Storing the configuration takes 32 virtual register writes. They are counted and removed, so
  // that the comparison below sees only the raster writes, still in their order.
  EXPECT_EQ(std::erase_if(writes, [](const sim::Access& write) { return write.reg >= kVirtualBase; }), 32u);
  // Six 10-bit YCbCr pixels take 16 bytes, so 1920 pixels take 1920 / 6 * 16 = 5120. The scan is
  // interlaced: field 2 starts one line after field 1, and the pitch is two lines, 10240, so that
  // each field skips the other's lines. The active ranges 21 to 560 and 584 to 1123 hold 540 lines
  // each, together the 1080 of the picture.
  EXPECT_EQ(writes, (std::vector{low(11, 0),
                                 Write(kBase + 16, 1, 0xFFFFFF),
                                 Write(kBase + 2, 0x14000000),
                                 Write(kBase + 3, 0x14000000 + 5120),
                                 high(0, 5120),
                                 low(1, 1920),
                                 high(1, 1080),
                                 low(0, 10240),
                                 low(4, 1),
                                 high(4, 21),
                                 low(5, 1),
                                 high(5, 584),
                                 Write(kControl, 0, 0xFF00, 8),
                                 Write(kControl, 0, 0x40, 6),
                                 low(6, 1920),
                                 high(6, 2200),
                                 low(7, 563),
                                 high(7, 1125),
                                 low(8, 21),
                                 high(8, 560),
                                 low(9, 584),
                                 high(9, 1123),
                                 Write(kControl, 1, 0x70000, 16),
                                 Write(kBase + 17, 1125),
                                 Write(kControl, 0, 0x80, 7)}));
  // Word 10 keeps the frame number beside the base and the size, so another widget can work out
  // the same address.
  EXPECT_THAT(board.Registers(kVirtualBase, 12), ElementsAre(19, 1, 1, 1, 1, 0, 0, 0, 0x10000000, 0x2000000, 2, 0));
}

TEST_F(FrameBuffer, MovesWholeLinesOfASampleInterleavedFormat) {
  ASSERT_EQ(Configure(widget, Ring(VEXA_VideoFormat_3840x2160p_6000_SID, VEXA_PixelFormat_YCbCr8)), QAZ_STATUS_SUCCESS);

  // A line of 3840 two-byte pixels is 7680 bytes. Lines are interleaved in pairs, so the pitch is
  // 15360, and the second word holds half of each picture dimension.
  EXPECT_THAT(board.Registers(kBase, 2), ElementsAre(Halves(7680, 15360), Halves(1080, 1920)));
  // 0x401C0 is pixel rate 4 at bit 16, pixel type 1 at bit 8, interleave in bit 7 and progressive
  // in bit 6.
  EXPECT_EQ(board.Register(kControl), 0x401C0u);
  EXPECT_EQ(Get(widget, &Widget::GetFramePitch), 15360);
  EXPECT_TRUE(Get(widget, &Widget::IsProgressive));
  EXPECT_TRUE(Get(widget, &Widget::GetTwoSampleInterleaveMode));
  EXPECT_EQ(Get(widget, &Widget::GetTransportPixelRate), VEXA_PixelRate_14850);
}

TEST_F(FrameBuffer, SharesItsConfigurationWithOtherClients) {
  ASSERT_EQ(Configure(widget, Ring(k1080i, VEXA_PixelFormat_RGB10)), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.UpdateFrameBufferNumber(3), QAZ_STATUS_SUCCESS);

  // This widget was never configured itself; what it answers comes from the virtual registers, the
  // later frame number 3 included.
  Widget& other = Map<Widget>(1);
  VexaFrameBufferConfiguration seen;
  ASSERT_EQ(other.GetFrameBufferConfiguration(&seen), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(std::as_const(seen), &VexaFrameBufferConfiguration::GetVideoFormat), k1080i);
  EXPECT_EQ(Get(other, &Widget::GetPixelFormat), VEXA_PixelFormat_RGB10);
  EXPECT_EQ(Get(other, &Widget::GetFrameBufferNumber), 3u);
}

TEST_F(FrameBuffer, TakesTheWordsReadBeforeAFailedReadButLeavesTheCallersCopy) {
  // Another widget stores the configuration, so the one under test still has an empty copy and
  // must read the board.
  ASSERT_EQ(Configure(Map<Widget>(1), Ring(k1080i)), QAZ_STATUS_SUCCESS);
  // Word 8 is the base address: words 0 to 7 arrive, and the read breaks off there.
  board.FailRegister(kVirtualBase + 8, sim::Failure::Transport());

  VexaFrameBufferConfiguration seen;
  EXPECT_EQ(widget.GetFrameBufferConfiguration(&seen), QAZ_STATUS_IO);
  // The caller's object stays empty, while the widget's own copy keeps what arrived: the format is
  // there, but the base address is still 0. After a failed read the getters can therefore describe
  // a partial configuration.
  EXPECT_EQ(seen.SaveState(0), 0u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), k1080i);
  EXPECT_EQ(Get(widget, &Widget::GetFrameBufferBaseAddress), 0u);
  EXPECT_EQ(widget.ReadPreset(), QAZ_STATUS_IO);
}

TEST_F(FrameBuffer, ReportsAConfigurationThatItCannotProgram) {
  EXPECT_EQ(Configure(widget, Ring(VEXA_VideoFormat_720x486p_5994)), QAZ_STATUS_UNSUPPORTED);
  // The configuration is stored before it is programmed, so a refused format is still the one that
  // the widget reports.
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_720x486p_5994);
  EXPECT_EQ(Configure(widget, Ring(k1080i, VEXA_PixelFormat_RGB16)), QAZ_STATUS_UNSUPPORTED);
  // Bare numbers cast to a format end in FAIL, whereas the named formats above end in UNSUPPORTED,
  // so a caller can tell the two cases apart.
  EXPECT_EQ(Configure(widget, Ring(k1080i, static_cast<VexaPixelFormat>(-1))), QAZ_STATUS_FAIL);
  EXPECT_EQ(Configure(widget, Ring(static_cast<VexaVideoFormat>(254))), QAZ_STATUS_FAIL);
}

TEST_F(FrameBuffer, RefusesNullPointers) {
  uint32_t address = 0;
  uint32_t size = 0;
  EXPECT_EQ(widget.SetFrameBufferConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetFrameBufferConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetInputVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.WriteSequenceTasks(0, 0, address, size, nullptr), QAZ_STATUS_NULL);
  // The pointer checks come before any register access, so a refused call leaves the board as it
  // was.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(FrameBuffer, OnlyStoresAnInputFormatUntilItHasAPixelFormat) {
  VexaVideoConfiguration video(VEXA_VideoFormat_3840x2160p_2500_Quad);
  video.SetVideoChannel(VEXA_VideoChannel_2);
  EXPECT_EQ(widget.SetInputVideoConfiguration(&video), QAZ_STATUS_SUCCESS);
  // Without a pixel format there is no line length to work out, so the format and channel 2 are
  // stored, but the raster word below stays 0.
  EXPECT_THAT(board.Registers(kVirtualBase, 5), ElementsAre(66, 0, 1, 1, 2));
  EXPECT_EQ(board.Register(kBase + 1), 0u);

  ASSERT_EQ(widget.SetPixelFormat(VEXA_PixelFormat_YCbCr8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInputVideoConfiguration(&video), QAZ_STATUS_SUCCESS);
  // The quad picture is programmed as one part of 1920 by 1080. With a base of 0, channel 2 starts
  // 1920 pixels * 2 bytes = 3840 bytes in, halfway along a full line of 7680 bytes.
  EXPECT_THAT(board.Registers(kBase + 1, 2), ElementsAre(Halves(1080, 1920), 3840));

  ASSERT_EQ(widget.SetPixelFormat(VEXA_PixelFormat_PRORES), QAZ_STATUS_SUCCESS);
  // PRORES does count as a pixel format, so programming is tried and fails, instead of being
  // skipped as it is with none at all.
  EXPECT_EQ(widget.SetInputVideoConfiguration(&video), QAZ_STATUS_FAIL);
}

TEST_F(FrameBuffer, DescribesThePictureOfEachPixelFormat) {
  // RGB16 has no description of its own: four of its words are 0, and only the aspect ratio is
  // filled, with the same 2 as in the other k1080i rows.
  const struct {
    VexaVideoFormat format;
    VexaPixelFormat pixels;
    std::array<uint32_t, 5> words;  // Colour space, range, aspect ratio, sampling and depth.
  } cases[] = {
      {VEXA_VideoFormat_720x576i_2500, VEXA_PixelFormat_YCbCr10, {2, 1, 1, 2, 2}},
      {VEXA_VideoFormat_720x576psf_2500, VEXA_PixelFormat_ARGB8, {3, 2, 2, 6, 1}},
      {VEXA_VideoFormat_2048x1080p_2400, VEXA_PixelFormat_RGB8_PACK, {3, 2, 2, 5, 2}},
      {k1080i, VEXA_PixelFormat_YCbCrA10, {2, 1, 2, 4, 2}},
      {k1080i, VEXA_PixelFormat_Bayer12_PACK_BE, {3, 1, 2, 7, 3}},
      {k1080i, VEXA_PixelFormat_RGB16, {0, 0, 2, 0, 0}},
  };
  // The channel is set once, outside the loop; changing the formats must not disturb it, so it has
  // to come back as 3 in word 6 each time.
  ASSERT_EQ(widget.SetVideoChannel(VEXA_VideoChannel_3), QAZ_STATUS_SUCCESS);
  for (const auto& [format, pixels, words] : cases) {
    SCOPED_TRACE(pixels);
    VexaVideoConfiguration video;
    ASSERT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.SetPixelFormat(pixels), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.GetVideoConfiguration(&video), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(video.SaveState(0), static_cast<uint32_t>(format));
    for (uint32_t i = 0; i < words.size(); ++i) EXPECT_EQ(video.SaveState(1 + i), words[i]);
    EXPECT_EQ(video.SaveState(6), 3u);
  }
  // The setters and the description work on the widget's own copy alone, so nothing reaches the
  // board.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(FrameBuffer, SpacesFramesByThePictureSizeUnlessItHasAFrameSize) {
  uint32_t address = 0;
  uint32_t size = 0;
  // With neither a picture nor a frame size there is no spacing to count with, so the call fails.
  EXPECT_EQ(widget.GetFrameBufferAddress(1, address), QAZ_STATUS_FAIL);

  ASSERT_EQ(Configure(widget, Ring(k1080i)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetFrameBufferAddress(3, address), QAZ_STATUS_SUCCESS);
  // 0x10000000 + 3 * 0x2000000. Asking for the address of a given frame does not make it the
  // current one: the number below stays 0.
  EXPECT_EQ(address, 0x16000000u);
  EXPECT_EQ(Get(widget, &Widget::GetFrameBufferNumber), 0u);

  // A frame size of 0 leaves the spacing to the picture: 5120 bytes * 1080 lines = 5529600.
  ASSERT_EQ(widget.SetFrameBufferSize(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ComputeFrameBufferAddress(2, address, size), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(size, 5529600u);
  address = 0;
  // ComputeFrameBufferAddress, unlike the numbered getter above, made its frame current, so the
  // call without a number answers for frame 2, at 2 * 5529600 = 11059200 past the base. The
  // address was cleared first so that a stale value cannot pass.
  EXPECT_EQ(widget.GetFrameBufferAddress(address), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(address, 0x10000000u + 11059200);
}

TEST_F(FrameBuffer, DerivesTheLineLengthAndRegionWidth) {
  // The first two rows differ only in the accurate flag. Without it the width goes up to whole
  // groups of six pixels, 1280 to 1284, and 1284 / 6 * 16 = 3424 bytes. With it the width stays
  // and the bytes round up: 1280 * 16 / 6 = 3413.3 gives 3414. In the interleaved row after them
  // the 3424 counts twice, 6848.
  const struct {
    VexaVideoFormat format;
    VexaPixelFormat pixels;
    bool accurate;
    uint32_t width, length, region;
  } cases[] = {
      {k1080i, VEXA_PixelFormat_YCbCr10, false, 1280, 3424, 1284},
      {k1080i, VEXA_PixelFormat_YCbCr10, true, 1280, 3414, 1280},
      {VEXA_VideoFormat_3840x2160p_6000_SID, VEXA_PixelFormat_YCbCr10, false, 1280, 6848, 1280},
      {VEXA_VideoFormat_4096x2160p_6000_SID, VEXA_PixelFormat_YCbCr10, false, 2048, 10928, 2048},
      {VEXA_VideoFormat_4096x2160p_2400_ZvSen, VEXA_PixelFormat_Bayer12_HS, false, 4096, 8192, 1024},
      {VEXA_VideoFormat_3860x2178p_2400_CbFrm, VEXA_PixelFormat_RGB10, false, 3860, 5146, 1930},
  };
  for (const auto& [format, pixels, accurate, width, length, region] : cases) {
    SCOPED_TRACE(length);
    ASSERT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.SetPixelFormat(pixels), QAZ_STATUS_SUCCESS);
    // The flag has to be in place before SetFrameWidth, whose rounding depends on it.
    widget.SetEnablePixelAccurateROI(accurate);
    EXPECT_EQ(widget.SetFrameWidth(width), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Get(widget, &Widget::GetFrameWidthSize), length);
    // Because of the rounding, the width read back need not be the one that went in: 1280 comes
    // back as 1284 in the first row.
    EXPECT_EQ(Get(widget, &Widget::GetFrameWidth), region);
  }
}

TEST_F(FrameBuffer, RefusesAPixelAccurateWidthWithoutACadence) {
  widget.SetEnablePixelAccurateROI(true);
  ASSERT_EQ(widget.SetPixelFormat(VEXA_PixelFormat_YCbCrA10), QAZ_STATUS_SUCCESS);
  // The pixel-accurate length needs a cadence, which YCbCrA10 lacks; the width is refused before
  // anything is written.
  EXPECT_EQ(widget.SetFrameWidth(1920), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(FrameBuffer, TranslatesEveryPixelFormat) {
  constexpr int kNone = -1;
  // Indexed by pixel format value. Up to value 21 the code is the value minus one; after that the
  // codes follow no order, and kNone marks a format without one. Each code from 0 to 31 occurs
  // once, which the way back through GetPixelType relies on.
  constexpr int kCodes[] = {kNone, 0,  1,  2,  3,     4,  5,     6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                            17,    18, 19, 20, kNone, 21, kNone, 23, 30, 25, 24, 28, 27, 29, 22, 26, 31, kNone};
  for (int32_t value = 0; const int code : kCodes) {
    // The increment stands ahead of the continue below, so formats without a code still advance
    // the value and the table stays in step.
    const auto format = static_cast<VexaPixelFormat>(value++);
    ASSERT_EQ(widget.SetPixelType(format), code == kNone ? QAZ_STATUS_UNSUPPORTED : QAZ_STATUS_SUCCESS) << format;
    if (code == kNone) continue;
    EXPECT_EQ(board.Register(kControl), static_cast<uint32_t>(code) << 8);
    EXPECT_EQ(Get(widget, &Widget::GetPixelType), format);
  }
}

TEST_F(FrameBuffer, RefusesControlCodesThatHaveNoMeaning) {
  // 0x52003 puts a meaningless code in three fields at once: mode 3, pixel type 0x20 = 32, one
  // past the highest code, and pixel rate 5.
  board.SetRegister(kControl, 0x52003);
  VexaFrameBufferVideoMode mode = {};
  VexaPixelFormat format = {};
  VexaPixelRate rate = {};
  EXPECT_EQ(widget.GetVideoMode(mode), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.GetPixelType(format), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.GetTransportPixelRate(rate), QAZ_STATUS_UNSUPPORTED);

  board.SetRegister(kControl, 0);
  EXPECT_EQ(widget.SetVideoMode(static_cast<VexaFrameBufferVideoMode>(4)), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetPixelDisplayDither(VEXA_FrameBufferPixelDisplayDither_Unknown), QAZ_STATUS_UNSUPPORTED);
  // Values without a code are turned down before the masked write; a mode of 4 would not even fit
  // its two bits and would end up as 0.
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(FrameBuffer, TakesOnlySuccessForTheModeAndTheSources) {
  board.SetRegister(kControl, 1);
  board.SetRegister(kBase + 63, 0x1212);
  // Status 1 is neither success nor a failure. The mode and source getters hand it on and leave
  // the caller's variable alone, although the registers hold other values.
  board.FailReads(kControl, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kBase + 63, sim::Failure::Status(QazStatus(1)));
  auto mode = VEXA_FrameBufferVideoMode_Off;
  auto source = VEXA_VideoSource_SDIIn1;
  EXPECT_EQ(widget.GetVideoMode(mode), 1);
  EXPECT_EQ(mode, VEXA_FrameBufferVideoMode_Off);
  for (const auto get : {&Widget::GetVideoSource, &Widget::GetVideoSourceA, &Widget::GetVideoSourceB}) {
    EXPECT_EQ((widget.*get)(source), 1);
    EXPECT_EQ(source, VEXA_VideoSource_SDIIn1);
  }

  // A position and the field-ID lines answer with the mode read that comes last, the scan with its own read, which
  // takes what the driver answered.
  uint32_t pixel = 0;
  uint32_t line = 0;
  EXPECT_EQ(widget.GetVideoField1Position(pixel, line), 1);
  EXPECT_EQ(widget.GetVideoField2Position(pixel, line), 1);
  EXPECT_EQ(widget.GetTransportFIDTransition(pixel, line), 1);
  board.SetRegister(kControl, 0x40);
  bool progressive = true;
  EXPECT_EQ(widget.IsProgressive(progressive), 1);
  // Bit 6 is set, yet the result turns from true to false: unlike the mode getter, this one
  // overwrites its output on status 1.
  EXPECT_FALSE(progressive);
}

TEST_F(FrameBuffer, CarriesNominalLinesFromModeToMode) {
  // The stored lines depend on the mode. In capture, 720x486i has 18 where display has 21, three
  // less, whereas 1280x720p has 31 against 26, five more. In the three interlaced rows the
  // field-ID lines of capture lie one after those of display, and they wrap at the end of the
  // frame: 1125 becomes 1 in 1080i, as 625 does in 576i.
  const struct {
    VexaVideoFormat format;
    uint32_t captureLine, captureFid, displayLine, displayFid;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 18, Halves(4, 266), 21, Halves(3, 265)},
      {VEXA_VideoFormat_720x576i_2500, 23, Halves(1, 313), 23, Halves(625, 312)},
      {VEXA_VideoFormat_1280x720p_5000, 31, 0, 26, 0},
      {k1080i, 21, Halves(1, 564), 21, Halves(1125, 563)},
      {VEXA_VideoFormat_2048x1080p_2400, 46, 0, 42, 0},
      {VEXA_VideoFormat_4116x2178p_2400_CbFrm, 37, Halves(37, 41), 33, Halves(33, 37)},
  };
  for (const auto& [format, captureLine, captureFid, displayLine, displayFid] : cases) {
    SCOPED_TRACE(format);
    ASSERT_EQ(Configure(widget, Ring(format)), QAZ_STATUS_SUCCESS);
    // The mode change alone has to move both registers, as no position is set again afterwards.
    ASSERT_EQ(widget.SetVideoMode(VEXA_FrameBufferVideoMode_Capture), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 4), Halves(captureLine, 1));
    EXPECT_EQ(board.Register(kBase + 7), captureFid);
    // Going back must undo the shift exactly, or repeated mode changes would make the picture
    // creep.
    ASSERT_EQ(widget.SetVideoMode(VEXA_FrameBufferVideoMode_Off), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 4), Halves(displayLine, 1));
    EXPECT_EQ(board.Register(kBase + 7), displayFid);
  }
}

TEST_F(FrameBuffer, StopsAPositionAtLineZero) {
  // Control 1 is capture mode, in which the lines of 720x486i are stored three lower.
  board.SetRegister(kControl, 1);
  ASSERT_EQ(Configure(widget, Ring(VEXA_VideoFormat_720x486i_2997)), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetVideoField2Position(7, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 5), 7u);

  EXPECT_EQ(GetBoth(widget, &Widget::GetVideoField2Position), std::pair(7u, 3u));
}

TEST_F(FrameBuffer, LatchesCaptureAtOnceAndRestoresTheSync) {
  ASSERT_EQ(widget.SetRegisterSync(VEXA_RegisterSync_Field), QAZ_STATUS_SUCCESS);
  board.ClearLog();
  ASSERT_EQ(widget.SetVideoMode(VEXA_FrameBufferVideoMode_Capture), QAZ_STATUS_SUCCESS);
  // Mode 1 goes in first, then sync 2, then sync 1, the field sync chosen above. Without the last
  // write the caller's choice would be lost. The final word 0x100001 has the sync at bit 20 and
  // the mode in bit 0.
  EXPECT_THAT(board.WrittenTo(kControl), ElementsAre(1, 2, 1));
  EXPECT_EQ(board.Register(kControl), 0x100001u);

  // A sync value outside the enumeration is not refused but ends up as frame sync.
  EXPECT_EQ(widget.SetRegisterSync(static_cast<VexaRegisterSync>(5)), QAZ_STATUS_SUCCESS);
  auto sync = Get(widget, &Widget::GetRegisterSync);
  EXPECT_EQ(sync, VEXA_RegisterSync_Frame);
  board.FailRegister(kControl, sim::Failure::Transport());
  EXPECT_EQ(widget.GetRegisterSync(sync), QAZ_STATUS_IO);
  // A failed read overwrites the variable with None, so the status has to be checked before the
  // value is used.
  EXPECT_EQ(sync, VEXA_RegisterSync_None);
}

TEST_F(FrameBuffer, PutsEachSettingInItsOwnField) {
  EXPECT_EQ(widget.SetPixelDisplayDouble(VEXA_FrameBufferPixelDisplayDouble_On), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPixelCaptureFill(1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPixelDisplayDither(VEXA_FrameBufferPixelDisplayDither_Truncate), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPixelDisplayConvert(VEXA_FrameBufferPixelDisplayConvert_Zeros), QAZ_STATUS_SUCCESS);
  // Each write has a mask of a single bit, so neighbouring settings in the control word survive.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 1, 0x4, 2), Write(kControl, 1, 0x8, 3),
                                       Write(kControl, 1, 0x10, 4), Write(kControl, 1, 0x20, 5)));
  // Capture and display conversion share bit 5: setting one changes what the other reports.
  EXPECT_EQ(Get(widget, &Widget::GetPixelCaptureConvert), VEXA_FrameBufferPixelCaptureConvert_Zeros);

  EXPECT_EQ(widget.SetVideoFill(1, 2, 3, 4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetROIAlpha(5), QAZ_STATUS_SUCCESS);
  // Fill values are packed two to a word, the first of each pair in the low half, so 1 and 2 give
  // 0x20001.
  EXPECT_THAT(board.Registers(kBase + 12, 3), ElementsAre(0x20001, 0x40003, 5));
  std::array<uint32_t, 4> fill = {};
  EXPECT_EQ(widget.GetVideoFill(fill[0], fill[1], fill[2], fill[3]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(fill, ElementsAre(1, 2, 3, 4));

  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_ColorSpaceConverter1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceB(VEXA_VideoSource_DLIn2), QAZ_STATUS_SUCCESS);
  // The plain source takes the low byte and source B the next one, so 5 and 0x10 give 0x1005
  // without disturbing each other.
  EXPECT_EQ(board.Register(kBase + 63), 0x1005u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_ColorSpaceConverter1);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceB), VEXA_VideoSource_DLIn2);
}

TEST_F(FrameBuffer, PutsEachRasterWordInItsOwnRegister) {
  EXPECT_EQ(widget.SetFrameWidth(1920, 5120), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFrameField1Address(0x100000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFrameField2Address(0x100A00), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTransportWidth(1920, 2200), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTransportField1Active(21, 560), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTransportField2Active(584, 1123), QAZ_STATUS_SUCCESS);
  // Only 24 bits are kept, so 0x1ABCDEF is stored and read back as 0xABCDEF.
  EXPECT_EQ(widget.SetTimingOffset(0x1ABCDEF), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTotalLines(1125), QAZ_STATUS_SUCCESS);
  // Unlike the transport pairs above, the first value goes in the high half: 7 and 9 give 0x70009.
  EXPECT_EQ(widget.SetSMPTEFramePulse(7, 9), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 4), ElementsAre(5120u << 16, 1920, 0x100000, 0x100A00));
  EXPECT_EQ(board.Register(kBase + 6), (2200u << 16) | 1920);
  EXPECT_THAT(board.Registers(kBase + 8, 2), ElementsAre((560u << 16) | 21, (1123u << 16) | 584));
  EXPECT_THAT(board.Registers(kBase + 16, 3), ElementsAre(0xABCDEF, 1125, 0x70009));

  EXPECT_EQ(Get(widget, &Widget::GetFrameField1Address), 0x100000u);
  EXPECT_EQ(Get(widget, &Widget::GetFrameField2Address), 0x100A00u);
  EXPECT_EQ(Get(widget, &Widget::GetTimingOffset), 0xABCDEFu);
  EXPECT_EQ(Get(widget, &Widget::GetTotalLines), 1125u);
  std::array<uint32_t, 8> pairs = {};
  EXPECT_EQ(widget.GetTransportWidth(pairs[0], pairs[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTransportField1Active(pairs[2], pairs[3]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTransportField2Active(pairs[4], pairs[5]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSMPTEFramePulse(pairs[6], pairs[7]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(pairs, ElementsAre(1920, 2200, 21, 560, 584, 1123, 7, 9));

  board.ClearLog();
  EXPECT_EQ(widget.SetPixelCaptureConvert(VEXA_FrameBufferPixelCaptureConvert_MSB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPixelCaptureConvert(VEXA_FrameBufferPixelCaptureConvert_Zeros), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 0, 0x20, 5), Write(kControl, 1, 0x20, 5)));
  EXPECT_EQ(Get(widget, &Widget::GetPixelDisplayConvert), VEXA_FrameBufferPixelDisplayConvert_Zeros);
}

TEST_F(FrameBuffer, WritesThreeTasksForASlot) {
  ASSERT_EQ(Configure(widget, Ring(k1080i)), QAZ_STATUS_SUCCESS);
  board.ClearLog();
  uint32_t depth = 0;
  EXPECT_EQ(widget.GetSequencePipelineDepth(2, depth), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(depth, 3u);
  EXPECT_EQ(Get(widget, &Widget::GetSequenceNumTasks), 3u);

  using Task = _VexaRegSequenceTask;
  constexpr uint32_t kAll = 0xFFFFFFFF;
  // A spare fourth entry and a result of 9 everywhere show that the call neither runs past the
  // third task nor touches taskResult.
  std::array<Task, 4> tasks;
  tasks.fill({.taskResult = 9});
  uint32_t address = 0;
  uint32_t size = 0;
  ASSERT_EQ(widget.WriteSequenceTasks(5, 2, address, size, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(address, size), std::pair(0x1A000000u, 0x2000000u));
  // Frame 5 lies at 0x10000000 + 5 * 0x2000000 = 0x1A000000, and field 2 one line, 0x1400 = 5120
  // bytes, later. The third task stores the number 5, so that the shared configuration changes
  // along with the addresses.
  EXPECT_THAT(tasks, ElementsAre(Task{1, kAll, kAll, 3, kBase + 2, 0x1A000000, kAll, 9},
                                 Task{1, kAll, kAll, 3, kBase + 3, 0x1A001400, kAll, 9},
                                 Task{1, kAll, kAll, 3, kVirtualBase + 10, 5, kAll, 9}, Task{.taskResult = 9}));
  // The tasks are only filled in memory, from the widget's own copy; the call itself reads and
  // writes no register.
  EXPECT_THAT(board.Log(), IsEmpty());
}

// A frame buffer whose field address setters a client replaced.
class OwnFieldAddresses : public Widget {
 public:
  // Records the address and reports success without touching a register, so a move that came
  // through here would leave the raster as it was.
  QazStatus SetFrameField1Address(uint32_t address) override {
    set.push_back(address);
    return QAZ_STATUS_SUCCESS;
  }
  QazStatus SetFrameField2Address(uint32_t address) override {
    set.push_back(address);
    return QAZ_STATUS_SUCCESS;
  }

  std::vector<uint32_t> set;
};

using FrameBufferWithOwnFieldAddresses = WidgetTest<OwnFieldAddresses, kGorrin, 1>;

TEST_F(FrameBufferWithOwnFieldAddresses, MovesToAFrameThroughItsOwnRegisterWrites) {
  ASSERT_EQ(Configure(widget, Ring(k1080i)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.UpdateFrameBufferNumber(3), QAZ_STATUS_SUCCESS);
  // Neither configuring nor moving calls the virtual setters; the widget writes the field
  // registers itself. If it went through the setters, a replaced one would decide whether the
  // picture moves, while the stored frame number changed regardless.
  EXPECT_THAT(widget.set, IsEmpty());
  EXPECT_THAT(board.Registers(kBase + 2, 2), ElementsAre(0x16000000, 0x16000000 + 5120));
  EXPECT_EQ(board.Register(kVirtualBase + 10), 3u);
}

TEST_F(FrameBuffer, IsSetUpForASequenceOnlyOnRequest) {
  board.SetRegister(kControl, 0x300002);
  // The second argument is the request; with false, control keeps even the mode and sync bits that
  // it started with.
  EXPECT_EQ(widget.PrepareSequence(true, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), IsEmpty());

  EXPECT_EQ(widget.PrepareSequence(false, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ReleaseSequence(true, true), QAZ_STATUS_SUCCESS);
  // Prepare and release together end in mode 0 and clear the two sync bits that were set at the
  // start.
  EXPECT_EQ(board.Register(kControl), 0u);

  EXPECT_EQ(widget.PrepareSequence(true, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ReleaseSequence(true, false), QAZ_STATUS_SUCCESS);
  // Without the request, release leaves capture mode 1 as it is; with it and a first argument of
  // false, the mode ends as 2.
  EXPECT_EQ(board.Register(kControl), 1u);
  EXPECT_EQ(widget.ReleaseSequence(false, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 2u);

  board.FailWrites(kControl, sim::Failure::Status(QazStatus(1)));
  // A status of 1 from the control writes is not passed on: the preparation still answers success.
  EXPECT_EQ(widget.PrepareSequence(true, true), QAZ_STATUS_SUCCESS);
}

TEST_F(FrameBuffer, ReportsEveryFailedAccess) {
  ExpectEveryFailureReported([&] { return Configure(widget, Ring(k1080i)); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.PrepareSequence(true, true); }, StatusOne::kSucceeds);
  // Release changes the mode itself, so control is put back to 1 as its starting point.
  ExpectEveryFailureReported([&] { return widget.ReleaseSequence(true, true); }, StatusOne::kSucceeds,
                             [&] { board.SetRegister(kControl, 1); });
}

TEST_F(FrameBuffer, AnswersASettingOfSeveralFieldsWithItsLastWrite) {
  // A write answered 1 is no failure: the next field is written too, and only the last write's answer is given.
  constexpr QazStatus kOne = QazStatus(1);
  // Entries follow the accesses of a setter: an early 1 is replaced by the success of the write
  // after it, and only a 1 from the last write gets out.
  const std::vector two = {QAZ_STATUS_SUCCESS, kOne};
  // Positions and field-ID lines depend on the mode, so a read of it comes before their two writes
  // and makes three accesses.
  const std::vector afterTheMode = {QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, kOne};
  const std::pair<std::function<QazStatus()>, std::vector<QazStatus>> setters[] = {
      {[&] { return widget.SetVideoFill(1, 2, 3, 4); },
       {QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, QAZ_STATUS_SUCCESS, kOne}},
      {[&] { return widget.SetFrameWidth(1920, 3840); }, two},
      {[&] { return widget.SetFrameWidth(1920); }, two},
      {[&] { return widget.SetTransportWidth(1920, 2200); }, two},
      {[&] { return widget.SetTransportField1Active(21, 560); }, two},
      {[&] { return widget.SetTransportField2Active(584, 1123); }, two},
      {[&] { return widget.SetSMPTEFramePulse(1, 2); }, two},
      {[&] { return widget.SetVideoField1Position(0, 21); }, afterTheMode},
      {[&] { return widget.SetVideoField2Position(0, 584); }, afterTheMode},
      {[&] { return widget.SetTransportFIDTransition(1, 564); }, afterTheMode},
  };
  for (const auto& [set, answers] : setters) EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne(set), answers);
}

TEST_F(FrameBuffer, DescribesItsRegisters) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 25u);
  EXPECT_EQ(Layout(widget, "Status"), "15: FieldID[0]{0=Field0,1=Field1} LineCount[16:26]");
  EXPECT_EQ(Layout(widget, "FrameBufferConfiguration"), "virtual 0:");
  // Type 31 closes the list, the same highest code as in kCodes; the two have to grow together.
  EXPECT_THAT(Layout(widget, "Control"),
              testing::HasSubstr("30=YCbCr DPX 4K LQ,31=Bayer12 PACK BE} PixelClock[16:18]"));
  EXPECT_THAT(Layout(widget, "FrameBufferBase InputSelect"),
              testing::HasSubstr("} InputSelect SourceB[8:15]{0=Unused,"));
}

}  // namespace
}  // namespace vexa::test
