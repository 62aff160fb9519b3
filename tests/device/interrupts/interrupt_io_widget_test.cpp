/*
 * Exercises the interrupt widget built into a device, from source look-up and waits to events and
 * history. BuiltIn fetches it from the device, and its calls run on a link of its own, apart from
 * that of the device control. Sources become masks through the features of the loaded board, so
 * one test uses a board without tables to cover the failing look-up.
 */
#include "vexa/device/interrupts/interrupt_io_widget.h"

#include "qaz/event.h"
#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"

namespace vexa::test {
namespace {

// The device's own instance, which it initialises before the board's features are loaded.
VexaInterruptIO& BuiltIn(Bench& bench) {
  return dynamic_cast<VexaInterruptIO&>(*bench.device.GetWidget(VEXA_WidgetType_InterruptIO, 0));
}

class InterruptIO : public BoardTest<kFemu> {
 protected:
  // Bound after the base class has been constructed, so the device exists by then.
  VexaInterruptIO& widget = BuiltIn(*this);
};

TEST_F(InterruptIO, WaitsForTheMaskOfASource) {
  std::vector<uint64_t> awaited;
  // Raises whatever mask is waited for, which ends the wait at once and leaves the mask in
  // awaited.
  board.OnInterruptWait([&](uint64_t mask) {
    awaited.push_back(mask);
    board.RaiseInterrupt(mask);
  });
  uint32_t index = 0;

  EXPECT_EQ(widget.WaitForInterrupt(VEXA_InterruptSource_VP1AncExtractDone_Field0, 100), QAZ_STATUS_SUCCESS);
  // A source this board lacks fails before any wait, so awaited keeps one entry. Its 0x1000 is 1
  // shifted by 12, the index found below.
  EXPECT_EQ(widget.WaitForInterrupt(VEXA_InterruptSource_SDIInput1, 100), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(awaited, ElementsAre(0x1000));
  EXPECT_EQ(widget.SourceToIndex(VEXA_InterruptSource_VP1AncExtractDone_Field0, index), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(index, 12u);
  EXPECT_EQ(widget.SourceToIndex(VEXA_InterruptSource_SDIInput1, index), QAZ_STATUS_NO_FEATURE);
}

TEST_F(InterruptIO, KeepsItsRegistrationsApartFromThoseOfTheDevice) {
  board.LimitInterruptWaits(std::chrono::milliseconds(1));
  VexaInterruptLink& deviceLink = *device.GetDeviceControl()->GetInterruptLink();
  QazEvent event;
  ASSERT_EQ(widget.EventConfig(0x1, &event), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(deviceLink.EventConfig(0x1, &event), QAZ_STATUS_SUCCESS);
  // There is one handle for each link although mask and event are the same, and a removal on one
  // must leave the other's registration alone.
  EXPECT_EQ(board.InterruptHandleCount(), 2u);

  EXPECT_EQ(widget.EventRemove(0x1, &event), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.EventRemove(0x1, &event), QAZ_STATUS_FAIL);
  EXPECT_EQ(board.InterruptHandleCount(), 1u);
  EXPECT_EQ(deviceLink.EventRemove(0x1, &event), QAZ_STATUS_SUCCESS);
}

TEST_F(InterruptIO, SignalsClearsAndKeepsAHistoryThroughItsOwnLink) {
  board.LimitInterruptWaits(std::chrono::milliseconds(1));
  _VexaInterruptStatus record{};
  EXPECT_EQ(widget.InterruptSignal(0x1000), QAZ_STATUS_SUCCESS);
  // The signal went out before the wait and stayed pending; only the raised bit of 0x3000 is
  // reported.
  EXPECT_EQ(widget.InterruptWait(0x3000, 100, &record), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(record.firedMask, 0x1000u);
  EXPECT_EQ(widget.InterruptSignal(0x2000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.InterruptClear(0x2000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.InterruptClearAndWait(0x2000, 100, &record), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(widget.InterruptSignal(0), QAZ_STATUS_BAD_PARAM);

  unsigned long long mask = 0;
  _VexaInterruptHistory history{};
  EXPECT_EQ(widget.SetInterruptHistoryMask(0x30), QAZ_STATUS_SUCCESS);
  board.RaiseInterrupt(0x10);
  EXPECT_EQ(widget.GetInterruptHistoryMask(mask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetInterruptHistory(&history), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(mask, 0x30u);
  EXPECT_EQ(history.value1, 1u);
  EXPECT_EQ(widget.GetInterruptHistory(nullptr), QAZ_STATUS_NULL);
}

TEST(InterruptIOFrequencies, AreThoseOfTheLoadedBoard) {
  Bench bench(kGorrin);
  VexaInterruptIO& widget = BuiltIn(bench);
  // The widget was initialised before the features were loaded, so the frequency has to be looked
  // up at the call.
  EXPECT_EQ(Get(widget, &VexaInterruptIO::GetDeviceTimeFrequency), 48000);
  EXPECT_EQ(Get(widget, &VexaInterruptIO::GetSystemTimeFrequency), 1'000'000);
}

TEST(InterruptIOWithoutTables, HasNoMasksAndAFrequencyOfOne) {
  Bench bench(kVirtual);
  // Starts as 0xFF to show that a failed look-up sets the mask to 0.
  unsigned long long mask = 0xFF;
  EXPECT_EQ(BuiltIn(bench).SourceToMask(VEXA_InterruptSource_VideoOutput, mask), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(mask, 0u);
  EXPECT_EQ(Get(BuiltIn(bench), &VexaInterruptIO::GetDeviceTimeFrequency), 1);
}

}  // namespace
}  // namespace vexa::test
