// A client of the management blocks written to their published interface, with its own types.

#include "tests/support/widget_test.h"
#include "vexa/widgets/management/config_fpga_widget.h"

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

}  // namespace
}  // namespace vexa::test
