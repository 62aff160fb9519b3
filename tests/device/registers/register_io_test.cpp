/*
 * Checks a widget that writes registers past the device's cache and builds its register
 * descriptions from the ranges the driver reports. The ranges are fetched one message at a time,
 * so a failure planted on a later message cuts the list short.
 */
#include "vexa/device/registers/register_io.h"

#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/registers/register_cache.h"

namespace vexa::test {
namespace {

using RegisterIO = WidgetTest<VexaRegisterIO, kVirtual>;

TEST_F(RegisterIO, BypassesTheCacheOfTheDevice) {
  device.GetDeviceControl()->GetRegisterCache()->CacheWriteEnable(true);
  EXPECT_EQ(widget.RegisterWrite(9, 5, 0x70, 0xFFFFFFFF), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(9, 5, 0x70, 4)));
}

TEST_F(RegisterIO, DescribesTheRangesOfTheDriver) {
  board.SetRegisterRanges({});
  EXPECT_EQ(widget.BuildRegisterIndex(), QAZ_STATUS_SUCCESS);

  // Both ranges are described although the result is QAZ_STATUS_RANGE; only the empty list above
  // gives success.
  board.SetRegisterRanges({{0, 256, false}, {704, 64, true}});
  EXPECT_EQ(widget.BuildRegisterIndex(), QAZ_STATUS_RANGE);
  ASSERT_EQ(widget.GetNumberOfRegisters(), 2u);
  EXPECT_TRUE(RegisterNamed(widget, "reg0:255").IsRegisterHardware());
  EXPECT_EQ(Layout(widget, "reg704:767"), "virtual 704:");
  EXPECT_EQ(widget.GetRegister(1).GetRegisterDescription(), "Register range offset 704  size 64");
  EXPECT_EQ(widget.GetRegister(1).GetRegisterRange(), 64u);
}

TEST_F(RegisterIO, EndsTheRangesAtAnAnswerOfOneWithSuccess) {
  board.SetRegisterRanges({{0, 256, false}, {704, 64, true}});
  // Index 1 is the query for the second range. Its answer of 1 ends the list without an error and
  // keeps the first range.
  board.FailMessage(1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.BuildRegisterIndex(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.GetNumberOfRegisters(), 1u);
  EXPECT_TRUE(RegisterNamed(widget, "reg0:255").IsRegisterHardware());
}

}  // namespace
}  // namespace vexa::test
