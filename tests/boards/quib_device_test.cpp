/*
 * Checks the Quib board in two ways: the shared BoardSweep suite runs against a table with one
 * widget, and two tests look into the register index which that widget holds. The index is read
 * back by offset, name and field count, and building it again must append a second copy. Register
 * access is expected to fail without a write reaching the simulated board.
 */
#include "tests/boards/board_sweep.h"
#include "vexa/boards/quib.h"

namespace vexa::test {
namespace {

constexpr BoardKind kQuib{"Quib", VEXA_DeviceType_Quib, VEXA_FeatureTable_None};

const ExpectedBoard kQuibBoard = {
    .kind = kQuib,
    .boardID = 0,
    .widgets = {{21, "Quib", {0}}},
    .texts =
        {
            {21, 0, "Widget provides Quib Register Information to Support Older Boards"},
        },
};
INSTANTIATE_TEST_SUITE_P(Quib, BoardSweep, testing::Values(kQuibBoard));

TEST(Quib, NamesTheOlderRegistersButAccessesNone) {
  const WholeBoard whole(kQuib);
  ASSERT_EQ(whole.device->Open(), QAZ_STATUS_SUCCESS);
  auto& quib = whole.Widget<VexaQuib>(VEXA_WidgetType_Quib);
  ASSERT_EQ(quib.GetNumberOfRegisters(), 256u);

  // Each row gives the offset, the name and the number of fields; a register with no described
  // fields has 0.
  const std::tuple<uint32_t, const char*, uint32_t> registers[] = {{0, "RegGlobalControl", 15},
                                                                   {1, "RegCh1Control", 0},
                                                                   {19, "RegReserved3", 0},
                                                                   {119, "RegSysmonVccIntDieTemp", 2},
                                                                   {120, "RegInternalExternalVoltage", 2},
                                                                   {231, "RegReserved231", 0},
                                                                   {255, "RegLTC2InBits32_63", 0}};
  for (const auto& [offset, name, fields] : registers) {
    EXPECT_EQ(quib.GetRegister(offset).GetRegisterOffset(), offset);
    EXPECT_EQ(quib.GetRegister(offset).GetRegisterName(), name);
    EXPECT_EQ(quib.GetRegister(offset).GetNumberOfFields(), fields);
  }

  const VexaRegisterInfo& control = quib.GetRegister(0);
  uint32_t bit = 0;
  // The loop step adds the size of the field just checked, so each field must start where the one
  // before it ended. The closing 32 shows that the fields fill the word with no gap or overlap.
  for (uint32_t field = 0; field < 15; bit += control.GetFieldSize(field++))
    EXPECT_EQ(control.GetFieldOffset(field), bit);
  EXPECT_EQ(bit, 32u);

  // 7 is a marker: the failed read must leave the caller's variable as it was.
  uint32_t value = 7;
  EXPECT_EQ(quib.RegisterWrite(1, 1, 0xFFFFFFFF, 0, 0), QAZ_STATUS_FAIL);
  EXPECT_EQ(quib.RegisterRead(1, &value, 0xFFFFFFFF, 0, 0), QAZ_STATUS_FAIL);
  EXPECT_EQ(value, 7u);
  EXPECT_TRUE(whole.board.Writes().empty());
}

// Each field goes with the register that was just described, so a second index is whole and leaves the first alone.
TEST(Quib, GivesASecondIndexItsOwnFields) {
  const WholeBoard whole(kQuib);
  auto& quib = whole.Widget<VexaQuib>(VEXA_WidgetType_Quib);
  ASSERT_EQ(quib.GetNumberOfRegisters(), 256u);
  ASSERT_EQ(quib.BuildRegisterIndex(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(quib.GetNumberOfRegisters(), 512u);
  // The second copy starts at 256, so 375 is register 119 again (256 + 119) and 376 is register
  // 120.
  for (const auto& [reg, fields] : {std::pair{0u, 15u}, {119u, 2u}, {256u, 15u}, {375u, 2u}, {376u, 2u}}) {
    EXPECT_EQ(quib.GetRegister(reg).GetNumberOfFields(), fields) << reg;
  }
}

}  // namespace
}  // namespace vexa::test
