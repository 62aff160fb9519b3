/*
 * Checks the boot widgets of four recorder boards against simulated registers at kBase. A test
 * sets registers, calls the widget and compares the value, the status and, where it matters, the
 * log of accesses. Later tests inject failures to fix what becomes of a status above 0 and of the
 * caller's output. The boards differ in both, so a rule seen on one must not be carried over to
 * another.
 */
#include "tests/support/widget_test.h"
#include "vexa/widgets/management/brackel_boot_widget.h"
#include "vexa/widgets/management/dunmo_boot_widget.h"
#include "vexa/widgets/management/sorvent_boot_widget.h"
#include "vexa/widgets/management/yarrel_boot_widget.h"

namespace vexa::test {
namespace {

using testing::Each;

using Boot = VexaLumoBootWidget;
using BrackelBoot = WidgetTest<VexaBrackelBootWidget, kBrackelPPC>;
using SorventBoot = WidgetTest<VexaSorventBootWidget, kSorvent>;
using YarrelBoot = WidgetTest<VexaYarrelBootWidget, kYarrelPPC>;
using DunmoBoot = WidgetTest<VexaDunmoBootWidget, kDunmo>;
using Answer = std::pair<QazStatus, bool>;

constexpr uint32_t kBase = 0x4000000;
constexpr uint32_t kPowerControl = kBase + 5;
constexpr uint32_t kDrives = kBase + 11;

// Both start from true, to show an output that is left alone.
Answer Present(Boot& boot, uint16_t slot) {
  bool present = true;
  // Braces evaluate from left to right, so present is read after the call could change it.
  // Parentheses would not promise that order.
  return {boot.IsSlotPresent(slot, present), present};
}

Answer Active(Boot& boot, uint32_t supply) {
  bool active = true;
  return {boot.GetPSActive(supply, active), active};
}

TEST_F(BrackelBoot, ReadsTheKeysAndTheProduct) {
  // Key words are sixteen bits wide, so bit 16 is dropped and 0x18001 reads as 0x8001.
  board.SetRegisters(kBase + 2, {0x18001, 0x0010});
  board.SetRegisters(kBase + 50, {0x2600, 0x1059});
  EXPECT_EQ(Get(widget, &Boot::ReadKeyPadState), 0x8001);
  EXPECT_EQ(Get(widget, &Boot::ReadKeyPadChange), 0x0010);
  // The lower register holds the low half: 0x1059 << 16 | 0x2600.
  EXPECT_EQ(Get(widget, &Boot::GetProductID), 0x10592600u);
  uint32_t id = 0;
  ExpectEveryFailureReported([&] { return widget.GetProductID(id); }, StatusOne::kSucceeds);
  EXPECT_EQ(InitializeStatus<VexaBrackelBootWidget>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(BrackelBoot, SwitchesItsTwoSlots) {
  for (const uint16_t slot : {0, 1, 2, 3}) {
    const QazStatus status = slot == 1 || slot == 2 ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
    EXPECT_EQ(widget.SetSlotStatusLED(slot, true), status);
    EXPECT_EQ(widget.SetSlotPower(slot, false), status);
  }
  // The bits go down as the slots go up: slot 1 has LED bit 14 and power bit 10, slot 2 has 13 and
  // 9. Slots 0 and 3 are refused without a write.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kPowerControl, 1, 0x4000, 14), Write(kPowerControl, 0, 0x400, 10),
                                       Write(kPowerControl, 1, 0x2000, 13), Write(kPowerControl, 0, 0x200, 9)));
}

TEST_F(DunmoBoot, SeesADriveOnlyWhenBothContactsClose) {
  // Slot 1 uses bits 0 and 1, slot 2 bits 2 and 3, and both bits of a pair must be set. 0xD is
  // 1101, so slot 2 is present while slot 1 has one contact closed.
  for (const auto& [contacts, first, second] :
       {std::tuple{0xFu, true, true}, {0x9, false, false}, {0xD, false, true}, {0x7, true, false}}) {
    board.SetRegister(kDrives, contacts);
    EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_SUCCESS, first)) << contacts;
    EXPECT_EQ(Present(widget, 2), Answer(QAZ_STATUS_SUCCESS, second)) << contacts;
  }
  // An unknown slot clears the output, whereas the failed read below leaves the caller's true in
  // place.
  EXPECT_EQ(Present(widget, 3), Answer(QAZ_STATUS_FAIL, false));
  board.FailRegister(kDrives, sim::Failure::Transport());
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_IO, true));
}

