/*
 * Runs the second version of the ancillary data extractor against a simulated board and checks the
 * registers it programs. Setting a ring describes the memory and setting a source describes the
 * signal; either call recomputes the address windows of the two fields from both. The widget also
 * stores ring and source in virtual registers, from which a second widget on the same board picks
 * them up. Later tests cover the ignore lists, the sequence tasks for one buffer slot, and which
 * statuses end a series of accesses and which let it run on.
 */
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"

#include <array>

#include "tests/widgets/anc/anc_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAncExtractorV2Widget;
using ExtractorV2 = WidgetTest<Widget, kTamsel>;
using Task = _VexaRegSequenceTask;

// The block's own registers start at the first base and the stored state at the second. The third
// is also the last address of an empty window at 0, since 0 + 0 - 1 wraps to it.
constexpr uint32_t kBase = 2624;
constexpr uint32_t kVirtualBase = 0x8000000 + 2048;
constexpr uint32_t kAll = 0xFFFFFFFF;

// Both rows list a second base, so instance 1 exists in each half. A board with just one of the
// halves must still refuse it, because the widget needs hardware registers and virtual registers
// alike.
TEST(ExtractorV2Mapping, NeedsItsInstanceInBothKindsOfRegister) {
  static constexpr FeatureRow kHalves[] = {
      {VEXA_Feature_AncExtractorWidget, {2624, 2688}},
      {VEXA_Feature_AncExtractorVirtual, {2048, 2112}},
  };
  for (const FeatureRow& half : kHalves) {
    // A span of length one puts a single feature on the board; the streamed feature tells which
    // half was present when the check fails.
    EXPECT_EQ(Bench(kTamsel, {&half, 1}).InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE) << half.feature;
  }
  EXPECT_EQ(Bench(kTamsel, kHalves).InitializeStatus<Widget>(1), QAZ_STATUS_SUCCESS);
}

// Buffer 3 starts at 0x100000 + 3 * 0x2000 = 0x106000. A progressive scan gives field 1 the whole
// buffer and field 2 an empty window; an interlaced scan splits it at 0x107000. The registers hold
// first and last addresses, not sizes.
TEST_F(ExtractorV2, SharesOutTheSelectedBufferByTheScan) {
  VexaAncBufferConfiguration ring = Ring(0x100000, 0x2000, 3);
  EXPECT_EQ(SetRing(widget, ring), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x106000, 0x107FFF, 0, kAll}));
  EXPECT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x106000, 0x106FFF, 0x107000, 0x107FFF}));

  // Explicit offsets and sizes replace the even split. Buffer 1 starts at 0x102000, so field 1
  // runs from 0x102010 to 0x10210F and field 2 from 0x102400 to 0x1025FF.
  ring.SetField1Offset(0x10);
  ring.SetField1Size(0x100);
  ring.SetField2Offset(0x400);
  ring.SetField2Size(0x200);
  EXPECT_EQ(SetRing(widget, ring), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.UpdateBufferNumber(1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x102010, 0x10210F, 0x102400, 0x1025FF}));
  // The virtual registers hold base, size and number of the ring. The number is 1 because
  // UpdateBufferNumber stores its argument as well as moving the windows.
  EXPECT_EQ(board.Registers(kVirtualBase, 3), (Words{0x100000, 0x2000, 1}));
}

