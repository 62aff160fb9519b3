/*
 * Checks how the widget loads register lists into the chip through a FIFO and reads single
 * registers back. Control and status bits sit at kBase, FIFO words go to kBase + 1, and the read
 * address and data share kBase + 2. A load or read first waits for the ready bit; the tests follow
 * this path with a simulated block, then with a busy one and with failing accesses. Others pin the
 * packing of words, the decoding of status bits and the outputs left after a failed read.
 */
#include "vexa/widgets/management/si5345_widget.h"

#include "sim/models/si5345.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSi5345Widget;
using Si5345 = WidgetTest<Widget, kFemu>;

constexpr uint32_t kBase = 256;
// The 0xFF above the 16-bit chip address must be dropped: 0xFF1234 with 0x56 goes out as 0x123456,
// which is page 0x12, offset 0x34, data 0x56.
constexpr si5345_revb_register_t kList[] = {{0xFF1234, 0x56}, {0x0B24, 0xC0}};

TEST_F(Si5345, LoadsAListThroughTheFifoAndReadsItBack) {
  board.Attach<sim::Si5345>(kBase);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetLockStatus), VEXA_Si5345LockStatus_Unlocked);
  EXPECT_EQ(widget.ConfigureSi5345(kList, 2, true), QAZ_STATUS_SUCCESS);
  // The list length 2 goes into the upper half of kBase and bit 9 is set before the first FIFO
  // word is written.
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kBase, 1, 0x8000, 15), Write(kBase, 2, 0xFFFF0000, 16), Write(kBase, 1, 0x200, 9),
                          Write(kBase + 1, 0x123456), Write(kBase + 1, 0x0B24C0)));
  EXPECT_EQ(Get(widget, &Widget::GetLockStatus), VEXA_Si5345LockStatus_Locked);

  uint8_t value = 0;
  board.ClearLog();
  EXPECT_EQ(widget.ReadSi5345Register(0x12, 0x34, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x56);
  // The data is read straight after the strobe, which the block clears itself.
  EXPECT_THAT(board.Log(), ElementsAre(Read(kBase, 0x800, 11), Write(kBase + 2, 0x1234, 0xFFFF00, 8),
                                       Write(kBase, 1, 0x10, 4), Read(kBase + 2, 0xFF, 0), Read(kBase, 0x80, 7)));
  ExpectEveryFailureReported([&] { return widget.ConfigureSi5345(kList, 2, true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.InitSi5345FromROM(true); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ReadSi5345Register(0x12, 0x34, value); }, StatusOne::kSucceeds);

  // Bit 7 marks a failed read. The list put 0xC0 at 0x0B24, so the 0x56 still in value shows that
  // no data is handed out with the error.
  board.SetBits(kBase, 0x80, 0x80);
  EXPECT_EQ(widget.ReadSi5345Register(0x0B, 0x24, value), QAZ_STATUS_FAIL);
  EXPECT_EQ(value, 0x56);
}

TEST_F(Si5345, AnswersWithTheLastWriteWhenItDoesNotWait) {
  board.Attach<sim::Si5345>(kBase);
  ExpectEveryFailureReported([&] { return widget.ResetHardware(false); }, StatusOne::kPassesOn);
  // Without a wait the last write gives the answer: a FIFO word for the list, the control register
  // for the ROM load. Both are made to answer 1 in turn.
  board.FailWrites(kBase + 1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.ConfigureSi5345(kList, 2, false), 1);
  board.ClearFailures();
  board.FailWrites(kBase, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.InitSi5345FromROM(false), 1);
}

TEST_F(Si5345, RefusesABadListAndGivesUpOnABusyBlock) {
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 0, true), QAZ_STATUS_SUCCESS);
  // The length is checked before the pointer, so 513 with a null list is a range error, while 512,
  // the longest length allowed, gets as far as the null error. An empty list needs no pointer.
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 513, true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.ConfigureSi5345(nullptr, 512, true), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // No model is attached, so bit 11 stays 0, which means busy. The widget looks ten times, sleeps
  // 1000 ms in total and gives up before it writes anything.
  EXPECT_EQ(widget.ConfigureSi5345(kList, 2, false), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(board.Log(), std::vector(10, Read(kBase, 0x800, 11)));
  EXPECT_EQ(clock.SleptMs(), 1000);
}

