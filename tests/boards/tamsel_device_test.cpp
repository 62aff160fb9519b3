/*
 * Tests the Tamsel board from its widget table up to its hardware start. The first tests feed
 * made-up headers to the bitstream parser, which needs no open board. The TamselBoard fixture then
 * opens a simulated board with a directory of bitstream files, and its tests break single
 * registers, messages, files or widgets to see which status, report and status text come out.
 * Starting the hardware loads the FPGAs, brings up the Aurora link of each occupied slot and marks
 * the board as initialized, so that a later client skips the loading.
 */
#include "vexa/boards/tamsel_device.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <tuple>
#include <type_traits>

#include "sim/bitstream.h"
#include "sim/equipment.h"
#include "sim/models/fpga_configuration.h"
#include "sim/models/serial_flash.h"
#include "tests/boards/board_sweep.h"
#include "tests/support/report_capture.h"
#include "tests/support/temporary_directory.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Has the files written again for each board it prepares. The directory is static because the
// device is only told the path: the files must still be there when the device loads them, after
// this function has returned.
void GiveBitstreams(VexaDevice& device) {
  static const TemporaryDirectory directory;
  ASSERT_TRUE(sim::WriteTamselBitstreams(directory.Path()));
  dynamic_cast<VexaTamselDevice&>(device).SetBitstreamDirectory(directory.Path());
}

// The 4 at the end of the HDMI play row is its first instance number. The row before it takes
// instances 0 to 3, so the HDMI pair is 4 and 5. Without it the two rows of type 6 would claim the
// same instances.
const ExpectedBoard kExpected = {
    .kind = kTamsel,
    .boardID = 0x10271000,
    .widgets =
        {
            {59, "AES Control", {2097152}},
            {58, "Audio Buffer", {192}},
            {71, "DeBayer", Spaced(2688, 4)},
            {73, "Bayer Framer", {3200, 3200}},
            {9, "Color Converter", {768, 832, 896, 960, 3520, 3584, 3648, 3712}},
            {49, "FPGA Config", {2162688, 2228224, 2293760}},
            {51, "DMA IO", {0}},
            {38, "Dual Link In", Spaced(1920, 4)},
            {39, "Dual Link Out", Spaced(1664, 4)},
            {54, "Expansion Slot", {1280, 1344}},
            {6, "Frame Buffer Play", Spaced(256, 4)},
            {6, "Frame Buffer Play (HDMI)", {3840, 3776}, 4},
            {5, "Frame Buffer Capture", {2944, 3008, 3072, 3136, 3776}},
            {55, "Tamsel Control", {0}},
            {56, "LUT 1D", Spaced(1408, 4)},
            {64, "PM Bus", {2097408}},
            {63, "Scaler 4k", {2179072, 2244608}},
            {2, "SDI In", Spaced(512, 4)},
            {3, "SDI Out", Spaced(512, 4)},
            {30, "Sync Generator", {128}},
            {82, "LTC I/O", {2097216}},
            {45, "ANC Inserter", {2560}},
            {44, "ANC Extractor", {2624}},
            {88, "Interrupt Control", {3904, 3904}},
            {81, "HDMI 4k Out", {1152}},
            {89, "HDMI 4k Out Exp", {2359296}},
            {27, "PYX De-interlacer Widget", {2496}},
            {28, "De-interlacer Widget", {2359552}},
            {74, "NWL Control Widget", {16777216}},
            {23, "Sequencer", Spaced(134234112, 4)},
        },
    .texts =
        {
            {9, 7, "Widget provides interface to the Color Space Converter - VP8 hardware block."},
            {38, 1, "Widget provides interface to the Dual Link Input 1+2 hardware block.", "Bus_A"},
            {38, 2, "Widget provides interface to the Dual Link Input 1+2 hardware block.", "Bus_B"},
            {56, 0, "Widget provides interface to the 1D LUT 0 hardware block."},
            {3, 3, "Widget provides interface to the SDI Output 3 hardware block.", "Bus_D"},
        },
    .memorySize = 0x40000000,
    .sharedState = {VEXA_WidgetType_InterruptControl},
    .prepare = GiveBitstreams,
};

