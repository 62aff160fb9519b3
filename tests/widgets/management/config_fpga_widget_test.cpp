/*
 * Drives the FPGA loader and the two flash ports of one widget against simulated hardware, then
 * compares return values, register traffic, memory contents, slept time and report texts. The
 * fixture hangs an FPGA model and a flash engine on the same register block, so a widget call
 * turns into register writes that the models act on, and the tests inspect the models afterwards.
 * Board hooks replace or observe single registers where a test needs a fault or a moment in the
 * middle of an operation. Reports and the log build up through a test, so expectations on them
 * cover the earlier calls too unless they are cleared.
 */
#include "vexa/widgets/management/config_fpga_widget.h"

#include <atomic>
#include <thread>
#include <type_traits>

#include "sim/models/fpga_configuration.h"
#include "sim/models/in_system_flash.h"
#include "sim/models/serial_flash.h"
#include "tests/support/report_capture.h"
#include "tests/support/widget_test.h"
#include "tests/widgets/management/report_sources.h"

namespace vexa::test {
namespace {

using Widget = VexaConfigFPGAWidget;
using Bytes = std::vector<uint8_t>;
using testing::AnyOf;
using testing::Contains;
using testing::Each;

constexpr uint32_t kBase = 0x230000;
constexpr uint32_t kCommand = kBase + 5;
constexpr uint32_t kInSystem = 0;
constexpr uint32_t kExternal = 1;

// The i / 251 term shifts the sequence now and then, so that data put on the wrong page shows up:
// byte 0 is 1, while byte 256 is 1 + 256 + 1 = 258, stored as 2. Without it, 256-byte pages would
// be identical.
Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(1 + i + i / 251);
  return bytes;
}

class ConfigFpga : public WidgetTest<Widget, kTamsel, 2> {
 protected:
  // Both models share the widget's register block. The members are initialized in this order, and
  // the flashes need the engine to exist first.
  sim::FpgaConfiguration& fpgas = board.Attach<sim::FpgaConfiguration>(kBase);
  sim::SpiEngine& engine = board.Attach<sim::SpiEngine>(kBase);
  sim::InSystemFlash& inSystem = engine.AddFlash<sim::InSystemFlash>(kInSystem);
  sim::SerialFlash& external = engine.AddFlash<sim::SerialFlash>(kExternal);
  ReportCapture reports;
  // Long enough for four pages of either flash: 4 * 264 = 1056 bytes, and 4 * 256 = 1024.
  Bytes data = Pattern(1056);
};

// Port 0 is flash only, port 1 is both FPGA and flash, port 2 is FPGA only, and port 15 is
// neither. Port 16 lies past the last port and gets a different error from a port of the wrong
// kind. A port without flash has sizes of 0, so a caller must not divide by them.
TEST_F(ConfigFpga, TakesItsPortsFromTheFeatures) {
  EXPECT_EQ(InitializeStatus<Widget>(3), QAZ_STATUS_NO_FEATURE);
  for (const auto& [port, fpga, flash, size, sector, page] : {std::tuple{0u, -2, 2, 135168u, 33792u, 264u},
                                                              {1, 2, 2, 0x1000000, 0x10000, 256},
                                                              {2, 2, -2, 0, 0, 0},
                                                              {15, -2, -2, 0, 0, 0},
                                                              {16, -4, -4, 0, 0, 0}}) {
    SCOPED_TRACE(port);
    EXPECT_EQ(widget.ConfigureQuery(port), fpga);
    EXPECT_EQ(widget.FlashQuery(port), flash);
    EXPECT_EQ(widget.GetFlashSize(port), size);
    EXPECT_EQ(widget.GetFlashSectorSize(port), sector);
    EXPECT_EQ(widget.GetFlashPageSize(port), page);
  }
}

TEST_F(ConfigFpga, ReadsItsIdentity) {
  // The identifier's high word comes first: 1 and 2 give 1 * 2^32 + 2 = 0x100000002.
  board.SetRegisters(kBase + 11, {1, 2, 77});
  EXPECT_EQ(Get(widget, &Widget::GetDeviceDNA), 0x100000002u);
  EXPECT_EQ(Get(widget, &Widget::GetFirmwareVersion), 77u);
  EXPECT_EQ(widget.GetNumberOfRegisters(), 11u);
}

TEST_F(ConfigFpga, LoadsABitstreamByteForByteExceptATrailingOddOne) {
  int waits = 0;
  board.OnInterruptWait([&](uint64_t) { ++waits; });
  Bytes bitstream = Pattern(8203);
  EXPECT_EQ(widget.ConfigureFPGA(2, bitstream.data(), 8203), QAZ_STATUS_SUCCESS);
  // 8203 is odd, so the last byte is dropped and 8202 arrive, yet the call still succeeds.
  EXPECT_EQ(fpgas.Bitstream(2), Pattern(8202));
  // Three waits fit transfers of 4096, 4096 and 10 bytes.
  EXPECT_EQ(waits, 3);
  // The port number sits in the top four bits, and bit 0 changes between the two writes. The
  // pauses of 2 ms and 100 ms run on the test's clock.
  EXPECT_THAT(board.WrittenTo(kBase), ElementsAre(0x20000000, 0x20000001));
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(2000, 100000));
  // The second control write, both read-backs and the line check after the data: the load fails its check.
  constexpr auto kFail = QAZ_STATUS_FAIL;
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.ConfigureFPGA(1, data.data(), 4); }),
              ElementsAre(2, kFail, kFail, kFail, 2, 2, 2, 2, 2, kFail, 2));
}

