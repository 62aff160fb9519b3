/*
 * Covers the fast preview widget: its Bayer phase and switches in the setup register, its two
 * sources in register 63 of the block, and a video configuration kept in virtual registers. The
 * configuration lives on the board side and not in the widget object, which is why a second widget
 * can read what the first one wrote.
 */
#include "vexa/widgets/pipeline/fast_preview_widget.h"

#include "tests/support/accessors.h"
#include "tests/support/value_of.h"

namespace vexa::test {
namespace {

using Widget = VexaFastPreviewWidget;
using FastPreview = WidgetTest<Widget, kYarrel, 1>;

constexpr uint32_t kSetup = 6592;

TEST_F(FastPreview, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(3), QAZ_STATUS_NO_FEATURE);
}

// The codes run from 3 down to 0 in the order listed, so a phase cannot simply be cast to its
// code. Unknown has no code and is refused.
TEST_F(FastPreview, NumbersTheColorPhasesBackwards) {
  for (const auto& [phase, code] : {std::pair{VEXA_BayerColorPhase_RedGreen, 3u},
                                    {VEXA_BayerColorPhase_GreenRed, 2u},
                                    {VEXA_BayerColorPhase_BlueGreen, 1u},
                                    {VEXA_BayerColorPhase_GreenBlue, 0u}}) {
    EXPECT_EQ(widget.SetColorPhase(phase), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kSetup), code);
    EXPECT_EQ(Get(widget, &Widget::GetColorPhase), phase);
  }
  EXPECT_EQ(widget.SetColorPhase(VEXA_BayerColorPhase_Unknown), QAZ_STATUS_RANGE);
}

TEST_F(FastPreview, ReachesItsSwitchesAndSources) {
  ExpectAccessors<Widget, bool>(board, widget,
                                {{&Widget::SetGreenAverage, &Widget::GetGreenAverage, kSetup, 4},
                                 {&Widget::SetCropEnable, &Widget::GetCropEnable, kSetup, 8}});
  EXPECT_EQ(widget.SetVideoSourceA(VEXA_VideoSource_DeBayer1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVideoSourceB(VEXA_VideoSource_DeBayer2), QAZ_STATUS_SUCCESS);
  // Source A, 9, is in the low byte and source B, 10, in the byte above it.
  EXPECT_EQ(board.Register(kSetup + 63), 0x0A09u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSourceA), VEXA_VideoSource_DeBayer1);
}

TEST_F(FastPreview, SharesItsConfigurationWithOtherClients) {
  VexaVideoConfiguration written;
  written.SetVideoFormat(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.SetConfiguration(&written), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Writes().at(0).reg, 134217728u + 8256);

  VexaVideoConfiguration read;
  // A freshly mapped widget does the reading, so the format can only have come from the shared
  // registers.
  EXPECT_EQ(Map<Widget>(1).GetConfiguration(&read), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(read, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_1280x720p_5000);

  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  ExpectEveryFailureReported([&] { return widget.GetConfiguration(&read); }, StatusOne::kSucceeds);
}

TEST_F(FastPreview, DescribesItsRegisters) {
  // The three are the setup register, the source selector at 63 and the virtual configuration
  // register.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 3u);
  EXPECT_THAT(Layout(widget, "FastPreview InputSelect"), testing::StartsWith("63: InputSelect SourceA[0:7]{0="));
  EXPECT_EQ(Layout(widget, "VideoConfiguration"), "virtual 0:");
}

}  // namespace
}  // namespace vexa::test
