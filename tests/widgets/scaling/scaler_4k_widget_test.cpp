/*
 * Exercises a scaler built from four FPGAs, where LH and RH scale vertically and TH and BH
 * horizontally, plus a shared block of virtual registers with the current crops. A configuration
 * and filter coefficients either go straight to the board or, between PrepareSequence and
 * ReleaseSequence, are held and handed out as sequencer tasks. Coefficients live in two banks: the
 * idle one is loaded and then switched in. The last fixture runs the widget under the sequencer
 * and checks that every effect arrives on its frame, the horizontal part one frame after the
 * vertical one.
 */
#include "vexa/widgets/scaling/scaler_4k_widget.h"

#include <thread>

#include "sim/models/scaler_4k.h"
#include "tests/sequencer/sequencer_test.h"
#include "vexa/sequencer/effect_track.h"

namespace vexa::test {
namespace {

using Widget = VexaScaler4kWidget;
using testing::Each;

constexpr uint32_t kLH = 0x224000;
constexpr uint32_t kRH = 0x226000;
constexpr uint32_t kTH = 0x228000;
constexpr uint32_t kBH = 0x22A000;
constexpr uint32_t kRatio = 0x120;
constexpr uint32_t kCrops = 0x8000C00;
constexpr auto kVertical = sim::Scaler4k::kVertical;
constexpr auto kHorizontal = sim::Scaler4k::kHorizontal;

// Maps `width` x 540 of the input onto 1920 x 1080.
QazStatus Configure(Widget& widget, double width) {
  // Both edges of a rectangle are included, which is why the right edge is width - 1 and why 0.5
  // to 539.5 spans 540 lines.
  VexaScaler4KConfiguration configuration;
  configuration.SetImageRaster(VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080p_6000);
  configuration.SetInputRect({0, width - 1, 0.5, 539.5});
  configuration.SetOutputRect({0, 1919, 0, 1079});
  return widget.SetConfiguration(configuration);
}

class Scaler4k : public WidgetTest<Widget, kTamsel, 1> {
 protected:
  // The run of one effect with an advance of 3, in a slot that held something else.
  std::vector<Task> Effect() {
    // The filler type 9 makes stale slots visible: the widget must overwrite each slot, with an
    // empty task where it has nothing to send.
    std::vector<Task> tasks(Get(widget, &Widget::GetSequenceNumTasks), Task{.taskType = 9});
    EXPECT_OK(widget.WriteSequenceTasks(0, 3, tasks.data()));
    return tasks;
  }

  static Task EffectTask(uint32_t frame, uint32_t reg, uint32_t value, uint32_t mask = kNone) {
    return {5, kNone, kNone, frame, reg, value, mask, 0};
  }

