/*
 * Checks how the widget turns raw monitor readings into degrees, volts and alarm flags. Readings
 * come from a model or from registers filled by hand at kBase; the alarm bits sit at kBase + 2.
 * The conversions take the FPGA family as an argument and pass on the status of the raw read.
 */
#include "vexa/widgets/management/system_monitor_widget.h"

#include <type_traits>

#include "sim/models/system_monitor.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSystemMonitorWidget;
using SystemMonitor = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 128;
constexpr auto k12Bit = VEXA_SystemMonitor_FPGAFamily_12Bit;

TEST_F(SystemMonitor, ConvertsTheTemperatureByFamily) {
  board.Attach<sim::SystemMonitor>(kBase);
  double degrees = 0;
  EXPECT_EQ(widget.GetDieTempDegrees(degrees, k12Bit), QAZ_STATUS_SUCCESS);
  EXPECT_NEAR(degrees, 47.7403, 1e-4);
  // The same model reading comes out about 1.35 degrees lower for family 2.
  EXPECT_EQ(widget.GetDieTempDegrees(degrees, static_cast<VexaSystemMonitor_FPGAFamily>(2)), QAZ_STATUS_SUCCESS);
  EXPECT_NEAR(degrees, 46.3926, 1e-4);
}

TEST_F(SystemMonitor, ConvertsEachVoltageFromItsOwnField) {
  // Voltages are 12-bit codes at the top of 16-bit halves, scaled to 3 V: 0x400F loses its low F,
  // and 0x400 / 4096 * 3 is 0.75. 0xC000 appears twice: unsigned it reads 2.25, but VRefN is
  // signed, so there it reads -0.75.
  board.SetRegisters(kBase, {0x400F0000, 0xC0008000, 0, 0xC000FFF0, 0x2000});
  const std::pair<decltype(&Widget::GetAuxVccVolts), double> cases[] = {
      {&Widget::GetInternalVccVolts, 0.75},     {&Widget::GetAuxVccVolts, 1.5},  {&Widget::GetExternalVccVolts, 2.25},
      {&Widget::GetVRefPVolts, 2.999267578125}, {&Widget::GetVRefNVolts, -0.75}, {&Widget::GetVccBRAMVolts, 0.375},
  };
  for (const auto& [reading, expected] : cases) {
    double volts = 0;
    EXPECT_EQ((widget.*reading)(volts, k12Bit), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(volts, expected);
  }
  // With true the top bit counts as magnitude, not as sign, so 0x8000 gives 1.5 and not -1.5.
  EXPECT_EQ(widget.ConvertRawRegValToVolts(0x8000, true, k12Bit), 1.5);
  static_assert(std::is_same_v<decltype(&Widget::ConvertRawRegValToVolts),
                               double (Widget::*)(unsigned short, bool, VexaSystemMonitor_FPGAFamily)>);
}

TEST_F(SystemMonitor, ReadsEachAlarmFromItsOwnBit) {
  const std::pair<decltype(&Widget::GetOvertempAlarm), uint32_t> cases[] = {
      {&Widget::GetOvertempAlarm, 0x1},     {&Widget::GetVccAuxAlarm, 0x2},   {&Widget::GetVccInternalAlarm, 0x4},
      {&Widget::GetUserOvertempAlarm, 0x8}, {&Widget::GetVccBRAMAlarm, 0x10}, {&Widget::GetUserAlarmSummary, 0x100},
  };
  for (const auto& [alarm, bit] : cases) {
    board.SetRegister(kBase + 2, bit);
    EXPECT_TRUE(Get(widget, alarm)) << bit;
  }
}

TEST_F(SystemMonitor, AnswersAConversionWithTheRawReadingsStatus) {
  double value = 0;
  ExpectEveryFailureReported([&] { return widget.GetDieTempDegrees(value, k12Bit); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.GetVRefNVolts(value, k12Bit); }, StatusOne::kPassesOn);
}

}  // namespace
}  // namespace vexa::test
