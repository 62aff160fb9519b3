/*
 * Exercises the loading of 1D lookup tables into a block with one or two banks, using a simulated
 * table memory that can be asked for an entry or for its current output. A load picks the write
 * bank in the control register and then writes entries through a window that both banks share.
 * Replacing a picture's tables adds a step: the idle bank is filled first, and the output switches
 * to it once all three channels are in. The tests therefore watch both the memory and the order of
 * the accesses, and check that a failed load leaves the shown tables alone.
 */
#include "vexa/widgets/color/lut_1d_widget.h"

#include "sim/models/lut_1d.h"
#include "tests/support/widget_test.h"
#include "vexa/common/color/lut_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaLUT1DWidget;

constexpr uint32_t kControl = 1472;
constexpr uint32_t kTable = 32768;

struct LUT1D : WidgetTest<Widget, kTamsel, 1> {
  // Attaching here works because board belongs to the base class, which is constructed before this
  // member. The model answers for the control register and the table window from then on.
  sim::Lut1D& memory = board.Attach<sim::Lut1D>(kControl, kTable);
};

using OneBankLUT1D = WidgetTest<Widget, kDunmo>;

// The range has to be set before the preset is generated, since the preset fills the levels of
// that range.
VexaVideoLut Table(int32_t min, int32_t max, VexaVideoLut_Preset preset = VEXA_VideoLut_Preset_Unity) {
  VexaVideoLut table;
  table.Init(min, max);
  table.GenerateLut(preset, 0, 0);
  return table;
}

TEST_F(LUT1D, LoadsTheIdleBankAndThenSwitchesToIt) {
  VexaVideoLut unity = Table(0, 4095);
  VexaVideoLut inverse = Table(0, 4095, VEXA_VideoLut_Preset_Invert);
  const auto shown = [&] { return std::array{memory.Output(0, 95), memory.Output(1, 95), memory.Output(2, 95)}; };

  // Output starts on bank 0, so this load goes to bank 1. At level 95 the inverse table gives 4095
  // - 95 = 4000, and the entry in bank 0 is still 0.
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(&widget, unity, inverse, unity), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(shown(), ElementsAre(95, 4000, 95));
  EXPECT_EQ(Get(widget, &Widget::GetOutputBank), 1u);
  EXPECT_EQ(memory.Entry(0, 1, 95), 0);

  // 12287 is 3 * 4096 - 1, the last entry of the last channel. Failing as late as possible shows
  // that no switch happens before the load is complete.
  board.FailRegister(kTable + 12287, sim::Failure::Transport());
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(&widget, inverse, unity, inverse), QAZ_STATUS_IO);
  EXPECT_THAT(shown(), ElementsAre(95, 4000, 95));

  board.ClearFailures();
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(&widget, unity, unity, inverse), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(shown(), ElementsAre(95, 95, 4000));
  EXPECT_EQ(Get(widget, &Widget::GetOutputBank), 0u);
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(nullptr, unity, unity, unity), QAZ_STATUS_NULL);
}

// A block whose bank switch answers 1, as a driver may for a write that went through.
struct SwitchAnsweringOne : VexaLUT1DWidget {
  QazStatus SetOutputBank(uint32_t bank) override {
    const QazStatus status = VexaLUT1DWidget::SetOutputBank(bank);
    // Real failures pass through unchanged, so the test can still tell them from the 1.
    return status == QAZ_STATUS_SUCCESS ? QazStatus{1} : status;
  }
};

TEST_F(LUT1D, AnswersSuccessOnceTheSwitchWentThrough) {
  auto& block = Map<SwitchAnsweringOne>(1);
  VexaVideoLut unity = Table(0, 4095);
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(&block, unity, unity, unity), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetOutputBank), 1u);

  // The write bank is chosen in this register too, so the failure blocks that step as well as the
  // switch.
  board.FailWrites(kControl, sim::Failure::Status(QAZ_STATUS_FAIL));
  EXPECT_EQ(VexaLUTConfiguration::WriteLUT(&block, unity, unity, unity), QAZ_STATUS_FAIL);
}

