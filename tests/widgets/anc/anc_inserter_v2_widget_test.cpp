/*
 * Tests the V2 ancillary inserter widget on a board of simulated registers: calls go to the
 * widget, and registers, the access log or the returned status are compared with worked values.
 * The widget remembers its source and its ring of buffers and combines them when a buffer is
 * selected, so the order of the calls within a test decides the result. Faults stay on a register
 * until they are replaced or cleared, and a refused access does not appear in the log. Reference
 * logs must therefore be taken before a fault is set.
 */
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"

#include <array>

#include "tests/widgets/anc/anc_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAncInserterV2Widget;
using InserterV2 = WidgetTest<Widget, kTamsel>;
using Task = _VexaRegSequenceTask;

constexpr uint32_t kBase = 2560;
constexpr uint32_t kControl = kBase + 1;
constexpr uint32_t kPayload = kBase + 10;
// Three virtual words from here hold the ring: address, buffer size and selected number.
constexpr uint32_t kVirtualBase = 0x8000000 + 1984;
constexpr uint32_t kAll = 0xFFFFFFFF;

TEST_F(InserterV2, GivesTheBlockWholeHalvesOfTheSelectedBuffer) {
  // The byte counts, with field 1 in the low half, then the addresses of field 1 and field 2.
  const auto insertion = [&] {
    return Words{board.Register(kBase), board.Register(kBase + 2), board.Register(kBase + 3)};
  };
  VexaAncBufferConfiguration ring = Ring(0x100000, 0x2000, 3);
  ring.SetField1Offset(0x10);
  ring.SetField1Size(0x100);
  EXPECT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SetRing(widget, ring), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  // Buffer 3 starts at 0x100000 + 3 * 0x2000 = 0x106000. Under 1080i each field gets half, 0x1000
  // bytes, so field 2 is at 0x107000. The offset moves the first address alone, and the size of
  // 0x100 has no effect. The later change to 1080p does not touch these registers.
  EXPECT_EQ(insertion(), (Words{0x10001000, 0x106010, 0x107000}));

  EXPECT_EQ(widget.UpdateBufferNumber(1), QAZ_STATUS_SUCCESS);
  // Selecting a buffer applies the new 1080p source: buffer 1 goes whole to field 1, and field 2
  // gets 0 for both its words.
  EXPECT_EQ(insertion(), (Words{0x2000, 0x102010, 0}));
  EXPECT_EQ(board.Registers(kVirtualBase, 3), (Words{0x100000, 0x2000, 1}));

  EXPECT_EQ(SetRing(widget, Ring(0x100000, 0x20000)), QAZ_STATUS_SUCCESS);
  // 0x20000 does not fit the 16 bits of the count, whose low bits are 0.
  EXPECT_EQ(insertion(), (Words{0, 0x100000, 0}));
}