  sim::Scaler4k& scaler = board.Attach<sim::Scaler4k>(kLH);
};

TEST(Scaler4kFeatures, MustPlaceFourFpgasWithAUsableFilter) {
  // Each row replaces one board property with an unusable one: only three of four offsets, a
  // filter without taps, or 40 subpixel bits.
  const auto statusWith = [](const FeatureRow& row) { return Bench(kTamsel, {&row, 1}).InitializeStatus<Widget>(); };
  EXPECT_EQ(statusWith({VEXA_Feature_Scaler4kWidget_Processor_Offset, {0, 1, 2}}), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(statusWith({VEXA_Feature_Scaler4kWidget_Coefficient_Taps, {32, 0, 32, 32}}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(statusWith({VEXA_Feature_Scaler4kWidget_Coefficient_SubpixelBits, {5, 5, 5, 40}}), QAZ_STATUS_BAD_PARAM);
}

TEST_F(Scaler4k, RefusesWorkBeforeInitialize) {
  EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE);
  // Constructed but not initialized, so it has no device and must answer QAZ_STATUS_NULL rather
  // than use one.
  Widget loose;
  uint32_t count = 0;
  EXPECT_EQ(loose.GenerateCoefficients(1, 1, 1, 1), QAZ_STATUS_NULL);
  EXPECT_EQ(loose.GetSequenceNumTasks(count), QAZ_STATUS_NULL);
  EXPECT_EQ(Configure(loose, 960), QAZ_STATUS_NULL);
}

TEST_F(Scaler4k, StartsBothAxesOnBankZero) {
  // Bits 3 and 4 of the control register select the bank being loaded and the bank being played.
  // Presetting both shows that the start clears them, leaving 5.
  board.SetRegister(kLH, 0x18);
  board.SetRegister(kTH, 0x18);
  EXPECT_OK(widget.InitializeHardware());
  EXPECT_EQ(std::pair(board.Register(kLH), board.Register(kTH)), std::pair(5u, 5u));
  ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kSucceeds);
}

TEST_F(Scaler4k, BypassesBothAxesButTimesOnlyTheLast) {
  EXPECT_OK(widget.SetBypass(false));
  EXPECT_OK(widget.SetInterlacedOutput(true));
  EXPECT_OK(widget.SetOutputAdvance(3, 4));
  // The register bit means enabled, so turning the bypass off writes a 1. Interlacing and the
  // output advance concern only the last stage, so they go to TH alone.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kLH, 1, 1, 0), Write(kTH, 1, 1, 0), Write(kTH, 1, 0x40, 6),
                                       Write(kTH + 14, 3, 0xFFFF, 0), Write(kTH + 13, 4, 0xFFFF, 0)));
  std::pair<uint32_t, uint32_t> advance;
  EXPECT_OK(widget.GetOutputAdvance(advance.first, advance.second));
  EXPECT_EQ(advance, std::pair(3u, 4u));
  EXPECT_FALSE(Get(widget, &Widget::GetBypass));
  // One bypassed axis is enough for the widget to report a bypass.
  widget.GetTHScaler()->SetBypass(true);
  EXPECT_TRUE(Get(widget, &Widget::GetBypass));
}

TEST_F(Scaler4k, ConfiguresFourFpgasAndSharesTheCrops) {
  const ReportCapture reports;
  VexaScalerCrop input;
  VexaScalerCrop output;
  // Before any configuration every word is 0, which a read answered 1 gives as well.
  ExpectEveryFailureReported([&] { return widget.GetCurrentCrops(input, output); }, StatusOne::kSucceeds);
  EXPECT_OK(Configure(widget, 480));
  // Four FPGAs take 23 registers each and the crops take 17, so 4 * 23 + 17 = 109.
  EXPECT_EQ(board.Writes().size(), 109u);
  // Ratios are input over output with 20 fraction bits. Vertically 540 / 1080 is 0.5, or 0x80000,
  // and horizontally 480 / 1920 is 0.25, or 0x40000.
  for (const uint32_t fpga : {kLH, kRH}) EXPECT_EQ(board.Register(fpga + kRatio), 0x80000u);
  for (const uint32_t fpga : {kTH, kBH}) EXPECT_EQ(board.Register(fpga + kRatio), 0x40000u);

  EXPECT_OK(Map<Widget>(1).GetCurrentCrops(input, output));
  EXPECT_EQ(input, (VexaScalerCrop{0, 479, 0.5, 539.5}));
  EXPECT_EQ(output, (VexaScalerCrop{0, 1919, 0, 1079}));
  ExpectEveryFailureReported([&] { return Configure(widget, 480); }, StatusOne::kSucceeds);

  // Two crops of four doubles fill sixteen words, and the seventeenth is their check value. The
  // words 0xA and 0x10 combine to 0x1A, which does not match 0xBC, so the crops are refused and
  // both values are reported.
  board.SetRegisters(kCrops, {0xA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0xBC});
  EXPECT_EQ(widget.GetCurrentCrops(input, output), QAZ_STATUS_IO);
  EXPECT_TRUE(reports.Contains("VexaScaler4kWidget::GetCurrentCrops:  reg read= bc reg calc= 1a"));
}

TEST_F(Scaler4k, LoadsTheSpareBankAndThenPlaysIt) {
  // Bank 1 is playing at first, so the first load must go to bank 0 and the second to bank 1.
  board.SetRegister(kLH, 0x10);
  board.SetRegister(kTH, 0x10);
  EXPECT_OK(widget.SetFilterTypes(VEXA_Scaler4kFilterType_SincLowPass, VEXA_Scaler4kWindowFunction_Rectangle,
                                  VEXA_Scaler4kFilterType_Linear));
  for (const auto& [output, bank, tap15] : {std::tuple{1920.0, 0u, 4194304}, {960.0, 1u, 6753470}}) {
    EXPECT_OK(widget.GenerateCoefficients(1920, output, 7, 0));
    for (const auto axis : {kVertical, kHorizontal}) {
      EXPECT_EQ(scaler.PlayingBank(axis), bank);
      // Bit 23 is the unit, so 4194304, or 0x400000, stands for a half. The tolerance of 1 allows
      // for rounding in the last bit.
      EXPECT_NEAR(scaler.PlayingRow(axis, 8)[15], tap15, 1);
      // The word after the 32 taps of a row holds the row's shift.
      EXPECT_EQ(scaler.PlayingRow(axis, 31)[32], 1);
    }
  }

  // Row 31 with a stride of 64 puts its shift at 31 * 64 + 32 = 2016, the last word of TH's bank.
  // Failing there must leave LH on bank 1, so no axis is switched unless both loads have
  // succeeded.
  board.FailRegister(kTH + 0x3000 + 2016, sim::Failure::Transport());
  EXPECT_EQ(widget.GenerateCoefficients(1, 1, 1, 1), QAZ_STATUS_IO);
  EXPECT_EQ(scaler.PlayingBank(kVertical), 1u);
  EXPECT_EQ(scaler.WritesToPlayingBank(), 0u);
}

TEST_F(Scaler4k, ReportsItsFirmwareAndIdentity) {
  board.SetRegisters(kLH + 1, {1, 0x1225201B, 0x10005, 4, 5, 6});
  // Only the low half of 0x10005 counts as the version. The end of the date is printed digit by
  // digit in decimal, so the final hexadecimal B appears as 11 and the year as 20111.
  EXPECT_EQ(widget.GetFirmwareInfo(), "4K Scaler Firmware Version=5 Date: 12/25/20111");

  VexaScaler1DCT& fpga = *widget.GetLHScaler();
  EXPECT_EQ(Get(fpga, &VexaScaler1DCT::GetGlobalStatus), 1u);
  EXPECT_EQ(Get(fpga, &VexaScaler1DCT::GetDeviceFuse), 6u);
  std::pair<uint32_t, uint32_t> dna;
  // Fails the second of two words. The first was read, but the pair is delivered only when both
  // are there.
  board.FailMessage(1, sim::Failure::Transport());
  EXPECT_EQ(fpga.GetDeviceDna(dna.first, dna.second), QAZ_STATUS_IO);
  EXPECT_EQ(dna, std::pair(0u, 0u));
  EXPECT_OK(fpga.GetDeviceDna(dna.first, dna.second));
  EXPECT_EQ(dna, std::pair(4u, 5u));
}

TEST_F(Scaler4k, GivesARegisterAsTheCacheLeftItAndAFlagOnlyFromASuccessfulRead) {
  VexaScaler1DCT& fpga = *widget.GetLHScaler();
  board.SetRegisters(kLH, {0x44, 1, 7});
  board.FailReads(kLH + 2, sim::Failure::Transport());
  uint32_t version = 9;
  EXPECT_EQ(fpga.GetFPGAVersion(version), QAZ_STATUS_IO);
  EXPECT_EQ(version, 9u);
  // Unlike a transport failure, which leaves the 9, a driver status of this kind counts as an
  // answered read and delivers its 0.
  board.FailReads(kLH + 2, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(fpga.GetFPGAVersion(version), QAZ_STATUS_DISABLED);
  EXPECT_EQ(version, 0u);

  board.FailReads(kLH, sim::Failure::Transport());
  bool flag = true;
  EXPECT_EQ(fpga.GetInterlacedOutput(flag), QAZ_STATUS_IO);
  EXPECT_TRUE(flag);
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return fpga.GetInterlacedOutput(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return fpga.GetActiveReadback(flag); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return fpga.GetCoeffPlayoutBank(version); }, StatusOne::kPassesOn);
}

TEST_F(Scaler4k, ResetsALinkWithTheWholeControlWord) {
  VexaScaler1DCT& fpga = *widget.GetTHScaler();
  EXPECT_OK(fpga.SetAuroraControl(0x5));
  EXPECT_EQ(Get(fpga, &VexaScaler1DCT::GetAuroraControl), 0x5u);
  fpga.SetAuroraReset(true);
  EXPECT_EQ(Get(fpga, &VexaScaler1DCT::GetAuroraControl), 0x110u);
  fpga.SetAuroraReset(false);
  // The reset replaces the whole word instead of merging a bit, so the 0x5 set before is lost and
  // has to be set again after the reset.
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kTH + 8, 0x5), Write(kTH + 8, 0x110), Write(kTH + 8, 0)));
  EXPECT_EQ(Get(fpga, &VexaScaler1DCT::GetAuroraStatus), 0x03F3F111u);
}

