/*
 * Checks how a device drives its widgets and lets go of its driver. The fixture maps three
 * scripted widgets, two of one kind and one of another, whose answers a test sets and whose calls
 * it counts. Open leaves a kind at its first failure and moves on to the next kind, while
 * InitializeHardware ends altogether. The other tests cover lookup on demand, a query to the
 * driver, and devices without the fixture, one destroyed with its thread running and one used
 * before it is ready.
 */
#include "vexa/device/device.h"

#include <thread>

#include "qaz/event.h"
#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/interrupts/interrupt_link.h"

namespace vexa::test {
namespace {

// Both operations share one counter and one answer, so a test tells them apart only by which one
// it asks the device for.
struct Scripted : VexaWidget {
  QazStatus Open() override { return Called(); }
  QazStatus InitializeHardware() override { return Called(); }
  QazStatus Called() {
    ++calls;
    return result;
  }

  QazStatus result = QAZ_STATUS_SUCCESS;
  int calls = 0;
};

class Device : public BoardTest<kVirtual> {
 protected:
  Scripted& first = Map<Scripted>(0, VEXA_WidgetType_DmaIO);
  Scripted& second = Map<Scripted>(1, VEXA_WidgetType_DmaIO);
  Scripted& last = Map<Scripted>(0, VEXA_WidgetType_SDI12gInput);
};

TEST_F(Device, OpensTheOtherKindsAfterAWidgetFailsAndGivesTheLastResult) {
  EXPECT_EQ(device.Close(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(device.IsOpen(), 0);

  // The failure of the first widget skips the second, of the same kind, but not the last. Open
  // then gives the SUCCESS of the last widget, and the BUSY does not show in its result.
  first.result = QAZ_STATUS_BUSY;
  EXPECT_EQ(device.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(device.IsOpen(), 1);
  EXPECT_THAT((std::vector{first.calls, second.calls, last.calls}), ElementsAre(1, 0, 1));

  last.result = QAZ_STATUS_IO;
  EXPECT_EQ(device.Open(), QAZ_STATUS_IO);

  // A widget that answers 1 has not failed.
  first.result = QazStatus(1);
  last.result = QAZ_STATUS_SUCCESS;
  EXPECT_EQ(device.Open(), QAZ_STATUS_SUCCESS);
  // Counts run on over three opens: the second widget was reached just once, when the first
  // answered 1.
  EXPECT_THAT((std::vector{first.calls, second.calls, last.calls}), ElementsAre(3, 1, 3));
}

TEST_F(Device, EndsHardwareInitialisationAtTheFirstFailure) {
  // Gives a name to the widget already mapped as instance 1, for the report to show; the mapped
  // object stays in place, as its count proves.
  device.AddWidget("Second", "", VEXA_WidgetType_DmaIO, 1, 0);
  // Only success itself lets the next widget begin.
  for (const QazStatus failure : {QAZ_STATUS_TIMEOUT, QazStatus(1)}) {
    const ReportCapture reports;
    first.calls = second.calls = last.calls = 0;
    second.result = failure;
    // Here an answer of 1 ends the run and is returned, whereas Open carries on after it.
    EXPECT_EQ(device.InitializeHardware(), failure);
    EXPECT_THAT((std::vector{first.calls, second.calls, last.calls}), ElementsAre(1, 1, 0));
    EXPECT_THAT(reports.Texts(), ElementsAre("VexaDevice::InitializeHardware: HW Init failed for Second"));
  }
}

TEST_F(Device, CreatesOnlyTheBuiltInKindsOnDemand) {
  ASSERT_NE(device.GetWidget(VEXA_WidgetType_RegisterIO, 3), nullptr);
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_DmaIO, 1), &second);
  // Instance 2 of a mapped kind is not made up on request, unlike instance 3 of the register
  // widget above.
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_DmaIO, 2), nullptr);
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_SDIInput, 0), nullptr);
  first.SetName("DMA");

  std::list<WidgetInstancesType> rows;
  EXPECT_EQ(device.GetWidgets(rows), QAZ_STATUS_SUCCESS);
  using testing::FieldsAre;
  // A row holds the number of the kind, how many instances exist and a name. The register kind
  // counts 2 although instance 3 was asked for, so it is not the highest instance number.
  EXPECT_THAT(rows, ElementsAre(FieldsAre(51, 2, "DMA"), FieldsAre(24, 1, "Int IO"), FieldsAre(20, 2, "Reg IO"),
                                FieldsAre(113, 1, "Undefined name")));
}

TEST_F(Device, AsksTheDriverForTheHardwareState) {
  board.SetHardwareState(5, 6);
  EXPECT_EQ(device.GetDriverHardwareState(), 5u);
  board.FailMessage(0, sim::Failure::Transport());
  // A failed query gives 0 and not the 5 read before, so callers cannot tell it from a state of 0.
  EXPECT_EQ(device.GetDriverHardwareState(), 0u);
}

TEST(BareDevice, MayBeReleasedWhileItsEventThreadRuns) {
  sim::Driver driver;
  sim::Board& board = driver.AddBoard(VEXA_DeviceType_Virtual);
  // Declared outside the inner scope so that it outlives the thread that may signal it.
  QazEvent event;
  {
    VexaDevice device;
    device.Initialize({.name = "Virtual"});
    ASSERT_EQ(device.Open(), QAZ_STATUS_SUCCESS);
    board.LimitInterruptWaits({});  // Keeps the thread sending.
    // Sets the thread going; the loop below holds the device until 100 messages are counted, so
    // that it is destroyed in the middle of that work.
    ASSERT_EQ(device.GetDeviceControl()->GetInterruptLink()->EventConfig(1, &event), QAZ_STATUS_SUCCESS);
    while (board.MessageCount() < 100) std::this_thread::yield();
  }
  // No Close was called, so the destructor alone must have given back the interrupt handle and the
  // open node.
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
  EXPECT_EQ(driver.OpenNodeCount(), 0u);
}

TEST(BareDevice, RefusesToWorkWithoutATransportOrABoardClass) {
  VexaDevice device;
  VexaWidget widget;
  EXPECT_EQ(device.Open(), QAZ_STATUS_NO_OBJECT);
  // Apart from 1 for open and 0 for closed, -2 marks a device that has no transport yet.
  EXPECT_EQ(device.IsOpen(), -2);
  EXPECT_EQ(device.MapWidget(nullptr, VEXA_WidgetType_DmaIO, 0), QAZ_STATUS_NO_OBJECT);
  // The refusals differ: a null widget gives NO_OBJECT, a real one on a device not yet initialised
  // gives NULL.
  EXPECT_EQ(device.MapWidget(&widget, VEXA_WidgetType_DmaIO, 0), QAZ_STATUS_NULL);

  EXPECT_EQ(device.Initialize({.name = "Femu"}), QAZ_STATUS_FAIL);
  // The built-in widget can be had even after Initialize has failed.
  EXPECT_NE(device.GetWidget(VEXA_WidgetType_InterruptIO, 0), nullptr);
  EXPECT_EQ(device.GetDeviceControl()->Initialize(device.GetBaseIO(), "Femu", 0), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
