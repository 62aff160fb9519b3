/*
 * Checks the V4 HDMI output widget against a simulated board and sink. One group of tests starts
 * the monitor and steps the clock, watching how hot plugs, EDID reads, clock lock and resets lead
 * to the driver going on or off. The other leaves the monitor stopped and calls the widget
 * directly, comparing registers, infoframes and SCDC writes with worked values. In the monitor
 * tests the number of steps matters, as one pass more or less changes the state that is expected.
 */
#include <functional>

#include "tests/widgets/hdmi/hdmi_out_v4_test.h"

namespace vexa::test {
namespace {

using testing::HasSubstr;

// Each hides a plain member of the widget with another result, which would not compile over a virtual one.
struct PlainMembers : VexaHDMIOutV4Widget {
  void IsNewHotPlugEvent() {}
  void ResolveHDMIAudio(VexaAudioFormat, const VexaDisplayIDSinkAudioStatus*, VexaHDMIOutV4AudioMode&, bool) {}
  void ConfigureHDMIVideo(const VexaVideoConfiguration*, const VexaHDMIConfiguration*, bool) {}
};
// Fails if the member becomes static, as its address would then be a plain function pointer.
static_assert(std::is_member_function_pointer_v<decltype(&VexaHDMIOutV4Widget::IsNewHotPlugEvent)>);

// 168 and 176 are kUhd24 and k4k24, as the refusal report for that pair further down shows.
TEST_F(HdmiOutV4, TellsTheQuadFormatsThroughAMember) {
  // std::invoke, as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  bool (VexaHDMIOutV4Widget::*isQuad)(VexaVideoFormat) = &VexaHDMIOutV4Widget::IsQuadFormat;
  EXPECT_TRUE(std::invoke(isQuad, widget, VexaVideoFormat{176}));
  EXPECT_TRUE(std::invoke(isQuad, widget, VexaVideoFormat{168}));
  EXPECT_FALSE(std::invoke(isQuad, widget, k1080p5994));
}

constexpr auto kIoError = sim::Failure::Transport();

// A sink that vanishes for one pass starts the wait again. After the replug two passes write
// nothing, the third configures the hardware and finds the clock locked, and two more, 600 ms
// together, switch the driver on.
TEST_F(HdmiOutV4, SwitchesTheDriverOnOnlyForASteadySinkAndALockedClock) {
  SetSource(Source(k720p50));
  StartMonitor();
  clock.Step();
  model.Sink().Unplug();
  clock.Step();
  model.Sink().Plug(sim::kHdTelevision);
  clock.Step(2);
  EXPECT_THAT(board.Writes(), IsEmpty());

  clock.Step();
  EXPECT_TRUE(widget.IsClockLocked());
  EXPECT_FALSE(widget.IsOutputEnabled());
  clock.Restart();
  clock.Step(2);
  EXPECT_TRUE(widget.IsOutputEnabled());
  EXPECT_EQ(clock.ElapsedMs(), 600);

  model.Sink().Unplug();
  clock.Step();
  // A single pass without the sink leaves the driver on; the second switches it off. The short gap
  // earlier went unreported, hence one report each way.
  EXPECT_TRUE(widget.IsOutputEnabled());
  clock.Step();
  EXPECT_FALSE(widget.IsOutputEnabled());
  EXPECT_EQ(reports.Count("sink present"), 1);
  EXPECT_EQ(reports.Count("sink not present"), 1);
}

// Forty passes without lock give ten resets but a single DisableOutput, so the driver is not
// switched off anew for each reset. Once the clock locks again, one pass is enough to bring the
// output back.
TEST_F(HdmiOutV4, ResetsTenTimesForAnUnlockedClock) {
  SetSource(Source(k720p50));
  StartMonitor();
  CatchUp();
  reports.Clear();
  model.SetClockFails(true);
  clock.Step(40);
  EXPECT_EQ(reports.Count("hardware reset"), 10);
  EXPECT_EQ(reports.Count("DisableOutput"), 1);

  model.SetClockFails(false);
  clock.Step();
  EXPECT_TRUE(widget.IsOutputEnabled());
}

TEST_F(HdmiOutV4, ReadsADviSinkThreeTimesAndConfiguresOnce) {
  model.Sink().Plug(sim::kDviMonitor);
  SetSource(Source(k720p50, Rgb(10)));
  StartMonitor();
  CatchUp();
  EXPECT_EQ(model.EdidFetches(), 3u);
  EXPECT_EQ(reports.Count("configure hardware"), 1);
  // This is the 0x54 that the link table below expects for 8-bit RGB, with 0x20 added for DVI.
  EXPECT_EQ(Reg(1), 0x74u);
}

TEST_F(HdmiOutV4, FollowsAHotPlugThatAnotherClientGenerates) {
  SetSource(Source(k720p50));
  StartMonitor();
  CatchUp();
  reports.Clear();
  other.GenerateHotPlugEvent();
  clock.Step();
  EXPECT_FALSE(widget.IsOutputEnabled());
  // Nothing clears the model's count, so the 2 includes the fetch made at start-up.
  EXPECT_EQ(model.EdidFetches(), 2u);
  EXPECT_TRUE(reports.Contains("hardware reset"));
  CatchUp();
  EXPECT_EQ(widget.GetHotPlugCount(), 2u);
}

TEST_F(HdmiOutV4, FetchesTheEdidOfANewSinkAgainAfterAFailure) {
  SetSource(Source(k720p50, Rgb(12)));
  StartMonitor();
  CatchUp();

  model.Sink().Plug(sim::kHdTelevision);
  // Register 33 is I2CEDID, so failing its writes breaks the EDID read just as the new sink
  // appears.
  board.FailWrites(kBase + 33, kIoError);
  clock.Step();
  board.ClearFailures();
  CatchUp();
  // The source is 12-bit; 8 bits here show that the output was resolved for the new sink.
  EXPECT_EQ(Get(Output(), &VexaHDMIConfiguration::GetVideoBitDepth), VEXA_VideoBitDepth_8Bit);

  reports.Clear();
  other.GenerateHotPlugEvent();
  board.FailWrites(kBase + 33, kIoError);
  CatchUp();
  // Ten passes bring only three failure reports: the attempts are bounded.
  EXPECT_EQ(reports.Count("MonitorThread - read sink edid failed"), 3);
}

TEST_F(HdmiOutV4, IgnoresASinkConfigurationWithoutAFormatUnlessItReleasesAFixedOne) {
  SetOutput(WithHdr({}, 3));
  EXPECT_FALSE(widget.HasConfigChanged());
  SetOutput(Hdmi(k720p50, Rgb(8)));
  // Applies the fixed format, so that the change seen below comes from the empty configuration
  // that releases it.
  widget.ConfigureHardware(false);
  SetOutput({});
  EXPECT_TRUE(widget.HasConfigChanged());
}

TEST_F(HdmiOutV4, KnowsWhichSourcesItCanSend) {
  model.Sink().Plug(sim::Display{.yCbCr444 = true, .hdmiVics = {3}});
  // The monitor is not running, so the widget has to be told to look at the sink. HDMI VIC 3 is
  // 3840x2160 at 24 Hz, which lets the quad format through while UHD at 60 Hz is refused. 4:4:4 is
  // refused even though this display offers it. Asking must also stay silent, as the last
  // expectation checks.
  widget.UpdateSinkStatus(0);
  EXPECT_TRUE(CanDo(Source(k720p50, Rgb(12))));
  EXPECT_TRUE(CanDo(Source(VEXA_VideoFormat_3840x2160p_2400_Quad, Rgb(8))));
  EXPECT_FALSE(CanDo(Source(kUhd60, Rgb(8))));
  EXPECT_FALSE(CanDo(Source(k720p50, Yuv444(8))));
  EXPECT_FALSE(CanDo(Source(k720p50, Yuv422(8))));
  EXPECT_FALSE(CanDo(Source(VEXA_VideoFormat_720x486p_5994, Rgb(8))));
  EXPECT_FALSE(reports.Contains("ResolveHDMIVideo"));
}

TEST_F(HdmiOutV4, ProgramsTheLinkOfEachClass) {
  const Coding yuv601{VEXA_VideoColorSpace_YUV601, VEXA_VideoSampling_422, 10};
  const struct {
    VexaVideoFormat format;
    Coding source;
    Coding output;
    // VideoSetup2 is the line total above its blanking: 2200 - 1920 = 280. For 4:2:0 both are
    // halved, 4400 and 560 becoming 2200 and 280. At 48 kHz, CTS is the TMDS clock times N /
    // 6144000: 148.35 MHz with N 5824 gives 140625. Ten-bit RGB runs the clock 1.25 times faster
    // and N is 11648, giving 351562.5, rounded up to 351563.
    std::vector<uint32_t> registers;  // VideoControl, PixelControl, VideoSetup0 and 2, AudioCTS4 and AudioN.
    // The fourth byte is the VIC, which depends on the aspect ratio as well: 486i in 16:9 is 7,
    // and 576i in 4:3 below is 21. The fifth is 1 where pixels are sent twice, as in these
    // interlaced formats.
    std::vector<uint8_t> avi;
  } cases[] = {
      {k1080p5994,
       Yuv422(10),
       Yuv422(12),
       {0x10030100, 0x00, 0x51, 2200 << 16 | 280, 140625, 5824},
       {0x20, 0xA8, 0, 16, 0}},
      {k1080p5994, Rgb(8), Rgb(10), {0x10070100, 0x00, 0x55, 2200 << 16 | 280, 351563, 11648}, {0, 0x28, 8, 16, 0}},
      {k486i, yuv601, yuv601, {0x1005A900, 0x10, 0x01, 858 << 16 | 138, 27000, 6144}, {0x20, 0x68, 0, 7, 1}},
      {kUhd60,
       Yuv422(10),
       Yuv420(10),
       {0x10020420, 0x17, 0x5C, 2200 << 16 | 280, 247500, 5120},
       {0x60, 0xA8, 0, 97, 0}},
      {VEXA_VideoFormat_3840x2160p_5994_SID,
       Rgb(8),
       Rgb(8).In(VEXA_VideoColorRange_SMPTE),
       {0x1001040A, 0x03, 0x54, 4400 << 16 | 560, 562500, 5824},
       {0, 0x28, 4, 97, 0}},
      {kUhd24, Rgb(10), Rgb(10), {0x1006040A, 0x13, 0x55, 5500 << 16 | 1660, 309375, 5120}, {0, 0x28, 8, 93, 0}},
  };
  // One widget serves all rows without a reset between them, so each Send must overwrite what the
  // last one left.
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    auto source = Source(c.format, c.source);
    source.SetVideoAspectRatio(VEXA_VideoAspectRatio_16x9);
    EXPECT_EQ(Send(source, Hdmi(c.format, c.output)), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(c.registers, ElementsAre(Reg(0), Reg(31), Reg(1), Reg(3), Reg(23), Reg(24)));
    EXPECT_EQ(Payload(kAvi, 5), c.avi);
  }
  EXPECT_TRUE(
      reports.Contains("VexaHDMIOutV4Widget::ConfigureHDMIVideo - src color: YUV(2)  range: SMPTE(0)  "
                       "sample: 422(2)  depth: 10(2)  aspect: 16x9(2)"));
  EXPECT_TRUE(reports.Contains("dst color: YUV(2)  range: SMPTE(0)  sample: 420(1)  depth: 10(2)  mode: hdmi(0)"));

  auto narrow = Source(VEXA_VideoFormat_720x576i_2500, Rgb(8));
  narrow.SetVideoAspectRatio(VEXA_VideoAspectRatio_4x3);
  EXPECT_EQ(Send(narrow, Hdmi(VEXA_VideoFormat_720x576i_2500, Rgb(8))), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Payload(kAvi, 5), ElementsAre(0, 0x18, 8, 21, 1));
  // Registers 2 to 8. Blanking is 864 - 720 = 144, and 444 is 12 plus half a line of 432, the
  // offset between interlaced fields. Register 6 holds the first active line of field 1 in its low
  // half, 24, and of field 2 in its high half, 337.
  EXPECT_THAT(Regs(2, 7), ElementsAre(75 << 16 | 12, 864 << 16 | 144, 444 << 16 | 12, 5 << 16 | 2, 337 << 16 | 24,
                                      317 << 16 | 314, 625 << 16 | 312));
}

TEST_F(HdmiOutV4, RefusesWhatItCannotMake) {
  const struct {
    VexaVideoConfiguration source;
    VexaHDMIConfiguration output;
    const char* report;
  } cases[] = {
      {{}, Hdmi(k720p50, Rgb(8)), "unknown source video format 0"},
      {Source(k720p50), {}, "unknown hdmi video format 0"},
      {Source(k720p50, Yuv444(8)), Hdmi(k720p50, Yuv444(8)), "unsupported hdmi video format: 15"},
      {Source(kUhd24), Hdmi(k4k24, Yuv422(10)), "cannot convert src format 168 to dst 176"},
      {Source(k720p50, Rgb(8)), Hdmi(k720p50, Yuv422(10)), "cannot convert src color 3 to dst 2"},
      {Source(kUhd60, Yuv444(8)), Hdmi(kUhd60, Yuv420(8)), "cannot convert src sampling 5 to dst 1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Send(c.source, c.output), QAZ_STATUS_FAIL);
    EXPECT_EQ(reports.Reports().back(),
              (Report{72, 3, std::string("VexaHDMIOutV4Widget::ConfigureHDMIVideo - ") + c.report}));
  }
  // The checks come before the first register write, so a refused call leaves the link as it was.
  EXPECT_THAT(board.Writes(), IsEmpty());
}

// Colorimetry 0 and 1 fit in the top two bits of the second AVI byte, as 10 and 01. For 3, 4 and 5
// those bits are 11, which refers the sink to the extended colorimetry in the third byte: 6, 5 and
// 7 in bits 4 to 6.
TEST_F(HdmiOutV4, AnnouncesHdrUnlessItSendsDolbyVision) {
  const auto source = Source(k720p50);
  const auto hdr = [&](int colorimetry) { return WithHdr(Hdmi(k720p50, Yuv422(10)), colorimetry); };
  for (const auto& [colorimetry, pb2, pb3, greenX] : {std::tuple{0, 0xA8, 0x00, 0x00},
                                                      {1, 0x68, 0x00, 0x00},
                                                      {4, 0xE8, 0x50, 0x34},
                                                      {5, 0xE8, 0x70, 0xC2},
                                                      {3, 0xE8, 0x60, 0x34}}) {
    EXPECT_EQ(Send(source, hdr(colorimetry)), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(Payload(kAvi, 3), ElementsAre(0x20, pb2, pb3));
    EXPECT_THAT(Payload(kHdr, 3), ElementsAre(3, 0, greenX));
  }
  // Relies on the loop ending with colorimetry 3, whose metadata is still being sent.
  EXPECT_THAT(Payload(kHdr), ElementsAre(3, 0, 0x34, 0x21, 0xAA, 0x9B, 0x96, 0x19, 0xFC, 0x08, 0x47, 0x8A, 0x07, 0x39,
                                         0x12, 0x3D, 0x42, 0x40, 0xE8, 0x03, 0x32, 0x00, 0xE8, 0x03, 0x90, 0x01));
  EXPECT_TRUE(reports.Contains("HDR colorimetry: 2020CL(4)  EOTF: HLG(3)"));

  auto dolbyVision = hdr(3);
  dolbyVision.SetDolbyVision(true);
  Send(source, dolbyVision);
  // HDR mode is still set in this configuration, yet Dolby Vision wins. The link keeps the 0x51 of
  // a 4:2:2 output while the AVI infoframe announces RGB, and the HDR infoframe stops.
  EXPECT_EQ(Reg(1), 0x51u);
  EXPECT_THAT(Payload(kAvi, 3), ElementsAre(0, 0x28, 0x08));
  EXPECT_THAT(Payload(kHdr), IsEmpty());
}

TEST_F(HdmiOutV4, SwitchesTheSinksScramblingWithTheDriverOff) {
  // The driver must be on beforehand, or the zeros collected from register 15 would prove nothing.
  widget.EnableOutput();
  std::vector<uint32_t> powerAtWrites;
  board.OnWrite(kBase + 32, [&](uint32_t request) {
    if (!(request & 0x800000)) powerAtWrites.push_back(Reg(15));
  });
  Send(kUhd60, Rgb(8));
  // Bit 0 turns scrambling on and bit 1 selects the 1/40 clock ratio, both needed above 340 MHz;
  // 8-bit RGB at UHD 60 runs at 594 MHz, 720p50 at 74.25 MHz.
  EXPECT_EQ(SinkTmdsConfig(), 3);
  Send(kUhd60, Rgb(8));
  Send(k720p50, Rgb(8));
  EXPECT_EQ(SinkTmdsConfig(), 0);
  EXPECT_THAT(powerAtWrites, ElementsAre(0, 0, 0, 0));
  EXPECT_TRUE(widget.IsOutputEnabled());

  // A sink that was found descrambling is switched back too.
  model.Sink().Write(0x54, 0x20, 3);
  // The sink already holds 3 when this starts, so the 720p send must clear a setting that the
  // widget did not make itself.
  Send(kUhd60, Rgb(8));
  Send(k720p50, Rgb(8));
  EXPECT_EQ(SinkTmdsConfig(), 0);
}

TEST_F(HdmiOutV4, GoesOnWhenTheSinkOrTheResetDoesNotAnswer) {
  model.Sink().Plug(sim::kHdTelevision);
  model.SetResetHangs(true);
  EXPECT_EQ(Send(kUhd60, Rgb(8)), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(reports.Contains("scdc write verify failed device 0x54 address 0x20 got 0xff expected 0x03\n"));
  EXPECT_TRUE(reports.Contains("scdc write verify failed device 0x54 address 0x30 got 0xff expected 0x00\n\n"));

  // Drops the accesses made by Send, so the counts below belong to ResetTransmit alone.
  board.ClearLog();
  EXPECT_EQ(widget.ResetTransmit(), QAZ_STATUS_TIMEOUT);
  // The reset bit is taken back even after a timeout, and the wait ends within ten reads.
  EXPECT_THAT(board.WrittenTo(kBase), ElementsAre(1, 0));
  EXPECT_EQ(board.Reads().size(), 10u);
}

// Layouts read as index, then fields with their lowest and highest bit. HotPlugCount has four
// bits, so it can hold no more than 15.
TEST_F(HdmiOutV4, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 37u);
  EXPECT_EQ(Layout(widget, "VideoSetup5"), "6: VDeStartF1[0:15] VDeStartF2[16:31]");
  EXPECT_EQ(Layout(widget, "I2CEDID"),
            "33: SubAddress[0:7] ReadData[8:15] Update[16] Done[17] Present[27] HotPlugCount[28:31]");
  EXPECT_EQ(Layout(widget, "HDREnabled"), "virtual 56:");
  EXPECT_THAT(Layout(widget, "HDMIOutV4 InputSelect"), HasSubstr("InputSelect SourceD[24:31]{"));
}

}  // namespace
}  // namespace vexa::test