// The picture is 1080p, but on this transport the lines are those of 1080i: 561 and 1124, then 563
// and 1125. The transport decides the raster, not the picture.
TEST_F(ExtractorV2, ProgramsTheRasterOfTheTransportAndStoresItForOtherClients) {
  const VexaSDITransport levelB(k1080p, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  ASSERT_EQ(SetRing(widget, Ring(0x100000, 0x2000, 3)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SetSource(widget, k1080p, &levelB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 9, 3), (Words{Halves(561, 1124), 1125, Halves(563, 1125)}));
  EXPECT_EQ(board.Register(kVirtualBase + 16), 34u);

  // This widget never had a ring or a source set on it, so whatever it returns was read from the
  // virtual registers.
  Widget& other = Map<Widget>();
  VexaAncBufferConfiguration ring;
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  EXPECT_EQ(other.GetConfiguration(&ring), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(other.GetSourceConfiguration(&configuration, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(other.GetSourceConfiguration(nullptr, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(ring, &VexaAncBufferConfiguration::GetBufferNumber), 3u);
  EXPECT_EQ(configuration, VexaVideoConfiguration(k1080p));
  EXPECT_EQ(transport, levelB);

  // The stored transport makes the split an interlaced one here too: buffer 0 is cut at 0x101000
  // although the stored picture is progressive.
  EXPECT_EQ(other.UpdateBufferNumber(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x100000, 0x100FFF, 0x101000, 0x101FFF}));
}

// Setting the source picks the list by the picture, so 486i gets the standard definition bytes.
// Enabling picks by the transport, and the same signal on a 3G link then gets the high definition
// list.
TEST_F(ExtractorV2, ChoosesTheIgnoreListByPixelRateButOnEnablingByTransport) {
  const VexaSDITransport twoSD(k486i, VEXA_TransportMap_3Gb_2xLowRate, VEXA_TransportLink_1);
  EXPECT_EQ(SetSource(widget, k486i, &twoSD), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 12, 5), (Words{0xF9FBFDFF, 0xF8FAFCFE, 0xECEDEEEF, 0xC1, 0}));

  // Bit 28 switches memory writes off. Enabling clears it and sets the four enables in bits 0, 4,
  // 8 and 12, hence 0x1111.
  board.SetRegister(kBase, 0x10000000);
  EXPECT_EQ(widget.EnableExtraction(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x1111u);
  EXPECT_EQ(board.Registers(kBase + 12, 5), (Words{0xE4E5E6E7, 0xE0E1E2E3, 0xA4A5A6A7, 0xA0A1A2A3, 0xC1}));

  // Disabling reverses both steps and also empties the ignore list, so a later enable has to write
  // the list again.
  EXPECT_EQ(widget.DisableExtraction(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x10000000u);
  EXPECT_EQ(board.Registers(kBase + 12, 5), Words(5, 0));
}

// Both overrides count the call and fail. If the widget went through the virtual methods, the
// count would rise and the lists would not be written; a derived class therefore cannot change the
// lists this way.
TEST_F(ExtractorV2, WritesItsOwnIgnoreListsWithoutAskingADerivedClass) {
  struct Derived : Widget {
    QazStatus GetDefaultPacketIgnoreDIDsSD(uint8_t*) override { return ++asked, QAZ_STATUS_FAIL; }
    QazStatus GetDefaultPacketIgnoreDIDsHD(uint8_t*) override { return ++asked, QAZ_STATUS_FAIL; }
    int asked = 0;
  };
  Derived& derived = Map<Derived>();
  EXPECT_EQ(SetSource(derived, k486i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 12, 5), (Words{0xF9FBFDFF, 0xF8FAFCFE, 0xECEDEEEF, 0xC1, 0}));
  EXPECT_EQ(SetSource(derived, k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(derived.EnableExtraction(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 12, 5), (Words{0xE4E5E6E7, 0xE0E1E2E3, 0xA4A5A6A7, 0xA0A1A2A3, 0xC1}));
  EXPECT_EQ(derived.asked, 0);
}

// Checks come before the first access and before the remembered source is replaced, so a refused
// call leaves the widget as it was.
TEST_F(ExtractorV2, RefusesASourceWithoutAStandardAndKeepsTheOldOne) {
  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  // Drops the accesses of the accepted source; otherwise the check for an empty log could not
  // speak for the refusals alone.
  board.ClearLog();

  const VexaSDITransport unknown;
  EXPECT_EQ(SetSource(widget, k1080i, &unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(SetSource(widget, VexaVideoFormat{254}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetDefaultPacketIgnoreDIDsSD(nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // Shows which source survived. The refused 1080i would have split the 0x100 bytes in two, but
  // field 1 gets them all, from 0x1000 to 0x10FF, as the earlier 1080p demands.
  EXPECT_EQ(SetRing(widget, Ring(0x1000, 0x100)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase + 1, 4), (Words{0x1000, 0x10FF, 0, kAll}));
}

// Without a transport the widget derives one from the format. If the configuration cannot give its
// format, the widget falls back on the transport it already has, and refuses only when there is
// none.
TEST_F(ExtractorV2, KeepsItsTransportForAConfigurationThatCannotNameItsFormat) {
  const Nameless nameless(k1080i);
  board.ClearLog();
  EXPECT_EQ(widget.SetSourceConfiguration(&nameless, nullptr), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());

  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  // Wiped so that the lines checked below must come from the second call and not from the accepted
  // 1080p source.
  board.SetRegisters(kBase + 9, {0, 0, 0});
  EXPECT_EQ(widget.SetSourceConfiguration(&nameless, nullptr), QAZ_STATUS_SUCCESS);
  // Counts over both calls, the refused one and the accepted one.
  EXPECT_EQ(nameless.asked, 2);
  EXPECT_EQ(board.Registers(kBase + 9, 3), (Words{Halves(1122, 1122), 1125, Halves(1, 1)}));
  VexaSDITransport transport;
  EXPECT_EQ(Map<Widget>().GetSourceConfiguration(nullptr, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport, VexaSDITransport(k1080p, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1));
}

TEST_F(ExtractorV2, ReadsTheTimeCodeAndChoosesTheAnalogByte) {
  ExpectAccessors<Widget, uint32_t>(board, widget,
                                    {{&Widget::SetTimeCodeSelect, &Widget::GetTimeCodeSelect, kBase + 23, 0xFF}});

  // The last word is shared. Its low byte 0x01 and next byte 0xA2 are the two DBB values, and bit
  // 16 is the first detect flag; bit 17 is clear. The flags are seeded the other way round, so
  // both have to be written.
  board.SetRegisters(kBase + 24, {0x01020304, 0x05060708, 0x1A201});
  Words words(4);
  std::pair present(false, true);
  EXPECT_EQ(widget.GetTimeCodeData(words[0], words[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeDBB(words[2], words[3]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeDetect(present.first, present.second), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(words, (Words{0x01020304, 0x05060708, 0x01, 0xA2}));
  EXPECT_EQ(present, std::pair(true, false));

  // The bit means the low byte, so asking for false sets bit 31.
  EXPECT_EQ(widget.SetAnalogCaptureToMSB(false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x80000000u);

  // A single read gives its own status, even one above 0.
  constexpr QazStatus kNoSuccess{1};
  for (const uint32_t reg : {kBase, kBase + 6, kBase + 26}) board.FailReads(reg, sim::Failure::Status(kNoSuccess));
  bool overflow = true;
  EXPECT_EQ(widget.GetTimeCodeDBB(words[2], words[3]), kNoSuccess);
  EXPECT_EQ(widget.GetTimeCodeDetect(present.first, present.second), kNoSuccess);
  EXPECT_EQ(widget.GetByteCountCurrent(words[0], overflow), kNoSuccess);
  EXPECT_EQ(widget.GetExtractionEnable(present.first), kNoSuccess);
}

// A 1 stops the raster part as a real error would. Four writes are recorded before it; the one
// that fails is not counted.
TEST_F(ExtractorV2, EndsTheRasterAtAnyStatusButSuccessAndTakesOneLaterOn) {
  constexpr QazStatus kNoSuccess{1};
  board.FailWrites(kBase + 5, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(SetSource(widget, k1080i), kNoSuccess);
  EXPECT_THAT(board.Writes(), testing::SizeIs(4));

  // From the ignore list on, only a status below 1 ends it.
  board.ClearFailures();
  board.FailWrites(kBase + 12, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  // The last write lands among the virtual registers, so the call ran on past the ignore list and
  // the buffers to storing the source.
  EXPECT_GE(board.Writes().back().reg, kVirtualBase);

  // An analog window that cannot be cleared ends it there: no ignore list, buffers or stored source follow.
  board.ClearFailures();
  board.ClearLog();
  // A clean run supplies the reference. It is cut at the first write to the second capture window,
  // and the failing run must then produce exactly that beginning, ending with the first window.
  ASSERT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  auto expected = board.Writes();
  expected.erase(std::ranges::find(expected, kBase + 19, &sim::Access::reg), expected.end());
  board.FailWrites(kBase + 19, sim::Failure::Transport());
  board.ClearLog();
  EXPECT_EQ(SetSource(widget, k1080i), QAZ_STATUS_IO);
  EXPECT_EQ(board.Writes(), expected);
  EXPECT_EQ(expected.back().reg, kBase + 18);
}

TEST_F(ExtractorV2, WritesNoCaptureLinesAfterAFailedRead) {
  constexpr auto kC1 = VEXA_AncExtractAnalogChannel_CField1;
  board.SetRegisters(kBase + 17, {Halves(10, 270), 0, 0, 0x80});
  for (const uint32_t reg : {kBase + 17, kBase + 20}) {
    board.ClearFailures();
    board.FailReads(reg, sim::Failure::Transport());
    EXPECT_EQ(widget.AddAnalogCaptureLines(kC1, 12, 0), QAZ_STATUS_IO) << reg;
  }
  board.ClearFailures();
  // A status from the driver stops it just like a broken transport, and is returned unchanged.
  board.FailReads(kBase + 17, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.SetAnalogCaptureLines(VEXA_AncExtractAnalogChannel_YField2, 271, 0), QAZ_STATUS_DISABLED);
  EXPECT_THAT(board.Writes(), IsEmpty());
  EXPECT_EQ(board.Register(kBase + 20), 0x80u);
}

// The first argument selects capture, and both preparing and releasing fail without it. The six
// tasks are four window writes and two byte count reads.
TEST_F(ExtractorV2, ServesOnlyACapturingSequence) {
  EXPECT_EQ(widget.PrepareSequence(false, true, 4), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.ReleaseSequence(false, true, 4), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.PrepareSequence(true, true, 4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.ReleaseSequence(true, true, 4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetSequenceNumTasks), 6u);

  uint32_t value = 0;
  EXPECT_EQ(widget.GetSequencePipelineDepth(2, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSequenceFrameBuffer(0, 1, value, value), QAZ_STATUS_BAD_PARAM);
  // The depth query gave 3 and the refused frame buffer query left it alone, so this one check
  // covers both calls.
  EXPECT_EQ(value, 3u);
  EXPECT_EQ(widget.InitializeSequenceTasks(0, 0, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.ReadSequenceTasks(0, 0, value, value, value, value, nullptr), QAZ_STATUS_NULL);
}

// Buffer addresses come from the ring and source that the widget remembers, so tasks can be filled
// and decoded without touching the board. Slot 2 starts at 0x100000 + 2 * 0x2000 = 0x104000, and
// the interlaced source places field 2 at 0x105000.
TEST_F(ExtractorV2, FillsAndDecodesASlotsTasksWithoutAnAccess) {
  ASSERT_EQ(SetRing(widget, Ring(0x100000, 0x2000)), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  board.ClearLog();

  std::array<Task, 6> tasks;
  // A marker in each result shows what is touched: the four write tasks keep the 7, while the two
  // read tasks have theirs cleared.
  tasks.fill({.taskResult = 7});
  EXPECT_EQ(widget.InitializeSequenceTasks(2, 0, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(
      tasks, ElementsAre(Task{1, kAll, kAll, 1, kBase + 1, 0x104000, kAll, 7},
                         Task{1, kAll, kAll, 1, kBase + 2, 0x105000, kAll, 7},
                         Task{1, kAll, kAll, 1, kBase + 3, 0x105000, kAll, 7},
                         Task{1, kAll, kAll, 1, kBase + 4, 0x106000, kAll, 7},
                         Task{2, kAll, kAll, kAll, kBase + 7, 0, 0, 0}, Task{2, kAll, kAll, kAll, kBase + 8, 0, 0, 0}));

  Words out(4);
  const auto decode = [&] { return widget.ReadSequenceTasks(2, 0, out[0], out[1], out[2], out[3], tasks.data()); };
  // Only the low 16 bits are the count, so 0x00FF0021 gives 0x21. Bit 28 in the second result
  // marks an overflow, which makes the decoding fail although both counts and offsets are still
  // delivered.
  tasks[4].taskResult = 0x00FF0021;
  tasks[5].taskResult = 0x10000FF0;
  EXPECT_EQ(decode(), QAZ_STATUS_FAIL);
  EXPECT_EQ(out, (Words{0, 0x1000, 0x21, 0xFF0}));
  EXPECT_THAT(board.Log(), IsEmpty());

  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.InitializeSequenceTasks(2, 0, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Words{tasks[0].taskValue, tasks[1].taskValue, tasks[2].taskValue, tasks[3].taskValue}),
            (Words{0x104000, 0x106000, 0, 0}));
  EXPECT_EQ(decode(), QAZ_STATUS_SUCCESS);
  // Offsets are taken from the slot's start. Field 2 has no window here and begins at 0, so the
  // unsigned difference 0 - 0x104000 is 0xFFEFC000. The counts are 0 because filling the tasks
  // again cleared the old results.
  EXPECT_EQ(out, (Words{0, 0xFFEFC000, 0, 0}));
}

TEST_F(ExtractorV2, ReportsEveryFailedAccess) {
  VexaAncBufferConfiguration ring;
  // The six raster writes count only success itself; after them a 1 is no failure.
  const std::vector<QazStatus> source =
      ExpectEveryFailureReportedAnsweringOne([&] { return SetSource(widget, k1080i); });
  // One entry for each access made while setting the source, so adding or removing an access
  // changes the length and fails the comparison.
  std::vector<QazStatus> expected(66, QAZ_STATUS_SUCCESS);
  std::fill_n(expected.begin(), 6, QazStatus{1});
  EXPECT_EQ(source, expected);
  ExpectEveryFailureReported([&] { return SetRing(widget, Ring(0x1000, 0x100)); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.UpdateBufferNumber(1); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetSourceConfiguration(nullptr, nullptr); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetConfiguration(&ring); }, StatusOne::kSucceeds);
  // Enabling answers what its last write answered, disabling what emptying the list did.
  expected.assign(10, QAZ_STATUS_SUCCESS);
  // Of the ten accesses, only the last one hands its 1 to the caller.
  expected.back() = QazStatus{1};
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne([&] { return widget.EnableExtraction(); }), expected);
  ExpectEveryFailureReported([&] { return widget.DisableExtraction(); }, StatusOne::kSucceeds);
  uint32_t low = 0;
  uint32_t high = 0;
  ExpectEveryFailureReported([&] { return widget.GetTimeCodeData(low, high); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