TEST_F(Scaler4k, ReportsAStrideWithRoomForTheShift) {
  VexaScaler1DCT fpga;
  // The stride is the smallest power of two above taps + 1, the extra word being the shift. 30
  // taps need 31 words and get 32, while 31 taps need exactly 32 and already move to 64.
  for (const auto& [taps, expected] : {std::pair{30u, 32u}, {31u, 64u}, {32u, 64u}}) {
    std::array<uint32_t, 3> range;
    EXPECT_OK(fpga.Initialize(device.GetDeviceControl(), 0, 16, taps));
    fpga.GetScalerCoefficientRange(range[0], range[1], range[2]);
    EXPECT_THAT(range, ElementsAre(16, expected, taps));
  }
}

TEST(Scaler1dCtFeatures, KeepsNoOffsetUntilAllSixGroupsArePlaced) {
  // A board that places the control and first input groups but not the second.
  const FeatureRow rows[] = {{VEXA_Feature_Scaler1dCt_FPGA_Control_Offset, {0x40}},
                             {VEXA_Feature_Scaler1dCt_WIM1_Control_Offset, {0x100}}};
  Bench bench(kFemu, rows);
  VexaScaler1DCT fpga;
  EXPECT_EQ(fpga.Initialize(bench.device.GetDeviceControl(), 0x2000, 32, 32), QAZ_STATUS_NO_FEATURE);
  std::array<uint32_t, 7> offsets;
  fpga.GetRegisterOffsets(offsets[0], offsets[1], offsets[2], offsets[3], offsets[4], offsets[5], offsets[6]);
  // The base survives, but the control offset 0x40 and the input offset 0x100 are not kept
  // although both were found. A half-filled set of offsets would send later writes to the wrong
  // registers.
  EXPECT_THAT(offsets, ElementsAre(0x2000, 0, 0, 0, 0, 0, 0));
}

