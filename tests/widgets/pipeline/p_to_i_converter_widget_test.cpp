/*
 * Tests the widget that turns a progressive raster into an interlaced one, on a simulated board.
 * SetConfiguration takes the input format, picks the interlaced output and programs the raster
 * registers from kBase on; the input and output configurations can then be read back from the
 * widget. The rest pins how the widget treats refusals, failed accesses and the status 1, which is
 * not a failure. Configure and OutputFormat shorten the round trip from an input format to the
 * output chosen for it.
 */
#include "vexa/widgets/pipeline/p_to_i_converter_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaPtoIConverterWidget;

constexpr uint32_t kBase = 6848;

class PtoIConverter : public WidgetTest<Widget, kYarrel, 1> {
 protected:
  // Hands the status back unchecked, so that a test can expect a refusal or let the failure
  // helpers call it repeatedly.
  QazStatus Configure(VexaVideoFormat format) {
    const VexaVideoConfiguration video(format);
    return widget.SetConfiguration(&video);
  }

  VexaVideoFormat OutputFormat() {
    VexaVideoConfiguration output;
    EXPECT_EQ(widget.GetOutputConfiguration(&output), QAZ_STATUS_SUCCESS);
    return Get(std::as_const(output), &VexaVideoConfiguration::GetVideoFormat);
  }
};

