/*
 * Runs the SFP widget against a simulated cage attached at 0x440 and checks what it answers and
 * what reaches the module. The status test goes from an empty cage to an inserted module, then on
 * to single register reads and writes over I2C. The others cover a widget whose initialize failed
 * and status reads that fail.
 */
#include "vexa/widgets/management/sfp_i2c_widget.h"

#include "sim/models/sfp_cage.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSfpI2cWidget;
using Sfp = WidgetTest<Widget, kFemu, 2>;

TEST_F(Sfp, ReachesTheModuleInItsCage) {
  auto& cage = board.Attach<sim::SfpCage>(0x440);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Get(widget, &Widget::SFPPresent));

  sim::I2cChip& memory = cage.Insert(0xA3);
  bool present = false;
  uint8_t byte = 0;
  EXPECT_EQ(widget.SFPStatus(present, byte), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(present);
  EXPECT_EQ(byte, 0xA3);

  memory.SetRegister(20, 'V');
  EXPECT_EQ(widget.PeekSfpRegister(20, byte), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(byte, 'V');
  // The widget adds device 80 itself; the caller gives only register 127 and value 2.
  EXPECT_EQ(widget.PokeSfpRegister(127, 2), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(cage.Writes(), ElementsAre(sim::I2cWrite{80, 127, 2}));
}

TEST_F(Sfp, HasNoBusAfterAFailedInitialize) {
  Widget absent;
  EXPECT_EQ(absent.Initialize(device.GetDeviceControl(), 4), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(absent.InitializeHardware(), QAZ_STATUS_FAIL);
  EXPECT_EQ(absent.PokeSfpRegister(0, 0), QAZ_STATUS_FAIL);
  // The failed calls must stop before they touch the board.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Sfp, AnswersTheStatusWithTheReadsOwnStatus) {
  auto& cage = board.Attach<sim::SfpCage>(0x440);
  cage.Insert(0xA3);
  bool present = false;
  uint8_t id = 0;
  // Status 1 is not turned into success or failure here: it comes back as it is.
  board.FailReads(0x440 + 2, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.SFPStatus(present, id), 1);
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return widget.SFPPresent(present); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SFPId(id); }, StatusOne::kPassesOn);

  // A failed status read leaves both outputs as they were.
  present = true;
  id = 7;
  board.FailReads(0x440 + 2, sim::Failure::Transport());
  EXPECT_EQ(widget.SFPStatus(present, id), QAZ_STATUS_IO);
  EXPECT_EQ(std::pair(present, id), std::pair(true, uint8_t{7}));
}

}  // namespace
}  // namespace vexa::test