TEST_F(Scaler4k, KeepsChangesForTheNextEffectAndSendsCoefficientsOnce) {
  uint32_t depth = 0;
  EXPECT_OK(widget.GetSequencePipelineDepth(3, depth));
  EXPECT_EQ(depth, 5u);
  EXPECT_OK(widget.PrepareSequence(true, 8));
  EXPECT_OK(Configure(widget, 480));
  EXPECT_OK(widget.GenerateCoefficients(1, 1, 1, 1));
  // After PrepareSequence both calls above only store their work, and nothing has reached the
  // board yet.
  EXPECT_THAT(board.Writes(), IsEmpty());

  std::vector<Task> tasks = Effect();
  // The 109 configuration slots are followed by two coefficient loads, each made of a bank
  // selection, 32 rows of 33 words and a switch: 109 + 2 * (1 + 32 * 33 + 1) = 2225.
  ASSERT_EQ(tasks.size(), 2225u);
  // A load first selects the spare bank with 0x08, writes its rows, and switches to it with 0x18.
  // The positions 18, 41, 64 and 87 are the same register of the four FPGAs, 23 apart. Vertical
  // tasks and crops carry frame 5 and horizontal ones 4, which puts the latter one frame later.
  // Slot 96 is the high word of the double 0.5, the top edge.
  const std::pair<size_t, Task> expected[] = {
      {18, EffectTask(5, kLH + kRatio, 0x80000)},   {41, EffectTask(5, kRH + kRatio, 0x80000)},
      {64, EffectTask(4, kTH + kRatio, 0x40000)},   {87, EffectTask(4, kBH + kRatio, 0x40000)},
      {96, EffectTask(5, kCrops + 4, 0x3FE00000)},  {109, EffectTask(5, kLH, 0x08, 0x18)},
      {126, EffectTask(5, kLH + 0x3010, 0x800000)}, {1166, EffectTask(5, kLH, 0x18, 0x18)},
      {1167, EffectTask(4, kTH, 0x08, 0x18)},       {2223, EffectTask(4, kTH + 0x3000 + 2016, 1)},
      {2224, EffectTask(4, kTH, 0x18, 0x18)},
  };
  for (const auto& [position, task] : expected) EXPECT_EQ(tasks[position], task) << position;

  // The next effect repeats the configuration, but the coefficients are already sent, so their
  // slots must come out empty.
  std::fill(tasks.begin() + 109, tasks.end(), Task{});
  EXPECT_EQ(Effect(), tasks);

  EXPECT_OK(widget.GenerateCoefficients(1, 1, 1, 1));
  tasks = Effect();
  // Bank 1 is playing now, so this load goes the other way: 0x10 loads bank 0 while bank 1 plays,
  // and 0 then switches to it.
  EXPECT_EQ(std::pair(tasks[109].taskValue, tasks[1166].taskValue), std::pair(0x10u, 0u));
}

