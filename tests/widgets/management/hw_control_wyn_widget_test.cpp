#include "vexa/widgets/management/hw_control_wyn_widget.h"

#include "sim/models/front_panel.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaHwControlWynWidget;

constexpr uint32_t kSwitches = 192;
constexpr uint32_t kKnob = 193;
constexpr uint32_t kFan = 194;

class HwControlWyn : public WidgetTest<Widget, kOstrander> {
 protected:
  uint16_t Keys(QazStatus (Widget::*getter)(uint16_t&)) { return Get(widget, getter); }

  bool Ask(QazStatus (Widget::*getter)(VexaWynButton, bool&), int32_t button) {
    bool set = false;
    EXPECT_EQ((widget.*getter)(static_cast<VexaWynButton>(button), set), QAZ_STATUS_SUCCESS);
    return set;
  }

  sim::FrontPanel& panel = board.Attach<sim::FrontPanel>(kSwitches);
};

TEST_F(HwControlWyn, AcknowledgesExactlyTheChangesThatItReports) {
  for (const uint32_t key : {4, 5, 15}) panel.SetKey(key, true);
  panel.SetKey(5, false);
  EXPECT_EQ(Keys(&Widget::ReadKeyPadState), 0x10);
  EXPECT_EQ(Keys(&Widget::PeekKeyPadChange), 0x30);
  EXPECT_FALSE(Ask(&Widget::ReadKeyPadState, VEXA_WynButton_FastFwd));
  EXPECT_TRUE(Ask(&Widget::PeekKeyPadChange, VEXA_WynButton_FastFwd));
  for (const int32_t unnamed : {-1, 0, 15, 36}) EXPECT_FALSE(Ask(&Widget::ReadKeyPadChange, unnamed));

  EXPECT_TRUE(Ask(&Widget::ReadKeyPadChange, VEXA_WynButton_Play));
  board.OnRead(kSwitches, [&] { panel.SetKey(0, true); });  // Between the read and its acknowledgement.
  EXPECT_EQ(Keys(&Widget::ReadKeyPadChange), 0x20);
  EXPECT_EQ(Keys(&Widget::ReadKeyPadChange), 0x01);

  EXPECT_EQ(Get(widget, &Widget::PeekPowerButtonChange), 1);
  EXPECT_EQ(Get(widget, &Widget::ReadPowerButtonChange), 1);
  EXPECT_EQ(Get(widget, &Widget::ReadPowerButtonChange), 0);
  EXPECT_EQ(Get(widget, &Widget::ReadPowerButtonState), 1);
  uint16_t keys = 0;
  // The acknowledging write answers, also after a read answered 1.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.ReadKeyPadChange(keys); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus(1)));
}

TEST_F(HwControlWyn, NegatesTheKnobCountAndWritesItBackAsRead) {
  for (const auto& [raw, steps] : {std::pair{1u, -1}, {31, -31}, {32, 32}, {63, 1}}) {
    board.SetRegister(kKnob, raw);
    EXPECT_EQ(Get(widget, &Widget::PeekShaftEncoder), steps);
    EXPECT_EQ(Get(widget, &Widget::ReadShaftEncoder), steps);
  }
  EXPECT_THAT(board.WrittenTo(kKnob), ElementsAre(1, 31, 32, 63));
  panel.Turn(2);
  EXPECT_EQ(Get(widget, &Widget::ReadShaftEncoder), 2);
}

TEST_F(HwControlWyn, RunsTheFanAndThePowerLed) {
  board.SetRegister(kFan, 0x1A500);
  EXPECT_EQ(FirstFailure({widget.SetFanSpeedControlPWM(40), widget.SetPowerLEDIntensity(200)}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kFan), 0x0F01A51Fu);
  EXPECT_EQ(Get(widget, &Widget::GetFanSpeedControlPWM), 31);
  EXPECT_EQ(Get(widget, &Widget::GetPowerLEDIntensity), 15);
  EXPECT_EQ(Get(widget, &Widget::GetFanTachometerCount), 0xA5);
  EXPECT_FALSE(Get(widget, &Widget::IsFanActive));
  EXPECT_THAT(Layout(widget, "Switches"), testing::EndsWith(" KnobButtonChanged[30] PowerButtonChanged[31]"));
}

TEST_F(HwControlWyn, AnswersEachReadAsItsOwnRuleSays) {
  uint16_t word = 0;
  bool flag = false;
  int16_t steps = 0;
  for (const auto& operation : std::initializer_list<std::function<QazStatus()>>{
           [&] { return widget.ReadKeyPadState(word); }, [&] { return widget.PeekKeyPadChange(word); },
           [&] { return widget.PeekKeyPadChange(VEXA_WynButton_Play, flag); },
           [&] { return widget.ReadPowerButtonState(word); }, [&] { return widget.PeekPowerButtonChange(word); }}) {
    ExpectEveryFailureReported(operation, StatusOne::kSucceeds);
  }
  ExpectEveryFailureReported([&] { return widget.ReadKeyPadState(VEXA_WynButton_Play, flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.PeekShaftEncoder(steps); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFanSpeedControlPWM(word); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetPowerLEDIntensity(word); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetFanSpeedControlPWM(40); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetPowerLEDIntensity(3); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.IsFanActive(flag); }, StatusOne::kStops);

  // The fan counts only success itself.
  board.SetRegister(kFan, 0x1A500);
  board.FailReads(kFan, sim::Failure::Status(QazStatus(1)));
  uint16_t period = 7;
  bool stopped = false;
  bool active = true;
  EXPECT_THAT(
      (std::array{widget.GetFanTachometerCount(period), widget.IsFanStopped(stopped), widget.IsFanActive(active)}),
      testing::Each(1));
  EXPECT_EQ(std::tuple(period, stopped, active), std::tuple(7, false, true));
}

}  // namespace
}  // namespace vexa::test
