/*
 * Drives the HDMI output widget against a simulated board, converter chip, sink and clock. A test
 * calls the widget, the widget turns its settings into command words on the board's queue
 * register, and the model turns those words into chip registers, InfoFrames and an output picture
 * that the test compares. The settings also live in stored board words, which is how a second
 * client sees what the first one set. Outside dynamic mode a setter applies its change before it
 * returns and sleeps through the pauses; in dynamic mode the test must keep calling the update and
 * advance the clock itself. Write counts come from the board's log, so where a test clears it
 * decides what is counted.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"

#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "tests/support/report_capture.h"
#include "tests/widgets/hdmi/hdmi_output_test.h"

namespace vexa::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Key;
using testing::Not;
using testing::Pair;
using Widget = VexaHDMI4kOutV2Widget;

// A command word written here packs the chip's device number, a register and a value: 0x39C713
// puts 0x13 into register 0xC7 of device 0x39, which the model's list of chip writes shows as
// 0xC713.
constexpr uint32_t kQueue = 8000;
constexpr uint32_t kReadBack = 8001;
constexpr uint32_t kVideoSetup = 8002;
// First of the stored words that clients share. The tests address them by offset: the source comes
// first, parsed sink data is written at 32, the audio mute is at 50 and the centre cut at 51.
constexpr uint32_t kStored = 0x20000 + 3776;

constexpr auto k1080p60 = VEXA_VideoFormat_1920x1080p_6000;
constexpr auto kUhd30 = VEXA_VideoFormat_3840x2160p_3000_HDMI;
constexpr auto kSmpte = VEXA_VideoColorRange_SMPTE;
constexpr auto kFull = VEXA_VideoColorRange_Full;

// The base template gets the widget class and its queue register and supplies the shared bench:
// the board, the chip model, the clock, the widget under test and a second client named other.
class Hdmi4kOutV2 : public Hdmi4kOutputTest<Widget, kQueue> {
 protected:
  /// Calls the dynamic update once a millisecond.
  void Run(int milliseconds) {
    // The update comes before the clock step, so the first call sees the current time. A failed
    // assertion leaves only this helper; the test that called it carries on.
    for (int i = 0; i < milliseconds; ++i) {
      ASSERT_EQ(widget.UpdateConfiguration(0), QAZ_STATUS_SUCCESS);
      clock.Advance(1);
    }
  }

  void StartDynamic() {
    // The source and audio are applied before dynamic mode is switched on, so they are complete
    // when this returns. Clearing both logs and restarting the clock last makes later counts and
    // times start from zero with a running 1080p60 output.
    ASSERT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.SetSourceAudioMode(VEXA_AudioFormat_8Channel_48kHz), QAZ_STATUS_SUCCESS);
    widget.SetDynamicMode(true);
    model.ClearLog();
    board.ClearLog();
    clock.Restart();
  }

  // 0xD00000 is the word that asks for a fetch of the sink's EDID. The count covers the log since
  // it was last cleared, not the whole test.
  int EdidFetches() const { return static_cast<int>(std::ranges::count(board.WrittenTo(kQueue), 0xD00000u)); }
};

TEST_F(Hdmi4kOutV2, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(Hdmi4kOutV2, SendsInfoFramesThatSumToZero) {
  // The vendor name is padded with spaces to 8 characters and the product name is cut to 16, so
  // both setters succeed with a text that does not fit exactly. The byte above 0x7F must pass
  // through unchanged.
  EXPECT_EQ(widget.SetVendorName("Caf\xE9"), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetProductName("A name that is far too long"), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSourceAudioMode(VEXA_AudioFormat_16Channel_48kHz), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SetSource(Source(kUhd30)), QAZ_STATUS_SUCCESS);

  auto frames = model.InfoFrames();
  ASSERT_THAT(frames, ElementsAre(Key(0x81), Key(0x82), Key(0x83), Key(0x84)));
  EXPECT_THAT(frames, Each(Pair(testing::_, SumsToZero())));
  // The fourth byte is the checksum, chosen so that the whole frame adds up to a multiple of 256:
  // 0x81 + 1 + 5 + 0x49 + 0x03 + 0x0C + 0x00 + 0x20 + 1 is 256.
  EXPECT_THAT(frames[0x81], ElementsAre(0x81, 1, 5, 0x49, 0x03, 0x0C, 0x00, 0x20, 1));
  // Three header bytes and the checksum come before the text and one more byte follows it, which
  // leaves the 8 vendor and 16 product characters with no terminator between them.
  EXPECT_EQ(std::string(frames[0x83].begin() + 4, frames[0x83].end() - 1), "Caf\xE9    A name that is f");
  EXPECT_TRUE(widget.IsQuadConfiguration());

  // The buffer is filled beforehand so that a missing terminator shows: without a zero in the
  // ninth place the string would end in a stray 9.
  char name[10] = "123456789";
  EXPECT_EQ(widget.GetVendorName(name), QAZ_STATUS_SUCCESS);
  EXPECT_STREQ(name, "Caf\xE9    ");
}

TEST_F(Hdmi4kOutV2, NamesTheSizesOfItsListsItsQueueItsNamesAndItsPauses) {
  // Constants of the class, not of an object, and each an unsigned 32-bit number.
  const uint32_t* const constants[] = {&Widget::regArraySize,    &Widget::maxFifoLevel,    &Widget::defaultTimeout,
                                       &Widget::noTimeout,       &Widget::debounceTime,    &Widget::edidReadTime,
                                       &Widget::hdmiResetTime,   &Widget::terminatorTime,  &Widget::checkClockTime,
                                       &Widget::cVendorNameSize, &Widget::cProductNameSize};
  std::vector<uint32_t> values;
  for (const uint32_t* constant : constants) values.push_back(*constant);
  EXPECT_THAT(values, ElementsAre(64, 128, 100, 0xFFFFFFFF, 100, 100, 5, 100, 100, 8, 16));
  EXPECT_EQ(widget.VendorNameSize(), Widget::cVendorNameSize);
  EXPECT_EQ(widget.ProductNameSize(), Widget::cProductNameSize);

  // The getter writes the full padded width and a terminator, so a caller needs one character more
  // than the name size. Converter has 9 letters and comes back with 7 spaces.
  char product[Widget::cProductNameSize + 1];
  EXPECT_EQ(widget.SetProductName("Converter"), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetProductName(product), QAZ_STATUS_SUCCESS);
  EXPECT_STREQ(product, "Converter       ");
}

TEST_F(Hdmi4kOutV2, AFirstUpdateReadsResetsProgramsTerminatesAndChecks) {
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
  // These waits, in order, are the ones that dynamic mode turns into deadlines: 100 ms, then 5 and
  // 5, then 100 at a time, which puts its steps at 100, 105, 110, 210 and 310 ms.
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(100000, 5000, 5000, 100000, 100000, 100000, 100000));
  const auto commands = board.WrittenTo(kQueue);
  EXPECT_THAT(std::vector(commands.begin(), commands.begin() + 4), ElementsAre(0x391A07, 0xD00000, 0x391A01, 0x39C713));
  EXPECT_THAT(std::vector(commands.end() - 3, commands.end()), ElementsAre(0x39BC01, 0x39BD82, 0x39BE01));

  board.ClearLog();
  // The same source again matches what is already applied, so the call ends without a single
  // write. Tests that want a full update twice must first make the widget forget the source.
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(Hdmi4kOutV2, AHotPlugToAnotherSinkReconfiguresTheOutput) {
  widget.SetSourceAudioMode(VEXA_AudioFormat_8Channel_48kHz);
  SetSource(Source(k1080p60));
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  EXPECT_EQ(model.ChipRegister(0x26), 0xA0);

  // The change of sink is noticed by the update, not by the plug. The DVI monitor then costs the
  // output its HDMI features: the 4:2:2 coding goes, register 0x1A drops from 0x01 to 0x00, and
  // the audio InfoFrame 0x84 is gone.
  model.Sink().Plug(sim::kDviMonitor);
  board.ClearLog();
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(EdidFetches(), 2);
  EXPECT_EQ(Output(), Dvi(k1080p60));
  EXPECT_EQ(model.ChipRegister(0x1A), 0x00);
  EXPECT_THAT(model.InfoFrames(), Not(Contains(Key(0x84))));

  // A client that has set nothing follows the hot plug with the settings of the first.
  model.Sink().Plug(sim::kHdTelevision);
  EXPECT_EQ(Map<Widget>().UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  EXPECT_EQ(model.ChipRegister(0x1A), 0x01);
  // The source still carries 8 channels; the mode reported here is the one settled for this
  // television. The update has also used up the hot plug, so the next question about a new one
  // answers false.
  EXPECT_EQ(Get(widget, &Widget::GetSinkAudioMode), VEXA_HDMI4kAudioMode_2Channel);
  EXPECT_FALSE(widget.IsNewHotPlugEvent());
}

TEST_F(Hdmi4kOutV2, WithoutASinkItFetchesNothingAndSendsDvi) {
  model.Sink().Unplug();
  EXPECT_FALSE(widget.IsSinkPresent());
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(EdidFetches(), 0);
  EXPECT_EQ(Output(), Dvi(k1080p60));
}

TEST_F(Hdmi4kOutV2, IgnoringTheEdidSendsTheSourceInEightBits) {
  // The monitor alone would force DVI. With its EDID ignored the widget sends HDMI instead, at 8
  // bits, and reports 8 audio channels even though the source has 2.
  model.Sink().Plug(sim::kDviMonitor);
  widget.SetIgnoreEDID(true);
  widget.SetCenterCut(true);
  widget.SetSourceAudioMode(VEXA_AudioFormat_2Channel_48kHz);
  // The centre cut narrows the picture from 2048 to 1920 columns at the same rate, which is why a
  // 1080p60 output is expected below.
  EXPECT_EQ(SetSource(Source(VEXA_VideoFormat_2048x1080p_6000)), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(EdidFetches(), 0);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(8)));
  EXPECT_EQ(Get(widget, &Widget::GetSinkAudioMode), VEXA_HDMI4kAudioMode_8Channel);
}

TEST_F(Hdmi4kOutV2, AFixedOutputHoldsUntilItIsReleased) {
  SetSource(Source(k1080p60));
  const auto fixed = Hdmi(VEXA_VideoFormat_1280x720p_5000, Rgb(8));
  // A fixed output overrides what the widget would have chosen for the sink, and it is applied
  // within this call. Register 0x0D follows the sampling: 0x00 for this RGB output, against 0x20
  // for 4:2:2.
  EXPECT_EQ(widget.SetSinkConfiguration(&fixed), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), fixed);
  EXPECT_EQ(model.ChipRegister(0x0D), 0x00);
  EXPECT_EQ(model.ChipRegister(0x10), 16);

  // A configuration left as constructed, with no format, is the release signal: the widget goes
  // back to choosing from the source and the sink. Releasing twice changes nothing, so the second
  // call writes nothing.
  const VexaHDMIConfiguration released;
  EXPECT_EQ(widget.SetSinkConfiguration(&released), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  board.ClearLog();
  EXPECT_EQ(widget.SetSinkConfiguration(&released), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(Hdmi4kOutV2, StoresItsSettingsForOtherClients) {
  widget.SetSourceAudioMode(VEXA_AudioFormat_16Channel_48kHz);
  widget.SetSinkAudioMode(VEXA_HDMI4kAudioMode_2Channel);
  widget.SetAudioMute(true);
  widget.SetDefaultVideoColorRange(kFull);
  EXPECT_THAT(board.Registers(kStored + 48, 8), ElementsAre(4, 2, 1, 0, 0, 1, 1, 2));
  // The second client never set these values; it gets them from the board's stored words.
  EXPECT_EQ(Get(other, &Widget::GetDefaultVideoColorRange), kFull);
  EXPECT_TRUE(Get(other, &Widget::GetAudioMute));
}

TEST_F(Hdmi4kOutV2, ASecondClientsFirstUpdateKeepsWhatTheFirstApplied) {
  SetSource(Source(k1080p60));
  // The snapshot covers the source, the parsed sink and the settings. A client that has set
  // nothing holds only defaults, and if its first update stored them it would wipe out the output
  // that the first client set up.
  const auto applied = board.Registers(kStored, 56);
  EXPECT_EQ(other.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kStored, 56), applied);
  VexaVideoConfiguration source;
  EXPECT_EQ(other.GetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(source == Source(k1080p60));
}

TEST_F(Hdmi4kOutV2, AParsedSinkSurvivesTheNextGetter) {
  model.Sink().Plug(sim::Display{.hdmiVics = {2, 4}});
  EXPECT_EQ(widget.UpdateSinkStatus(100), QAZ_STATUS_SUCCESS);
  // The value is not needed. The call is here so that the checks below run after a getter and not
  // straight after the parse.
  Get(widget, &Widget::GetAudioMute);

  // The sink lists two 4K formats, and the cut can move a source on or off that list. 4096x2160p25
  // is refused whole but passes once it is cut to 3840x2160p25, while 4096x2160p24 passes whole
  // and fails when it is cut to 3840x2160p24.
  const std::tuple<VexaVideoFormat, bool, bool> cases[] = {
      // Without and with the centre cut.
      {VEXA_VideoFormat_2048x1080i_3000, true, true},        {VEXA_VideoFormat_1920x1080psf_2500, false, false},
      {VEXA_VideoFormat_3840x2160p_2500_HDMI, true, true},   {kUhd30, false, false},
      {VEXA_VideoFormat_4096x2160p_2400_HDMI, true, false},  {VEXA_VideoFormat_4096x2160p_2500_HDMI, false, true},
      {VEXA_VideoFormat_3840x2160p_6000_HDMI, false, false},
  };
  for (const auto& [format, whole, cut] : cases) {
    const auto source = Source(format);
    EXPECT_EQ(widget.CanDoSourceConfiguration(&source, false), whole) << format;
    EXPECT_EQ(widget.CanDoSourceConfiguration(&source, true), cut) << format;
  }
}

TEST_F(Hdmi4kOutV2, ReadsAndDumpsTheEdid) {
  sim::Edid edid{};
  // Each byte holds its own position, so the dumped row f0 to ff proves that the last 16 bytes
  // arrived in the right place.
  std::iota(edid.begin(), edid.end(), 0);
  model.Sink().Plug(edid);
  const ReportCapture reports;
  EXPECT_EQ(widget.UpdateSinkStatus(0), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(reports.Contains("ParseSinkData - f0 f1 f2 f3 f4 f5 f6 f7 f8 f9 fa fb fc fd fe ff"));

  // Starts as 1 so that the zero read at the end must come from the call. Block 2 and offset 128
  // are each the first value out of range; block 1 with offset 127 is the last byte. With the sink
  // unplugged that byte reads as zero, and the call still succeeds.
  uint8_t byte = 1;
  EXPECT_EQ(Widget::ReadEDIDRegister(&widget, 2, 0, byte), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Widget::ReadEDIDRegister(&widget, 0, 128, byte), QAZ_STATUS_BAD_PARAM);
  model.Sink().Unplug();
  EXPECT_EQ(Widget::ReadEDIDRegister(&widget, 1, 127, byte), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(byte, 0);
}

TEST_F(Hdmi4kOutV2, ResolvesThePictureAgainstTheSink) {
  // Each row gives the source, the sink and the expected coding. A depth that the sink lacks falls
  // to one it has: RGB at 12 bits goes to 10 on a sink with 30-bit colour, but RGB at 10 goes to 8
  // on a sink that offers just 36-bit. A sampling that the sink lacks falls back to 8-bit RGB. The
  // 4K format has less room: RGB at 12 bits becomes 8 there, though the same television takes 12
  // at 1080p60.
  const struct {
    VexaVideoFormat format;
    Coding source;
    sim::Display display;
    Coding output;
  } cases[] = {
      {k1080p60, Rgb(12), sim::kUhdTelevision, Rgb(12).In(kFull)},
      {k1080p60, Rgb(12), {.deepColor30 = true}, Rgb(10).In(kFull)},
      {k1080p60, Rgb(10), {.deepColor36 = true}, Rgb(8).In(kFull)},
      {k1080p60, Yuv444(10), sim::kUhdTelevision, Yuv444(10).In(kSmpte)},
      {k1080p60, Yuv444(10), {.yCbCr422 = true, .deepColor30 = true}, Rgb(8).In(kFull)},
      {k1080p60, Yuv422(12), sim::kHdTelevision, Yuv422(12).In(kSmpte)},
      {kUhd30, Yuv422(12), sim::kHdTelevision, Yuv422(10).In(kSmpte)},
      {kUhd30, Rgb(12), sim::kUhdTelevision, Rgb(8).In(kFull)},
      {kUhd30, Yuv420(10), sim::kUhdTelevision, Yuv420(10).In(kSmpte)},
      {kUhd30, Yuv420(10), sim::kHdTelevision, Rgb(8).In(kFull)},
  };
  for (const auto& row : cases) {
    model.Sink().Plug(row.display);
    widget.UpdateSinkStatus(0);
    const auto sink = Get(widget, &Widget::GetVideoSinkStatus);
    const auto source = Source(row.format, row.source);
    VexaHDMIConfiguration output;
    // The range passed here applies to RGB outputs. The rows with a YCbCr output expect the SMPTE
    // range even though full is asked for.
    EXPECT_EQ(widget.ResolveHDMIVideo(&source, &sink, &output, kFull, false), QAZ_STATUS_SUCCESS);
    // The pointer difference prints the index of the row that failed.
    EXPECT_EQ(output, Hdmi(row.format, row.output)) << &row - cases;
  }
}

TEST_F(Hdmi4kOutV2, SetsUpTheBlockForTheSource) {
  // The cut shows as bit 0x00800000, set in the row with a 2048-column source and the cut. The
  // 1280x720 row asks for the cut as well, but its word lacks the bit, as there is nothing to
  // trim.
  const std::tuple<VexaVideoConfiguration, bool, uint32_t> cases[] = {
      {Source(VEXA_VideoFormat_720x576i_2500), false, 0x00050300},
      {Source(VEXA_VideoFormat_1280x720p_5994, Yuv422(12)), true, 0x30020101},
      {Source(VEXA_VideoFormat_2048x1080p_5000, Rgb(12)), false, 0x20080602},
      {Source(VEXA_VideoFormat_2048x1080p_5000, Rgb(10)), true, 0x10880402},
      {Source(VEXA_VideoFormat_4096x2160p_6000_HDMI, Yuv420(12)), false, 0x98010903},
  };
  const auto output = Hdmi(k1080p60, Rgb(8));
  for (const auto& [source, cut, word] : cases) {
    board.ClearLog();
    EXPECT_EQ(widget.SetVideoConfiguration(&source, &output, cut), QAZ_STATUS_SUCCESS);
    // The setup word must be the first write, and its mask leaves the other bits of the register
    // alone, among them bit 2, which goes up and down during the chip reset.
    EXPECT_EQ(board.Log().front(), Write(kVideoSetup, word, 0xF88F0F03));
  }
  // The log holds the last row alone, since each pass clears it. After the setup word the two mode
  // bits go to 0 while the chip is programmed and then back to 3.
  EXPECT_THAT(board.WrittenTo(kVideoSetup), ElementsAre(0x98010903, 0, 3));

  widget.UseCrosspointAsSource(true);
  SetSource(Source(kUhd30));
  EXPECT_EQ(board.Register(kVideoSetup), 0x00030803u);
}

TEST_F(Hdmi4kOutV2, SendsTheVideoList) {
  constexpr auto kFormat = VEXA_VideoFormat_4096x2160p_2400_HDMI;
  EXPECT_EQ(SendVideo(Source(kFormat), Hdmi(kFormat, Yuv422(10))), QAZ_STATUS_SUCCESS);
  // Each item is a register and its value. Registers 0x00 to 0x07 hold four numbers, low byte
  // first: 0x7404 or 29700, 24, 5500 and 2250. They belong together, as 5500 x 2250 x 24 is
  // 297,000,000, the pixel clock of which 29700 is the count in units of 10 kHz. Register 0x1A is
  // 0x10 near the start and 0x01 at the very end, so the output comes on after everything else is
  // set.
  EXPECT_THAT(model.ChipWrites(),
              ElementsAreArray({0xC713, 0x1A10, 0x6004, 0x4000, 0x0004, 0x0174, 0x0218, 0x0300, 0x047C, 0x0515, 0x06CA,
                                0x0708, 0x0870, 0x098A, 0x0A40, 0x0A16, 0x0C45, 0x0D20, 0x0EA8, 0x0F00, 0x1062, 0x1100,
                                0x1200, 0x1300, 0x1400, 0x1500, 0x1600, 0x1700, 0x1800, 0x1900, 0xBFC6, 0xC081, 0xC101,
                                0xC205, 0xC346, 0xC403, 0xC50C, 0xC600, 0xC720, 0xC804, 0xDE00, 0x1A01}));

  // The block's 4K mode, left while the list is queued, comes back with success even from an answer of 1.
  board.SetRegister(kVideoSetup, 3);
  board.FailWrites(kVideoSetup, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(SendVideo(Source(kFormat), Hdmi(kFormat, Yuv422(10))), QAZ_STATUS_SUCCESS);
}

TEST_F(Hdmi4kOutV2, DerivesTheVideoListFromBothCodings) {
  auto narrow = Source(VEXA_VideoFormat_720x576i_2500);
  // Must be set before the table below is built, because the row takes a copy. The 4:3 shape
  // changes register 0x0E: 0x58 here, against 0x68 for the 486-line row that keeps its default.
  narrow.SetVideoAspectRatio(VEXA_VideoAspectRatio_4x3);
  // The rows list just the items that the case is about, not the whole list. The psf row, for
  // example, expects 0x0232: register 0x02 gets 50 for a 25-frame format, since each frame travels
  // as two segments.
  const std::tuple<VexaVideoConfiguration, Coding, std::vector<uint16_t>> cases[] = {
      {narrow, Yuv422(10), {0x008C, 0x010A, 0x0E58, 0x1015, 0x1101, 0xBF06}},
      {Source(VEXA_VideoFormat_720x486i_2997), Rgb(8), {0x008C, 0x0E68, 0x1007, 0x1101}},
      {Source(VEXA_VideoFormat_2048x1080psf_2500), Yuv422(10), {0x0001, 0x011D, 0x0232, 0x1000, 0x4000}},
      {Source(VEXA_VideoFormat_1920x1080p_5000), Yuv422(10), {0x0002, 0x013A, 0x101F}},
      {Source(VEXA_VideoFormat_1280x720p_5000, Rgb(12).In(kSmpte)),
       Rgb(12).In(kFull),
       {0x4004, 0x0002, 0x09C4, 0x0AD4}},
      {Source(k1080p60, Rgb(10).In(kFull)), Yuv444(10).In(kSmpte), {0x0988, 0x0A99, 0x0D40}},
      {Source(VEXA_VideoFormat_3840x2160p_6000_HDMI, Yuv420(10)), Yuv420(10), {0x4000, 0x0430, 0x0A15, 0x0D60, 0xBF06}},
  };
  for (const auto& [source, coding, items] : cases) {
    EXPECT_EQ(SendVideo(source, Hdmi(Get(source, &VexaVideoConfiguration::GetVideoFormat), coding)),
              QAZ_STATUS_SUCCESS);
    EXPECT_THAT(model.ChipWrites(), testing::IsSupersetOf(items));
    EXPECT_THAT(model.InfoFrames()[0x82], SumsToZero());
  }
}

TEST_F(Hdmi4kOutV2, AsksEachConfigurationForWhatItProgramsInTurn) {
  // Both objects record the getters called on them. The records are separate, so the test fixes
  // the order of questions within each one but not how the two interleave.
  const AskedOutput output(Hdmi(k1080p60, Rgb(8)));
  const AskedSource source(Source(k1080p60));
  EXPECT_EQ(widget.ConfigureHDMIVideo(&source, &output), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(source.asked, ElementsAre("Format", "ColorSpace", "Sampling", "BitDepth", "AspectRatio", "ColorRange"));
  EXPECT_THAT(output.asked, ElementsAre("Format", "ColorSpace", "Sampling", "BitDepth", "ColorRange", "DVIMode"));

  // A source without a format is asked nothing more, and the output not at all.
  const AskedSource empty(VexaVideoConfiguration{}, "ColorSpace");
  // The null output is acceptable because the call ends at the missing source format, before the
  // output is touched.
  EXPECT_EQ(widget.ConfigureHDMIVideo(&empty, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(empty.asked, ElementsAre("Format"));

  // The block is set up from the format, sampling and depth alone.
  const AskedSource block(Source(k1080p60), "ColorSpace");
  EXPECT_EQ(widget.SetVideoConfiguration(&block, &output, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(block.asked, ElementsAre("Format", "Sampling", "BitDepth"));

  // A fixed output is asked for its format only once the stored settings have been read.
  const AskedOutput fixed(Hdmi(VEXA_VideoFormat_1280x720p_5000, Rgb(8)));
  // With the stored settings unreadable the setter must stop at that failure, and the empty record
  // shows that it had not yet looked at its argument.
  board.FailReads(kStored, sim::Failure::Status(QAZ_STATUS_FAIL));
  EXPECT_EQ(widget.SetSinkConfiguration(&fixed), QAZ_STATUS_FAIL);
  EXPECT_THAT(fixed.asked, IsEmpty());
}

TEST_F(Hdmi4kOutV2, SendsTheAudioList) {
  widget.ConfigureHDMIAudio(VEXA_AudioFormat_8Channel_96kHz, VEXA_HDMI4kAudioMode_8Channel, true);
  widget.ConfigureHDMIAudio(VEXA_AudioFormat_Unknown, VEXA_HDMI4kAudioMode_8Channel, false);
  // Both calls land in one list. The InfoFrame starts at register 0xC0, and its first five bytes,
  // 0x84, 0x01, 0x0A, 0x70 and 0x01, add up to 256. The call with an unknown format closes the
  // list by writing 0x00 to register 0x26.
  EXPECT_THAT(model.ChipWrites(),
              ElementsAreArray({0x2690, 0x2099, 0x1F80, 0x1F95, 0x1FA2, 0x1FB3, 0x27D8, 0x2402, 0x250B,
                                0xBFC2, 0xC084, 0xC101, 0xC20A, 0xC370, 0xC401, 0xC500, 0xC600, 0xC700,
                                0xC800, 0xC900, 0xCA00, 0xCB00, 0xCC00, 0xCD00, 0x2690, 0x2600, 0xBF02}));
}

TEST_F(Hdmi4kOutV2, DropsAFormatThatCannotBeSent) {
  const ReportCapture reports;
  EXPECT_EQ(SetSource(Source(VEXA_VideoFormat_1920x1080psf_2398)), QAZ_STATUS_FAIL);
  EXPECT_TRUE(reports.Contains("Unsupport hdmi video format (switch 1): 21"));
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  // Zero in the first stored word means no source. Because the refused format is dropped and not
  // kept, the update before this line has nothing to retry and succeeds; otherwise every later
  // update would fail too.
  EXPECT_EQ(board.Register(kStored), 0u);
}

TEST_F(Hdmi4kOutV2, KeepsChangesPendingThroughATimeOut) {
  widget.SetIgnoreEDID(true);
  // One more than the class's maximum queue level of 128. Both timed updates give up before a
  // single chip write, and the change stays pending, so the last update programs it with no setter
  // called again.
  model.SetQueueDepth(129);
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_TIMEOUT);
  model.SetQueueDepth(128);
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  EXPECT_EQ(widget.UpdateConfiguration(Widget::noTimeout), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(8)));
}

TEST_F(Hdmi4kOutV2, ASinkReadWithoutATimeOutWaitsForTheQueueHoweverLongItTakes) {
  int busyLooks = 3;
  // The top byte of the queue register tells whether commands are still waiting. The first three
  // reads report 5 and each moves the clock on by 1,000,000,000 ms, so 3,000,000,000 ms pass
  // before the fourth read finds the queue empty. That is still below noTimeout, 0xFFFFFFFF.
  board.OnRead(kQueue, [&](uint32_t word) {
    if (busyLooks == 0) return word & 0x00FFFFFF;
    --busyLooks;
    clock.Advance(1000000000);
    return word | 0x05000000;
  });
  int busyAtRequest = -1;
  board.OnWrite(kQueue, [&] {
    // Records the busy looks left at the first write alone; -1 marks that none has happened. A
    // value of 0 proves that the fetch was requested after the queue had emptied.
    if (busyAtRequest < 0) busyAtRequest = busyLooks;
  });
  EXPECT_EQ(widget.ReadSinkData(Widget::noTimeout), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(busyAtRequest, 0);
  EXPECT_EQ(EdidFetches(), 1);
}

TEST_F(Hdmi4kOutV2, ANewSinkIsStillProgrammedAfterATimeOut) {
  SetSource(Source(kUhd30));
  model.Sink().Plug(sim::kDviMonitor);
  bool jam = true;
  board.OnWrite(kQueue, [&](uint32_t word) {
    // Fills the queue once, at the first command of the video list. The exchange runs just for
    // that word, so the jam stays armed until then and does not return on the second update.
    if (word == 0x39C713 && std::exchange(jam, false)) model.SetQueueDepth(129);
  });
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_TIMEOUT);
  // The 4K mode was switched off for the programming and stays off when the list cannot be
  // finished. By then the sink has been read, so the next update must remember by itself that the
  // output is still unprogrammed.
  EXPECT_EQ(board.Register(kVideoSetup) & 3, 0u);

  model.SetQueueDepth(0);
  EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Dvi(kUhd30));
  EXPECT_EQ(board.Register(kVideoSetup) & 3, 3u);
}

TEST_F(Hdmi4kOutV2, AnInvalidClockFailsTheUpdateButKeepsItsSettings) {
  model.SetClockStatus(0x80);
  EXPECT_EQ(widget.SetCenterCut(true), 0);
  // Read through the second client, so the value must have reached the board despite the bad clock
  // status.
  EXPECT_TRUE(Get(other, &Widget::GetCenterCut));
}

TEST_F(Hdmi4kOutV2, AStaleReadBackFailsOnlyTheClockCheck) {
  // No command has asked the chip for its clock status yet, so the read-back register still names
  // another one.
  EXPECT_EQ(widget.CheckOutputClock(false, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.CheckOutputClock(false, true), 1);
  EXPECT_EQ(widget.ConfigureTermination(false, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  // A stale read-back leaves the termination with the read's own answer.
  board.FailReads(kReadBack, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.ConfigureTermination(false, false), QazStatus{1});
  EXPECT_THAT(model.ChipWrites(), IsEmpty());
}

TEST_F(Hdmi4kOutV2, StoresAndReadsItsStateWithSuccessForAnyAnswerAboveZero) {
  VexaAudioFormat format{};
  ExpectEveryFailureReported([&] { return widget.ResetConfiguration(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSourceAudioMode(format); }, StatusOne::kSucceeds);
  board.FailWrites(kStored + 47, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.ParseSinkData(), QAZ_STATUS_SUCCESS);
}

TEST_F(Hdmi4kOutV2, PulsesOrHoldsTheChipResetWithSuccessForAnyAnswerAboveZero) {
  ExpectEveryFailureReported([&] { return widget.ResetHDMI(false, true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ResetHDMI(true, false); }, StatusOne::kSucceeds);
}

TEST_F(Hdmi4kOutV2, DisablingForgetsTheSourceSoThatItCanBeSetAgain) {
  SetSource(Source(k1080p60));
  EXPECT_EQ(widget.DisableOutput(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(model.ChipRegister(0x1A), 0x10);
  // Without the reset this would count as the source already applied, and the output would stay
  // off. Register 0x1A shows the turn: 0x10 when disabled, 0x01 once HDMI is sent again.
  EXPECT_EQ(SetSource(Source(k1080p60)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(model.ChipRegister(0x1A), 0x01);
}

// Forgets its configuration with an answer above 0 that is not success.
class ResetAnswersOne : public Widget {
 public:
  QazStatus ResetConfiguration() override { return QazStatus{1}; }
};

TEST_F(Hdmi4kOutV2, DisablingSucceedsWhateverTheResetAnswersAboveZero) {
  // The override is virtual, so DisableOutput reaches it through the object and has to cope with
  // its answer of 1.
  EXPECT_EQ(Map<ResetAnswersOne>().DisableOutput(), QAZ_STATUS_SUCCESS);
}

TEST_F(Hdmi4kOutV2, ReportsEveryFailedAccess) {
  widget.SetIgnoreEDID(true);
  widget.SetSourceAudioMode(VEXA_AudioFormat_2Channel_48kHz);
  const auto update = [&] {
    // Clears the stored source so that the same source counts as new. Without this the second and
    // later updates would send nothing, and there would be no messages to fail.
    board.SetRegister(kStored, 0);
    return SetSource(Source(kUhd30));
  };
  ASSERT_EQ(update(), QAZ_STATUS_SUCCESS);
  // Counts the messages of one complete update, after a first one has brought everything to a
  // steady state. The loops below then fail those messages one by one, repeating the whole update
  // for each.
  const size_t start = board.MessageCount();
  ASSERT_EQ(update(), QAZ_STATUS_SUCCESS);
  const size_t messages = board.MessageCount() - start;
  for (size_t failed = 0; failed < messages; ++failed) {
    for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
      board.FailMessage(failed, failure);
      EXPECT_EQ(update(), failure.Result()) << "message " << failed;
      board.ClearFailures();
    }
  }
  // A message answered 1 counts as done, but the board did not carry it out: where it selects or reads back the clock
  // status, the read-back names another register, and the update answers -2 as for any such read-back.
  for (size_t failed = 0; failed < messages; ++failed) {
    // A fresh capture for each pass, so that a report from an earlier message cannot decide what
    // this one should answer.
    const ReportCapture reports;
    board.FailMessage(failed, sim::Failure::Status(QazStatus{1}));
    const QazStatus status = update();
    board.ClearFailures();
    if (reports.Contains("VexaHDMI4kOutV2Widget::CheckOutputClock - I2C read bad address")) {
      EXPECT_EQ(status, QAZ_STATUS_FAIL) << "message " << failed;
    } else {
      EXPECT_EQ(status, QAZ_STATUS_SUCCESS) << "message " << failed;
    }
  }
  ExpectEveryFailureReported([&] { return widget.DisableOutput(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.WaitForSinkRead(10); }, StatusOne::kSucceeds);

  // The parse writes its result to the stored words, so a failed write there must come back as its
  // own error.
  board.FailWrites(kStored + 32, sim::Failure::Transport());
  EXPECT_EQ(widget.ParseSinkData(), QAZ_STATUS_IO);

  // With both registers unreadable, each question takes its cautious answer: the queue counts as
  // busy, so nothing is sent into it, and no sink or hot plug is claimed.
  board.FailRegister(kQueue, sim::Failure::Transport());
  board.FailRegister(kReadBack, sim::Failure::Transport());
  EXPECT_TRUE(widget.IsConfigWriteActive());
  EXPECT_FALSE(widget.IsSinkPresent());
  EXPECT_FALSE(widget.IsNewHotPlugEvent());
}

TEST_F(Hdmi4kOutV2, NamesItsSourceUnitInEveryReport) {
  const ReportCapture enabled;
  std::vector<std::string> files;
  QazDebug::SetSink([&](const QazDebugMessage& message) { files.emplace_back(message.file); });
  EXPECT_EQ(SetSource(Source(kUhd30)), QAZ_STATUS_SUCCESS);
  widget.SetDynamicMode(true);
  widget.SetAudioMute(true);
  // Carries the change through the dynamic steps as well, so their reports are checked along with
  // those of the immediate update.
  Run(600);
  // The handler writes into files by reference, so it must be removed before that vector goes out
  // of scope.
  QazDebug::SetSink(nullptr);
  EXPECT_THAT(files, Not(IsEmpty()));
  EXPECT_THAT(files, Each(std::string("widgets/hdmi4koutv2widget")));
}

TEST_F(Hdmi4kOutV2, DynamicModeWaitsForASource) {
  widget.SetDynamicMode(true);
  widget.SetAudioMute(true);
  board.ClearLog();
  // The mute is pending all this time, yet without a source there is nothing to program and the
  // updates must leave the board alone.
  Run(10);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Hdmi4kOutV2, DynamicModeSpreadsAChangeOverItsCallsAndNeverSleeps) {
  StartDynamic();
  std::vector<std::pair<int64_t, uint32_t>> events;
  // Bit 2 of the setup register holds the chip in reset. It is the only bit recorded, so the
  // events show when the reset starts and ends.
  board.OnWrite(kVideoSetup, [&](uint32_t word) { events.emplace_back(clock.ElapsedMs(), word & 4); });
  board.OnWrite(kQueue, [&](uint32_t word) {
    if (word == 0xD00000 || word == 0x39BC01 || word == 0x39BE01) events.emplace_back(clock.ElapsedMs(), word);
  });

  // In dynamic mode the setter just notes the change. The check below still finds the old 1080p60
  // picture, and the updates that follow do the work.
  EXPECT_EQ(SetSource(Source(VEXA_VideoFormat_1280x720p_5000)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  // Added up, the calls come at 0, 99, 100, 104, 105, 109, 110, 209, 210, 309 and 310 ms, and then
  // three more times 100 ms apart. The calls 1 ms before a deadline prove that no step runs early,
  // the ones on it that none runs late.
  for (const uint32_t pause : {0, 99, 1, 4, 1, 4, 1, 99, 1, 99, 1, 100, 100, 100}) {
    clock.Advance(pause);
    EXPECT_EQ(widget.UpdateConfiguration(100), QAZ_STATUS_SUCCESS);
  }
  EXPECT_THAT(events, ElementsAre(Pair(0, 0xD00000), Pair(100, 4), Pair(105, 0), Pair(110, 0), Pair(210, 0x39BC01),
                                  Pair(310, 0x39BE01)));
  EXPECT_THAT(clock.SleepsInMicroseconds(), IsEmpty());
  EXPECT_EQ(Output(), Hdmi(VEXA_VideoFormat_1280x720p_5000, Yuv422(10)));
}

TEST_F(Hdmi4kOutV2, DynamicModeFollowsAHotPlugOnceItHasSettled) {
  StartDynamic();
  // Each sink is in place for 91 ms, less than the 100 ms debounce. The second plug starts the
  // wait again, so although 182 ms have passed by the end of the loop, nothing has been fetched.
  for (const sim::Display& display : {sim::kHdTelevision, sim::kDviMonitor}) {
    model.Sink().Plug(display);
    Run(10);
    clock.Advance(80);
    Run(1);
  }
  EXPECT_EQ(EdidFetches(), 0);
  Run(800);
  EXPECT_EQ(EdidFetches(), 2);
  EXPECT_EQ(Output(), Dvi(k1080p60));
}

TEST_F(Hdmi4kOutV2, DynamicModeMutesAtOnceOrWhenTheQueueHasDrained) {
  StartDynamic();
  widget.SetAudioMute(true);
  // One waiting command is enough to hold the mute back. Once the queue is empty a single update
  // sends it: register 0x26 goes from 0xA0 to 0xB0, and the block is not set up again.
  model.SetQueueDepth(1);
  Run(3);
  EXPECT_THAT(model.ChipWrites(), IsEmpty());

  model.SetQueueDepth(0);
  Run(1);
  EXPECT_EQ(model.ChipRegister(0x26), 0xB0);
  EXPECT_THAT(board.WrittenTo(kVideoSetup), IsEmpty());
}

TEST_F(Hdmi4kOutV2, DynamicModeAppliesTheLastValueSet) {
  StartDynamic();
  const auto fixed = Dvi(k1080p60);
  const VexaHDMIConfiguration released;
  // Each setting is changed and then changed back before any update runs. If the updates replayed
  // the calls, or kept the first value, the picture would end as DVI or the audio as muted or off.
  widget.SetSinkConfiguration(&fixed);
  widget.SetSinkConfiguration(&released);
  widget.SetSinkAudioMode(VEXA_HDMI4kAudioMode_Disable);
  widget.SetSinkAudioMode(VEXA_HDMI4kAudioMode_Unknown);
  widget.SetAudioMute(true);
  widget.SetAudioMute(false);
  Run(600);
  EXPECT_EQ(Output(), Hdmi(k1080p60, Yuv422(10)));
  EXPECT_EQ(model.ChipRegister(0x26), 0xA0);
}

TEST_F(Hdmi4kOutV2, DynamicModeStartsOverAfterAFailureOrAnInvalidClock) {
  StartDynamic();
  widget.SetCenterCut(true);
  board.FailWrites(kQueue, sim::Failure::Transport());
  // The failed step is returned to the caller here, and the pending change survives it.
  EXPECT_EQ(widget.UpdateConfiguration(0), QAZ_STATUS_IO);
  board.ClearFailures();

  // 600 ms is long enough for a whole pass, whose last timed step comes at 310 ms. Run also
  // asserts success on each call, so the bad clock status leads to a new start and not to an
  // error. 0xC0 is a status that passes.
  model.SetClockStatus(0);
  Run(600);
  model.SetClockStatus(0xC0);
  Run(1200);
  EXPECT_EQ(EdidFetches(), 2);
  EXPECT_TRUE(Get(other, &Widget::GetCenterCut));
}

TEST_F(Hdmi4kOutV2, SettersOnSeveralThreadsLoseNothing) {
  board.SetLogging(false);
  widget.SetIgnoreEDID(true);
  SetSource(Source(k1080p60));
  const auto toggle = [&](QazStatus (Widget::*set)(bool), QazStatus (Widget::*get)(bool&)) {
    // Odd turns set true, and 21 is odd, so each thread finishes with its setting on. The two
    // settings are neighbouring stored words; a setter that wrote back an old copy of the other
    // one could undo it.
    for (int i = 1; i <= 21; ++i) (widget.*set)(i % 2 != 0);
    Get(widget, get);
  };
  std::thread muting(toggle, &Widget::SetAudioMute, &Widget::GetAudioMute);
  toggle(&Widget::SetCenterCut, &Widget::GetCenterCut);
  // Must come before the board is read, since the other thread may still be storing its last
  // value.
  muting.join();
  EXPECT_THAT(board.Registers(kStored + 50, 2), ElementsAre(1, 1));
}

// Declares again, with the same signatures, the members that a derived class cannot replace, and notes each call.
class PlainMembers : public Widget {
 public:
  // None of these is marked override. Were the base member virtual, the same signature would
  // override it without a word from the compiler, and a call through the base would then show up
  // in calls.
  bool IsConfigWriteActive() { return Note("IsConfigWriteActive"); }
  bool IsSinkReadActive() { return Note("IsSinkReadActive"); }
  QazStatus WaitForSinkRead(uint32_t /*timeoutMs*/) { return Note("WaitForSinkRead"), QAZ_STATUS_FAIL; }
  bool IsNewHotPlugEvent() { return Note("IsNewHotPlugEvent"); }
  QazStatus WaitForI2CWrite(uint32_t /*depth*/, uint32_t /*timeoutMs*/) {
    return Note("WaitForI2CWrite"), QAZ_STATUS_FAIL;
  }
  QazStatus WriteI2C(uint16_t /*device*/, const uint16_t* /*list*/) { return Note("WriteI2C"), QAZ_STATUS_FAIL; }
  QazStatus ConfigureHDMIName(const char* /*vendor*/, const char* /*product*/) {
    return Note("ConfigureHDMIName"), QAZ_STATUS_FAIL;
  }

  std::vector<std::string> calls;

 private:
  bool Note(const char* call) {
    calls.emplace_back(call);
    return true;
  }
};

