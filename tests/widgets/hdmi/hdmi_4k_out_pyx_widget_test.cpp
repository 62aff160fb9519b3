/*
 * Covers the HDMI 4K expander, a single register with a video map and a quad bit, and the output
 * widget that drives it. A source configuration goes in, and the tests follow it through the clock
 * restart, the expander and the delay words. The order of these writes matters and is compared,
 * and so are the questions put to the source.
 */
#include "vexa/widgets/hdmi/hdmi_4k_out_pyx_widget.h"

#include "sim/models/hdmi_4k_output.h"
#include "tests/widgets/hdmi/hdmi_output_test.h"

namespace vexa::test {
namespace {

using Expander = VexaHDMI4kOutExpWidget;
using Hdmi4kExpander = WidgetTest<Expander, kTamsel>;
using Hdmi4kOutPyx = WidgetTest<VexaHDMI4kOutPyxWidget, kTamsel>;

constexpr uint32_t kBase = 1152;
constexpr uint32_t kExpander = 0x240000;

TEST_F(Hdmi4kExpander, TranslatesItsMapsAndRefusesOthers) {
  // Quad mode is bit 2 and has to stay set while the maps change bits 0 and 1, so map codes 3, 1
  // and 0 show up as 7, 5 and 4.
  EXPECT_EQ(widget.SetQuadMode(true), QAZ_STATUS_SUCCESS);
  for (const auto& [map, word] : {std::pair{VEXA_HDMI4kVideoMap_422_12Bit, 7u},
                                  {VEXA_HDMI4kVideoMap_444_10Bit, 5u},
                                  {VEXA_HDMI4kVideoMap_422_10Bit, 4u}}) {
    EXPECT_EQ(widget.SetVideoMap(map), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kExpander), word);
    EXPECT_EQ(Get(widget, &Expander::GetVideoMap), map);
  }
  EXPECT_TRUE(Get(widget, &Expander::GetQuadMode));

  auto map = VEXA_HDMI4kVideoMap_Unknown;
  EXPECT_EQ(widget.SetVideoMap(map), QAZ_STATUS_BAD_PARAM);
  // Code 2 belongs to no map, so reading it fails instead of giving a guess.
  board.SetRegister(kExpander, 2);
  EXPECT_EQ(widget.GetVideoMap(map), QAZ_STATUS_FAIL);
}

TEST_F(Hdmi4kExpander, DescribesItsRegister) {
  EXPECT_EQ(Layout(widget, "Control"),
            "0: VideoMap[0:1]{0=422 10Bit,1=444 10Bit,3=422 12Bit} VideoMode[2]{0=Normal,1=Quad}");
}

TEST(Hdmi4kOutPyxOnFemu, NeedsAnExpander) {
  EXPECT_EQ(Bench(kFemu).InitializeStatus<VexaHDMI4kOutPyxWidget>(), QAZ_STATUS_FAIL);
}

TEST_F(Hdmi4kOutPyx, RestartsTheClockAndThenSetsTheExpanderAndTheDelays) {
  const auto source = Source(VEXA_VideoFormat_3840x2160p_2500_HDMI, Yuv422(12));
  const VexaHDMIConfiguration output;
  EXPECT_EQ(widget.SetVideoConfiguration(&source, &output, false), QAZ_STATUS_SUCCESS);

  const auto log = board.Log();
  // Only the last twelve writes matter here: bit 12 goes up and down to restart the clock, the
  // expander gets quad mode and map 3, and bit 24 is set ahead of the seven delay words.
  EXPECT_THAT(std::vector(log.end() - 12, log.end()),
              ElementsAre(Write(kBase + 2, 1, 0x1000, 12), Write(kBase + 2, 0, 0x1000, 12), Write(kExpander, 1, 4, 2),
                          Write(kExpander, 3, 3), Write(kBase + 2, 1, 0x1000000, 24), Write(kBase + 45, 0x90101000),
                          Write(kBase + 46, 0x10101010), Write(kBase + 47, 0x10101010), Write(kBase + 48, 0x10101010),
                          Write(kBase + 49, 0x14101010), Write(kBase + 50, 0x14141414), Write(kBase + 51, 0x10101014)));
  EXPECT_EQ(clock.SleptMs(), 1);
  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&source, &output, false); },
                             StatusOne::kSucceeds);
  // The clock restart answers success, whatever its writes answered above 0.
  const auto sent = Hdmi(VEXA_VideoFormat_3840x2160p_2500_HDMI, Yuv422(12));
  board.FailWrites(kBase + 2, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.ConfigureHDMIVideo(&source, &sent), QAZ_STATUS_SUCCESS);
}

TEST_F(Hdmi4kOutPyx, AsksTheSourceOnlyForWhatItsStepsName) {
  const AskedSource source(Source(VEXA_VideoFormat_1920x1080p_2500, Rgb(12)), "ColorSpace");
  const VexaHDMIConfiguration output;
  EXPECT_EQ(widget.SetVideoConfiguration(&source, &output, false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(source.asked, ElementsAre("Format", "Sampling", "BitDepth", "Format"));
  // RGB at 12 bits takes map code 1, and a 1080p format leaves the quad bit clear, so the word is
  // 1.
  EXPECT_EQ(board.Register(kExpander), 1u);
}

TEST_F(Hdmi4kOutPyx, AnUpdateSetsThemToo) {
  // The model is attached before the update so that it sees the writes that carry the info frames.
  auto& model = board.Attach<sim::Hdmi4kOutput>(kBase);
  const auto source = Source(VEXA_VideoFormat_1920x1080p_2500, Rgb(12));
  EXPECT_EQ(widget.SetSourceConfiguration(&source), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(board.Register(kExpander), 1u);
  // The delay words differ from those of the 4K source above, so an update has to write them
  // again.
  EXPECT_EQ(board.Register(kBase + 45), 0x9F1F1F00);
  EXPECT_THAT(board.Registers(kBase + 46, 6), testing::Each(0x1F1F1F1F));
  // 0x82 is the AVI info frame, whose checksum byte makes all its bytes add up to 0 modulo 256.
  EXPECT_THAT(model.InfoFrames().at(0x82), SumsToZero());
}

}  // namespace
}  // namespace vexa::test