TEST_F(YarrelBoot, HasOneSlotThatIsEmptyAfterAFailure) {
  board.SetRegister(kDrives, 0xF);
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_SUCCESS, true));
  EXPECT_EQ(Present(widget, 2), Answer(QAZ_STATUS_FAIL, false));
  EXPECT_EQ(widget.SetSlotPower(2, true), QAZ_STATUS_FAIL);
  board.FailRegister(kDrives, sim::Failure::Transport());
  // Unlike on Dunmo, a failed read clears the output here.
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_IO, false));
}

TEST_F(BrackelBoot, GuardsItsFan) {
  board.SetRegister(kBase + 10, 0x8);
  EXPECT_TRUE(Get(widget, &Boot::GetPowerOvervoltForFan));
  EXPECT_EQ(widget.SetFanSafeVoltOverride(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kPowerControl), 0x40u);
  EXPECT_TRUE(Get(widget, &Boot::GetFanSafeVoltOverride));
  EXPECT_EQ(widget.SetFanSpeedControlPWM(1), QAZ_STATUS_FAIL);
  bool active = false;
  // Supply 3, which is out of range on Sorvent, counts as active on this board.
  EXPECT_EQ(widget.GetPSActive(3, active), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(active);
}

TEST_F(SorventBoot, WatchesTwoSuppliesAndTouchesNothingElse) {
  // Supplies are numbered 1 and 2; other numbers leave the caller's value alone.
  EXPECT_EQ(Active(widget, 0), Answer(QAZ_STATUS_RANGE, true));
  EXPECT_EQ(Active(widget, 3), Answer(QAZ_STATUS_RANGE, true));
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_FAIL, true));
  EXPECT_EQ(widget.SetSlotPower(1, true), QAZ_STATUS_FAIL);
  // The override reports success but writes nothing, so it still reads back as false. A caller
  // cannot take the success as a sign that it is on.
  EXPECT_EQ(widget.SetFanSafeVoltOverride(true), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Get(widget, &Boot::GetFanSafeVoltOverride));
  EXPECT_FALSE(Get(widget, &Boot::GetPowerOvervoltForFan));
  EXPECT_THAT(board.Log(), IsEmpty());

  board.SetRegister(kPowerControl, 0x20);
  // With bit 5 alone set, the first supply is active and the second is not.
  EXPECT_EQ(Active(widget, 1), Answer(QAZ_STATUS_SUCCESS, true));
  EXPECT_EQ(Active(widget, 2), Answer(QAZ_STATUS_SUCCESS, false));
}

TEST_F(YarrelBoot, LimitsItsLevelsAndReadsTheFanAndTheThumbwheel) {
  using Widget = VexaYarrelBootWidget;
  // 16 and 32 are one too high and are held at 15 and 31. The two intensities share a register, 15
  // from bit 12 and 3 from bit 8, so the second setter must keep the bits of the first to reach
  // 0xF300.
  EXPECT_EQ(
      FirstFailure({widget.SetLCDIntensity(16), widget.SetPowerLEDIntensity(3), widget.SetFanSpeedControlPWM(32)}),
      QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 4), 0xF300u);
  EXPECT_EQ(board.Register(kBase + 8), 31u);
  EXPECT_EQ(Get(widget, &Widget::GetLCDIntensity), 15);
  EXPECT_EQ(Get(widget, &Widget::GetPowerLEDIntensity), 3);

  // The count is the low byte alone, so the bit 0x100 in 0x41A5 does not add to it. The encoder
  // reads its low sixteen bits as a signed number: 0x1FFFE becomes 0xFFFE, which is -2.
  board.SetRegisters(kBase + 9, {0x41A5, 0x1FFFE});
  EXPECT_TRUE(Get(widget, &Widget::IsFanActive));
  EXPECT_FALSE(Get(widget, &Widget::IsFanStopped));
  EXPECT_EQ(Get(widget, &Widget::GetFanTachometerCount), 0xA5);
  EXPECT_EQ(Get(widget, &Widget::ReadShaftEncoder), -2);
}

TEST_F(DunmoBoot, LightsAndIdentifiesItsPanel) {
  EXPECT_EQ(widget.SetLCDBacklight(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kPowerControl), 0x2u);
  EXPECT_TRUE(Get(widget, &VexaDunmoBootWidget::GetLCDBacklight));
  // Bit 4 is not part of the id, so 0x15 gives 5.
  board.SetRegister(kBase + 14, 0x15);
  EXPECT_EQ(Get(widget, &VexaDunmoBootWidget::Get_LCD_Id), 5u);
}