// The checks have an order: the port's range, then its kind, then the pointer, then the size. The
// third call has both a null pointer and an excessive size, and the pointer decides. The empty log
// shows that a refused load leaves the FPGA's present configuration alone.
TEST_F(ConfigFpga, RefusesABadLoadBeforeClearingTheFpga) {
  EXPECT_EQ(widget.ConfigureFPGA(16, data.data(), 4), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.ConfigureFPGA(0, data.data(), 4), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.ConfigureFPGA(1, nullptr, 0x10000000), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.ConfigureFPGA(1, data.data(), 0x10000000), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(ConfigFpga, TellsHowALoadWentWrong) {
  Bytes bitstream = Pattern(9001);
  // The rejection at byte 5000 is noticed after the piece that contains it, hence the 8192 bytes
  // in the report.
  fpgas.RejectAfter(1, 5000);
  EXPECT_EQ(widget.ConfigureFPGA(1, bitstream.data(), 9001), QAZ_STATUS_FAIL);
  // The model waits for 6 bytes and gets 4, so the FPGA never signals that it is done.
  fpgas.SetBitstreamSize(2, 6);
  EXPECT_EQ(widget.ConfigureFPGA(2, data.data(), 4), QAZ_STATUS_TIMEOUT);

  board.OnRead(kBase + 3, [] { return 0xFFFFFFFF; });
  // Drops the time slept by the two loads above, so that the sum below belongs to one call.
  clock.Restart();
  EXPECT_EQ(widget.ConfigXilinx(4, data.data(), 4), QAZ_STATUS_TIMEOUT);
  // A load's usual pauses of 2 and 100 ms, then 110 ms of waiting for the init bit.
  EXPECT_EQ(clock.SleptMs(), 2 + 100 + 110);

  // The read-back 0x6 has bits 1 and 2 set. Asking for 0x2 passes although bit 2 is set as well,
  // but 0x3 fails because bit 0 reads as 0.
  board.OnRead(kBase, [] { return 0x6; });
  EXPECT_EQ(widget.VerifyWriteConfigControl(0x2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.VerifyWriteConfigControl(0x3), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Reports(), ElementsAre(Report{38, 3, "XlnConfigWrite() ninit failure, written=8192 out of 9001"},
                                             Report{38, 3, "XlnConfigDoneState() wait for config done bit set timeout"},
                                             Report{38, 3, "XlnConfigInitState() wait for config init bit set timeout"},
                                             Report{38, 3, "VerifyWriteConfigControl() failed"}));
}

// Runs the same cycle on both flashes, with the erase unit and page size of each: two pages of 264
// bytes in one, a 64 KiB sector in the other. The external range is near the top of the flash,
// which also exercises the high address bits.
TEST_F(ConfigFpga, ErasesProgramsVerifiesAndReadsEachFlash) {
  for (const auto& [port, flash, address, erased, page] :
       {std::tuple<uint32_t, sim::SpiFlash*, uint32_t, uint32_t, uint32_t>{kInSystem, &inSystem, 264, 528, 264},
        {kExternal, &external, 0xFE0000, 0x10000, 256}}) {
    SCOPED_TRACE(port);
    flash->SetBusyReads(2);
    // Zeros reach one byte beyond the range on both sides. Those two bytes must survive the erase,
    // which catches a range that is off by one at either end.
    flash->Cells().Program(address - 1, Bytes(erased + 2, 0));
    EXPECT_EQ(widget.EraseFlash(port, address, erased), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(flash->Cells().Read(address - 1, 2), ElementsAre(0, 0xFF));
    EXPECT_THAT(flash->Cells().Read(address + erased - 1, 2), ElementsAre(0xFF, 0));

    EXPECT_EQ(widget.ProgramFlash(port, address, data.data(), 2 * page), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(flash->Cells().Read(address, 2 * page), Pattern(2 * page));
    EXPECT_EQ(widget.VerifyFlash(port, address, data.data(), 2 * page), QAZ_STATUS_SUCCESS);

    // Five bytes from the middle of a page's last word are that word and the first of the next page.
    Bytes expected(data.begin() + page - 4, data.begin() + page + 4);
    expected.push_back(0xAA);
    // Nine bytes for a request of five: the read is widened to whole words and stores eight, so a
    // caller's buffer needs room for the rounding. The ninth keeps 0xAA to show that nothing is
    // written after them.
    Bytes read(9, 0xAA);
    EXPECT_EQ(widget.ReadFlash(port, address + page - 2, read.data(), 5), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(read, expected);

    // Byte 5 of the pattern is 6. Clearing it turns the second word from 05060708 into 05000708,
    // as the reports show with the first byte leftmost.
    flash->Cells().Program(address + 5, Bytes{0});
    EXPECT_EQ(widget.VerifyFlash(port, address, data.data(), page), QAZ_STATUS_FAIL);
  }
  // Erasing and programming lift the protection, so both flashes must end up protected again.
  EXPECT_TRUE(inSystem.IsProtected());
  EXPECT_EQ(external.Protection(), 0x1Cu);
  EXPECT_THAT(reports.Texts(),
              ElementsAre("VerifyInSystemFlash() verify failed  address 00000004  data 05000708  expected 05060708",
                          "VerifyExternalFlash() verify failed  address 00fe0004  data 05000708  expected 05060708"));
}

TEST_F(ConfigFpga, SendsThePublishedCommands) {
  EXPECT_EQ(widget.EraseFlash(kInSystem, 264, 528), QAZ_STATUS_SUCCESS);
  // Addresses carry the page number above nine offset bits, because 264 does not fit in eight:
  // byte 264 is page 1, sent as 0x200, and the next page is 0x400. A status command follows every
  // other one, and the first and last pairs frame the erase with the protection commands.
  EXPECT_THAT(board.WrittenTo(kCommand), ElementsAre(0x3D2A7F9A, 0xD7000000, 0x81000200, 0xD7000000, 0x81000400,
                                                     0xD7000000, 0x3D2A7FA9, 0xD7000000));
  board.ClearLog();
  // Both arguments are cut to whole words: address 0x123457 becomes 0x123454, and 7 bytes become
  // one word. The bytes 1, 2, 3, 4 are packed lowest first as 0x04030201.
  EXPECT_EQ(widget.SpnFlashProgram(kExternal, 0x123457, 7, data.data()), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(),
              ElementsAre(Write(kBase + 4, 0x10000001), Write(kCommand, 0x06000000), Write(kBase + 6, 0),
                          Write(kBase + 4, 0x10000000), Write(kCommand, 0x05000000), Write(kBase + 4, 0x10000008),
                          Write(kCommand, 0x02123454), Write(kBase + 6, 0x04030201), Write(kBase + 4, 0x10000000),
                          Write(kCommand, 0x05000000)));
  EXPECT_EQ(widget.SpnFlashWriteEnable(kExternal), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SpnFlashWriteDisable(kExternal), QAZ_STATUS_SUCCESS);
}

TEST_F(ConfigFpga, ErasesOnlyTheInSystemSectorsThatItUnlocked) {
  // Clears the last byte of sector 0 and the first of sector 1, which starts at 33792.
  inSystem.Cells().Program(33791, Bytes{0, 0});
  EXPECT_EQ(widget.XlnFlashProtectErase(kInSystem), QAZ_STATUS_SUCCESS);
  // One byte per sector, the most significant first: the zero in second place unlocks sector 1
  // alone.
  EXPECT_EQ(widget.XlnFlashProtectProgram(kInSystem, 0xFF00FFFF), QAZ_STATUS_SUCCESS);
  // Erasing a locked sector still answers success, so only the cells tell whether it happened.
  EXPECT_EQ(widget.XlnFlashSectorErase(kInSystem, 0), QAZ_STATUS_SUCCESS);
  // Sector 1 starts at page 128, and 128 << 9 is 0x10000.
  EXPECT_EQ(widget.XlnFlashSectorErase(kInSystem, 0x10000), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(inSystem.Cells().Read(33791, 2), ElementsAre(0, 0xFF));
  uint32_t locks = 0;
  EXPECT_EQ(widget.XlnFlashProtectRead(kInSystem, locks), QAZ_STATUS_SUCCESS);
  // The lock bytes FF 00 FF FF are read back with the first one lowest, so the word is
  // byte-swapped compared with the one written.
  EXPECT_EQ(locks, 0xFFFF00FFu);
}

// An end computed in 32 bits would let two rows through: 264 + 0xFFFFFF78 wraps to 0x80, and
// 0x20000 + 0xFFFF0000 wraps to 0x10000. Both counts are properly aligned, so only the range check
// can refuse them. An address equal to the size is out of range even for a count of 0.
TEST_F(ConfigFpga, RefusesBadRangesBeforeTouchingTheFlash) {
  for (const auto& [port, address, count, status] : {std::tuple{kInSystem, 4u, 264u, QAZ_STATUS_ALIGNMENT},
                                                     {kInSystem, 0, 256, QAZ_STATUS_ALIGNMENT},
                                                     {kInSystem, 0x21000, 0, QAZ_STATUS_RANGE},
                                                     {kInSystem, 0x21000 - 264, 528, QAZ_STATUS_RANGE},
                                                     {kInSystem, 264, 0xFFFFFF78, QAZ_STATUS_RANGE},
                                                     {kExternal, 128, 0x10000, QAZ_STATUS_ALIGNMENT},
                                                     {kExternal, 0xFF0000, 0x20000, QAZ_STATUS_RANGE},
                                                     {kExternal, 0x20000, 0xFFFF0000, QAZ_STATUS_RANGE},
                                                     {2, 0, 0, QAZ_STATUS_FAIL},
                                                     {16, 0, 0, QAZ_STATUS_RANGE}}) {
    SCOPED_TRACE(testing::Message() << port << " " << address << " " << count);
    EXPECT_EQ(widget.EraseFlash(port, address, count), status);
    EXPECT_EQ(widget.ProgramFlash(port, address, data.data(), count), status);
    EXPECT_EQ(widget.VerifyFlash(port, address, data.data(), count), status);
  }
  // 256 bytes are a whole page but not a whole sector, so programming could take this count and
  // erasing cannot.
  EXPECT_EQ(widget.EraseFlash(kExternal, 0, 256), QAZ_STATUS_ALIGNMENT);
  for (const uint32_t port : {kInSystem, kExternal}) {
    // Address 1 is misaligned as well, which shows that the pointer is checked first.
    EXPECT_EQ(widget.ProgramFlash(port, 1, nullptr, 0), QAZ_STATUS_NULL);
    EXPECT_EQ(widget.VerifyFlash(port, 1, nullptr, 0), QAZ_STATUS_NULL);
    EXPECT_EQ(widget.ReadFlash(port, 0, nullptr, 4), QAZ_STATUS_NULL);
    EXPECT_EQ(widget.ReadFlash(port, 0, data.data(), 0), QAZ_STATUS_FAIL);
    EXPECT_EQ(widget.ReadFlash(port, widget.GetFlashSize(port), data.data(), 4), QAZ_STATUS_RANGE);
  }
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(ConfigFpga, CutsAReadAtTheEndOfTheFlash) {
  for (const uint32_t port : {kInSystem, kExternal}) {
    Bytes read(5, 0);
    // Address plus count overflows 32 bits here. The read has to shorten the count to the 4 bytes
    // left, and the fifth byte of the buffer stays 0 as proof.
    EXPECT_EQ(widget.ReadFlash(port, widget.GetFlashSize(port) - 4, read.data(), 0xFFFFFFFF), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(read, ElementsAre(0xFF, 0xFF, 0xFF, 0xFF, 0));
  }
}

// Runs each operation repeatedly, failing one step after another. The operations follow one
// another on the same cells, so a verify compares with what the program before it wrote.
TEST_F(ConfigFpga, ReportsAFailureAtAnyStepOfAFlashOperation) {
  board.SetLogging(false);
  board.LimitInterruptWaits(std::chrono::microseconds(100));  // For the transfers whose start a 1 answered.
  ASSERT_EQ(widget.ReadFlash(kInSystem, 0, data.data(), 4), QAZ_STATUS_SUCCESS);  // Opens the interrupt handle.
  for (const uint32_t port : {kInSystem, kExternal}) {
    const uint32_t page = widget.GetFlashPageSize(port);
    for (const auto& operation : std::initializer_list<std::function<QazStatus()>>{
             [&] { return widget.EraseFlash(port, 0, port == kExternal ? 0x10000 : page); },
             [&] { return widget.ProgramFlash(port, 0, data.data(), page); },
             [&] { return widget.VerifyFlash(port, 0, data.data(), page); },
             [&] { return widget.ReadFlash(port, 0, data.data(), 8); },
         }) {
      // Answered 1, a step counts as done; only the checks of what the flash answered can fail.
      EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne(operation),
                  Each(AnyOf(QAZ_STATUS_SUCCESS, QAZ_STATUS_FAIL, QAZ_STATUS_TIMEOUT)));
    }
  }
}

TEST_F(ConfigFpga, ProtectsAFlashAgainThatStaysBusy) {
  // Takes the place of the fixture's flash on this port.
  auto& other = engine.AddFlash<sim::SerialFlash>(kExternal, /*identifies64KSectors=*/false);
  // 110 busy answers outlast the wait of the erase but run out in time for the protection that
  // follows it. A timeout therefore does not leave the flash writable.
  other.SetBusyReads(110);
  EXPECT_EQ(widget.EraseFlash(kExternal, 0, 0x10000), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(clock.SleptMs(), 10100);
  EXPECT_EQ(other.Protection(), 0x3Cu);

  inSystem.SetBusyReads(2000);
  EXPECT_EQ(widget.ProgramFlash(kInSystem, 264, data.data(), 264), QAZ_STATUS_TIMEOUT);
  EXPECT_TRUE(inSystem.IsProtected());
  EXPECT_THAT(reports.Texts(), ElementsAre("SpnFlashReady() wait for flash not busy timeout",
                                           "EraseExternalFlash() erase flash failed  address 00000000",
                                           "XlnFlashReady() wait for flash not busy timeout",
                                           "ProgramInSystemFlash() program flash page 00000200 failed"));
}

// The reports pin the order of the cleanup: the wait fails, protecting is tried and fails too, and
// the page is reported last. The caller gets the timeout of the first failure, not the result of
// the cleanup.
TEST_F(ConfigFpga, TriesToProtectTheInSystemFlashBeforeItReportsAPage) {
  board.OnRead(kBase + 7, [] { return 0; });  // Busy and unprotected for good.
  EXPECT_EQ(widget.ProgramFlash(kInSystem, 0, data.data(), 264), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(reports.Texts(), ElementsAre("XlnFlashReady() wait for flash not busy timeout",
                                           "XlnFlashProtectEnable() flash protect enable failed",
                                           "ProgramInSystemFlash() program flash page 00000000 failed"));
}

// Every step of the erase seems to work and only the protection afterwards fails, so the progress
// is already back at 0. A failure within the erase keeps it instead.
TEST_F(ConfigFpga, FailsWithItsProgressClearedIfTheExternalFlashStaysUnprotected) {
  board.OnRead(kBase + 7, [] { return 0x02000000; });  // Ready, write-enabled and unprotected for good.
  EXPECT_EQ(widget.EraseFlash(kExternal, 0, 0x10000), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.getProgress(), 0u);
  // Also fails if the getter becomes const, since that changes the pointer's type.
  static_assert(std::is_same_v<decltype(&Widget::getProgress), uint32_t (Widget::*)()>);
  EXPECT_EQ(widget.SpnFlashWriteDisable(kExternal), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(), ElementsAre("SpnFlashWriteStatus() flash status write failed",
                                           "SpnFlashProtectEnable() flash protect enable failed",
                                           "SpnFlashWriteDisable() flash write disable failed"));
}

TEST_F(ConfigFpga, KeepsTheProgressOfAFailureUntilTheNextOperation) {
  external.WearOut(0x30000);
  EXPECT_EQ(widget.EraseFlash(kExternal, 0, 0x40000), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(), Contains("SpnFlashReady() erase or write error"));
  EXPECT_EQ(external.Protection(), 0x1Cu);
  // The worn sector is the last of four, so three are done: 3 / 4 is 75 percent.
  EXPECT_EQ(widget.getProgress(), 75u);

  std::vector<uint32_t> seen;
  // Samples the progress at each page program command, recognized by its top byte. The first
  // sample is 0, not the 75 left by the failed erase, and each of the four pages then adds 25.
  board.OnWrite(kCommand, [&](uint32_t command) {
    if (command >> 24 == 0x02) seen.push_back(widget.getProgress());
  });
  EXPECT_EQ(widget.ProgramFlash(kExternal, 0, data.data(), 1024), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(seen, ElementsAre(0, 25, 50, 75));
  EXPECT_EQ(widget.getProgress(), 0u);
}

TEST_F(ConfigFpga, ShowsItsProgressToAnotherThread) {
  // Relaxed, so that the test itself orders none of the widget's accesses.
  std::atomic<uint32_t> seen = 0;
  std::atomic<bool> finished = false;
  // Captures the locals by reference, so it must be joined before they go out of scope.
  std::thread watcher([&] {
    while (!finished.load(std::memory_order_relaxed)) {
      seen.store(widget.getProgress(), std::memory_order_relaxed);
      std::this_thread::yield();
    }
  });
  // Holds the widget at the read of byte 0x80, halfway through 256 bytes, until the watcher has
  // seen the current progress. If the value never reached the other thread, the test would hang
  // here.
  board.OnWrite(kCommand, [&](uint32_t command) {
    if (command != 0x03000080) return;
    while (seen.load(std::memory_order_relaxed) != widget.getProgress()) std::this_thread::yield();
    EXPECT_EQ(seen.load(std::memory_order_relaxed), 50u);
  });
  Bytes erased(256, 0xFF);
  // EXPECT rather than ASSERT, because returning early would destroy a thread that was not joined
  // and end the program.
  EXPECT_EQ(widget.VerifyFlash(kExternal, 0, erased.data(), 256), QAZ_STATUS_SUCCESS);
  finished = true;
  watcher.join();
}

using ConfigFpgaWithoutEngine = WidgetTest<Widget, kTamsel>;

TEST_F(ConfigFpgaWithoutEngine, ReportsAMissingInterrupt) {
  ReportCapture reports;
  // With no engine attached no interrupt can arrive, so a wait of zero length avoids a pointless
  // delay.
  board.LimitInterruptWaits({});
  uint32_t word = 0;
  EXPECT_EQ(widget.ReadFlash(kInSystem, 264, &word, 4), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(reports.Texts(), testing::IsSupersetOf({"XlnFlashCommand() wait for spi interrupt timeout",
                                                      "ReadInSystemFlash() read failed  address 00000200"}));
}

// Needs a call that reports, so the read-back is made to lack bit 0.
TEST_F(ConfigFpga, NamesItsSourceInItsReports) {
  board.OnRead(kBase, [] { return 0x6; });
  const auto sources = ReportSources([&] { EXPECT_EQ(widget.VerifyWriteConfigControl(0x3), QAZ_STATUS_FAIL); });
  EXPECT_THAT(sources, ElementsAre("widgets/configfpgawidget"));
}

TEST_F(ConfigFpga, ReadsARegisterStraightIntoTheCallersVariable) {
  board.SetRegisters(kBase, {0x10000001, 0, 0, 0x6});
  // Starts at 7 so that the 0 left by the failed read can be told from an untouched variable. The
  // registers hold other values, so the 0 does not come from them.
  uint32_t control = 7;
  uint32_t status = 7;
  for (const uint32_t reg : {kBase, kBase + 3}) board.FailReads(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.ReadConfigControl(control), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.ReadConfigStatus(status), QAZ_STATUS_DISABLED);
  EXPECT_EQ(std::pair(control, status), std::pair(0u, 0u));
}

// A block whose queries deny every port: a load or a flash operation does not ask them.
class DenyingQueries : public Widget {
 public:
  QazStatus ConfigureQuery(uint32_t) override { return QAZ_STATUS_FAIL; }
  QazStatus FlashQuery(uint32_t) override { return QAZ_STATUS_FAIL; }
};

using ConfigFpgaQueries = WidgetTest<DenyingQueries, kTamsel, 2>;

// The overrides would answer FAIL, so NULL and ALIGNMENT show that the arguments were checked
// without consulting them. A subclass cannot block an operation by overriding the queries.
TEST_F(ConfigFpgaQueries, GoesByThePortKindsWithoutAskingTheQueries) {
  uint8_t bytes[4] = {};
  EXPECT_EQ(widget.ConfigureFPGA(1, nullptr, 4), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.EraseFlash(1, 128, 0x10000), QAZ_STATUS_ALIGNMENT);
  EXPECT_EQ(widget.ProgramFlash(0, 1, nullptr, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.VerifyFlash(1, 1, nullptr, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.ReadFlash(0, 0, bytes, 0), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.ReadFlash(1, 0, nullptr, 4), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

}  // namespace
}  // namespace vexa::test
