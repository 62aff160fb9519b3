/*
 * Checks what the V4.1.1 HDMI output widget does in its own way: the pauses and resets of its
 * monitor, when it reads the sink, the rasters and clocks it programs, and the scrambling it sets
 * up in the sink. Some tests start the monitor and move a simulated clock until the requests have
 * been applied, while others call ConfigureHardware or Send directly. The results are read from
 * the board registers, the InfoFrames in the model and the text of the widget's reports.
 */
#include "tests/widgets/hdmi/hdmi_out_v4_test.h"

namespace vexa::test {
namespace {

using testing::Each;

// Each hides a plain member of the widget with another result, which would not compile over a virtual one.
struct PlainMembers : VexaHDMIOutV4_1_1Widget {
  void IsNewHotPlugEvent() {}
  void ResolveHDMIAudio(VexaAudioFormat, const VexaDisplayIDSinkAudioStatus*, VexaHDMIOutV4AudioMode&, bool) {}
  void ConfigureHDMIVideo(const VexaVideoConfiguration*, const VexaHDMIConfiguration*, bool) {}
};
// Hiding proves something only if the widget has a non-static member of that name, which this line
// makes sure of.
static_assert(std::is_member_function_pointer_v<decltype(&VexaHDMIOutV4_1_1Widget::IsNewHotPlugEvent)>);

TEST_F(HdmiOutV411, PausesLongerOnlyAfterAClientsChange) {
  StartMonitor();
  EXPECT_TRUE(reports.Contains("VexaHDMIOutV4_1_1Widget::IsNewHotPlugEvent  Hot plug detected"));
  EXPECT_TRUE(reports.Contains("VexaHDMIOutV4_1_1Widget::ConfigureHardware - hardware reset"));
  SetSource(Source(k720p50));
  clock.Restart();
  clock.Step();
  // The first pause follows the client's new source and lasts 500 ms, while the next two take only
  // 800 ms together.
  EXPECT_EQ(clock.ElapsedMs(), 500);
  clock.Step(2);
  EXPECT_EQ(clock.ElapsedMs(), 1300);
}

TEST_F(HdmiOutV411, ResetsFiveTimesForAnUnlockedClock) {
  StartMonitor();
  CatchUp();
  // The number is limited: a clock that stays unlocked must not keep the monitor resetting for
  // ever.
  EXPECT_EQ(reports.Count("hardware reset"), 5);
}

TEST_F(HdmiOutV411, StopsTheClockWithoutASinkAndReadsADviSinkTwice) {
  SetSource(Source(k720p50, Rgb(8)));
  StartMonitor();
  model.Sink().Unplug();
  CatchUp();
  EXPECT_EQ(Reg(0), 0x10001100u);
  // The monitor goes round several times without a sink, but the clock is stopped and reported
  // only once.
  EXPECT_EQ(reports.Count("DisableOutput - disable tmds clock"), 1);

  model.Sink().Plug(sim::kDviMonitor);
  clock.Step();
  // One fetch for the first sink and two for the DVI monitor.
  EXPECT_EQ(model.EdidFetches(), 3u);
  EXPECT_THAT(Regs(0, 2), ElementsAre(0x10041100, 0x54));
}

TEST_F(HdmiOutV411, ReadsNoSinkWhileEverythingIsFixed) {
  SetSource(Source(k720p50));
  SetOutput(Hdmi(k720p50, Yuv422(10)));
  widget.SetSinkAudioMode(VEXA_HDMIOutV4AudioMode_Disable);
  StartMonitor();
  model.Sink().Plug(sim::kDviMonitor);
  CatchUp();
  // Source, output and audio mode are all given by the client, so the new sink cannot change the
  // result. It is counted as a hot plug but its EDID is not fetched.
  EXPECT_EQ(model.EdidFetches(), 1u);
  EXPECT_EQ(widget.GetHotPlugCount(), 2u);
}

TEST_F(HdmiOutV411, TakesTheHdrSettingsOfASinkConfigurationWithoutAFormat) {
  bool configured = false;
  widget.UpdateSinkStatus(0);
  SetSource(Source(k720p50));
  widget.ConfigureHardware(configured);
  SetOutput(Hdmi(kUhd60, Rgb(8)));
  EXPECT_EQ(widget.ConfigureHardware(configured), QAZ_STATUS_FAIL);
  EXPECT_TRUE(reports.Contains("can not convert src format 15 to dst 174"));

  // Without a format in the sink configuration the output format follows the source again, which
  // ends the failure above, while the HDR settings still reach the InfoFrames. 19 is the code of
  // 720p50.
  SetOutput(WithHdr({}, 5));
  EXPECT_EQ(widget.ConfigureHardware(configured), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(configured);
  EXPECT_EQ(board.Register(kStored + 52), 0u);
  EXPECT_THAT(Payload(kAvi, 4), ElementsAre(0x20, 0xE8, 0x70, 19));
  EXPECT_THAT(Payload(kHdr, 4), ElementsAre(3, 0, 0xC2, 0x33));

  board.ClearLog();
  // Nothing was requested in between, so the call succeeds without a single access to the board.
  EXPECT_EQ(widget.ConfigureHardware(configured), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(configured);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(HdmiOutV411, KnowsWhichSourcesItCanSend) {
  widget.UpdateSinkStatus(0);
  EXPECT_FALSE(CanDo(Source(k486i)));
  EXPECT_TRUE(reports.Contains("VexaHDMIOutV4_1_1Widget::ResolveHDMIVideo - hdmi(486i2997) yuv 422 10"));
  EXPECT_TRUE(CanDo(Source(k720p50, Yuv420(8))));  // Although the sink would need RGB.
}

TEST_F(HdmiOutV411, ProgramsItsOwnRastersAndClocks) {
  Send(k486i, Rgb(8).In(VEXA_VideoColorRange_SMPTE));
  EXPECT_THAT(Regs(0, 2), ElementsAre(0x10050900, 0x44));
  EXPECT_THAT(Regs(20, 4), Each(27027u));
  EXPECT_THAT(Payload(kAvi, 5), ElementsAre(0, 0x68, 0, 7, 1));
  Send(k486i, Rgb(10));
  // Ten bits a component need 10 / 8 of the 27 MHz clock, which is 33.75 MHz.
  EXPECT_THAT(Regs(20, 4), Each(33750u));

  Send(VEXA_VideoFormat_2048x1080i_2500, Rgb(12));
  EXPECT_THAT((std::vector{Reg(0), Reg(3), Reg(31)}), ElementsAre(0x100C0100, 2740 << 16 | 702, 0));

  Send(VEXA_VideoFormat_4096x2160p_5000_HDMI, Rgb(8));
  // The low half of the second register is the blanking, 5280 - 4096 = 1184, and the halves of the
  // first differ by the 88 clocks of sync. The cases below follow the same rule: 4400 - 4096 = 304
  // and 4400 - 3840 = 560.
  EXPECT_THAT(Regs(2, 3), ElementsAre(1144 << 16 | 1056, 5280 << 16 | 1184, 1056));
  Send(VEXA_VideoFormat_4096x2160p_5994_HDMI, Rgb(8));
  EXPECT_THAT(Regs(2, 3), ElementsAre(264 << 16 | 176, 4400 << 16 | 304, 176));
  Send(kUhd60, Rgb(8));
  EXPECT_THAT(Regs(2, 3), ElementsAre(264 << 16 | 176, 4400 << 16 | 560, 176));

  auto output = WithHdr(Hdmi(k720p50, Yuv422(10)), 4);
  output.SetDolbyVision(true);
  Send(Source(k720p50), output);
  EXPECT_THAT(Payload(kAvi, 3), ElementsAre(0x20, 0xE8, 0));
  EXPECT_THAT(Payload(kHdr, 4), ElementsAre(3, 0, 0, 0));
}

TEST_F(HdmiOutV411, SwitchesTheScramblingOfASinkWithScdc) {
  Send(Source(kUhd60), Hdmi(kUhd60, Yuv422(10)), false);
  EXPECT_THAT(board.WrittenTo(kBase + 32), IsEmpty());
  Send(kUhd60, Rgb(8));
  // A read of register 0x20 at device 0x54, marked by the bit that turns 0x54 into 0xD4, then a
  // write of 3 to it and a write of 0 to register 0x30.
  EXPECT_THAT(board.WrittenTo(kBase + 32), ElementsAre(0xD42000, 0x542003, 0x543000));
  Send(kUhd60, Rgb(8));
  Send(k720p50, Rgb(8));
  EXPECT_EQ(SinkTmdsConfig(), 0);
  EXPECT_THAT(board.WrittenTo(kBase + 15), ElementsAre(0, 1, 0, 1));
}

TEST_F(HdmiOutV411, PowersTheDriverAgainWhenTheSinkStopsAnswering) {
  model.Sink().Unplug();
  StartMonitor();
  // The sink stops answering only once the programming has begun to switch the driver, so the
  // failure comes in the middle of the sequence. The driver must still get its closing 1.
  board.OnWrite(kBase + 15, [&] { model.SetTransferHangs(true); });
  clock.Restart();
  EXPECT_EQ(Send(kUhd60, Rgb(8)), QAZ_STATUS_TIMEOUT);
  EXPECT_NEAR(static_cast<double>(clock.ElapsedMs()), 50, 2);
  EXPECT_THAT(board.WrittenTo(kBase + 15), ElementsAre(0, 1));
}

TEST_F(HdmiOutV411, ReportsEveryFailedAccessOfTheProgramming) {
  const auto output = WithHdr(Hdmi(kUhd24, Rgb(10)), 3);
  StartMonitor();  // Without it a transfer that looks busy once gives up.
  ExpectEveryFailureReported([&] { return Send(Source(k4k24, Rgb(10)), output); }, StatusOne::kSucceeds,
                             [&] { model.Sink().Write(0x54, 0x20, 0); });
  ExpectEveryFailureReported(
      [&] {
        return widget.ConfigureHDMIAudio(VEXA_AudioFormat_2Channel_48kHz, VEXA_HDMIOutV4AudioMode_2Channel, false);
      },
      StatusOne::kSucceeds);
}

TEST_F(HdmiOutV411, StopsTheClockUnderTheGeneralRule) {
  ExpectEveryFailureReported([&] { return widget.DisableOutput(); }, StatusOne::kSucceeds,
                             [&] { board.SetBits(kBase, 0x1F0000, 0x30000); });
  EXPECT_EQ(widget.DisableOutput(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Reg(0) & 0x1F0000, 0u);
}

TEST_F(HdmiOutV411, DescribesItsInputSelectWithoutSources) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 37u);
  EXPECT_EQ(
      Layout(widget, "HDMIOutV4 InputSelect"),
      "63: InputSelect SourceA[0:7] InputSelect SourceB[8:15] InputSelect SourceC[16:23] InputSelect SourceD[24:31]");
  EXPECT_THAT(Layout(widget, "RedriverControl"), testing::HasSubstr(" VODRange[2]{0=Low,1=High} "));
}

}  // namespace
}  // namespace vexa::test