TEST_F(Si5345, PacksAChipAddressIntoEachFifoWord) {
  EXPECT_EQ(widget.SetHostFifoDataWrite(0x12, 0x34, 0x56), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHostFifoDataWrite(0xAB1234u, 0x78), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetHostFifoDataWrite(0x00FEDCBAu), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kBase + 1, 0x123456), Write(kBase + 1, 0x123478), Write(kBase + 1, 0xFEDCBA)));

  uint8_t page = 0;
  uint8_t offset = 0;
  uint8_t data = 0;
  uint32_t address = 0;
  // The last word written, 0xFEDCBA, splits into page 0xFE, offset 0xDC and data 0xBA, or into
  // address 0xFEDC and the same data.
  EXPECT_EQ(widget.GetHostFifoDataWrite(page, offset, data), QAZ_STATUS_SUCCESS);
  EXPECT_THAT((std::array{page, offset, data}), ElementsAre(0xFE, 0xDC, 0xBA));
  EXPECT_EQ(widget.GetHostFifoDataWrite(address, data), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(address, data), (std::pair<uint32_t, uint8_t>(0xFEDC, 0xBA)));
  EXPECT_EQ(Get(widget, &Widget::GetHostFifoDataWrite), 0xFEDCBAu);

  EXPECT_EQ(widget.SetSpiReadAddress(0x0B24u), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSpiReadAddress(page, offset), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(page, offset), (std::pair<uint8_t, uint8_t>(0x0B, 0x24)));
  // The address sits above the data byte, so 0x0B24 is stored shifted left by 8.
  EXPECT_EQ(board.Register(kBase + 2), 0x0B2400u);
}