TEST(RecorderBoot, EachDescribesItsOwnRegisters) {
  // The counts and layouts come from the widgets themselves, so none of them needs a board here.
  EXPECT_EQ(VexaBrackelBootWidget().GetNumberOfRegisters(), 24u);
  EXPECT_EQ(VexaSorventBootWidget().GetNumberOfRegisters(), 24u);
  EXPECT_EQ(VexaDunmoBootWidget().GetNumberOfRegisters(), 18u);
  VexaYarrelBootWidget yarrel;
  EXPECT_EQ(yarrel.GetNumberOfRegisters(), 28u);
  EXPECT_THAT(Layout(yarrel, "PanelButtonChange"),
              testing::EndsWith(" Record[7] FormatFPS[8] ISOShutter[9] WBColor[10] EncoderCW[11] EncoderCCW[12] "
                                "Slot[13] Thumbwheel[14] Power[15]"));
  EXPECT_THAT(Layout(yarrel, "ConfigControl"),
              testing::EndsWith(" Spartan ConfigControl DONE[6]{0=DONE Cfg,1=DONE Done}"));
}

TEST_F(BrackelBoot, AnswersSuccessForKeysReadWithAnyStatusAbove0) {
  uint16_t keys = 0;
  ExpectEveryFailureReported([&] { return widget.ReadKeyPadState(keys); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ReadKeyPadChange(keys); }, StatusOne::kSucceeds);
}

TEST_F(BrackelBoot, AnswersItsFanLevelsAndSlotsWithTheAccessesOwnStatus) {
  bool flag = false;
  uint16_t level = 0;
  // These calls hand back the status of their access as it came, although the key reads on the
  // same board turn a status above 0 into success. Code that tests for exact success has to know
  // which kind it calls.
  ExpectEveryFailureReported([&] { return widget.GetPowerOvervoltForFan(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetFanSafeVoltOverride(flag); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetFanSafeVoltOverride(true); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetPowerLEDIntensity(level); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetLCDIntensity(7); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetSlotStatusLED(2, true); }, StatusOne::kPassesOn);
}

TEST_F(YarrelBoot, AnswersItsKnobAndFanDriveWithTheAccessesOwnStatus) {
  int16_t count = 0;
  ExpectEveryFailureReported([&] { return widget.ReadShaftEncoder(count); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetFanSpeedControlPWM(9); }, StatusOne::kPassesOn);
}

TEST_F(SorventBoot, AnswersSuccessForASupplyReadWithAnyStatusAbove0) {
  bool active = false;
  ExpectEveryFailureReported([&] { return widget.GetPSActive(2, active); }, StatusOne::kSucceeds);
}

TEST_F(DunmoBoot, AnswersADriveWithTheReadsOwnStatus) {
  bool present = false;
  ExpectEveryFailureReported([&] { return widget.IsSlotPresent(2, present); }, StatusOne::kPassesOn);
  board.SetRegister(kDrives, 0x3);
  board.FailReads(kDrives, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_DISABLED, true));
}

TEST_F(YarrelBoot, TakesTheDriveFromWhatTheCacheGaveWhateverTheStatus) {
  bool present = false;
  ExpectEveryFailureReported([&] { return widget.IsSlotPresent(1, present); }, StatusOne::kPassesOn);
  // The register keeps its set contacts throughout, so the false results below come from the
  // failing reads and not from an empty slot.
  board.SetRegister(kDrives, 0x3);
  board.FailReads(kDrives, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(Present(widget, 1), Answer(QAZ_STATUS_DISABLED, false));
  // A read that brought no value gives no drive, rather than the caller's answer.
  board.FailReads(kDrives, sim::Failure::Transport());
  EXPECT_EQ(Present(widget, 1).second, false);
  board.FailReads(kDrives, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(Present(widget, 1), Answer(QazStatus(1), false));
}

TEST_F(DunmoBoot, TakesTheFanAndThePanelOnlyFromASuccessfulRead) {
  using Widget = VexaDunmoBootWidget;
  board.SetRegisters(kBase + 9, {0xC0A5});
  board.SetRegister(kBase + 14, 0x5);
  bool active = false;
  bool stopped = false;
  // 7 is neither the count 0xA5 nor the panel id 5 held in the registers, so a value taken from
  // the unsuccessful read would show.
  uint16_t count = 7;
  uint32_t panel = 7;
  for (const uint32_t reg : {kBase + 9, kBase + 14}) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::array{widget.IsFanActive(active), widget.IsFanStopped(stopped), widget.GetFanTachometerCount(count),
                          widget.Get_LCD_Id(panel)}),
              Each(1));
  EXPECT_EQ(std::tuple(active, stopped, count, panel), std::tuple(false, false, 7, 7u));
  // The injected statuses stay in force until they are cleared, and the count below needs a read
  // that succeeds.
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return widget.IsFanActive(active); }, StatusOne::kStops);
  EXPECT_EQ(Get(widget, &Widget::GetFanTachometerCount), 0xA5);
}

}  // namespace
}  // namespace vexa::test