TEST_F(Scaler4k, SendsNoConfigurationButTheNewest) {
  widget.PrepareSequence(true, 8);
  widget.GenerateCoefficients(1, 1, 1, 1);
  const std::vector<Task> tasks = Effect();
  // No configuration was set, so the first 109 slots are blank and the coefficients still keep
  // their fixed position behind them.
  EXPECT_THAT(std::vector(tasks.begin(), tasks.begin() + 109), Each(Task{}));
  EXPECT_EQ(tasks[109].taskRegister, kLH);

  Configure(widget, 480);
  // A held configuration outlives a release followed by another prepare.
  widget.ReleaseSequence(true, 8);
  widget.PrepareSequence(true, 8);
  EXPECT_EQ(Effect()[64].taskValue, 0x40000u);

  widget.ReleaseSequence(true, 8);
  // Set while released, this one goes straight to the board. It replaces the held 480, which would
  // otherwise come back with the next effect and undo it.
  Configure(widget, 960);
  widget.PrepareSequence(true, 8);
  EXPECT_THAT(Effect(), Each(Task{}));
}

TEST_F(Scaler4k, WritesDirectlyWhenEachPrepareIsReleased) {
  const auto writes = [&] {
    board.ClearLog();
    Configure(widget, 480);
    return board.Writes().size();
  };
  // A release without a prepare must not push the count below zero, and the failed prepare below
  // must not raise it. Either would make the direct write that follows go wrong.
  widget.ReleaseSequence(true, 8);
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(widget.PrepareSequence(true, 8), QAZ_STATUS_IO);
  EXPECT_EQ(writes(), 109u);

  // Prepares nest: after two of them, the first release still keeps changes away from the board.
  widget.PrepareSequence(true, 8);
  widget.PrepareSequence(true, 8);
  widget.ReleaseSequence(true, 8);
  EXPECT_EQ(writes(), 0u);
  widget.ReleaseSequence(true, 8);
  EXPECT_EQ(writes(), 109u);
}

TEST_F(Scaler4k, LeavesTheFpgasAloneUntilTheLastRelease) {
  widget.PrepareSequence(true, 8);
  widget.PrepareSequence(true, 8);
  // Takes LH out of the sequence by hand. Only the last release may set the FPGAs' mode, so the
  // release that follows leaves this choice alone.
  widget.GetLHScaler()->useSequencer(false);
  widget.ReleaseSequence(true, 8);
  board.ClearLog();
  Configure(widget, 480);
  EXPECT_EQ(board.Writes().size(), 23u);  // LH's raster registers only; the crops wait for the sequencer.
}

TEST_F(Scaler4k, NeverMixesTwoConfigurationsInAnEffect) {
  widget.PrepareSequence(true, 8);
  Configure(widget, 480);
  const std::jthread client([&](const std::stop_token& stop) {
    // The widths run from 480 to 1479, so nearly every configuration differs from the one before
    // and a mixture shows up in the comparison below.
    for (uint32_t i = 0; !stop.stop_requested(); ++i) Configure(widget, 480 + i % 1000);
  });
  for (int i = 0; i < 200; ++i) {
    const std::vector<Task> tasks = Effect();
    // Slot 66 is TH's input stop, and slots 94 and 95 are the two words of the crop's right edge.
    // Both come from width - 1, so they differ only if an effect took its parts from two
    // configurations.
    ASSERT_EQ(tasks[66].taskValue, VexaRegsToDouble(tasks[94].taskValue, tasks[95].taskValue));
  }
}