TEST_F(PtoIConverter, ProgramsTheInterlacedRaster) {
  VexaVideoConfiguration input(VEXA_VideoFormat_1920x1080p_5994);
  input.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  ASSERT_EQ(widget.SetConfiguration(&input), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase, 8),
              ElementsAre(1125 << 16 | 4126, 0, 1920 << 16 | 4400, 1125, 564, 22 << 16 | 585, 3 << 16 | 567, 0));

  uint32_t field1 = 0;
  uint32_t field2 = 0;
  EXPECT_EQ(widget.GetEndOfLines(field1, field2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(field1, field2), std::pair(22u, 585u));

  VexaVideoConfiguration kept;
  EXPECT_EQ(widget.GetConfiguration(&kept), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(kept, input);
  // Changing only the format of the input must give the output, which shows that the RGB colour
  // space set above is carried over.
  input.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.GetOutputConfiguration(&kept), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(kept, input);
}

TEST_F(PtoIConverter, ChoosesTheOutputOfTheSameWidthAndRateFamily) {
  // Rates up to 30 keep their number and the doubled ones are halved, so 25p and 50p both end at
  // 25i. The low half of the width word follows the output rate: 5280 for 25, 4400 for 29.97 and
  // 30.
  const std::tuple<VexaVideoFormat, VexaVideoFormat, uint32_t> cases[] = {
      {VEXA_VideoFormat_1920x1080p_2500, VEXA_VideoFormat_1920x1080i_2500, 1920 << 16 | 5280},
      {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080i_2500, 1920 << 16 | 5280},
      {VEXA_VideoFormat_2048x1080p_2997, VEXA_VideoFormat_2048x1080i_2997, 2048 << 16 | 4400},
      {VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_2048x1080i_3000, 2048 << 16 | 4400},
  };
  for (const auto& [input, output, widths] : cases) {
    EXPECT_EQ(Configure(input), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(OutputFormat(), output);
    EXPECT_EQ(board.Register(kBase + 2), widths);
  }
}

TEST_F(PtoIConverter, KeepsItsConfigurationsAfterARefusalOrAFailure) {
  EXPECT_EQ(Configure(VEXA_VideoFormat_1920x1080p_2398), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(Configure(VEXA_VideoFormat_1280x720p_5994), QAZ_STATUS_UNSUPPORTED);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetOutputConfiguration(nullptr), QAZ_STATUS_NULL);
  // Unsupported formats and null pointers are turned away before any register is touched.
  EXPECT_THAT(board.Log(), IsEmpty());

  ExpectEveryFailureReported([&] { return Configure(VEXA_VideoFormat_1920x1080p_5000); }, StatusOne::kSucceeds);
  // The helper above leaves 1080p50 configured. When one write fails for 1080p60, the output must
  // still be 25i and not 30i, so the widget may adopt a new configuration only once its writes
  // have succeeded.
  board.FailWrites(kBase + 6, sim::Failure::Transport());
  EXPECT_EQ(Configure(VEXA_VideoFormat_1920x1080p_6000), QAZ_STATUS_IO);
  EXPECT_EQ(OutputFormat(), VEXA_VideoFormat_1920x1080i_2500);
}

TEST_F(PtoIConverter, ReportsWhatEnablingWrote) {
  EXPECT_EQ(widget.EnableInterlacer(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 7), 1u);
  EXPECT_TRUE(Get(widget, &Widget::GetInterlacterEnableState));
  // Only bit 0 counts as enabled, so a word of 2 reads as off.
  board.SetRegister(kBase + 7, 2);
  EXPECT_FALSE(Get(widget, &Widget::GetInterlacterEnableState));
}

TEST_F(PtoIConverter, GivesTheStatusOfTheSecondFieldOfAPair) {
  uint32_t field1 = 0;
  uint32_t field2 = 0;
  const std::function<QazStatus()> pairs[] = {
      [&] { return widget.SetVideoPhase(4126, 1125); },     [&] { return widget.SetEndOfLines(22, 585); },
      [&] { return widget.SetStartOfLines(3, 567); },       [&] { return widget.GetVideoPhase(field1, field2); },
      [&] { return widget.GetEndOfLines(field1, field2); }, [&] { return widget.GetStartOfLines(field1, field2); },
  };
  for (const auto& pair : pairs) {
    // Each of these makes two accesses. A 1 on the first neither stops the second nor shows in the
    // result; a 1 on the second is returned.
    EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(pair), ElementsAre(QAZ_STATUS_SUCCESS, 1));
  }
}

TEST_F(PtoIConverter, GetterGivesWhatTheCacheLeftAfterAFailedRead) {
  board.SetRegister(kBase + 5, 22 << 16 | 585);
  board.FailReads(kBase + 5, sim::Failure::Status(QAZ_STATUS_FAIL));
  uint32_t field1 = 7;
  uint32_t field2 = 7;
  EXPECT_EQ(widget.GetEndOfLines(field1, field2), QAZ_STATUS_FAIL);
  // The first field gets 0, not the register's 22, because the failed read left nothing in the
  // cache. The getter stops there, so the second field keeps its 7.
  EXPECT_EQ(std::pair(field1, field2), std::pair(0u, 7u));

  board.ClearFailures();
  board.FailReads(kBase + 1, sim::Failure::Status(QAZ_STATUS_FAIL));
  uint32_t cadence = 7;
  EXPECT_EQ(widget.GetHorizontalCadence(cadence), QAZ_STATUS_FAIL);
  EXPECT_EQ(cadence, 0u);

  board.ClearFailures();
  board.SetRegister(kBase + 7, 1);
  board.FailReads(kBase + 7, sim::Failure::Transport());
  bool enabled = false;
  EXPECT_EQ(widget.GetInterlacterEnableState(enabled), QAZ_STATUS_IO);
  EXPECT_FALSE(enabled);
  board.FailReads(kBase + 1, sim::Failure::Transport());
  // The assignment resets the variable and passes it by reference. Unlike the FAIL answer above,
  // which gave 0, a transport failure leaves the caller's value alone.
  EXPECT_EQ(widget.GetHorizontalCadence(cadence = 7), QAZ_STATUS_IO);
  EXPECT_EQ(cadence, 7u);
}

TEST_F(PtoIConverter, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 8u);
  // Field 1 sits in the upper half. Both fields have 11 bits, so a line number can be at most
  // 2047.
  EXPECT_EQ(Layout(widget, "StartLine"), "6: F2StartLine[0:10] F1StartLine[16:26]");
}

}  // namespace
}  // namespace vexa::test
