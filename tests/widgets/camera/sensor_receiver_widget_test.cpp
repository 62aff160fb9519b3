/*
 * Checks the sensor receiver from link alignment to picture correction, against a simulated
 * aligner attached at the block's base. Reset programs the line count, runs the alignment and
 * retries while the link is unlocked or gathers new errors. SetConfiguration derives the trigger
 * period from the frame rate and also sets and enables the paired interrupt control. The
 * correction setters store doubles as fixed-point words, and the matte and pass-through setups
 * return all of those to neutral values.
 */
#include "vexa/widgets/camera/sensor_receiver_widget.h"

#include <cmath>
#include <functional>

#include "sim/models/sensor_aligner.h"
#include "tests/support/widget_test.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaSensorReceiverWidget;

constexpr uint32_t kBase = 1088;

struct SensorReceiver : WidgetTest<Widget, kYarrel> {
  // The board belongs to the base class and is built first, so it is ready when the model attaches
  // here.
  sim::SensorAligner& link = board.Attach<sim::SensorAligner>(kBase);
};

TEST_F(SensorReceiver, LeavesACleanLinkRunning) {
  // Errors counted before the reset do not make it fail; only an increase does.
  link.SetErrors(9);
  EXPECT_EQ(widget.Reset(VEXA_SensorVerticalResolution_2160), QAZ_STATUS_SUCCESS);
  // 0x870 is 2160 lines, placed from bit 16. Bit 31 of the next register is pulsed while bit 8 of
  // the control register is set, and clearing the control register ends the alignment.
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kBase + 4, 0x08700000, 0x0FFF03FF, 0), Write(kBase, 0x100),
                          Write(kBase + 1, 1, 0x80000000, 31), Write(kBase + 1, 0, 0x80000000, 31), Write(kBase, 0)));
  EXPECT_EQ(clock.SleptMs(), 100);

  // The answer is that of the write that ends the alignment.
  board.FailWrites(kBase, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.Reset(VEXA_SensorVerticalResolution_2160), QazStatus{1});
}

TEST_F(SensorReceiver, ReleasesTheResetsOfAnUnlockedLinkOneByOne) {
  link.LoseLock(1);
  EXPECT_EQ(widget.Reset(VEXA_SensorVerticalResolution_3072), QAZ_STATUS_SUCCESS);
  // Bits 0 to 2 are raised together and then dropped one per write, 0x117 to 0x116, 0x114 and
  // 0x110, with 200 microsecond sleeps between the 50 millisecond waits. The last write drops bit
  // 8.
  EXPECT_THAT(board.WrittenTo(kBase), ElementsAre(0x110, 0x117, 0x116, 0x114, 0x110, 0x10));
  EXPECT_EQ(board.Register(kBase + 4), 0x08740002u);
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(50000, 50000, 200, 200, 200, 200, 50000, 50000));

  const auto answers =
      ExpectEveryFailureReportedAnsweringOne([&] { return widget.Reset(VEXA_SensorVerticalResolution_2164); },
                                             [&] {
                                               // Each run must start from an unlocked link and a
                                               // cleared control register; otherwise later runs
                                               // would take the shorter path of a locked link.
                                               board.SetRegister(kBase, 0);
                                               link.LoseLock(1);
                                             });
  // Only the write that ends a clean alignment gives its 1; a read answered 1 gives 0, an unlocked link, and another
  // try.
  std::vector<QazStatus> lastAnswersOne(15, QAZ_STATUS_SUCCESS);
  lastAnswersOne.back() = QazStatus{1};
  EXPECT_EQ(answers, lastAnswersOne);
}

TEST_F(SensorReceiver, GivesUpAfterThreeAttemptsAndSaysWhy) {
  link.LoseLock(2);
  // The second argument is the number of new errors that each check finds, so a link that locks
  // again still fails.
  link.SetErrors(0, 12);
  testing::internal::CaptureStderr();
  EXPECT_EQ(widget.Reset(VEXA_SensorVerticalResolution_2164), QAZ_STATUS_NOT_READY);
  // Both kinds of failure use up the same three attempts, and the control register ends at 0.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "VexaSensorReceiverWidget::Reset: The Aligners are not locked:0xFFFE (Retry:1)\n"
            "VexaSensorReceiverWidget::Reset: New error count:12 (Retry:2)\n"
            "VexaSensorReceiverWidget::Reset: New error count:12 (Retry:3)\n");
  EXPECT_EQ(board.Register(kBase), 0u);
}

