/*
 * Checks a link widget with resets, status flags and four input selectors. Register 0 holds the
 * reset bits, register 1 the channel and lane flags, and register 63 the sources of the four
 * inputs, one byte for each. A source can be set through the enum, which is checked for range, or
 * as a direct code, which may be one that no source has.
 */
#include "vexa/widgets/pipeline/aurora_wyn_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAuroraWynWidget;
using Aurora = WidgetTest<Widget, kOstrander, 1>;

constexpr uint32_t kBase = 7616;

TEST_F(Aurora, HoldsTheResetUntilItIsCleared) {
  // The reset is a level in bit 8, not a pulse: the widget leaves it set until false is written.
  EXPECT_EQ(widget.SetFullReset(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFullReset(false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1, 0x100, 8), Write(kBase, 0, 0x100, 8)));
}

TEST_F(Aurora, ReadsTheChannelAndEachLaneFromItsOwnBit) {
  for (const auto& [getter, bit] : {std::pair{&Widget::GetChannelUpStatus, 0x4u},
                                    {&Widget::GetLane0UpStatus, 0x10u},
                                    {&Widget::GetLane1UpStatus, 0x20u},
                                    {&Widget::GetLane2UpStatus, 0x40u},
                                    {&Widget::GetLane3UpStatus, 0x80u}}) {
    // First the flag's bit alone, then the other 31 bits without it.
    board.SetRegister(kBase + 1, bit);
    EXPECT_TRUE(Get(widget, getter)) << bit;
    board.SetRegister(kBase + 1, ~bit);
    EXPECT_FALSE(Get(widget, getter)) << bit;
  }
}

TEST_F(Aurora, SelectsEachInputInItsOwnByte) {
  EXPECT_EQ(widget.SetInput1Source(VEXA_VideoSource_DLIn4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput2Source(VEXA_VideoSource_DLIn3), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput3Source(VEXA_VideoSource_DLIn2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetInput4Source(VEXA_VideoSource_ColorLUT1), QAZ_STATUS_SUCCESS);
  // 241 is refused, and the top byte keeps the 0x12 written just before.
  EXPECT_EQ(widget.SetInput4Source(static_cast<VexaVideoSource>(241)), QAZ_STATUS_RANGE);

  // Input 1 is the lowest byte and input 4 the highest: 0x04, 0x03, 0x02, 0x12.
  EXPECT_EQ(board.Register(kBase + 63), 0x12020304u);
  EXPECT_EQ(Get(widget, &Widget::GetInput1Source), VEXA_VideoSource_DLIn4);
  EXPECT_EQ(Get(widget, &Widget::GetInput2Source), VEXA_VideoSource_DLIn3);
  EXPECT_EQ(Get(widget, &Widget::GetInput3Source), VEXA_VideoSource_DLIn2);
  EXPECT_EQ(Get(widget, &Widget::GetInput4Source), VEXA_VideoSource_ColorLUT1);
}

TEST_F(Aurora, TakesACodeThatNoSourceHas) {
  auto source = VEXA_VideoSource_Black;
  ExpectEveryFailureReported([&] { return widget.GetInput3Source(source); }, StatusOne::kSucceeds);
  // The direct form stores 0xFE and reads it back as it is, but the enum getter fails, since no
  // source has that code.
  EXPECT_EQ(widget.SetInput3XptDirect(0xFE), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetInput3XptDirect), 0xFE);
  EXPECT_EQ(widget.GetInput3Source(source), QAZ_STATUS_FAIL);
}

TEST_F(Aurora, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 7u);
  EXPECT_EQ(Layout(widget, "Reset"),
            "0: InRetimerReset0[0] InRetimerReset1[1] InRetimerReset2[2] InRetimerReset3[3] OutRetimerReset0[4] "
            "OutRetimerReset1[5] OutRetimerReset2[6] OutRetimerReset3[7] FullReset[8]");
  EXPECT_EQ(Layout(widget, "Status"),
            "1: HardError[0] SoftError[1] ChannelUp[2] Lane0Up[4] Lane1Up[5] Lane2Up[6] Lane3Up[7]");
  // Brackets hold a single bit or the first and last bit of a field, so the three depths are 8
  // bits wide.
  EXPECT_EQ(Layout(widget, "Lane3FifoStatus"),
            "5: Lane3FifoActive[0] Lane3InFifoMaxDepth[8:15] Lane3InFifoMinDepth[16:23] Lane3OutFifoMaxDepth[24:31]");
}

}  // namespace
}  // namespace vexa::test