TEST_F(Hdmi4kOutV2, ADerivedClassCannotReplaceTheQueueTheSinkReadOrTheHotPlug) {
  // Fixes the exact type while compiling: a member function, neither static nor const.
  static_assert(std::is_same_v<decltype(&Widget::IsQuadFormat), bool (Widget::*)(VexaVideoFormat)>);
  auto& derived = Map<PlainMembers>();
  // The calls must go through the base reference; made on the derived object they would simply
  // pick the members declared there.
  Widget& output = derived;
  // The list is passed without a length, so 0xFFFF closes it.
  const uint16_t list[] = {0x1A10, 0xFFFF};

  EXPECT_FALSE(output.IsConfigWriteActive());
  EXPECT_FALSE(output.IsSinkReadActive());
  EXPECT_EQ(output.WaitForSinkRead(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output.WaitForI2CWrite(0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output.WriteI2C(0x39, list), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output.ConfigureHDMIName("Vendor  ", "Product         "), QAZ_STATUS_SUCCESS);
  model.Sink().Plug(sim::kDviMonitor);
  EXPECT_TRUE(output.IsNewHotPlugEvent());
  model.Sink().Plug(sim::kHdTelevision);
  const VexaVideoConfiguration source = Source(k1080p60);
  EXPECT_EQ(output.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(output.DisableOutput(), QAZ_STATUS_SUCCESS);
  output.SetDynamicMode(true);
  EXPECT_EQ(output.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
  // Runs the dynamic path for 600 ms, as the widget's inner calls there must bypass the derived
  // members too.
  for (int i = 0; i < 600; ++i, clock.Advance(1)) ASSERT_EQ(output.UpdateConfiguration(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(model.ChipRegister(0x1A), 0x01);
  EXPECT_THAT(derived.calls, IsEmpty());
}

// Gives a sink status of its own, which the updates must not take for the one that they have just parsed.
class OwnSinkStatus : public Widget {
 public:
  // Answers with a failure, so an update that relied on it would go wrong as well as raise the
  // count.
  QazStatus GetVideoSinkStatus(VexaDisplayIDSinkVideoStatus& /*status*/) override {
    ++asked;
    return QAZ_STATUS_FAIL;
  }

  int asked = 0;
};

TEST_F(Hdmi4kOutV2, UpdatesTakeTheSinkStatusFromTheirOwnReader) {
  auto& derived = Map<OwnSinkStatus>();
  const VexaVideoConfiguration source = Source(k1080p60);
  EXPECT_EQ(derived.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(derived.CanDoSourceConfiguration(&source, false));

  derived.SetDynamicMode(true);
  model.Sink().Plug(sim::kDviMonitor);
  // One second covers the debounce, the fetches and the programming. The DVI output shows that the
  // new sink was read, and the count of zero that this getter had no part in it.
  for (int i = 0; i < 1000; ++i, clock.Advance(1)) ASSERT_EQ(derived.UpdateConfiguration(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Output(), Dvi(k1080p60));
  EXPECT_EQ(derived.asked, 0);
}

TEST_F(Hdmi4kOutV2, SelectsFourSources) {
  widget.SetVideoSourceA(VEXA_VideoSource_FemuVP1);
  widget.SetVideoSourceB(VEXA_VideoSource_FemuVP2);
  widget.SetVideoSourceC(VEXA_VideoSource_FemuVP3);
  widget.SetVideoSourceD(VEXA_VideoSource_FemuVP4);
  // The four sources share one register, a byte each, so a setter has to leave the other three
  // bytes as they are.
  EXPECT_EQ(board.Register(8063), 0x7F7E7D7Cu);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_FemuVP1);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceB), VEXA_VideoSource_FemuVP2);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceC), VEXA_VideoSource_FemuVP3);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceD), VEXA_VideoSource_FemuVP4);
}

TEST_F(Hdmi4kOutV2, DescribesItsRegisters) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 22u);
  uint32_t fields = 0;
  for (const auto& reg : widget.GetRegisters()) fields += reg.GetNumberOfFields();
  EXPECT_EQ(fields, 55u);
  // The layout string gives the register number and then each field with its lowest and highest
  // bit, or a single bit for a flag. A register without fields ends at the colon.
  EXPECT_EQ(Layout(widget, "Delay0"), "45: Clock[0:4] Data0[8:12] Data1[16:20] Data2[24:28] Load[31]");
  EXPECT_EQ(Layout(widget, "HotPlugCount"), "virtual 54:");
}

TEST(Hdmi4kOutV2OnDunmo, UsesTheBoardsClockPhase) {
  // A bench of its own, because the fixture is tied to another board. The queue register differs
  // here as well: 2752 in place of 8000.
  Bench bench(kDunmo);
  const auto source = Source(k1080p60);
  const auto output = Dvi(k1080p60);
  EXPECT_EQ(bench.Map<Widget>().ConfigureHDMIVideo(&source, &output), QAZ_STATUS_SUCCESS);
  // Device 0x39, register 0x08, value 0x60; the video list on the other board puts 0x70 into the
  // same register.
  EXPECT_THAT(bench.board.WrittenTo(2752), Contains(0x390860));
}

}  // namespace
}  // namespace vexa::test
