/*
 * Covers the sync mode, debug bits, counters and version fields of the hardware registers widget.
 * Values go in through setters or straight into the board, and come back through getters that pick
 * out bit fields. The last tests fail the reads and compare what is left in the output variables,
 * which depends on the getter and on the kind of failure.
 */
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
  // Sets bit 4 first, so the words below also prove that changing the sync keeps the progressive
  // mode.
  EXPECT_EQ(widget.SetProgressiveMode(VEXA_HardwareRegistersProgressiveMode_Progressive), QAZ_STATUS_SUCCESS);
  // The low two bits hold the sync: 0 is field, 1 is frame, 2 is immediate. External has no code
  // of its own, so it is stored as 1 and reads back as frame.
  for (const auto& [sync, word, readBack] : cases) {
    EXPECT_EQ(widget.SetRegisterSync(sync), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase), word);
    EXPECT_EQ(Get(widget, &Widget::GetRegisterSync), readBack);
  }
  // The remaining code, 3, maps to no sync.
  board.SetRegister(kBase, 3);
  EXPECT_EQ(Get(widget, &Widget::GetRegisterSync), VEXA_RegisterSync_None);
}

TEST_F(HardwareRegisters, DrivesSingleDebugBits) {
  EXPECT_EQ(widget.SetLED(VEXA_HardwareRegistersLEDID_LED3, VEXA_HardwareRegistersLEDControl_On), QAZ_STATUS_SUCCESS);
  // An identifier of 5 is accepted, unlike the ping of 32 below, which is past the last bit.
  EXPECT_EQ(widget.SetLED(static_cast<VexaHardwareRegistersLEDID>(5), VEXA_HardwareRegistersLEDControl_On),
            QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.TogglePing(31), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPing(32, true), QAZ_STATUS_RANGE);
  // The LED calls account for bits 0 and 2, and the toggle for bit 31. The refused ping adds
  // nothing.
  EXPECT_EQ(board.Register(kBase + 1), 0x80000005u);
  // A read answered 1 still toggles the bit: the write answers.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.TogglePing(4); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus(1)));

  auto control = VEXA_HardwareRegistersLEDControl_On;
  board.FailRegister(kBase + 1, sim::Failure::Transport());
  EXPECT_EQ(widget.GetLED(VEXA_HardwareRegistersLEDID_LED1, control), QAZ_STATUS_IO);
  // Starts as on, so the getter must have replaced it despite the failure.
  EXPECT_EQ(control, VEXA_HardwareRegistersLEDControl_Invalid);
}

TEST_F(HardwareRegisters, SplitsTheCountersAndTheVersion) {
  // The counters fill the first and third word from the top byte down, input before output, giving
  // 1 to 8. The word between them is the bitfile's: its top byte 0x11 is the identifier, and the
  // rest is version 2, 3, 4.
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

TEST_F(HardwareRegisters, TakesAModeOnlyFromASuccessfulRead) {
  // These words would decode as progressive, LED on and frame sync, so the invalid results below
  // cannot come from the registers.
  board.SetRegisters(kBase, {0x11, 0x1, 0x9});
  auto mode = VEXA_HardwareRegistersProgressiveMode_Interlaced;
  auto control = VEXA_HardwareRegistersLEDControl_Off;
  auto sync = VEXA_RegisterSync_Frame;
  uint32_t data = 7;
  // Status 1 is no success to these getters, though they pass it on to the caller.
  for (const uint32_t reg : {kBase, kBase + 1, kBase + 2}) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetProgressiveMode(mode), 1);
  EXPECT_EQ(widget.GetLED(VEXA_HardwareRegistersLEDID_LED1, control), 1);
  EXPECT_EQ(widget.GetRegisterSync(sync), 1);
  EXPECT_EQ(widget.GetDebugData(data), 1);
  EXPECT_EQ(std::tuple(mode, control, sync, data),
            std::tuple(VEXA_HardwareRegistersProgressiveMode_Invalid, VEXA_HardwareRegistersLEDControl_Invalid,
                       VEXA_RegisterSync_None, 0u));

  // The debug input is read straight into the caller's variable.
  data = 7;
  // A status from the driver still stores 0, in contrast to the transport failure further down.
  board.FailReads(kBase + 2, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetDebugData(data), QAZ_STATUS_DISABLED);
  EXPECT_EQ(data, 0u);
  // A read that never reached the driver leaves it as it was.
  data = 7;
  board.FailReads(kBase + 2, sim::Failure::Transport());
  EXPECT_EQ(widget.GetDebugData(data), QAZ_STATUS_IO);
  EXPECT_EQ(data, 7u);
}

// Neither getter turns a failed read into a status of its own, including the answer 1.
TEST_F(HardwareRegisters, AnswersWithTheReadsOwnStatus) {
  uint8_t version[3] = {};
  uint8_t id = 0;
  ExpectEveryFailureReported([&] { return widget.GetFpgaBitfileVersion(version[0], version[1], version[2]); },
                             StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFpgaBitfileID(id); }, StatusOne::kPassesOn);
}

}  // namespace
}  // namespace vexa::test
