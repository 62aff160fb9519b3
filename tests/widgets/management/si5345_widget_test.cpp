#include "vexa/widgets/management/si5345_widget.h"

#include "sim/models/si5345.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSi5345Widget;
using Si5345 = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 256;
constexpr si5345_revb_register_t kList[] = {{0xFF1234, 0x56}, {0x0B24, 0xC0}};

TEST_F(Si5345, LoadsAListThroughTheFifoAndReadsItBack) {
  board.Attach<sim::Si5345>(kBase);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetLockStatus), VEXA_Si5345LockStatus_Unlocked);
  EXPECT_EQ(widget.ConfigureSi5345(kList, 2, true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kBase, 1, 0x8000, 15), Write(kBase, 2, 0xFFFF0000, 16), Write(kBase, 1, 0x200, 9),
                          Write(kBase + 1, 0x123456), Write(kBase + 1, 0x0B24C0)));
  EXPECT_EQ(Get(widget, &Widget::GetLockStatus), VEXA_Si5345LockStatus_Locked);

  uint8_t value = 0;
  EXPECT_EQ(widget.ReadSi5345Register(0x12, 0x34, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x56);
  ExpectEveryFailureReported([&] { return widget.ConfigureSi5345(kList, 2, true); });
  ExpectEveryFailureReported([&] { return widget.InitSi5345FromROM(true); });
  ExpectEveryFailureReported([&] { return widget.ReadSi5345Register(0x12, 0x34, value); });

  board.SetBits(kBase, 0x80, 0x80);
  EXPECT_EQ(widget.ReadSi5345Register(0x0B, 0x24, value), QAZ_STATUS_FAIL);
  EXPECT_EQ(value, 0x56);
}

TEST_F(Si5345, RefusesABadListAndGivesUpOnABusyBlock) {
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 0, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 513, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 512, true), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  EXPECT_EQ(widget.ConfigureSi5345(kList, 2, false), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(board.Log(), std::vector(10, Read(kBase, 0x800, 11)));
  EXPECT_EQ(clock.SleptMs(), 1000);
}

TEST_F(Si5345, KeepsItsLatchesInterruptAndFormat) {
  EXPECT_EQ(widget.ClearAllLockLatches(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVirtualVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 4, 0x7300, 0xFFFF), Write(131072 + 3712, 19)));

  auto status = Get(widget, &Widget::GetInterruptStatus);
  EXPECT_EQ(status, VEXA_Si5345InterruptStatus_Interrupt);
  board.FailRegister(kBase, sim::Failure::Transport());
  EXPECT_EQ(widget.GetInterruptStatus(status), QAZ_STATUS_IO);
  EXPECT_EQ(status, VEXA_Si5345InterruptStatus_Unknown);
}

}  // namespace
}  // namespace vexa::test