TEST_F(SensorReceiver, TriggersAndInterruptsAtTheFrameRate) {
  auto& interrupts = Map<VexaInterruptControlWidget>(Get(widget, &Widget::GetInterruptControlIndex));
  EXPECT_EQ(interrupts.GetIndex(), 1u);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(interrupts, &VexaInterruptControlWidget::GetSyncFrameRate), VEXA_VideoRate_2398);
  EXPECT_FALSE(Get(interrupts, &VexaInterruptControlWidget::GetInterruptEnable));

  // The period is 148500000 clocks divided by the whole frame rate: 24 gives 6187500, 25 gives
  // 5940000 and 30 gives 4950000. The 2398 and 2997 formats use 24 and 30.
  for (const auto& [format, clocks] : {std::pair{VEXA_VideoFormat_1920x1080p_2398, 6187500u},
                                       {VEXA_VideoFormat_1920x1080p_2400, 6187500u},
                                       {VEXA_VideoFormat_1920x1080p_2997, 4950000u},
                                       {VEXA_VideoFormat_1920x1080p_2500, 5940000u}}) {
    EXPECT_EQ(widget.SetConfiguration(VexaVideoConfiguration(format)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + 2), clocks);
  }
  EXPECT_EQ(Get(interrupts, &VexaInterruptControlWidget::GetSyncFrameRate), VEXA_VideoRate_2500);
  EXPECT_TRUE(Get(interrupts, &VexaInterruptControlWidget::GetInterruptEnable));
  // Four configurations lead to a single write here, so the value is not written again once it is
  // in place.
  EXPECT_THAT(board.WrittenTo(kBase + 5), ElementsAre(0xF));

  const VexaVideoConfiguration kept(VEXA_VideoFormat_1920x1080p_2500);
  board.ClearLog();
  EXPECT_EQ(widget.SetConfiguration(VexaVideoConfiguration(VexaVideoFormat{300})), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(Get(widget, &Widget::GetConfiguration), kept);
  // Clearing the register before each run brings that write back, so that its failure is tried
  // too.
  ExpectEveryFailureReported([&] { return widget.SetConfiguration(kept); }, StatusOne::kSucceeds,
                             [&] { board.SetRegister(kBase + 5, 0); });
}

