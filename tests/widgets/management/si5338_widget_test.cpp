/*
 * Checks the bring-up of the clock chip against a model that records its I2C writes. One test pins
 * the order of those writes and the time slept, the others the register load with and without a
 * wait, and the choice of bank.
 */
#include "vexa/widgets/management/si5338_widget.h"

#include "sim/models/si5338.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

constexpr uint32_t kBase = 2432;

class Si5338 : public WidgetTest<VexaSi5338Widget, kVelm> {
 protected:
  sim::Si5338& model = board.Attach<sim::Si5338>(kBase);
};

TEST_F(Si5338, BringsTheChipUpWithItsOwnCalibration) {
  model.Chip().SetRegister(218, 0x01);
  model.Chip().SetRegister(235, 0x11);
  model.Chip().SetRegister(236, 0x22);
  model.Chip().SetRegister(237, 0xFF);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);

  // The calibration in 235 to 237 is copied to 45 to 47, high register first. Of 237 only the low
  // two bits are taken: 0xFF gives 0x03, then 0x17 once 0x14 is added.
  const sim::I2cWrite expected[] = {{112, 230, 0x10}, {112, 241, 0x80}, {112, 49, 0x00}, {112, 246, 0x02},
                                    {112, 241, 0x65}, {112, 47, 0x03},  {112, 46, 0x22}, {112, 45, 0x11},
                                    {112, 47, 0x17},  {112, 49, 0x80},  {112, 230, 0x00}};
  EXPECT_THAT(model.Writes(), ElementsAreArray(expected));
  EXPECT_EQ(clock.SleptMs(), 275 + 2 * 20 + 275);

  model.Chip().SetRegister(218, 0x10);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_FAIL);
}

TEST_F(Si5338, NeverTakesAnUnreadOrEndlessLoadForFinished) {
  ExpectEveryFailureReported([&] { return widget.Hardware_WriteAllRegs(true); }, StatusOne::kSucceeds);
  board.FailMessage(0, sim::Failure::Transport());
  // False alone does not prove that the load is finished: a failed read gives it too.
  EXPECT_FALSE(widget.Hardware_WriteAllRegs_Pending());

  // The wait is bounded: after 400 ms asleep it gives up with the load still pending.
  model.SetLoadReads(20);
  clock.Restart();
  EXPECT_EQ(widget.Hardware_WriteAllRegs(true), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(clock.SleptMs(), 400);
  EXPECT_TRUE(widget.Hardware_WriteAllRegs_Pending());
}

TEST_F(Si5338, AnswersALoadWithoutAWaitWithTheWritesOwnStatus) {
  ExpectEveryFailureReported([&] { return widget.Hardware_WriteAllRegs(false); }, StatusOne::kPassesOn);
}

TEST_F(Si5338, SelectsOneOfTwoBanks) {
  EXPECT_EQ(widget.SetI2CBankSelect(VEXA_Si5338BankSelect_Unknown), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetI2CBankSelect(VEXA_Si5338BankSelect_Regs256_347), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase, 1, 0x8000, 15)));
}

}  // namespace
}  // namespace vexa::test