TEST_F(Si5345, AsksADerivedBlockOnlyForTheFormThatItCalls) {
  // Records calls to the four single-argument virtual forms and fails them, so a call that the
  // base class made through one of them would show in words. The using declarations bring back the
  // other overloads, which the overrides would otherwise hide.
  struct Derived : Widget {
    QazStatus SetHostFifoDataWrite(uint32_t word) override { return words.push_back(word), QAZ_STATUS_FAIL; }
    QazStatus GetHostFifoDataWrite(uint32_t& word) override { return words.push_back(word), QAZ_STATUS_FAIL; }
    QazStatus SetSpiReadAddress(uint32_t address) override { return words.push_back(address), QAZ_STATUS_FAIL; }
    QazStatus GetSpiReadAddress(uint32_t& address) override { return words.push_back(address), QAZ_STATUS_FAIL; }
    using Widget::GetHostFifoDataWrite, Widget::GetSpiReadAddress, Widget::SetHostFifoDataWrite,
        Widget::SetSpiReadAddress;
    std::vector<uint32_t> words;
  };
  board.Attach<sim::Si5345>(kBase);
  Derived& derived = Map<Derived>();
  EXPECT_EQ(derived.ConfigureSi5345(kList, 2, true), QAZ_STATUS_SUCCESS);
  uint8_t value = 0;
  EXPECT_EQ(derived.ReadSi5345Register(0x12, 0x34, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 0x56);

  uint8_t page = 0;
  uint8_t offset = 0;
  uint8_t data = 0;
  EXPECT_EQ(derived.SetHostFifoDataWrite(0x12, 0x34, 0x56), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(derived.GetHostFifoDataWrite(page, offset, data), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(derived.GetSpiReadAddress(page, offset), QAZ_STATUS_SUCCESS);
  // These are the page and offset that ReadSi5345Register left in the address register.
  EXPECT_EQ(std::pair(page, offset), (std::pair<uint8_t, uint8_t>(0x12, 0x34)));
  EXPECT_THAT(derived.words, IsEmpty());
}

TEST_F(Si5345, ReportsEachStatusBitOfTheBlock) {
  EXPECT_EQ(widget.SetSpiReset(true), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1, 0x20, 5)));
  EXPECT_TRUE(Get(widget, &Widget::GetSpiReset));

  // 0x0740 sets bits 6, 8, 9 and 10 and leaves the read bit, 4, clear. The 7 in the upper half is
  // the register count, and the fourth word is the frequency.
  board.SetRegisters(kBase, {0x00070740, 0, 0, 148500000, 0x40});
  EXPECT_EQ(Get(widget, &Widget::GetSpiErrorStatus), VEXA_Si5345SpiErrorStatus_Error);
  EXPECT_EQ(Get(widget, &Widget::GetHostFifoFullStatus), VEXA_Si5345HostFifoStatus_Full);
  EXPECT_TRUE(Get(widget, &Widget::GetHostFifoWrite));
  EXPECT_TRUE(Get(widget, &Widget::GetSpiRomWrite));
  EXPECT_FALSE(Get(widget, &Widget::GetSpiRead));
  EXPECT_FALSE(Get(widget, &Widget::GetSi5345Reset));
  EXPECT_EQ(Get(widget, &Widget::GetNumHostFifoConfigRegisters), 7u);
  EXPECT_EQ(Get(widget, &Widget::GetFrequencyCounter), 148500000u);
  EXPECT_EQ(Get(widget, &Widget::GetLockLatchStatus), VEXA_Si5345LockLatchStatus_Latched);
}

TEST_F(Si5345, AnswersEachReadWithItsOwnStatus) {
  auto lock = VEXA_Si5345LockStatus_Unknown;
  auto latch = VEXA_Si5345LockLatchStatus_Unknown;
  auto irq = VEXA_Si5345InterruptStatus_Unknown;
  auto spi = VEXA_Si5345SpiErrorStatus_Unknown;
  auto readError = VEXA_Si5345ReadErrorStatus_Unknown;
  auto fifo = VEXA_Si5345HostFifoStatus_Unknown;
  auto ready = VEXA_Si5345DeviceStatus_Unknown;
  uint8_t page = 0;
  uint8_t offset = 0;
  uint8_t data = 0;
  uint32_t address = 0;
  bool busy = false;
  const std::function<QazStatus()> reads[] = {
      [&] { return widget.GetLockStatus(lock); },
      [&] { return widget.GetLockLatchStatus(latch); },
      [&] { return widget.GetInterruptStatus(irq); },
      [&] { return widget.GetSpiErrorStatus(spi); },
      [&] { return widget.GetReadErrorStatus(readError); },
      [&] { return widget.GetHostFifoFullStatus(fifo); },
      [&] { return widget.GetDeviceStatus(ready); },
      [&] { return widget.CheckDeviceBusy(busy); },
      [&] { return widget.GetHostFifoDataWrite(page, offset, data); },
      [&] { return widget.GetHostFifoDataWrite(address, data); },
      [&] { return widget.GetSpiReadAddress(page, offset); },
  };
  for (const auto& read : reads) ExpectEveryFailureReported(read, StatusOne::kPassesOn);

  // A read answered 1 still gives its value: the driver's 0.
  board.SetRegisters(kBase, {0x0803, 0x123456, 0x0B2400});
  board.FailReads(kBase, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kBase + 1, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kBase + 2, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetInterruptStatus(irq), 1);
  EXPECT_EQ(irq, VEXA_Si5345InterruptStatus_Interrupt);
  // Bit 11 of 0x0803 is set and would decode as ready; the 0 that comes with status 1 decodes as
  // busy instead.
  EXPECT_EQ(widget.GetDeviceStatus(ready), 1);
  EXPECT_EQ(ready, VEXA_Si5345DeviceStatus_Busy);
  busy = false;
  EXPECT_EQ(widget.CheckDeviceBusy(busy), 1);
  EXPECT_TRUE(busy);
  // Filled with 0xFF first, so the zeros below must have been written by the call.
  page = offset = data = 0xFF;
  EXPECT_EQ(widget.GetHostFifoDataWrite(page, offset, data), 1);
  EXPECT_THAT((std::array{page, offset, data}), ElementsAre(0, 0, 0));
  address = 0xFFFF;
  data = 0xFF;
  EXPECT_EQ(widget.GetHostFifoDataWrite(address, data), 1);
  EXPECT_EQ(std::pair(address, data), (std::pair<uint32_t, uint8_t>(0, 0)));
  page = offset = 0xFF;
  EXPECT_EQ(widget.GetSpiReadAddress(page, offset), 1);
  EXPECT_EQ(std::pair(page, offset), (std::pair<uint8_t, uint8_t>(0, 0)));
  // Waiting for the block counts only whether it is ready.
  board.ClearFailures();
  ExpectEveryFailureReported([&] { return widget.CheckDeviceBusySynch(); }, StatusOne::kSucceeds);
}

TEST_F(Si5345, KeepsItsLatchesInterruptAndFormat) {
  EXPECT_EQ(widget.ClearAllLockLatches(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetVirtualVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  // Clearing the latches touches only the low 16 bits of kBase + 4, while the format goes to a
  // register outside the block, as code 19.
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 4, 0x7300, 0xFFFF), Write(131072 + 3712, 19)));

  auto status = Get(widget, &Widget::GetInterruptStatus);
  EXPECT_EQ(status, VEXA_Si5345InterruptStatus_Interrupt);
  board.FailRegister(kBase, sim::Failure::Transport());
  // Unlike a read answered 1, a transport failure sets the output to Unknown, so an earlier value
  // is not mistaken for a fresh one.
  EXPECT_EQ(widget.GetInterruptStatus(status), QAZ_STATUS_IO);
  EXPECT_EQ(status, VEXA_Si5345InterruptStatus_Unknown);

  EXPECT_EQ(Get(widget, &Widget::GetVirtualVideoFormat), VEXA_VideoFormat_1920x1080i_2997);
  board.FailRegister(131072 + 3712, sim::Failure::Transport());
  auto format = VEXA_VideoFormat_1920x1080i_2997;
  EXPECT_EQ(widget.GetVirtualVideoFormat(format), QAZ_STATUS_IO);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

}  // namespace
}  // namespace vexa::test