TEST_F(Scaler4k, DescribesFourFpgas) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 122u);
  uint32_t fields = 0;
  for (const VexaRegisterInfo& reg : widget.GetRegisters()) fields += reg.GetNumberOfFields();
  EXPECT_EQ(fields, 152u);
  EXPECT_EQ(widget.GetRegister(37).GetRegisterName(), "Scaler RH / WIM1 / Crop Start Column");
  EXPECT_TRUE(RegisterNamed(widget, "Scaler TH / FPGA / Aurora Status").IsRegisterReadOnly());
  // Offsets count from LH, so TH starts at 0x4000 and 16652 is 0x4000 + 0x10C.
  EXPECT_EQ(Layout(widget, "Scaler TH / WIM2 / Memory Buffer Pointer"),
            "16652: Buffer Column[0:10] Buffer Row[12:22] Image Buffer[23:24]");
  EXPECT_EQ(Layout(widget, "Scaler BH / Scaler / Output Stop"), "24868: Stop[0:11]");

  uint32_t index = 122;
  // Two rows of 32 taps and a divider add 66 registers, and the index is moved on from 122 to 188.
  // Row 1 begins one stride of 64 further, at 0x3000 + 64 = 12352, with its divider 32 words
  // later.
  widget.BuildRegisterCoef("V ", index, 0x3000, 2, 64, 32);
  EXPECT_EQ(index, 188u);
  EXPECT_EQ(Layout(widget, "V Coef Pos 1 Tap 0"), "12352: Fraction[0:22] Unit[23] Sign[24]");
  EXPECT_EQ(Layout(widget, "V Divider Pos 1"), "12384: Shift[0:2] Negation[3]");
}

TEST_F(Scaler4k, PutsTheFieldsOfAFurtherRegisterOnThatRegisterWhateverTheIndexItIsGiven) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 122u);
  const std::string control = Layout(widget, "Scaler LH / FPGA / Global Control");
  // Index 0 belongs to an existing register. The new fields must go to the register just added,
  // and the layout of register 0 must not change.
  uint32_t index = 0;
  widget.BuildRegisterCoef("W ", index, 0x3000, 1, 64, 1);
  EXPECT_EQ(Layout(widget, "Scaler LH / FPGA / Global Control"), control);
  EXPECT_EQ(Layout(widget, "W Coef Pos 0 Tap 0"), "12288: Fraction[0:22] Unit[23] Sign[24]");
  EXPECT_EQ(Layout(widget, "W Divider Pos 0"), "12289: Shift[0:2] Negation[3]");
}

class SequencedScaler4k : public SequencerTest<kTamsel> {
 protected:
  SequencedScaler4k() : SequencerTest(VEXA_InterruptSource_VideoOutput, 0x100) {}

  Widget& widget = Map<Widget>(1);
  sim::Scaler4k& scaler = board.Attach<sim::Scaler4k>(kLH);
  VexaEffectTrack effects;
};

TEST_F(SequencedScaler4k, ChangesOnTheFrameOfEachEffectWithoutTouchingThePlayingBank) {
  ASSERT_OK(widget.InitializeHardware());
  ASSERT_OK(effects.AddWidget(&widget));
  ASSERT_OK(sequencer.AddTrack(&effects));
  Prepare();
  for (const double width : {480, 960, 1920, 3840}) {
    ASSERT_OK(Configure(widget, width));
    // The effect for 960 brings no coefficients, so its frame must keep the banks of the effect
    // before it.
    if (width != 960) {
      ASSERT_OK(widget.GenerateCoefficients(width, 1920, 0, 0));
    }
    ASSERT_OK(effects.TransferEffect(nullptr));
  }
  ASSERT_OK(sequencer.Start(true));

  // Each frame's right edge as the crops tell it, vertical bank, horizontal input stop and horizontal bank.
  using State = std::array<uint32_t, 4>;
  std::vector<State> states;
  for (int frame = 0; frame < 5; ++frame) {
    Tick();
    VexaScalerCrop input;
    VexaScalerCrop output;
    ASSERT_OK(widget.GetCurrentCrops(input, output));
    states.push_back({static_cast<uint32_t>(input.right), scaler.PlayingBank(kVertical),
                      board.Register(kTH + kRatio + 2), scaler.PlayingBank(kHorizontal)});
  }
  // The horizontal columns repeat the vertical ones a frame later: the edge 479 appears as TH's
  // stop in the second frame, and the fifth frame merely completes the fourth effect. The vertical
  // bank goes 1, 1, 0, 1, staying put for 960, and the horizontal bank follows with 0, 1, 1, 0, 1.
  EXPECT_THAT(states, ElementsAre(State{479, 1, 0, 0}, State{959, 1, 479, 1}, State{1919, 0, 959, 1},
                                  State{3839, 1, 1919, 0}, State{3839, 1, 3839, 1}));
  // Going from 3840 to 1920 is the same two-to-one reduction as 1920 to 960 in the bank test
  // above, hence the same coefficient.
  EXPECT_NEAR(scaler.PlayingRow(kHorizontal, 8)[15], 6753470, 1);
  EXPECT_EQ(scaler.WritesToPlayingBank(), 0u);
}

}  // namespace
}  // namespace vexa::test
