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

TEST(LtcControl, AnswersSuccessForAReadAnsweredOne) {
  Bench bench(kSorvent, kPlace);
  auto& widget = bench.Map<Widget>();
  bench.board.SetRegister(645, 1);
  bench.board.FailReads(645, sim::Failure::Status(QazStatus(1)));
  bool detected = true;
  EXPECT_EQ(widget.GetLTCInputDetect(detected), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(detected);
}

TEST(LtcControl, RefusesACodeWithoutARate) {
  Bench bench(kSorvent, kPlace);
  auto& widget = bench.Map<Widget>();
  for (const uint32_t code : {0x10u, 0x19u, 0x0Fu}) {
    bench.board.SetRegister(644, code);
    auto rate = VEXA_VideoRate_2997;
    EXPECT_EQ(widget.GetFrameRate(rate), QAZ_STATUS_FAIL);
    EXPECT_EQ(rate, VEXA_VideoRate_2997);
    EXPECT_EQ(Get(widget, &Widget::GetLTCLoopbackEnable), code == 0x10u || code == 0x19u);
  }
  bench.board.SetRegister(644, 0x7);
  EXPECT_EQ(Get(widget, &Widget::GetFrameRate), VEXA_VideoRate_2398);
}

TEST(LtcControl, DescribesItsRegisters) {
  Bench bench(kSorvent, kPlace);
  auto& widget = bench.Map<Widget>();
  EXPECT_EQ(widget.GetNumberOfRegisters(), 6u);
  EXPECT_EQ(Layout(widget, "TimeCodeOut 31 0"), "0:");
  EXPECT_EQ(Layout(widget, "TimeCodeIn 63 32"), "3:");
  EXPECT_EQ(Layout(widget, "TimeCodeControl"),
            "4: FrameRate[0:3]{0=Unknown,1=6000,2=5994,8=5000,3=3000,4=2997,5=2500,6=2400,7=2398} "
            "Loopback Enable[4]");
  EXPECT_EQ(Layout(widget, "TimeCodeStatus"), "5: Detect[0]");
}

}  // namespace
}  // namespace vexa::test