INSTANTIATE_TEST_SUITE_P(Tamsel, BoardSweep, testing::Values(kExpected));

using Bytes = std::vector<uint8_t>;
using Parsed = std::tuple<QazStatus, std::string, uint32_t, uint32_t>;

// What a refused header must give. Parse starts its outputs at other values, so a match also shows
// that the parser overwrote the text, the date and the time on failure.
const Parsed kUnknown{QAZ_STATUS_FAIL, "  unknown", 0, 0};

// A member of the device object, not a function of the class.
static_assert(
    std::is_same_v<decltype(&VexaTamselDevice::parseBitfileHeader),
                   QazStatus (VexaTamselDevice::*)(const signed char*, size_t, std::string&, uint32_t&, uint32_t&)>);

// Runs the parser on a device that was neither initialized nor opened, and packs its status and
// three outputs into one value that can be compared whole.
Parsed Parse(const Bytes& bytes) {
  Parsed parsed{QAZ_STATUS_UNKNOWN, "old", 1, 1};
  // These names refer to the tuple's own elements, so the call below writes straight into the
  // value that is returned.
  auto& [status, text, date, time] = parsed;
  VexaTamselDevice device;
  status =
      device.parseBitfileHeader(reinterpret_cast<const signed char*>(bytes.data()), bytes.size(), text, date, time);
  return parsed;
}

TEST(BitstreamHeader, GivesTheBuildStampOfAWholeHeaderOnly) {
  // Keys a to d are each followed by a two-byte length, high byte first, that counts the closing
  // zero: \013 is 11 for the ten characters of the date, and \011 is 9 for the time. Key e has a
  // four-byte length. The literal is split so that a hex escape can't swallow the next letter,
  // while an octal escape ends after three digits, which leaves the 2 of 2014 as text.
  constexpr char kFile[] =
      "\x00\x09\x0F\xF0\x0F\xF0\x0F\xF0\x0F\xF0\x00\x00\x01"
      "a\0\2x\0"
      "b\0\0037a\0"
      "c\0\0132014/05/12\0"
      "d\0\01110:11:12\0"
      "e\0\0\0\x08"
      "\xFF\xFF\xFF\xFF\xAA\x99\x55\x66";
  // The -1 drops the zero that the compiler adds to the literal, which leaves 63 bytes.
  const Bytes file(kFile, std::end(kFile) - 1);
  EXPECT_EQ(Parse(file), Parsed(QAZ_STATUS_SUCCESS, " Date: 2014/05/12 Time: 10:11:12", 0x20140512, 0x101112));

  // Each shorter piece, from 1 to 62 bytes, must be refused, even the one that lacks only the last
  // byte of the pattern.
  for (size_t size = 1; size < file.size(); ++size) EXPECT_EQ(Parse(Bytes(file.data(), &file[size])), kUnknown) << size;
  // The preamble, each key, a length, and the pattern.
  for (const size_t place : {0, 12, 13, 18, 24, 38, 50, 14, 62}) {
    Bytes garbled = file;
    // Flipping the top bit is sure to change the byte. At place 14, the high byte of the first
    // length, it turns 2 into 32770, far beyond the end of the file.
    garbled.at(place) ^= 0x80;
    EXPECT_EQ(Parse(garbled), kUnknown) << place;
  }
}

TEST(BitstreamHeader, LooksForThePatternWhereTheFamilyHasIt) {
  // True if the parser takes a made-up file with this part name, this much padding and this sync
  // word. Only the outcome counts here, not the stamp.
  const auto recognises = [](const char* name, size_t padding, uint32_t sync) {
    return Parse(sim::MakeBitstream({.partName = name, .padding = padding, .syncWord = sync})) != kUnknown;
  };
  // The start of the part name decides both where the pattern is sought and which pattern it is:
  // 44 bytes in for 5v and 6v, 12 for 6s, and 28 with a sync word of its own for 3s. The last two
  // cases show that the other word is refused for 3s and that the letter case of the name matters.
  EXPECT_TRUE(recognises("5vlx", 44, 0xAA995566));
  EXPECT_TRUE(recognises("6vlx", 44, 0xAA995566));
  EXPECT_TRUE(recognises("6slx", 12, 0xAA995566));
  EXPECT_TRUE(recognises("3s50", 28, 0xAA9930A1));
  EXPECT_TRUE(recognises("", 0, 0xAA995566));
  EXPECT_FALSE(recognises("3s50", 28, 0xAA995566));
  EXPECT_FALSE(recognises("6Slx", 12, 0xAA995566));
}

