/*
 * Checks how a legalizer widget packs its settings into registers and unpacks them again. Several
 * mode fields share the word at kBase, and the limits lie two to a word from kBase + 31. The tests
 * set fields one after another and compare whole words, so a setter that disturbed a neighbour
 * would show.
 */
#include "vexa/widgets/color/rgb_legalizer_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaRGBLegalizerWidget;
using Legalizer = WidgetTest<Widget, kMorvU4K>;

constexpr uint32_t kBase = 1344;

TEST_F(Legalizer, CodesTheModeFields) {
  widget.Set4KMode(VEXA_RGBLegalizer4KMode_2SI);
  widget.SetRGBClipMode(VEXA_RGBLegalizerRGBClipMode_On);
  widget.SetChromaFilterEdgeMode(VEXA_CSCChromaFilterEdge_Extend);
  widget.SetChromaInterpolatorFilterSelect(VEXA_RGBLegalizerChromaFilterSelect_None);
  widget.SetChromaDecimatorFilterSelect(VEXA_RGBLegalizerChromaFilterSelect_None);
  // This refused value comes before the register is compared, which proves that it changed
  // nothing.
  EXPECT_EQ(widget.SetChromaInterpolatorFilterSelect(VexaRGBLegalizerChromaFilterSelect{3}), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.Register(kBase), 0x11112u);

  // Planting the word tests the getters apart from the setters, with values the setters above did
  // not produce.
  board.SetRegister(kBase, 0x12213);
  EXPECT_EQ(Get(widget, &Widget::Get4KMode), 0);
  EXPECT_EQ(Get(widget, &Widget::GetRGBClipMode), 2);
  EXPECT_EQ(Get(widget, &Widget::GetChromaFilterEdgeMode), 1);
  EXPECT_EQ(Get(widget, &Widget::GetChromaInterpolatorFilterSelect), 1);
  EXPECT_EQ(Get(widget, &Widget::GetChromaDecimatorFilterSelect), 2);
}

TEST_F(Legalizer, KeepsItsLimitsInTheOrderGreenBlueRed) {
  widget.SetGLowerLimit(1);
  widget.SetGUpperLimit(2);
  widget.SetBLowerLimit(3);
  widget.SetBUpperLimit(4);
  widget.SetRLowerLimit(5);
  widget.SetRUpperLimit(6);
  // A channel's lower limit fills the low half and its upper limit the high half, so 1 and 2 make
  // 0x20001. Six different values reveal any swap of channel or half.
  EXPECT_THAT(board.Registers(kBase + 31, 3), ElementsAre(0x20001, 0x40003, 0x60005));
  EXPECT_THAT((std::array{Get(widget, &Widget::GetGLowerLimit), Get(widget, &Widget::GetGUpperLimit),
                          Get(widget, &Widget::GetBLowerLimit), Get(widget, &Widget::GetBUpperLimit),
                          Get(widget, &Widget::GetRLowerLimit), Get(widget, &Widget::GetRUpperLimit)}),
              ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(Legalizer, DescribesItsRegisters) {
  // The count is not the highest number plus one: 32 registers are described, yet RLimiter is
  // number 33, which matches its place at kBase + 33.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 32u);
  EXPECT_EQ(Layout(widget, "CSC2 InputVideoOffset2"), "17: CSC2 InputVideoOffset2[0:15]");
  EXPECT_EQ(Layout(widget, "RLimiter"), "33: RLimiterLow[0:15] RLimiterHigh[16:31]");
}

}  // namespace
}  // namespace vexa::test
