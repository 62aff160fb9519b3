/*
 * Checks the calibration block's packed level register and its accumulated sums, which are wider
 * than one register. Setters are judged by the word they leave, getters by what they put in the
 * caller's variable when a read fails. GetRawCalibrationData collects the levels, two further
 * words and four sums whose high bits share one register.
 */
#include "vexa/widgets/camera/raw_calibration_widget.h"

#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaRawCalibrationWidget;
using RawCalibration = WidgetTest<Widget, kYarrel>;

constexpr uint32_t kBase = 7360;

TEST_F(RawCalibration, PacksItsLevelsAndItsSource) {
  widget.SetSaturationLevel(0xF00);
  widget.SetDataSource(VEXA_RawCalibrationSource_Downstream);
  widget.SetBlackLevel(0x1234);
  EXPECT_EQ(widget.SetDataSource(VEXA_RawCalibrationSource_Unknown), QAZ_STATUS_BAD_PARAM);
  // The black level keeps twelve bits, so 0x1234 becomes 0x234; the saturation level sits at bit
  // 16 and the source code at bit 28. The refused source changes nothing.
  EXPECT_EQ(board.Register(kBase), 0x1F000234u);
  EXPECT_EQ(Get(widget, &Widget::GetDataSource), 2);

  // The stored code is one less than the value returned: 1 reads as 2, while the unlisted code 5
  // reads as 0.
  board.SetRegister(kBase, 0x50000000);
  EXPECT_EQ(Get(widget, &Widget::GetDataSource), 0);
}

TEST_F(RawCalibration, ReadsALevelStraightIntoTheCallersVariable) {
  board.SetRegister(kBase, 0x1F000234);
  for (const auto get : {&Widget::GetBlackLevel, &Widget::GetSaturationLevel}) {
    uint32_t level = 7;
    // A transport failure leaves the 7 alone, but a read answered with a failing status still
    // stores its value, here 0.
    board.FailReads(kBase, sim::Failure::Transport());
    EXPECT_EQ((widget.*get)(level), QAZ_STATUS_IO);
    EXPECT_EQ(level, 7u);
    board.FailReads(kBase, sim::Failure::Status(QAZ_STATUS_DISABLED));
    EXPECT_EQ((widget.*get)(level), QAZ_STATUS_DISABLED);
    EXPECT_EQ(level, 0u);
    board.ClearFailures();
  }
  // The source takes only a code that was read.
  auto source = VEXA_RawCalibrationSource_Downstream;
  board.FailReads(kBase, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetDataSource(source), QAZ_STATUS_DISABLED);
  EXPECT_EQ(source, VEXA_RawCalibrationSource_Downstream);
}

TEST_F(RawCalibration, JoinsEachSumWithItsHighBits) {
  board.SetRegisters(kBase, {0x1F000040, 0xFFFFFFFF, 2, 3, 4, 0x02FC0103, 6, 7});
  VexaRawCalibrationData data;
  // These stale high bits must be replaced, not merged: the sum has to come out as 3.
  data.redAccumulation = 0xF00000000;
  EXPECT_EQ(widget.GetRawCalibrationData(data), QAZ_STATUS_SUCCESS);
  // Register 5 gives each sum two high bits. Its lowest byte, 3, puts 0x3 above 0xFFFFFFFF, and
  // the 0xFC byte gives 0 because bits outside the pair are ignored.
  EXPECT_THAT(data, testing::FieldsAre(0x40, 0xF00, 6, 7, 0x3FFFFFFFF, 0x100000002, 3, 0x200000004));
  EXPECT_THAT(board.Log(), ElementsAre(Read(kBase), Read(kBase + 6), Read(kBase + 7), Read(kBase + 1), Read(kBase + 2),
                                       Read(kBase + 3), Read(kBase + 4), Read(kBase + 5)));
  ExpectEveryFailureReported([&] { return widget.GetRawCalibrationData(data); }, StatusOne::kSucceeds);
  uint32_t level = 0;
  auto source = VEXA_RawCalibrationSource_Unknown;
  ExpectEveryFailureReported([&] { return widget.GetBlackLevel(level); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSaturationLevel(level); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetDataSource(source); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetBlackLevel(4); }, StatusOne::kPassesOn);
}

TEST_F(RawCalibration, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 8u);
  EXPECT_EQ(Layout(widget, "AccumulationHigh"), "5: Green1MSB[0:1] Green2MSB[8:9] RedMSB[16:17] BlueMSB[24:25]");
}

}  // namespace
}  // namespace vexa::test
