/*
 * Checks the LTC control widget on a simulated board, with its six registers placed at 640. Each
 * test builds its own bench, sets or fails registers there, calls the widget, and compares the
 * words left on the board or the values handed back. Outgoing and incoming time code, the control
 * word and the status word are covered, as are reads that the driver answers with status 1.
 */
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
  // 47.95 has no code in the control word, so the call fails and the earlier 50.00 stays. The 0x18
  // expected below is therefore rate code 8 plus the loopback bit 0x10.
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
  // Each register holds something other than zero, so the zeros expected below can't have come
  // from the board.
  bench.board.SetRegisters(640, {1, 2, 3, 4, 0x10, 1});
  for (uint32_t reg = 640; reg <= 645; ++reg) bench.board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  // What the cache gave is taken: the driver answered no value.
  for (const auto getter : {&Widget::GetTimeCodeOutputLow, &Widget::GetTimeCodeOutputHigh, &Widget::GetTimeCodeInputLow,
                            &Widget::GetTimeCodeInputHigh}) {
    uint32_t word = 7;
    EXPECT_EQ((widget.*getter)(word), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(word, 0u);
  }
  for (const auto getter : {&Widget::GetLTCLoopbackEnable, &Widget::GetLTCInputDetect}) {
    bool set = true;
    EXPECT_EQ((widget.*getter)(set), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(set);
  }
}

TEST(LtcControl, RefusesACodeWithoutARate) {
  Bench bench(kSorvent, kPlace);
  auto& widget = bench.Map<Widget>();
  // Bits 0 to 3 hold the rate and bit 4 the loopback flag: 0x10 is rate 0 with loopback, 0x19 is
  // rate 9 with loopback, 0x0F is rate 15 without. None of these codes has a rate, so the caller's
  // variable keeps 2997, while the flag still reads correctly.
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