TEST(SensorReceiverWithoutInterrupt, OnlyClearsItsFrameOffset) {
  static constexpr FeatureRow kRows[] = {{VEXA_Feature_SensorReceiverWidget, {64, 128}},
                                         {VEXA_Feature_SensorReceiverVirtual, {64}}};
  Bench bench(kVirtual, kRows);
  Widget& widget = bench.Map<Widget>();
  uint32_t index = 0;
  EXPECT_EQ(widget.GetInterruptControlIndex(index), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  // The frame offset is register 3 of the block, 64 + 3. A missing interrupt control does not make
  // the initialization fail.
  EXPECT_THAT(bench.board.Log(), ElementsAre(Write(67, 0)));
  bench.ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kSucceeds);
  // The second receiver has a base but no entry in the virtual row, so it cannot be initialized.
  EXPECT_EQ(bench.InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(SensorReceiver, WritesCorrectionsAsSignAndMagnitude) {
  // The scale differs per setter: 1.5 is 0xC00 with eleven fraction bits, 0x18 with four and
  // 0x1800 with twelve. The two offsets and the rounding adder have a sign bit; the multipliers
  // have none, so -1.5 reads back as 1.5.
  const struct {
    QazStatus (Widget::*set)(double, double, double, double);
    QazStatus (Widget::*get)(double&, double&, double&, double&);
    uint32_t offset, negative, positive;
    double readBack;
  } cases[] = {
      {&Widget::SetBlackOffset, &Widget::GetBlackOffset, 23, 0x400C00, 0x1000, -1.5},
      {&Widget::SetBlackSubtract, &Widget::GetBlackSubtract, 32, 0x8018, 0x20, -1.5},
      {&Widget::SetScaleMultiply, &Widget::GetScaleMultiply, 36, 0x1800, 0x2000, 1.5},
      {&Widget::SetWhiteBalance, &Widget::GetWhiteBalance, 40, 0x1800, 0x2000, 1.5},
      {&Widget::SetDigitalGain, &Widget::GetDigitalGain, 44, 0x1800, 0x2000, 1.5},
      {&Widget::SetRoundingAdder, &Widget::GetRoundingAdder, 48, 0x8018, 0x20, -1.5},
  };
  // std::invoke, as GCC's vptr check misreads `(widget.*member)(...)` on a fixture's member.
  for (const auto& c : cases) {
    // 2.0001 loses what the fraction bits cannot hold and reads back as 2. Negative zero and NaN
    // are both stored as 0, without a sign bit.
    EXPECT_EQ(std::invoke(c.set, widget, -1.5, 2.0001, -0.0, NAN), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Registers(kBase + c.offset, 4), ElementsAre(c.negative, c.positive, 0, 0));

    std::array<double, 4> read = {9, 9, 9, 9};
    EXPECT_EQ(std::invoke(c.get, widget, read[0], read[1], read[2], read[3]), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(read, ElementsAre(c.readBack, 2, 0, 0));
  }
  // A value too large for the register becomes all ones.
  widget.SetDigitalGain(1e30, 0, 0, 0);
  EXPECT_EQ(board.Register(kBase + 44), 0xFFFFFFFFu);
  widget.SetBlackSubtract(-2048, 0, 0, 0);
  EXPECT_EQ(board.Register(kBase + 32), 0x10000u);
}

TEST_F(SensorReceiver, TurnsEveryCorrectionOffUnderAMatteOrThePicture) {
  // Filling registers 5 to 63 with a pattern shows which ones the matte setup really writes and
  // which bits it preserves.
  board.SetRegisters(kBase + 5, std::vector<uint32_t>(59, 0x7FFF1FF0));
  EXPECT_EQ(widget.ConfigureMatte(0x1FFF, 2, 3, 4), QAZ_STATUS_SUCCESS);
  // 0x8000000F is the matte enable bit with the four data enables. The colours are packed in
  // pairs, and 0x1FFF is held to twelve bits as 0xFFF.
  EXPECT_THAT(board.Registers(kBase + 5, 3), ElementsAre(0x8000000F, 0x20FFF, 0x40003));
  // Only the two lowest bits change; the rest of the pattern survives.
  EXPECT_EQ(board.Register(kBase + 20), 0x7FFF1FF3u);
  EXPECT_THAT(board.Registers(kBase + 23, 4), testing::Each(0));
  EXPECT_THAT(board.Registers(kBase + 31, 5), testing::Each(0));
  // 4096 is 1.0 with twelve fraction bits, so scale, white balance and gain multiply by one.
  EXPECT_THAT(board.Registers(kBase + 36, 12), testing::Each(4096));
  EXPECT_THAT(board.Registers(kBase + 48, 12), testing::Each(0));
  EXPECT_THAT(board.Registers(kBase + 60, 4), testing::Each(0xFFF));

  std::array<uint32_t, 4> matte{};
  EXPECT_EQ(widget.ConfigurePassThrough(), QAZ_STATUS_SUCCESS);
  // Pass-through drops the matte enable bit but leaves the stored colours readable.
  EXPECT_EQ(board.Register(kBase + 5), 0xFu);
  EXPECT_EQ(widget.GetMatteColor(matte[0], matte[1], matte[2], matte[3]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(matte, ElementsAre(0xFFF, 2, 3, 4));
  ExpectEveryFailureReported([&] { return widget.ConfigureMatte(1, 2, 3, 4); }, StatusOne::kSucceeds);
}

TEST_F(SensorReceiver, AddressesTheFullFieldCorrection) {
  uint32_t address = 0;
  widget.SetFullFieldAddress(0, 1, 0x100);
  widget.SetFullFieldAddress(1, 0, 0x200);
  widget.SetFullFieldState(5);
  EXPECT_EQ(widget.SetFullFieldAddress(2, 0, 1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.GetFullFieldAddress(0, 2, address), QAZ_STATUS_BAD_PARAM);
  // The offsets fit 16 + 2 * first + second: (0, 1) gives 17 and (1, 0) gives 18. An index of 2 is
  // refused in either place without an access, and the state goes to a virtual register outside
  // the block.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 17, 0x100), Write(kBase + 18, 0x200), Write(0x8000000 + 9600, 5)));
}

TEST_F(SensorReceiver, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 51u);
  EXPECT_EQ(Layout(widget, "DitherControl"),
            "5: LSBDataEnable[0:3] LSBDitherEnable[4:7] DitherBitShift[8:11] ColorMode[12]{0=Disable,1=Enable} "
            "ColorData[16:27] DataBitShift[28:30] MatteEnable[31]");
  // A register without named fields is described by its offset alone.
  EXPECT_EQ(Layout(widget, "HighClip Green2"), "62:");
}

}  // namespace
}  // namespace vexa::test
