/*
 * Tests how a picture's timing is turned into register writes and read back, on channel 1 of a
 * simulated board. SetConfiguration first writes rate, line count and scan type into the config
 * register, then the clocks per interrupt, the interrupts per frame and the clock offset. The sync
 * fields follow the transport when one is given, while the other three values follow the video
 * configuration. The order matters when a step fails, because earlier writes stay in place.
 */
#include "vexa/device/interrupts/interrupt_control_widget.h"

#include <string>
#include <vector>

#include "tests/support/asked_configuration.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaInterruptControlWidget;
using InterruptControl = WidgetTest<Widget, kTamsel, 1>;

// Channel 1 of the block at 3904, whose virtual registers start at 2944.
constexpr uint32_t kConfig = 3909, kClocks = 3910, kClockOffset = 3911, kPerFrame = 0x8000000 + 2947;

TEST_F(InterruptControl, DerivesTheTimingFromThePicture) {
  const struct {
    VexaVideoFormat format;
    uint32_t lineOffset, rate, lines, progressive, clocks, perFrame, clockOffset;
  } cases[] = {
      {VEXA_VideoFormat_1920x1080i_2997, 6, 4, 4, 0, 2'475'000, 2, 13'200},
      {VEXA_VideoFormat_1920x1080p_2500, 6, 5, 4, 1, 5'940'000, 1, 31'680},
      {VEXA_VideoFormat_1280x720p_5994, 6, 2, 3, 1, 2'475'000, 1, 19'800},
      {VEXA_VideoFormat_720x486i_2997, 6, 4, 1, 0, 2'475'000, 2, 28'285},
      {VEXA_VideoFormat_1920x1080p_2400, 1000, 6, 4, 1, 6'187'500, 1, 5'500'000},  // The product exceeds 32 bits.
  };
  for (const auto& c : cases) {
    const VexaVideoConfiguration config(c.format);
    board.ClearLog();
    EXPECT_EQ(widget.SetConfiguration(&config, nullptr, c.lineOffset), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(kConfig, c.rate, 0xF0000, 16), Write(kConfig, c.lines, 0x700000, 20),
                                         Write(kConfig, c.progressive, 0x1000000, 24), Write(kClocks, c.clocks),
                                         Write(kPerFrame, c.perFrame), Write(kClockOffset, c.clockOffset)));
  }
}

/// Notes its frame rate too.
class AskedForRate : public AskedConfiguration {
 public:
  using AskedConfiguration::AskedConfiguration;
  QazStatus GetVideoFrameRate(VexaVideoRate& rate) const override {
    asked.push_back("rate");
    return VexaVideoConfiguration::GetVideoFrameRate(rate);
  }
};

TEST_F(InterruptControl, BuildsThePictureOfTheConfigurationOnce) {
  const AskedForRate config(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetConfiguration(&config, nullptr, 6), QAZ_STATUS_SUCCESS);
  // Deriving the picture anew for each register would repeat these entries.
  EXPECT_THAT(config.asked, ElementsAre("format", "rate"));
}

TEST_F(InterruptControl, TakesOnlyTheSyncTimingFromAGivenTransport) {
  const VexaVideoConfiguration config(VEXA_VideoFormat_1280x720p_5994);
  const VexaVideoTransport transport(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetConfiguration(&config, &transport, 6), QAZ_STATUS_SUCCESS);
  // 0x440000 holds rate code 4 and line code 4 of the 1080i transport, with the progressive bit
  // clear. The offset still uses the 750 lines of the configuration: 2,475,000 * 6 / 750 = 19,800,
  // where 1125 lines would give 13,200.
  EXPECT_THAT(board.Registers(kConfig, 3), ElementsAre(0x440000, 2'475'000, 19'800));
  EXPECT_EQ(Get(widget, &Widget::GetClocksPerInterrupt), 2'475'000u);
  EXPECT_EQ(Get(widget, &Widget::GetInterruptsPerFrame), 1u);
  EXPECT_EQ(Get(widget, &Widget::GetInterruptClockOffset), 19'800u);

  const VexaVideoTransport tall(VEXA_VideoStandard_4k_Split, VEXA_VideoRate_2500, VEXA_PixelRate_14850);  // 2250 lines.
  EXPECT_EQ(widget.SetConfiguration(&config, &tall, 9), QAZ_STATUS_UNSUPPORTED);
  EXPECT_THAT(board.Registers(kConfig, 3), ElementsAre(0x450000, 2'475'000, 19'800));

  VexaVideoConfiguration storedConfig;
  VexaVideoTransport storedTransport;
  uint32_t storedOffset = 0;
  // Null is allowed for a part the caller does not want. The answer is the last configuration that
  // succeeded, so the line offset is 6 and not the refused 9.
  EXPECT_EQ(widget.GetConfiguration(&storedConfig, &storedTransport, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetConfiguration(nullptr, nullptr, &storedOffset), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(storedConfig == config && storedTransport == transport);
  EXPECT_EQ(storedOffset, 6u);
}

TEST_F(InterruptControl, RefusesWhatItCannotTime) {
  const VexaVideoConfiguration unknown;
  const VexaVideoTransport noTiming;
  const VexaVideoTransport transport(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetConfiguration(nullptr, &transport, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetConfiguration(&unknown, &noTiming, 0), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSyncFrameRate(VEXA_VideoRate_10000), QAZ_STATUS_UNSUPPORTED);
  // The setter takes total lines, such as the 1125 of a 1080-line picture, so the count of visible
  // lines is refused.
  EXPECT_EQ(widget.SetSyncLinesPerFrame(1080), QAZ_STATUS_UNSUPPORTED);
  EXPECT_THAT(board.Log(), IsEmpty());

  // The transport has valid sync timing, but the unknown format gives no picture to derive the
  // clocks from. Only the clock register is checked, since sync fields may have been written by
  // then.
  EXPECT_EQ(widget.SetConfiguration(&unknown, &transport, 0), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.WrittenTo(kClocks), IsEmpty());
  EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE);
}

TEST_F(InterruptControl, TranslatesFrameRatesAndLineCounts) {
  // Each row holds the rate set, the resulting register and the rate read back. Code 2 serves
  // 119.88 as well as 59.94 and reads back as the lower one; likewise 120 comes back as 60.
  const std::tuple<VexaVideoRate, uint32_t, VexaVideoRate> rates[] = {
      {VEXA_VideoRate_2398, 0x70000, VEXA_VideoRate_2398},  {VEXA_VideoRate_3000, 0x30000, VEXA_VideoRate_3000},
      {VEXA_VideoRate_4795, 0xC0000, VEXA_VideoRate_4795},  {VEXA_VideoRate_4800, 0x90000, VEXA_VideoRate_4800},
      {VEXA_VideoRate_5000, 0x80000, VEXA_VideoRate_5000},  {VEXA_VideoRate_11988, 0x20000, VEXA_VideoRate_5994},
      {VEXA_VideoRate_12000, 0x10000, VEXA_VideoRate_6000},
  };
  for (const auto& [rate, word, readBack] : rates) {
    EXPECT_EQ(widget.SetSyncFrameRate(rate), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kConfig), word);
    EXPECT_EQ(Get(widget, &Widget::GetSyncFrameRate), readBack);
  }

  // Rate code 10 matches no rate and reads as unknown, while line code 2 in the bits above it
  // still gives 625.
  board.SetRegister(kConfig, 0x2A0000);
  EXPECT_EQ(Get(widget, &Widget::GetSyncFrameRate), VEXA_VideoRate_Unknown);
  EXPECT_EQ(Get(widget, &Widget::GetSyncLinesPerFrame), 625u);
}

TEST_F(InterruptControl, KeepsSourceAndFlagsInTheConfigRegister) {
  widget.SetSyncSource(VEXA_VideoSource_ColorLUT2);
  widget.SetEnableCountResetPulses(false);
  widget.SetSyncProgressive(true);
  widget.SetInterruptEnable(true);
  // Bits 0 to 7 hold the source, here 6, and the other setters must leave them alone. The count
  // reset flag is stored inverted, so turning it off sets a bit; further down, a register with
  // just bit 12 set reads back as enabled.
  EXPECT_EQ(board.Register(kConfig), 0x11000106u);

  EXPECT_EQ(Get(widget, &Widget::GetSyncSource), VEXA_VideoSource_ColorLUT2);
  EXPECT_FALSE(Get(widget, &Widget::GetEnableCountResetPulses));
  EXPECT_TRUE(Get(widget, &Widget::GetSyncProgressive));
  EXPECT_TRUE(Get(widget, &Widget::GetInterruptEnable));
  EXPECT_FALSE(widget.IsFirstInterrupt());

  VexaVideoSource source = {};
  // The register value is translated through the bus name, so after this change the same 6 no
  // longer leads to a source.
  widget.SetBus("Another_Bus");
  EXPECT_EQ(widget.GetSyncSource(source), QAZ_STATUS_FAIL);

  board.SetRegister(kConfig, 0x1000);
  EXPECT_TRUE(widget.IsFirstInterrupt());
  EXPECT_TRUE(Get(widget, &Widget::GetEnableCountResetPulses));
}

TEST_F(InterruptControl, ReportsEveryFailedAccess) {
  const VexaVideoConfiguration config(VEXA_VideoFormat_1920x1080i_2997);
  VexaVideoSource source = {};
  VexaVideoRate rate = {};
  uint32_t count = 0;
  bool flag = false;
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(&config, nullptr, 6); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSyncSource(source); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.GetEnableCountResetPulses(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetClocksPerInterrupt(count); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetSyncFrameRate(rate); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSyncLinesPerFrame(count); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSyncProgressive(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetInterruptEnable(flag); }, StatusOne::kSucceeds);
}

TEST_F(InterruptControl, LooksUpNoSourceAfterAReadAnsweredOne) {
  // Preset to a real source, so that a look-up after the status of 1 would show as a changed
  // value.
  VexaVideoSource source = VEXA_VideoSource_ColorLUT2;
  board.FailReads(kConfig, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetSyncSource(source), QazStatus(1));
  EXPECT_EQ(source, VEXA_VideoSource_ColorLUT2);
}

TEST_F(InterruptControl, DescribesItsOwnChannel) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 6u);
  EXPECT_THAT(Layout(widget, "Capabilities"), testing::StartsWith("0: Capabilities NumInterrupts[0:7]"));
  EXPECT_THAT(Layout(widget, "Config"),
              testing::StartsWith("5: Config SyncSourceSelect[0:7] Config FirstInterrupt[12]"));
  EXPECT_EQ(Layout(widget, "IntClockOffset"), "7:");
  EXPECT_EQ(Layout(widget, "IntCount"), "virtual 4:");
}

}  // namespace
}  // namespace vexa::test