TEST(BitstreamHeader, GivesNoWordForAStampOfAnotherForm) {
  // The text repeats the stamp as it stands, but the number is built only from the full form, one
  // decimal digit to each hex digit: 2020/01/31 gives 0x20200131. A short date gives 0 and does
  // not spoil the time, and the other way round.
  EXPECT_EQ(Parse(sim::MakeBitstream({.date = "14/5/12"})),
            Parsed(QAZ_STATUS_SUCCESS, " Date: 14/5/12 Time: 12:34:56", 0, 0x123456));
  EXPECT_EQ(Parse(sim::MakeBitstream({.time = "12:34"})),
            Parsed(QAZ_STATUS_SUCCESS, " Date: 2020/01/31 Time: 12:34", 0x20200131, 0));
}

// Starts each test with a board that is open but whose hardware is not yet initialized, and with a
// full set of bitstreams in a directory of its own. Tests may therefore damage the files freely.
class TamselBoard : public testing::Test, protected WholeBoard {
 protected:
  // Register 5 of each expansion slot: the table above puts the slots at 1280 and 1344. A slot
  // whose register reads 0 counts as empty.
  static constexpr uint32_t kSlotStatus[] = {1285, 1349};
  // Register 10 from 0x214000, which is 2179072, the offset of the first Scaler 4k widget in the
  // table.
  static constexpr uint32_t kLeftStatus = 0x21400A;
  static constexpr uint32_t kTopStatus = 0x21800A;
  // Register 7 of the third FPGA Config widget, at 2293760 or 0x230000. A failure here makes flash
  // reads fail.
  static constexpr uint32_t kFlashAnswer = 0x230007;

  TamselBoard() : WholeBoard(kTamsel) {
    EXPECT_TRUE(sim::WriteTamselBitstreams(directory.Path()));
    tamsel.SetBitstreamDirectory(directory.Path());
    EXPECT_EQ(tamsel.Open(), QAZ_STATUS_SUCCESS);
  }

  sim::FpgaConfiguration& Fpgas(size_t block) { return *board.Attached<sim::FpgaConfiguration>(block); }
  // Adds a new flash to block 2 on each call, so what could be read before, such as the serial
  // number, is gone until a test programs the returned cells.
  sim::FlashArray& ErasedFlash() { return board.Attached<sim::SpiEngine>(2)->AddFlash<sim::SerialFlash>(1).Cells(); }
  std::string File(const char* name) const { return directory.Path() / name; }

  /// What has been added to the status text.
  std::string Progress() { return tamsel.GetStatus().substr(std::string_view("Widget instantiation - OK\n").size()); }

  /// Takes a widget away by putting one of another class in its place.
  void Remove(VexaWidgetType type, uint32_t instance) {
    ASSERT_EQ(tamsel.MapWidget(std::make_unique<VexaWidget>(), type, instance), QAZ_STATUS_SUCCESS);
  }

  // The base class has already created the device when this reference is bound, and the directory
  // below exists before the constructor's body writes to it.
  VexaTamselDevice& tamsel = dynamic_cast<VexaTamselDevice&>(*device);
  TemporaryDirectory directory;
  ReportCapture reports;
};