TEST_F(LUT1D, ScalesATableByAPowerOfTwo) {
  // A table with 1024 levels serves four entries per level: entry 7 takes level 1 and scales it to
  // 4, and entry 4095 takes level 1023 and gives 4092. With 16384 levels, entry 7 takes level 28
  // and divides it by 4. A maximum of 8192 is accepted as well, though it is one above 8191.
  const struct { int32_t max, entry7, last; } cases[] = {{1023, 4, 4092}, {16383, 7, 4095}, {8192, 7, 4095}};
  for (const auto& c : cases) {
    VexaVideoLut table = Table(0, c.max);
    EXPECT_EQ(widget.LoadLUT(1, 2, &table), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(memory.Entry(1, 2, 7), memory.Entry(1, 2, 4095)), std::pair(c.entry7, c.last));
  }

  // The copy gives LoadLUT a table it may be handed by pointer without const, as the elements of
  // an initializer list are const.
  for (VexaVideoLut table : {Table(0, 2999), Table(16, 1023)}) {
    board.ClearLog();
    EXPECT_EQ(widget.LoadLUT(1, 0, &table), QAZ_STATUS_RANGE);
    // The write bank is selected before the table is judged, so a refused table still costs this
    // one write, but no entry is written.
    EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 2, 2, 0)));
  }
}

TEST_F(LUT1D, LoadsSingleEntriesRunsAndUnity) {
  int16_t values[] = {-1, 7};
  EXPECT_EQ(widget.LoadLUT(1, 1, 4094, 2, values), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.LoadLUT(0, 2, 5, int16_t{-2}), QAZ_STATUS_SUCCESS);
  // Bank 1 is the value 2 under the mask 2 in the control register. An entry's address is channel
  // * 4096 + index, so channel 1, index 4094 is 8190 and channel 2, index 5 is 8197, with no trace
  // of the bank. Negative values are sign-extended to 32 bits.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kControl, 2, 2, 0), Write(kTable + 8190, 0xFFFFFFFF), Write(kTable + 8191, 7),
                          Write(kControl, 0, 2, 0), Write(kTable + 8197, 0xFFFFFFFE)));
  ExpectEveryFailureReported([&] { return widget.LoadLUT(1, 1, 0, 2, values); }, StatusOne::kSucceeds);

  EXPECT_EQ(widget.LoadUnityLUT(1, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(memory.Entry(1, 1, 4095), 4095);
  EXPECT_EQ(memory.Entry(1, 2, 1), 0);
}

TEST_F(OneBankLUT1D, RefusesWhatTheBlockLacksWithoutAnAccess) {
  EXPECT_EQ(InitializeStatus<Widget>(9), QAZ_STATUS_NO_FEATURE);
  EXPECT_THAT((std::array{Get(widget, &Widget::GetNumberOfBanks), Get(widget, &Widget::GetNumberOfChannels),
                          Get(widget, &Widget::GetNumberOfEntries)}),
              ElementsAre(1, 3, 4096));

  int16_t values[2] = {};
  // The last two runs pass the end: 4095 + 2 by one entry, and 0xFFFFFFFF + 2 wraps to 1 in 32
  // bits, so a check on the plain sum would let it through.
  EXPECT_THAT((std::array{widget.SetOutputBank(1), widget.SetWriteBank(1), widget.LoadUnityLUT(1, 0),
                          widget.LoadUnityLUT(0, 3), widget.LoadLUT(0, 0, 4096, int16_t{1}),
                          widget.LoadLUT(0, 0, 4095, 2, values), widget.LoadLUT(0, 0, 0xFFFFFFFF, 2, values)}),
              testing::Each(QAZ_STATUS_RANGE));
  // The bank and channel are wrong too, so the answer shows that the null pointer is looked at
  // first.
  EXPECT_EQ(widget.LoadLUT(9, 9, 0, 0, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.LoadLUT(0, 0, nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(LUT1D, SwitchesBanksWithSuccessButTakesTheInputOnlyFromASuccessfulRead) {
  ExpectEveryFailureReported([&] { return widget.SetOutputBank(1); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetWriteBank(1); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.LoadLUT(1, 2, 7, int16_t{-3}); }, StatusOne::kSucceeds);

  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_DLIn1), QAZ_STATUS_SUCCESS);
  // The register holds a valid input by now, yet a status of 1 keeps the getter from storing it,
  // and the caller's Black survives.
  board.FailReads(kControl + 63, sim::Failure::Status(QazStatus{1}));
  VexaVideoSource source = VEXA_VideoSource_Black;
  EXPECT_EQ(widget.GetVideoSource(source), QazStatus{1});
  EXPECT_EQ(source, VEXA_VideoSource_Black);
}

TEST_F(LUT1D, RoutesItsInputAndDescribesItsRegisters) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_DLIn1), QAZ_STATUS_SUCCESS);
  EXPECT_NE(board.Register(kControl + 63), 0u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_DLIn1);

  EXPECT_EQ(widget.GetNumberOfRegisters(), 5u);
  EXPECT_EQ(Layout(widget, "Chan3"), "virtual 32:");
}

}  // namespace
}  // namespace vexa::test
