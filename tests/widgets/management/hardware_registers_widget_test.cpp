#include "vexa/widgets/management/hardware_registers_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaHardwareRegistersWidget;
using HardwareRegisters = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 64;

TEST_F(HardwareRegisters, StrobesOnTheFrameUnlessToldFieldOrImmediate) {
  const std::tuple<VexaRegisterSync, uint32_t, VexaRegisterSync> cases[] = {
      {VEXA_RegisterSync_Field, 0x10, VEXA_RegisterSync_Field},
      {VEXA_RegisterSync_Immediate, 0x12, VEXA_RegisterSync_Immediate},
      {VEXA_RegisterSync_External, 0x11, VEXA_RegisterSync_Frame},
  };
  EXPECT_EQ(widget.SetProgressiveMode(VEXA_HardwareRegistersProgressiveMode_Progressive), QAZ_STATUS_SUCCESS);
  for (const auto& [sync, word, readBack] : cases) {
    EXPECT_EQ(widget.SetRegisterSync(sync), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase), word);
    EXPECT_EQ(Get(widget, &Widget::GetRegisterSync), readBack);
  }
  board.SetRegister(kBase, 3);
  EXPECT_EQ(Get(widget, &Widget::GetRegisterSync), VEXA_RegisterSync_None);
}

TEST_F(HardwareRegisters, DrivesSingleDebugBits) {
  EXPECT_EQ(widget.SetLED(VEXA_HardwareRegistersLEDID_LED3, VEXA_HardwareRegistersLEDControl_On), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetLED(static_cast<VexaHardwareRegistersLEDID>(5), VEXA_HardwareRegistersLEDControl_On),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.TogglePing(31), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPing(32, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.Register(kBase + 1), 0x80000005u);
  ExpectEveryFailureReported([&] { return widget.TogglePing(4); });

  auto control = VEXA_HardwareRegistersLEDControl_On;
  board.FailRegister(kBase + 1, sim::Failure::Transport());
  EXPECT_EQ(widget.GetLED(VEXA_HardwareRegistersLEDID_LED1, control), QAZ_STATUS_IO);
  EXPECT_EQ(control, VEXA_HardwareRegistersLEDControl_Invalid);
}

TEST_F(HardwareRegisters, SplitsTheCountersAndTheVersion) {
  board.SetRegisters(kBase + 3, {0x01020304, 0x11020304, 0x05060708});
  uint8_t expected = 0;
  for (const auto counter :
       {&Widget::GetVP1InputFieldCounter, &Widget::GetVP1OutputFieldCounter, &Widget::GetVP2InputFieldCounter,
        &Widget::GetVP2OutputFieldCounter, &Widget::GetVP3InputFieldCounter, &Widget::GetVP3OutputFieldCounter,
        &Widget::GetVP4InputFieldCounter, &Widget::GetVP4OutputFieldCounter}) {
    EXPECT_EQ(Get(widget, counter), ++expected);
  }

  uint8_t version[3] = {};
  EXPECT_EQ(widget.GetFpgaBitfileVersion(version[0], version[1], version[2]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(version, ElementsAre(2, 3, 4));
  EXPECT_EQ(Get(widget, &Widget::GetFpgaBitfileID), 0x11);
}

}  // namespace
}  // namespace vexa::test