TEST_F(TamselBoard, LoadsItsFpgasOnceForAllClients) {
  const Bytes audio(1000, 0x5A);  // A header is not needed.
  ASSERT_TRUE(sim::WriteFile(File("pettle4audioexp.bit"), audio));
  EXPECT_EQ(tamsel.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(tamsel.GetStatus(),
            "Widget instantiation - OK\nFPGAs loaded - OK\nAurora slot 0 retry count=0\nAurora slot 1 retry count=0\n"
            "Hardware initialized - OK");
  Bytes sent = audio;
  // The 1000 bytes of the file must arrive unchanged, followed by 16 bytes of 0xFF.
  sent.resize(1016, 0xFF);
  EXPECT_EQ(Fpgas(2).Bitstream(1), sent);
  // A file without a header still loads; its stamp reads as zeros. The video file beside it keeps
  // the stamp from its own header.
  EXPECT_EQ(tamsel.GetAEFirmwareDate(), " Date: 0000/00/00 Time: 00:00:00");
  EXPECT_EQ(tamsel.GetVEFirmwareDate(), " Date: 2020/07/08 Time: 09:10:11");
  EXPECT_EQ(std::get<2>(Parse(Fpgas(2).Bitstream(2))), 0x20200708u);
  // Numbers 0 to 3 map to block fpga / 2 and device fpga % 2, so 3 is device 1 of block 1. All
  // four must hold a bitstream with the same date.
  for (const uint32_t fpga : {0, 1, 2, 3})
    EXPECT_EQ(std::get<2>(Parse(Fpgas(fpga / 2).Bitstream(fpga % 2))), 0x20200131u);

  // A second client of the same board. It is not ready before Initialize, and not ready after
  // Initialize either until it has been opened.
  VexaTamselDevice second;
  bool done = false;
  EXPECT_EQ(second.GetStatus(), "Not initialized");
  EXPECT_EQ(second.IsHardwareInitialized(done), QAZ_STATUS_NOT_READY);
  ASSERT_EQ(second.Initialize({.deviceType = 3, .name = "Tamsel"}), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(second.InitializeDeviceHardware(), QAZ_STATUS_NOT_READY);
  ASSERT_EQ(second.Open(), QAZ_STATUS_SUCCESS);
  // A directory that does not exist proves that this client reads no file: any load would fail.
  // Its status text accordingly lacks the line about loaded FPGAs, though both links are still
  // brought up.
  second.SetBitstreamDirectory(File("nowhere"));
  EXPECT_EQ(second.InitializeDeviceHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(second.GetStatus(),
            "Widget instantiation - OK\nAurora slot 0 retry count=0\nAurora slot 1 retry count=0\n"
            "Hardware initialized - OK");
}

TEST_F(TamselBoard, LeavesAnEmptySlotAlone) {
  // A presence register of 0 means no card. That is no error: the slot's FPGAs and its link are
  // skipped, and the rest of the start goes on.
  board.SetRegister(kSlotStatus[0], 0);
  EXPECT_EQ(tamsel.InitializeDeviceHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Progress(), "FPGAs loaded - OK\nAurora slot 1 retry count=0\nHardware initialized - OK");
  EXPECT_FALSE(Fpgas(0).IsConfigured(0));
  EXPECT_TRUE(Fpgas(1).IsConfigured(1));
}

TEST_F(TamselBoard, TakesAnyAnswerAboveZeroFromItsInitializedFlagAsSuccess) {
  constexpr uint32_t kFlag = 0x8000000;
  // The answer 1 is neither success nor a negative error. For this flag both the read and the
  // write turn it into success, unlike the presence read in the next test, where it becomes a
  // failure.
  board.FailReads(kFlag, sim::Failure::Status(QazStatus(1)));
  board.FailWrites(kFlag, sim::Failure::Status(QazStatus(1)));
  bool done = false;
  EXPECT_EQ(tamsel.IsHardwareInitialized(done), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(tamsel.SetHardwareInitialized(true), QAZ_STATUS_SUCCESS);
}

TEST_F(TamselBoard, DoesNotTakeAnUnreadableSlotForAnEmptyOne) {
  // A presence read answered 1 stores nothing: the card may well be there.
  for (const auto& [answer, status] : {std::pair{QAZ_STATUS_BUSY, QAZ_STATUS_BUSY}, {QazStatus(1), QAZ_STATUS_FAIL}}) {
    // Each answer gets a new board, so that nothing carries over from the round before.
    WholeBoard other(kTamsel);
    auto& otherTamsel = dynamic_cast<VexaTamselDevice&>(*other.device);
    otherTamsel.SetBitstreamDirectory(directory.Path());
    ASSERT_EQ(otherTamsel.Open(), QAZ_STATUS_SUCCESS);
    other.board.FailReads(kSlotStatus[1], sim::Failure::Status(answer));
    // A real error such as BUSY is handed on as it is, while the answer 1 is turned into FAIL, so
    // the caller can't mistake it for success.
    EXPECT_EQ(otherTamsel.InitializeHardware(), status) << answer;
    EXPECT_EQ(otherTamsel.GetStatus(), "Widget instantiation - OK\n") << answer;
    // Bit 0 of this register is the initialized flag. It must stay clear after a failed start, or
    // the next client would skip the loading.
    EXPECT_EQ(other.board.Register(0x8000000) & 1, 0u) << answer;
    EXPECT_EQ(otherTamsel.initAuroraSlot(1), status) << answer;
    // The failure belongs to slot 1 only: slot 0 can still be brought up, and only its line joins
    // the status text.
    EXPECT_EQ(otherTamsel.initAuroraSlot(0), QAZ_STATUS_SUCCESS) << answer;
    EXPECT_EQ(otherTamsel.GetStatus(), "Widget instantiation - OK\nAurora slot 0 retry count=0\n") << answer;
  }
}

TEST_F(TamselBoard, StopsAtAFileThatItCannotTake) {
  // Runs the whole start again and checks the status it returns, the report from the load, and the
  // last line of the status text. Only the end is compared because earlier lines may stand before
  // it.
  const auto expectFailure = [&](QazStatus status, const std::string& report, const char* line) {
    EXPECT_EQ(tamsel.InitializeHardware(), status);
    EXPECT_TRUE(reports.Contains("VexaTamselDevice::loadFPGA: " + report)) << report;
    EXPECT_THAT(Progress(), EndsWith(line));
  };
  // The files are broken in the reverse of the order they are loaded in, and stay broken. Each new
  // fault must therefore be met before the older ones: audio expansion first, then video
  // expansion, then the scalers.
  const std::string scaler = File("pettle4scaler.bit");
  std::filesystem::resize_file(scaler, 0xFFFFFFF0);
  expectFailure(QAZ_STATUS_NO_OBJECT, "can not allocate bit stream buffer", "Scaler 0 FPGA 0 - load FAILED\n");

  const std::string video = File("pettle4videoexp.bit");
  std::filesystem::resize_file(video, 0);
  expectFailure(QAZ_STATUS_IO, "bit file " + video + " is empty", "Video expansion FPGA - load FAILED\n");

  const std::string audio = File("pettle4audioexp.bit");
  std::filesystem::remove(audio);
  expectFailure(QAZ_STATUS_IO, "Cannot open bit file " + audio, "Audio expansion FPGA - load FAILED\n");

  // Writes the whole set again, which mends all three files before the faults inside the FPGAs are
  // tried.
  ASSERT_TRUE(sim::WriteTamselBitstreams(directory.Path()));
  Fpgas(1).RejectAfter(1, 20);  // As it does a garbled file.
  expectFailure(QAZ_STATUS_FAIL, "Error loading FPGA " + scaler, "Scaler 1 FPGA 1 - load FAILED\n");

  // The FPGA is told to expect the full length before the file is cut to 40 bytes. The other way
  // round it would expect just 40 and could take the stump as complete.
  Fpgas(2).SetBitstreamSize(2, std::filesystem::file_size(video));
  std::filesystem::resize_file(video, 40);
  expectFailure(QAZ_STATUS_FAIL, "Error loading FPGA " + video, "Video expansion FPGA - load FAILED\n");
}

TEST_F(TamselBoard, TriesEachFpgaFiveTimes) {
  // Four failures leave the fifth try to succeed, while five use up all the tries.
  for (const auto& [failures, status] : {std::pair{4, QAZ_STATUS_SUCCESS}, {5, QAZ_STATUS_FAIL}}) {
    WholeBoard other(kTamsel);
    ASSERT_EQ(other.device->Open(), QAZ_STATUS_SUCCESS);
    // A try ends at its first failed message, so failing messages 0 to 3 spoils four tries and
    // message 4 begins the good one.
    for (int i = 0; i < failures; ++i) other.board.FailMessage(i, sim::Failure::Transport());
    std::string text;
    uint32_t date = 0;
    uint32_t time = 0;
    EXPECT_EQ(dynamic_cast<VexaTamselDevice&>(*other.device)
                  .loadFPGA(File("pettle4scaler.bit").c_str(), 0, 0, text, date, time),
              status);
  }
}

TEST_F(TamselBoard, ResetsALinkUntilItIsUpTwiceInARow) {
  // The first and third reads give 0xABC, which is not the link-up value. Read 1 fails; read 2 is
  // good but read 3 breaks the run, which is the second failure; reads 4 and 5 are good twice in a
  // row. That gives two fail lines and a retry count of 2.
  board.OnRead(kLeftStatus, [reads = 0](uint32_t up) mutable { return ++reads == 1 || reads == 3 ? 0xABCu : up; });
  clock.Restart();
  board.ClearLog();
  EXPECT_EQ(tamsel.initAuroraSlot(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Progress(),
            "Aurora slot 0 fail: main=13f3f111 lh=abc th=3f3f111\nAurora slot 0 fail: main=13f3f111 lh=abc th=3f3f111\n"
            "Aurora slot 0 retry count=2\n");
  // Two failures take 3000 ms, or 1500 each, the same rate as the 15000 ms for ten failures in the
  // next test.
  EXPECT_EQ(clock.SleptMs(), 3000);

  std::vector<std::pair<uint32_t, uint32_t>> writes;
  for (const sim::Access& write : board.Writes()) writes.emplace_back(write.reg, write.value);
  // Keeps just the first reset: 0x110 goes to three registers, then 0 to the same three in the
  // same order. If fewer writes had been made, resize would fill up with zero pairs and the
  // comparison would fail.
  writes.resize(6);
  EXPECT_EQ(writes, (decltype(writes){
                        {0x218008, 0x110}, {0x214008, 0x110}, {1284, 0x110}, {0x218008, 0}, {0x214008, 0}, {1284, 0}}));
}

TEST_F(TamselBoard, GivesUpOnADeadLink) {
  // The failed read shows up as th=0 in the report, while the other two values still read as up.
  // One dead part is enough to fail the slot, after ten attempts.
  board.FailReads(kTopStatus, sim::Failure::Transport());
  clock.Restart();
  EXPECT_EQ(tamsel.initAurora(), QAZ_STATUS_FAIL);
  EXPECT_EQ(clock.SleptMs(), 15000);
  EXPECT_EQ(reports.Count("initAuroraIF: Aurora slot 0 fail: main=13f3f111 lh=3f3f111 th=0"), 10);
  EXPECT_TRUE(reports.Contains("Aurora interface (0) init FAILURE"));
  EXPECT_THAT(Progress(), EndsWith("th=0\nAurora slot 0 - initialization FAILED\n"));
}

TEST_F(TamselBoard, TellsWhyItDoesNotAnswer) {
  // All ones is what a PCI read typically returns when no device answers, so this value counts as
  // a failure although the read itself succeeded.
  board.SetRegister(0, 0xFFFFFFFF);
  EXPECT_EQ(tamsel.GetHardwareStatus(), QAZ_STATUS_FAIL);
  board.FailReads(0, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(tamsel.GetHardwareStatus(), QAZ_STATUS_DISABLED);
  board.ClearFailures();
  // Of the two errors tried, DISABLED is handed on to the caller and BUSY is turned into FAIL.
  board.FailReads(0, sim::Failure::Status(QAZ_STATUS_BUSY));
  EXPECT_EQ(tamsel.GetHardwareStatus(), QAZ_STATUS_FAIL);
  board.ClearFailures();
  board.FailReads(0, sim::Failure::Status(QazStatus(1)));  // An answer above 0, which brought back a 0.
  EXPECT_EQ(tamsel.GetHardwareStatus(), QAZ_STATUS_SUCCESS);
  // Three calls failed and each text was reported once, so the last call, which succeeded, added
  // none of them.
  for (const std::string text :
       {"Hardware PCI register read failed", "Hardware is disabled", "Failed to read hardware status register"}) {
    EXPECT_EQ(reports.Count("VexaTamselDevice::GetHardwareStatus: " + text), 1) << text;
  }
}

// Does not use the fixture, which would set a directory of its own.
TEST(TamselBitstreams, AreLookedForInTheFirmwareDirectoryUnlessTold) {
  WholeBoard whole(kTamsel);
  auto& tamsel = dynamic_cast<VexaTamselDevice&>(*whole.device);
  ASSERT_EQ(tamsel.Open(), QAZ_STATUS_SUCCESS);
  const ReportCapture reports;
  // The result is dropped because it depends on the files of the machine that runs the test.
  std::ignore = tamsel.loadFPGAs();
  // Whether this machine holds the file or not, the first load names it: as missing, unreadable or loaded.
  EXPECT_TRUE(reports.Contains("/usr/qaz/firmware/pettle4audioexp.bit"));
}

TEST_F(TamselBoard, NamesItsFirmware) {
  ASSERT_EQ(tamsel.loadFPGAs(), QAZ_STATUS_SUCCESS);
  // 0x2A is 42. The audio version takes only the low 12 bits: 0x12345 gives 0x345, which is 837.
  board.SetRegister(2, 0xA000002A);
  board.SetRegister(0x200004, 0x12345);
  board.SetRegister(0x240004, 7);
  EXPECT_EQ(tamsel.GetFirmwareInfo(), "Firmware Version=42 Date: 2020/01/31 Time: 12:34:56");
  EXPECT_EQ(tamsel.GetAEFirmwareInfo(), "AE Firmware Version=837 Date: 2020/02/03 Time: 04:05:06");
  EXPECT_EQ(tamsel.GetVEFirmwareInfo(), "VE Firmware Version=7 Date: 2020/07/08 Time: 09:10:11");

  // The leading B in place of A makes the version read as Safeboot, with the same number 42.
  board.SetRegister(2, 0xB000002A);
  ErasedFlash();
  board.FailReads(0x200004, sim::Failure::Transport());
  // Messages are counted from here, so the first goes through and the second fails. The date must
  // be asked for next, before another call uses up the failure.
  board.FailMessage(1, sim::Failure::Transport());
  EXPECT_EQ(tamsel.GetVEFirmwareDate(), " Unknown");
  EXPECT_TRUE(reports.Contains("GetVEFirmwareDate: failed to read ae ve firmware time"));
  EXPECT_EQ(tamsel.GetAEFirmwareVersion(), "Version=Unknown");
  EXPECT_EQ(tamsel.GetFirmwareInfo(), "Firmware Version= Safeboot - 42  unknown");
  // None of the unknown answers above has touched the status text. The two failures below do
  // replace it, and as a whole, not by adding a line.
  EXPECT_EQ(Progress(), "FPGAs loaded - OK\n");

  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(tamsel.GetFirmwareVersion(), "  unknown");
  EXPECT_EQ(tamsel.GetStatus(), "ERROR:  Could not read firmware version");
  board.FailRegister(kFlashAnswer, sim::Failure::Transport());
  EXPECT_EQ(tamsel.GetFirmwareDate(), "  unknown");
  EXPECT_EQ(tamsel.GetStatus(), "Read Flash - FAILED");
}

TEST_F(TamselBoard, ReadsItsSerialNumber) {
  std::string serial;
  EXPECT_EQ(tamsel.ReadSerialNumber(serial), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(serial, "SIM000000001");

  sim::FlashArray& flash = ErasedFlash();
  // An erased flash holds no serial number. The call fails and leaves the caller's string with the
  // one read before.
  EXPECT_EQ(tamsel.ReadSerialNumber(serial), QAZ_STATUS_FAIL);
  EXPECT_EQ(tamsel.GetStatus(), "Serial Number: NOT FOUND");
  EXPECT_EQ(serial, "SIM000000001");

  // 300 characters with no end mark: the serial number is cut at 256.
  flash.Program(0xFF0000, Bytes(300, 'x'));
  EXPECT_EQ(tamsel.ReadSerialNumber(serial), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(serial, std::string(256, 'x'));

  board.FailRegister(kFlashAnswer, sim::Failure::Transport());
  EXPECT_EQ(tamsel.ReadSerialNumber(serial), QAZ_STATUS_FAIL);
  EXPECT_EQ(tamsel.GetStatus(), "Read Flash - FAILED");
}

TEST_F(TamselBoard, NamesItsUnitAsTheSourceOfItsReports) {
  Remove(VEXA_WidgetType_TamselControl, 0);
  Remove(VEXA_WidgetType_Scaler4k, 0);
  // Created after the widgets are removed, so it collects only what the three calls below report.
  // They must all name the same source.
  const SourceCapture sources;
  EXPECT_EQ(tamsel.InitializeDeviceHardware(), QAZ_STATUS_FAIL);
  EXPECT_EQ(tamsel.GetAEFirmwareInfo(), "AE Firmware Version=Unknown Unknown");
  EXPECT_EQ(tamsel.initAuroraSlot(0), QAZ_STATUS_FAIL);
  EXPECT_THAT(sources.Sources(), ElementsAre(SourceCapture::Source{6, "device/tamseldevice"}));
}

TEST_F(TamselBoard, ReportsAMissingWidget) {
  Remove(VEXA_WidgetType_TamselControl, 0);
  EXPECT_EQ(tamsel.InitializeDeviceHardware(), QAZ_STATUS_FAIL);
  // Loading the FPGAs does not need the control widget, but starting the hardware does.
  EXPECT_EQ(tamsel.loadFPGAs(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(tamsel.GetAEFirmwareInfo(), "AE Firmware Version=Unknown Unknown");
  EXPECT_EQ(tamsel.GetStatus(), "ERROR:  VexaTamselControlWidget not found");

  // Slot 0 loses its scaler and slot 1 its slot widget; either loss is enough to fail the link.
  // Removed widgets stay removed, so the losses add up down to the end of the test.
  Remove(VEXA_WidgetType_Scaler4k, 0);
  Remove(VEXA_WidgetType_ExpansionSlot, 1);
  EXPECT_EQ(tamsel.initAuroraSlot(0), QAZ_STATUS_FAIL);
  EXPECT_EQ(tamsel.initAuroraSlot(1), QAZ_STATUS_FAIL);
  EXPECT_EQ(tamsel.loadFPGAs(), QAZ_STATUS_FAIL);

  Remove(VEXA_WidgetType_ConfigFPGA, 2);
  std::string serial;
  EXPECT_EQ(tamsel.loadFPGAs(), QAZ_STATUS_FAIL);
  // Both the version and the date are read through this third FPGA Config widget, so both parts
  // turn unknown, and the serial number can't be read either.
  EXPECT_EQ(tamsel.GetFirmwareInfo(), "Firmware   unknown  unknown");
  EXPECT_EQ(tamsel.GetStatus(), "ERROR:  VexaConfigFPGAWidget not found");
  EXPECT_EQ(tamsel.ReadSerialNumber(serial), QAZ_STATUS_FAIL);
}

TEST(Tamsel, CountsItsSequencersOnceAndNothingElse) {
  const StartedBoard<BoardNotingCounts<VexaTamselDevice>> started(kTamsel);
  ASSERT_EQ(started.status, QAZ_STATUS_SUCCESS);
  // ElementsAre wants exactly this list, so counting the sequencers twice, or counting another
  // feature, fails the test.
  EXPECT_THAT(started.device.store.counted, testing::ElementsAre(VEXA_Feature_SequencerWidget));
}

}  // namespace
}  // namespace vexa::test
