// A client of the management blocks written to their published interface, with its own types.

#include "tests/support/widget_test.h"
#include "vexa/widgets/management/config_fpga_widget.h"
#include "vexa/widgets/management/pmbus_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaConfigFPGAWidget;

// The operation converts to a pointer of the published type, on either processor.
constexpr QazStatus (Widget::*kGetDeviceDNA)(unsigned long long&) = &Widget::GetDeviceDNA;

using ManagementClient = WidgetTest<Widget, kTamsel, 2>;

TEST_F(ManagementClient, ReadsTheDeviceIdentifierIntoAnUnsignedLongLong) {
  board.SetRegisters(0x230000 + 11, {1, 2});
  unsigned long long dna = 0;
  EXPECT_EQ((widget.*kGetDeviceDNA)(dna), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(dna, 0x100000002ull);
}

// The number conversions are ordinary members, reached through pointers of the published types.
constexpr double (VexaPMBusWidget::*kFromLinear11)(unsigned short) = &VexaPMBusWidget::ConvertFromLinear11;
constexpr double (VexaPMBusWidget::*kFromLinear16)(unsigned short) = &VexaPMBusWidget::ConvertFromLinear16;
constexpr unsigned short (VexaPMBusWidget::*kToLinear11)(double) = &VexaPMBusWidget::ConvertToLinear11;
constexpr unsigned short (VexaPMBusWidget::*kToLinear16)(double) = &VexaPMBusWidget::ConvertToLinear16;

TEST(PmbusClient, ConvertsThroughPointersToTheConversions) {
  VexaPMBusWidget pmbus;
  EXPECT_EQ((pmbus.*kFromLinear11)(0xD300), 12.0);
  EXPECT_EQ((pmbus.*kFromLinear16)(0x1000), 1.0);
  EXPECT_EQ((pmbus.*kToLinear11)(-1.0), 0xBE00);
  EXPECT_EQ((pmbus.*kToLinear16)(1.5), 0x1800);
}

}  // namespace
}  // namespace vexa::test
