#include "vexa/widgets/timecode/ltc_control_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaLTCControlWidget;

constexpr FeatureRow kPlace[] = {{VEXA_Feature_LTCControlWidget, {640}}};

TEST(LtcControl, MovesTimeCodeAndRate) {
  Bench bench(kSorvent, kPlace);
  auto& widget = bench.Map<Widget>();
  bench.board.SetRegisters(642, {0x33, 0x44, 0, 1});
  EXPECT_EQ(widget.SetTimeCodeOutputLow(0x11), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeOutputHigh(0x22), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_5000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFrameRate(VEXA_VideoRate_4795), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetLTCLoopbackEnable(true), QAZ_STATUS_SUCCESS);

  EXPECT_THAT(bench.board.Registers(640, 5), ElementsAre(0x11, 0x22, 0x33, 0x44, 0x18));
  EXPECT_EQ(Get(widget, &Widget::GetTimeCodeInputLow), 0x33u);
  EXPECT_EQ(Get(widget, &Widget::GetTimeCodeInputHigh), 0x44u);
  EXPECT_TRUE(Get(widget, &Widget::GetLTCInputDetect));
}

}  // namespace
}  // namespace vexa::test