TEST_F(InserterV2, ProgramsTheRasterOfTheTransportAndStoresItForOtherClients) {
  const VexaSDITransport levelB(k1080p, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_1);
  // Nonzero masks, so that the zeros expected below prove that both were written.
  board.SetRegisters(kBase + 12, {1, 1});
  EXPECT_EQ(SetSource(widget, k1080p, &levelB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x310000u);
  EXPECT_EQ(board.Registers(kBase + 4, 10), (Words{8, Halves(21, 584), Halves(1920, 2200), 1125, Halves(563, 1125),
                                                   Halves(10, 572), 0x01204A8A, Halves(1, 564), 0, 0}));

  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  // Another widget has to find the source in what the first one left on the board.
  EXPECT_EQ(Map<Widget>().GetSourceConfiguration(&configuration, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(configuration, VexaVideoConfiguration(k1080p));
  EXPECT_EQ(transport, levelB);
}

TEST_F(InserterV2, StopsAtABlankingWindowThatItCannotClear) {
  board.ClearLog();
  // A successful run gives the reference, cut at its first write to the field 1 mask. The
  // comparison relies on the second call repeating writes whose values the registers already hold.
  ASSERT_EQ(SetSource(widget, k1080i), QAZ_STATUS_SUCCESS);
  auto expected = board.Writes();
  expected.erase(std::ranges::find(expected, kBase + 12, &sim::Access::reg), expected.end());
  board.FailWrites(kBase + 12, sim::Failure::Transport());
  board.ClearLog();
  EXPECT_EQ(SetSource(widget, k1080i), QAZ_STATUS_IO);
  EXPECT_EQ(board.Writes(), expected);  // Neither the other mask nor the stored source.
  EXPECT_EQ(expected.back(), Write(kBase + 11, 564, 0x7FF0000, 16));
}

TEST_F(InserterV2, RefusesASourceWithoutATimingAndKeepsTheOldOne) {
  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  board.ClearLog();

  VexaSDITransport transport;
  // A blank transport is a bad parameter, while one that knows just its standard fails; neither
  // may reach the board.
  EXPECT_EQ(SetSource(widget, k1080i, &transport), QAZ_STATUS_BAD_PARAM);
  transport.SetVideoStandard(VEXA_VideoStandard_1080i);
  EXPECT_EQ(SetSource(widget, k1080i, &transport), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetPayloadIDConfiguration(nullptr, nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(nullptr, &transport), QAZ_STATUS_NULL);
  EXPECT_THAT(board.Log(), IsEmpty());

  // The remembered source splits the ring. A whole 0x100 for field 1 means still progressive;
  // 1080i would have given 0x00800080.
  EXPECT_EQ(SetRing(widget, Ring(0x1000, 0x100)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase), 0x100u);
}

TEST_F(InserterV2, KeepsItsTransportForAConfigurationThatCannotNameItsFormat) {
  const Nameless nameless(k1080i);
  board.ClearLog();
  // With no earlier source there is no transport to fall back on.
  EXPECT_EQ(widget.SetSourceConfiguration(&nameless, nullptr), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), IsEmpty());

  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  // Zeroed so that the raster checked below must come from the next call, which reuses the
  // transport of the 1080p source.
  board.SetRegisters(kBase + 7, {0, 0});
  EXPECT_EQ(widget.SetSourceConfiguration(&nameless, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(nameless.asked, 2);
  EXPECT_EQ(board.Registers(kBase + 7, 2), (Words{1125, Halves(1, 1)}));
  VexaSDITransport transport;
  EXPECT_EQ(Map<Widget>().GetSourceConfiguration(nullptr, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport, VexaSDITransport(k1080p, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1));
}

TEST_F(InserterV2, AnswersSuccessForARingWhoseBufferWasSelectedWithAStatusAbove0) {
  struct Derived : Widget {
    QazStatus UpdateBufferNumber(uint32_t number) override { return selected = number, QazStatus{1}; }
    uint32_t selected = 0;
  };
  Derived& derived = Map<Derived>();
  // Setting a ring selects its buffer, 3, through the virtual method. The 1 returned there counts
  // as success and is not passed on.
  EXPECT_EQ(SetRing(derived, Ring(0x1000, 0x100, 3)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(derived.selected, 3u);
}

TEST_F(InserterV2, DecodesItsPayloadIdentifier) {
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  board.SetRegister(kPayload, 0x0180CA89);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&configuration, &transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(ValueOf(configuration, &VexaVideoConfiguration::GetVideoFormat), k1080p);
  EXPECT_EQ(transport, VexaSDITransport(k1080p, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1));

  // Byte 1, the lowest, changes from 0x89 to 0x11, and no transport is found. Both outputs are
  // overwritten all the same, so a caller must check the status before using them.
  board.SetRegister(kPayload, 0x0180CA11);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&configuration, &transport), QAZ_STATUS_FAIL);
  EXPECT_EQ(ValueOf(configuration, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_Unknown);
  EXPECT_EQ(transport, VexaSDITransport(k1080i, VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1));
}

TEST_F(InserterV2, SwitchesEverythingOffAndAllButTheChromaIdentifierBackOn) {
  ASSERT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(SetSource(widget, k1080p), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.EnableInsertion(), QAZ_STATUS_SUCCESS);
  // 0x1111 are the HANC and VANC paths, 0x330000 the payload switches and 0x1000000 progressive
  // mode. The chroma payload switch, 0x20000, was set by the 1080p source and not by
  // EnableInsertion, so it is missing after the second enable.
  EXPECT_EQ(board.Register(kControl), 0x01331111u);
  EXPECT_EQ(widget.DisableInsertion(), QAZ_STATUS_SUCCESS);
  // Bit 28 is inverted: set means that memory insertion is off.
  EXPECT_EQ(board.Register(kControl), 0x11000000u);
  EXPECT_EQ(widget.EnableInsertion(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x01311111u);
}

TEST_F(InserterV2, ServesOnlyAPlayingSequence) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(widget.PrepareSequence(true, true, 4), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.PrepareSequence(false, true, 4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(widget, &Widget::GetSequenceNumTasks), 3u);
  EXPECT_EQ(widget.WriteSequenceTasks(0, 0, 0, 0, 0, 0, nullptr), QAZ_STATUS_NULL);
}

TEST_F(InserterV2, FillsASlotsTasksWithoutAnAccess) {
  ASSERT_EQ(SetRing(widget, Ring(0x100000, 0x2000)), QAZ_STATUS_SUCCESS);
  board.ClearLog();

  std::array<Task, 3> tasks;
  // A marker in the one field that must keep its value.
  tasks.fill({.taskResult = 7});
  EXPECT_EQ(widget.WriteSequenceTasks(2, 1, 0, 0x68, 0x65, 0x31, tasks.data()), QAZ_STATUS_SUCCESS);
  // Buffer 2 starts at 0x100000 + 2 * 0x2000 = 0x104000, with field 2 another 0x68 bytes on.
  // Counts are rounded up to a multiple of 4: 0x65 becomes 0x68, and 0x31 becomes 0x34.
  EXPECT_THAT(tasks, ElementsAre(Task{1, kAll, kAll, 2, kBase + 2, 0x104000, kAll, 7},
                                 Task{1, kAll, kAll, 2, kBase + 3, 0x104068, kAll, 7},
                                 Task{1, kAll, kAll, 2, kBase, 0x00340068, kAll, 7}));

  // 0xFFFE rounds up to 0x10000, whose low 16 bits are 0. The carry must not reach the count of
  // field 2 in the upper half.
  EXPECT_EQ(widget.WriteSequenceTasks(2, 1, 0, 0, 0xFFFE, 4, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(tasks[2].taskValue, 0x00040000u);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(InserterV2, TakesOnlySuccessItselfForTheStartAndTheMemoryInsertion) {
  constexpr QazStatus kNoSuccess{1};
  board.FailWrites(kControl, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(widget.InitializeHardware(), kNoSuccess);
  board.FailWrites(kBase, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(widget.SetupMemInsertion(8, 0x100, 8, 0x200), kNoSuccess);
  EXPECT_THAT(board.Log(), IsEmpty());

  board.ClearFailures();
  ASSERT_EQ(widget.SetupMemInsertion(8, 0x100, 8, 0x200), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase + 2, sim::Failure::Status(kNoSuccess));
  uint32_t bytes = 5;
  uint32_t address = 5;
  EXPECT_EQ(widget.GetField1MemInsertion(bytes, address), kNoSuccess);
  // Neither output is stored unless both reads succeed, so the count stays 5 as well.
  EXPECT_EQ((Words{bytes, address}), (Words{5, 5}));

  ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetupMemInsertion(8, 0x100, 8, 0x200); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.GetField2MemInsertion(bytes, address); }, StatusOne::kStops);
}

TEST_F(InserterV2, PassesOnOrTakesAsSuccessAReadAboveZeroAsEachGetterDoes) {
  constexpr QazStatus kNoSuccess{1};
  // Bit 28 and the 1125 lines make the register contents differ from the 0 that comes with the
  // status. A 0 in bit 28 means enabled, hence the true below.
  board.SetRegisters(kBase, {0, 0x10000000, 0, 0, 0, 0, 0, 1125});
  board.FailReads(kControl, sim::Failure::Status(kNoSuccess));
  board.FailReads(kBase + 7, sim::Failure::Status(kNoSuccess));
  board.FailReads(kPayload, sim::Failure::Status(kNoSuccess));
  // The driver answers 0 with its status, and the getters store it.
  bool enabled = false;
  uint32_t lines = 7;
  uint8_t byte = 7;
  EXPECT_EQ(widget.GetMemInsertionEnable(enabled), kNoSuccess);
  EXPECT_EQ(widget.GetTotalLines(lines), kNoSuccess);
  EXPECT_EQ(widget.GetPayloadIDByte(4, byte), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(enabled, lines, byte), std::tuple(true, 0u, uint8_t{0}));

  // A read that was never delivered leaves the number alone: the register cache wrote nothing.
  lines = 7;
  board.FailReads(kBase + 7, sim::Failure::Transport());
  EXPECT_EQ(widget.GetTotalLines(lines), QAZ_STATUS_IO);
  EXPECT_EQ(lines, 7u);
}

TEST_F(InserterV2, ReadsEachNumberStraightIntoTheCallersVariable) {
  ExpectStraightReads<VexaAncInserterBaseWidget>(board, widget, kInserterNumbers, kBase);
}

TEST_F(InserterV2, ReportsEveryFailedAccess) {
  // Unlike the start and the memory insertion, these calls take a status of 1 from an access as
  // success.
  ExpectEveryFailureReported([&] { return SetRing(widget, Ring(0x1000, 0x100)); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return SetSource(widget, k1080p); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.UpdateBufferNumber(1); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.EnableInsertion(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.DisableInsertion(); }, StatusOne::kSucceeds);
}

}  // namespace
}  // namespace vexa::test
