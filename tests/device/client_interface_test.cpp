// A client of the device core as its interfaces are published: masks and time stamps as unsigned long long and long
// long, a transfer direction as a plain number.

#include <array>
#include <tuple>
#include <type_traits>

#include "qaz/event.h"
#include "tests/support/widget_test.h"
#include "vexa/device/device_control.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/dma/dma_transfer.h"
#include "vexa/device/interrupts/interrupt_io_widget.h"
#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/device/interrupts/interrupt_vector.h"

namespace vexa::test {
namespace {

struct Heard {
  unsigned long long mask = 0;
  QazEvent called;
};

void OnInterrupt(unsigned long long mask, _VexaInterruptStatus*, void* context) {
  auto& heard = *static_cast<Heard*>(context);
  // The mask is stored before the signal, so a thread that wakes on the event finds it already
  // there.
  heard.mask = mask;
  std::ignore = heard.called.Signal();
}

// Where uint64_t is unsigned long, a callback type spelled with it would be a different pointer
// type, and functions declared like OnInterrupt would no longer fit.
static_assert(std::is_same_v<VexaInterruptCallback, decltype(&OnInterrupt)>);

class ClientInterface : public BoardTest<kFemu> {
 protected:
  VexaInterruptIO& io = dynamic_cast<VexaInterruptIO&>(*device.GetWidget(VEXA_WidgetType_InterruptIO, 0));
  VexaInterruptLink& link = *device.GetDeviceControl()->GetInterruptLink();
  VexaInterruptVector& vector = *device.GetDeviceControl()->GetInterruptVector();
};

TEST_F(ClientInterface, WaitsAndClearsWithUnsignedLongLongMasks) {
  // Each wait raises the very bits it asks for, so the waits below succeed without a second thread
  // to fire them.
  board.OnInterruptWait([&](uint64_t mask) { board.RaiseInterrupt(mask); });
  unsigned long long mask = 0;
  ASSERT_EQ(vector.SourceToMask(VEXA_InterruptSource_VP1AncExtractDone_Field0, mask), QAZ_STATUS_SUCCESS);
  unsigned long long sameMask = 0;
  ASSERT_EQ(io.SourceToMask(VEXA_InterruptSource_VP1AncExtractDone_Field0, sameMask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(sameMask, 0x1000ull);

  unsigned long long fired = 0;
  EXPECT_EQ(io.WaitForInterrupt(mask, 100u, &fired), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(fired, 0x1000ull);
  // Reset so that the link has to write the value itself and cannot pass on what the widget left.
  fired = 0;
  EXPECT_EQ(link.WaitForInterrupt(mask, 100u, &fired), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(fired, 0x1000ull);
  EXPECT_EQ(link.InterruptClear(mask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.InterruptClear(mask), QAZ_STATUS_SUCCESS);
  // The fired mask is an optional output: null is accepted.
  EXPECT_EQ(link.InterruptWait(mask, 100u, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.InterruptWait(mask, 100u, nullptr), QAZ_STATUS_SUCCESS);

  unsigned long long history = 0;
  EXPECT_EQ(io.SetInterruptHistoryMask(mask), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.GetInterruptHistoryMask(history), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(history, 0x1000ull);
  // history still holds 0x1000 from the widget, so a 0 afterwards must have been written by this
  // call.
  EXPECT_EQ(link.GetInterruptHistoryMask(history), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(history, 0ull);  // The widget waits on a link of its own.
  // SourceToMask only converts; it leaves the mask that the vector itself holds at 0.
  EXPECT_EQ(vector.GetMask(), 0ull);

  long long ticks = 0;
  EXPECT_EQ(io.GetDeviceTimeFrequency(ticks), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.GetSystemTimeFrequency(ticks), QAZ_STATUS_SUCCESS);
  EXPECT_GT(ticks, 0);
}

TEST_F(ClientInterface, RegistersAFunctionOfTheCallbackType) {
  Heard heard;
  const unsigned long long mask = 0x1000;
  ASSERT_EQ(io.CallbackConfig(mask, OnInterrupt, &heard), QAZ_STATUS_SUCCESS);
  // The interrupt is raised only once something waits on this mask, so the outcome does not hang
  // on how fast that waiter starts.
  ASSERT_TRUE(board.AwaitInterruptWaiter(mask, std::chrono::seconds(5)));
  board.RaiseInterrupt(mask);
  EXPECT_EQ(heard.called.WaitForSignal(5000), QAZ_STATUS_SUCCESS);
  // The registration uses the address of a local, so it has to end before the test returns.
  EXPECT_EQ(io.CallbackRemove(mask, OnInterrupt, &heard), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(heard.mask, mask);
}

TEST_F(ClientInterface, GivesATransferItsDirectionAsANumber) {
  auto& dma = Map<VexaDmaIO>();
  std::array<uint8_t, 8> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
  VexaDmaTransferBuffer transfer;
  // A bare number must be assignable here without a cast, and the enumerator further down must
  // convert to the same field.
  transfer.transferType = 1;
  transfer.host = bytes.data();
  transfer.size = bytes.size();
  EXPECT_EQ(dma.DoDma(&transfer), QAZ_STATUS_SUCCESS);
  transfer.transferType = VEXA_DmaTransferType_CardToSystem;
  EXPECT_EQ(transfer.transferType, 2u);
  // The field takes any number, so 3 compiles and it is DoDma that turns it down when called.
  transfer.transferType = 3;
  EXPECT_EQ(dma.DoDma(&transfer), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
