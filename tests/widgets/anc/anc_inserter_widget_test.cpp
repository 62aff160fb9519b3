/*
 * Tests the ancillary inserter widget on instance 11 of a simulated device, from single register
 * fields up to the searches that turn a raster and payload bytes back into a format and a
 * transport. Setting a format writes the raster, then the payload identifier, then the chroma
 * blanking windows. The searches read the first two back, so their tests set a format and then
 * alter a register or add a fault to steer the result. The access log shows which steps ran and in
 * what order. Some methods accept a status of 1 as success and others just QAZ_STATUS_SUCCESS, a
 * difference that several tests pin down.
 */
#include "vexa/widgets/anc/anc_inserter_widget.h"

#include <vector>

#include "tests/widgets/anc/anc_test.h"

namespace vexa::test {
namespace {

using Widget = VexaAncInserterWidget;

constexpr uint32_t kBase = 5184;
constexpr uint32_t kControl = kBase + 1;
constexpr auto kField1 = VEXA_AncInsertField_Field1;
constexpr auto kField2 = VEXA_AncInsertField_Field2;

class Inserter : public WidgetTest<Widget, kFemu, 11> {
 protected:
  QazStatus SetFormat(VexaVideoFormat format) {
    // The 3Gb map given here does not decide the outcome: 1080p still gets the progressive raster
    // and the level A bytes, 0x0180CA89.
    return widget.SetVideoFormat(format, VEXA_VideoChannel_1, VEXA_TransportMap_3Gb_HighRate);
  }
};

TEST_F(Inserter, StartsWithItsPathsOpenAndNothingToInsert) {
  EXPECT_EQ(InitializeStatus<Widget>(12), QAZ_STATUS_NO_FEATURE);

  // Progressive mode and the payload switches are preset to show what initialization changes: it
  // clears the two field switches, 0x300000, leaves progressive mode alone, opens the HANC and
  // VANC paths, 0x1111, and sets bit 28, which turns memory insertion off.
  board.SetRegister(kControl, 0x01330000);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x11031111u);
  EXPECT_FALSE(Get(widget, &Widget::GetMemInsertionEnable));

  // Enabling clears bit 28 and disabling sets it again, so the control word ends where
  // initialization left it.
  EXPECT_EQ(widget.EnableMemInsertion(), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetMemInsertionEnable));
  EXPECT_EQ(widget.DisableMemInsertion(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x11031111u);
}

TEST_F(Inserter, ReachesEachField) {
  // A row holds a setter, its getter, the register and the mask of the field. These switches share
  // one register, so a wrong mask would reach a neighbour.
  ExpectAccessors<Widget, bool>(
      board, widget,
      {
          {&Widget::SetHancYEnable, &Widget::GetHancYEnable, kControl, 0x1},
          {&Widget::SetVancYEnable, &Widget::GetVancYEnable, kControl, 0x10},
          {&Widget::SetHancCEnable, &Widget::GetHancCEnable, kControl, 0x100},
          {&Widget::SetVancCEnable, &Widget::GetVancCEnable, kControl, 0x1000},
          {&Widget::SetPayloadIDYEnable, &Widget::GetPayloadIDYEnable, kControl, 0x10000},
          {&Widget::SetPayloadIDCEnable, &Widget::GetPayloadIDCEnable, kControl, 0x20000},
          {&Widget::SetPayloadIDField1Enable, &Widget::GetPayloadIDField1Enable, kControl, 0x100000},
          {&Widget::SetPayloadIDField2Enable, &Widget::GetPayloadIDField2Enable, kControl, 0x200000},
          {&Widget::SetProgressiveMode, &Widget::GetProgressiveMode, kControl, 0x1000000},
      });
  // Where two numbers share a register, one starts at bit 0 and the other at bit 16. Widths
  // differ: 10 bits for the HANC front porch, 11 for line numbers and 12 for sample counts. A
  // value that is too large loses its upper bits.
  ExpectAccessors<Widget, uint32_t>(
      board, widget,
      {
          {&Widget::SetHancFrontPorch, &Widget::GetHancFrontPorch, kBase + 4, 0x3FF},
          {&Widget::SetVancFrontPorch, &Widget::GetVancFrontPorch, kBase + 4, 0x7FF0000},
          {&Widget::SetField1ActiveStart, &Widget::GetField1ActiveStart, kBase + 5, 0x7FF},
          {&Widget::SetField2ActiveStart, &Widget::GetField2ActiveStart, kBase + 5, 0x7FF0000},
          {&Widget::SetActiveH, &Widget::GetActiveH, kBase + 6, 0xFFF},
          {&Widget::SetTotalH, &Widget::GetTotalH, kBase + 6, 0xFFF0000},
          {&Widget::SetTotalLines, &Widget::GetTotalLines, kBase + 7, 0x7FF},
          {&Widget::SetFieldIDHighLine, &Widget::GetFieldIDHighLine, kBase + 8, 0x7FF},
          {&Widget::SetFieldIDLowLine, &Widget::GetFieldIDLowLine, kBase + 8, 0x7FF0000},
          {&Widget::SetPayloadIDField1Line, &Widget::GetPayloadIDField1Line, kBase + 9, 0x7FF},
          {&Widget::SetPayloadIDField2Line, &Widget::GetPayloadIDField2Line, kBase + 9, 0x7FF0000},
          {&Widget::SetCBlankStartField1Line, &Widget::GetCBlankStartField1Line, kBase + 11, 0x7FF},
          {&Widget::SetCBlankStartField2Line, &Widget::GetCBlankStartField2Line, kBase + 11, 0x7FF0000},
          {&Widget::SetCBlankField1Lines, &Widget::GetCBlankField1Lines, kBase + 12, 0xFFFFFFFF},
          {&Widget::SetCBlankField2Lines, &Widget::GetCBlankField2Lines, kBase + 13, 0xFFFFFFFF},
          {&Widget::SetSoftwareStatusReg1, &Widget::GetSoftwareStatusReg1, kBase + 60, 0xFFFFFFFF},
          {&Widget::SetSoftwareStatusReg2, &Widget::GetSoftwareStatusReg2, kBase + 61, 0xFFFFFFFF},
          {&Widget::SetSoftwareDebugReg, &Widget::GetSoftwareDebugReg, kBase + 62, 0xFFFFFFFF},
      });

  uint8_t byte = 0;
  // Payload bytes are numbered from 1 at the low end, so byte 3 is bits 16 to 23: 0x33 becomes
  // 0x5A and its neighbours stay.
  board.SetRegister(kBase + 10, 0x44332211);
  EXPECT_EQ(widget.SetPayloadIDByte(3, 0x5A), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 10), 0x445A2211u);
  EXPECT_EQ(widget.GetPayloadIDByte(4, byte), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(byte, 0x44);

  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_AncInserterVPBypass), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 63), 209u);
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_AncInserterVPBypass);
}

TEST_F(Inserter, ReadsEachNumberStraightIntoTheCallersVariable) {
  ExpectStraightReads<VexaAncInserterBaseWidget>(board, widget, kInserterNumbers, kBase);
  constexpr StraightGetter<Widget> kSoftwareWords[] = {
      {&Widget::GetSoftwareStatusReg1, 60}, {&Widget::GetSoftwareStatusReg2, 61}, {&Widget::GetSoftwareDebugReg, 62}};
  ExpectStraightReads<Widget>(board, widget, kSoftwareWords, kBase);

  // The switches and the payload bytes are set only by a read above 0.
  board.SetRegister(kControl, 0xFFFFFFFF);
  board.SetRegister(kBase + 10, 0xFFFFFFFF);
  for (const uint32_t reg : {kControl, kBase + 10}) board.FailReads(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
  // With all bits set in the registers, storing their content would turn this true through
  // GetHancYEnable and the byte below into 0xFF.
  bool enabled = false;
  uint8_t byte = 7;
  EXPECT_EQ(widget.GetHancYEnable(enabled), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetMemInsertionEnable(enabled), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetPayloadIDByte(2, byte), QAZ_STATUS_DISABLED);
  EXPECT_EQ(std::pair(enabled, byte), std::pair(false, uint8_t{7}));
}

TEST_F(Inserter, PointsTheBlockAtEachFieldsPackets) {
  // The arguments are count and address of field 1, then of field 2. 0x10020 is wider than its 16
  // bits: the mask cuts it to 0x20 and keeps the excess out of the count of field 2.
  EXPECT_EQ(widget.SetupMemInsertion(0x10020, 0x4000, 0x30, 0x5000), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 0x10020, 0xFFFF), Write(kBase + 2, 0x4000),
                                       Write(kBase, 0x30, 0xFFFF0000, 16), Write(kBase + 3, 0x5000)));
  uint32_t bytes = 0;
  uint32_t address = 0;
  EXPECT_EQ(widget.GetField1MemInsertion(bytes, address), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase + 3, sim::Failure::Transport());
  EXPECT_EQ(widget.GetField2MemInsertion(bytes, address), QAZ_STATUS_IO);
  // The failed call leaves both numbers of field 1 in place, not a new count beside an old
  // address.
  EXPECT_EQ((Words{bytes, address}), (Words{0x20, 0x4000}));

  board.ClearFailures();
  EXPECT_EQ(widget.GetField2MemInsertion(bytes, address), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Words{bytes, address}), (Words{0x30, 0x5000}));
}

TEST_F(Inserter, EditsTheChromaBlankingLines) {
  board.SetRegisters(kBase + 11, {Halves(10, 20), 0xFF, 0xFF});
  EXPECT_EQ(widget.SetChromaBlankingLines(kField1, 12, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.AddChromaBlankingLines(kField1, 40, 50), QAZ_STATUS_SUCCESS);
  // Lines before the start are dropped; 10 to 12 remain, which clears bits 0 to 2.
  EXPECT_EQ(widget.RemoveChromaBlankingLines(kField1, 1, 12), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChromaBlankingLines(kField2, 60, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.WrittenTo(kBase + 12), (Words{0x4, 0xC0000004, 0xC0000000}));
  EXPECT_EQ(board.Register(kBase + 13), 0u);
  EXPECT_EQ(widget.MakeChromaBlankingEnables(kField2, 18, 22), 0x7u);
}

TEST_F(Inserter, KeepsTheBlankingLinesAfterAFailedRead) {
  // An edit needs both the start line and the current mask. Writing without either could lose
  // lines that were set earlier.
  for (const uint32_t reg : {kBase + 11, kBase + 12}) {
    board.ClearFailures();
    board.FailReads(reg, sim::Failure::Transport());
    EXPECT_EQ(widget.AddChromaBlankingLines(kField1, 12, 0), QAZ_STATUS_IO);
  }
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(Inserter, TakesTheBlankingLinesFromADerivedClass) {
  struct Derived : Widget {
    // Returning the last line as the mask makes the written value show what the caller passed in.
    uint32_t MakeChromaBlankingEnables(VexaAncInsertField field, uint32_t, uint32_t last) override {
      asked.push_back(field);
      return last;
    }
    std::vector<int32_t> asked;
  };
  // The failure of one call must not linger into the next, which reads no start line.
  board.FailReads(kBase + 11, sim::Failure::Transport());
  EXPECT_EQ(widget.SetChromaBlankingLines(kField1, 12, 0), QAZ_STATUS_IO);
  Derived& derived = Map<Derived>(11);
  EXPECT_EQ(derived.SetChromaBlankingLines(kField1, 12, 0), QAZ_STATUS_SUCCESS);
  // The 12 shows that a last line of 0 was replaced by the first line before the mask was asked
  // for.
  EXPECT_EQ(board.WrittenTo(kBase + 12), Words{12});

  // The mask is asked for whatever the field, and only a reversed range goes without.
  EXPECT_EQ(derived.AddChromaBlankingLines(VexaAncInsertField{2}, 12, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(derived.RemoveChromaBlankingLines(kField2, 12, 11), QAZ_STATUS_RANGE);
  EXPECT_EQ(derived.asked, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(board.WrittenTo(kBase + 12), Words{12});
}

TEST_F(Inserter, ProgramsTheRasterAndPayloadIdentifierInOrder) {
  EXPECT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  // The order matters in two places: the payload bytes are written before the switches that enable
  // them, 0x310000 for luma and both fields, and the blanking starts before the masks, whose bits
  // count from them. Registers 8 and 9 take both their halves in one write.
  EXPECT_THAT(board.Log(), ElementsAreArray({
                               Write(kBase + 4, 8, 0x3FF),
                               Write(kBase + 4, 0, 0x7FF0000, 16),
                               Write(kBase + 5, 21, 0x7FF),
                               Write(kBase + 5, 584, 0x7FF0000, 16),
                               Write(kBase + 6, 1920, 0xFFF),
                               Write(kBase + 6, 2200, 0xFFF0000, 16),
                               Write(kBase + 7, 1125, 0x7FF),
                               Write(kBase + 8, Halves(563, 1125), 0x07FF07FF),
                               Write(kControl, 0, 0x1000000, 24),
                               Write(kBase + 10, 0x01200685),
                               Write(kBase + 9, Halves(10, 572), 0x07FF07FF),
                               Write(kControl, 0x310000, 0x330000),
                               Write(kBase + 11, 1, 0x7FF),
                               Write(kBase + 11, 564, 0x7FF0000, 16),
                               Write(kBase + 12, 0),
                               Write(kBase + 13, 0),
                           }));
}

TEST_F(Inserter, StopsAtABlankingWindowThatItCannotClear) {
  // The mask of field 2 keeps its 0xFF when clearing that of field 1 fails. Both start lines have
  // been written by then.
  board.SetRegisters(kBase + 12, {0xFF, 0xFF});
  board.FailWrites(kBase + 12, sim::Failure::Transport());
  EXPECT_EQ(SetFormat(k1080i), QAZ_STATUS_IO);
  EXPECT_EQ(board.Writes().back(), Write(kBase + 11, 564, 0x7FF0000, 16));
  EXPECT_EQ(board.Register(kBase + 13), 0xFFu);
}

TEST_F(Inserter, ProgramsStandardDefinitionAndLevelA) {
  EXPECT_EQ(SetFormat(k486i), QAZ_STATUS_SUCCESS);
  // Luma payload and both field switches, without progressive mode. The 1080p format below adds
  // chroma, 0x20000, and progressive mode, 0x1000000.
  EXPECT_EQ(board.Register(kControl), 0x310000u);
  EXPECT_EQ(board.Registers(kBase + 4, 8), (Words{4, Halves(20, 283), Halves(720, 858), 525, Halves(265, 3),
                                                  Halves(13, 276), 0x01000681, Halves(4, 266)}));

  EXPECT_EQ(SetFormat(k1080p), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kControl), 0x1330000u);
  EXPECT_EQ(board.Registers(kBase + 4, 8), (Words{8, Halves(42, 0), Halves(1920, 2200), 1125, Halves(1, 1),
                                                  Halves(10, 10), 0x0180CA89, Halves(1, 1)}));
}

TEST_F(Inserter, TakesOnlyThePayloadBytesFromAGivenTransport) {
  ASSERT_EQ(SetFormat(k1080p), QAZ_STATUS_SUCCESS);
  Words expected = board.Registers(kBase, 14);
  // The level A word 0x0180CA89 gives way to that of level B, where 0x40000000 marks link 2.
  // Nothing else may change: the raster follows the configuration and stays progressive, unlike in
  // the V2 widget, where the transport decides it.
  expected[10] = 0x41204A8A;

  const VexaVideoConfiguration configuration(k1080p);
  const VexaSDITransport linkB(k1080p, VEXA_TransportMap_3Gb_HighRate, VEXA_TransportLink_2);
  EXPECT_EQ(widget.SetSourceConfiguration(&configuration, &linkB), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Registers(kBase, 14), expected);

  VexaSDITransport found;
  // Another widget finds the transport, link included, from the registers alone.
  EXPECT_EQ(Map<Widget>(11).GetPayloadIDConfiguration(&found), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(found, linkB);
}

TEST_F(Inserter, FindsTheLowestFormatWithTheProgrammedRaster) {
  constexpr auto kSingle = VEXA_TransportMap_SingleLink_LowRate;
  // Each case lists the format set, the format found and the map found. A raster does not tell
  // 1080p at 60 from k1080p, nor psf from interlaced, so formats with equal rasters all come back
  // as the same one. The map belongs to the format found and not to the 3Gb that SetFormat passes.
  const std::tuple<VexaVideoFormat, VexaVideoFormat, VexaTransportMap> cases[] = {
      {k486i, VEXA_VideoFormat_720x486psf_2997, kSingle},
      {VEXA_VideoFormat_1920x1080psf_2997, k1080i, kSingle},
      {VEXA_VideoFormat_1920x1080p_2997, VEXA_VideoFormat_1920x1080p_2997, kSingle},
      {VEXA_VideoFormat_1920x1080p_6000, k1080p, VEXA_TransportMap_3Ga_HighRate},
      {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_5000, VEXA_TransportMap_3Ga_HighRate},
  };
  for (const auto& [set, expectedFormat, expectedMap] : cases) {
    VexaVideoFormat format{};
    VexaTransportMap map{};
    EXPECT_EQ(SetFormat(set), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetVideoFormat(format, map), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(std::pair(format, map), std::pair(expectedFormat, expectedMap));
  }
}

TEST_F(Inserter, ReadsTheSecondPayloadLineButDoesNotMatchIt) {
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetPayloadIDField2Line(600), QAZ_STATUS_SUCCESS);
  VexaVideoConfiguration configuration;
  board.ClearLog();
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(configuration, VexaVideoConfiguration(k1080i));
  EXPECT_THAT(board.Log(), testing::Contains(Read(kBase + 9, 0x7FF0000, 16)));

  // A status of 1 from this register is handed to the caller, neither ignored nor treated as a
  // mismatch.
  board.FailReads(kBase + 9, sim::Failure::Status(QazStatus{1}));
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), QazStatus{1});
}

TEST_F(Inserter, FindsNoFormatForARasterThatItDidNotProgram) {
  VexaVideoConfiguration configuration(k1080p);
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetPayloadIDField1Line(11), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), QAZ_STATUS_FAIL);
  EXPECT_EQ(configuration, VexaVideoConfiguration(k1080i));

  // No format is found with a front porch of 1, so one read settles the search and the
  // configuration becomes unknown.
  ASSERT_EQ(widget.SetVancFrontPorch(1), QAZ_STATUS_SUCCESS);
  board.ClearLog();
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), QAZ_STATUS_FAIL);
  EXPECT_EQ(ValueOf(configuration, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_Unknown);
  EXPECT_THAT(board.Log(), ElementsAre(Read(kBase + 4, 0x7FF0000, 16)));

  // A line of 4125 samples does not fit its field.
  VexaVideoFormat format = k1080i;
  VexaTransportMap map = VEXA_TransportMap_3Ga_HighRate;
  EXPECT_EQ(SetFormat(VEXA_VideoFormat_1280x720p_2400), QAZ_STATUS_SUCCESS);
  // 4125 is 0x101D, and the 12-bit mask keeps 0x01D, which is 29. The search finds no format with
  // that total and sets both outputs to unknown.
  EXPECT_EQ(board.Register(kBase + 6), Halves(1280, 29));
  EXPECT_EQ(widget.GetVideoFormat(format, map), QAZ_STATUS_FAIL);
  EXPECT_EQ(std::pair(format, map), std::pair(VEXA_VideoFormat_Unknown, VEXA_TransportMap_Unknown));
}

TEST_F(Inserter, FindsATransportWithThePicturesOwnTiming) {
  // The same bytes would also be those of 525-line progressive at 47.95 on level A, and of 1080i at 25 on one link.
  VexaSDITransport found;
  // The payload search starts from the format that the raster gives and prefers a transport with
  // that timing, which settles bytes that several formats share.
  for (const auto& [format, map] : {std::pair{k1080p, VEXA_TransportMap_3Ga_HighRate},
                                    {k1080i, VEXA_TransportMap_SingleLink_LowRate},
                                    {VEXA_VideoFormat_2048x1080p_5000, VEXA_TransportMap_3Ga_HighRate},
                                    {VEXA_VideoFormat_1280x720p_5000, VEXA_TransportMap_SingleLink_LowRate}}) {
    ASSERT_EQ(SetFormat(format), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetPayloadIDConfiguration(&found), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(found, VexaSDITransport(format, map, VEXA_TransportLink_1));
  }
}

TEST_F(Inserter, FallsBackOnOtherTimingsAndThenGivesUp) {
  // Only a progressive transport sets bit 7 of byte 2.
  VexaSDITransport found;
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  // Byte 2 of 1080i is 0x06, so 0x86 changes bit 7 alone. The picture's interlaced timing can no
  // longer match, and the search goes on to other formats.
  ASSERT_EQ(widget.SetPayloadIDByte(2, 0x86), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&found), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(found.IsProgressive());

  // The raster of 1080i at 30 is found as that of 29.97, which has other bytes.
  ASSERT_EQ(SetFormat(VEXA_VideoFormat_1920x1080i_3000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&found), QAZ_STATUS_FAIL);
  // Despite the failure the transport has been changed: it holds the defaults for the format that
  // the raster gave, on a single link.
  EXPECT_EQ(found, VexaSDITransport(k1080i, VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1));
}

TEST_F(Inserter, SetsEachLinkOnceForAllItsMapsAndAsksTheConfigurationNothingBack) {
  // The search works on the caller's objects through virtual methods, so these overrides can count
  // its calls before passing them on.
  struct CountedPicture : VexaVideoConfiguration {
    QazStatus GetVideoFormat(VexaVideoFormat& format) const override {
      return ++asked, VexaVideoConfiguration::GetVideoFormat(format);
    }
    mutable int asked = 0;
  };
  struct CountedSignal : VexaSDITransport {
    void SetDefaultFormat(VexaVideoFormat format, VexaTransportMap map, VexaTransportLink link) override {
      ++defaults, VexaSDITransport::SetDefaultFormat(format, map, link);
    }
    QazStatus SetTransportLink(VexaTransportLink link) override {
      return ++links, VexaSDITransport::SetTransportLink(link);
    }
    QazStatus SetTransportMap(VexaTransportMap map) override { return ++maps, VexaSDITransport::SetTransportMap(map); }
    int defaults = 0;
    int links = 0;
    int maps = 0;
  };
  CountedPicture picture;
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetSourceConfiguration(&picture), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(picture.asked, 0);

  // Bytes that no picture has: the picture's own timing on 8 links and 17 maps, then 53 formats on each of them.
  CountedSignal signal;
  board.SetRegister(kBase + 10, 0);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&signal), QAZ_STATUS_FAIL);
  // The first pass sets the defaults anew for each pair of link and map, 8 * 17 = 136 times. The
  // fallback does so once for each of the 53 formats, and one further call makes 190.
  EXPECT_EQ(signal.defaults, 136 + 53 + 1);
  // In the fallback the link is set outside the loop over the maps: 424 calls, against 53 * 136 =
  // 7208 for the map.
  EXPECT_EQ(signal.links, 53 * 8);
  EXPECT_EQ(signal.maps, 53 * 8 * 17);
}

TEST_F(Inserter, RefusesBadArgumentsWithoutAnAccess) {
  uint8_t payload[4] = {1, 2, 3, 4};
  const VexaVideoConfiguration configuration(k1080i);
  // With neither a configuration nor a transport there is nothing to take bytes from, and the
  // buffer must keep its content. A missing buffer is a different error, checked next.
  EXPECT_EQ(Widget::GetPayloadID(nullptr, nullptr, payload), QAZ_STATUS_FAIL);
  EXPECT_THAT(payload, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Widget::GetPayloadID(&configuration, nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(SetFormat(VexaVideoFormat{254}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSourceConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetSourceConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetPayloadIDConfiguration(nullptr), QAZ_STATUS_NULL);
  // Valid byte numbers are 1 to 4, so 0 and 5 are the nearest ones outside.
  EXPECT_EQ(widget.SetPayloadIDByte(0, 1), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetPayloadIDByte(5, payload[0]), QAZ_STATUS_RANGE);
  // A nonzero last line before the first is a reversed range, and 2 in the next call names neither
  // field. Both are refused before the start line is read.
  EXPECT_EQ(widget.SetChromaBlankingLines(kField2, 20, 19), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.RemoveChromaBlankingLines(VexaAncInsertField{2}, 20, 0), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Inserter, TakesOnlySuccessItselfForTheRasterAndTheSearches) {
  constexpr QazStatus kNoSuccess{1};
  board.FailWrites(kBase + 5, sim::Failure::Status(kNoSuccess));
  EXPECT_EQ(SetFormat(k1080i), kNoSuccess);
  // The two writes to register 4 come before the one that answers 1, and nothing follows it.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 4, 8, 0x3FF), Write(kBase + 4, 0, 0x7FF0000, 16)));

  board.ClearFailures();
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase + 5, sim::Failure::Status(kNoSuccess));
  VexaVideoConfiguration configuration;
  VexaVideoFormat format = k1080p;
  VexaTransportMap map = VEXA_TransportMap_3Ga_HighRate;
  VexaSDITransport transport;
  EXPECT_EQ(widget.GetSourceConfiguration(&configuration), kNoSuccess);
  EXPECT_EQ(widget.GetVideoFormat(format, map), kNoSuccess);
  // Both outputs lose their old values although the status is not a negative one.
  EXPECT_EQ(std::pair(format, map), std::pair(VEXA_VideoFormat_Unknown, VEXA_TransportMap_Unknown));

  // Only a failure of the format search ends the transport search. This one leaves the defaults of the first 720p
  // format tried, whose bytes nothing gives.
  board.ClearLog();
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&transport), QAZ_STATUS_FAIL);
  // Reading byte 1 proves that the search went on after the status of 1.
  EXPECT_THAT(board.Log(), testing::Contains(Read(kBase + 10, 0xFF)));

  // A read of the bytes must give success itself.
  board.ClearFailures();
  board.ClearLog();
  ASSERT_EQ(widget.GetSourceConfiguration(&configuration), QAZ_STATUS_SUCCESS);
  // The accesses of the raster search alone. The payload search begins with the same ones, and
  // when its first byte is refused it must add none.
  const auto search = board.Log();
  board.FailReads(kBase + 10, sim::Failure::Status(kNoSuccess));
  board.ClearLog();
  EXPECT_EQ(widget.GetPayloadIDConfiguration(&transport), kNoSuccess);
  EXPECT_EQ(board.Log(), search);
}

TEST_F(Inserter, TakesOnlySuccessItselfForTheMemoryInsertionAndTheInput) {
  constexpr QazStatus kNoSuccess{1};
  ASSERT_EQ(widget.SetupMemInsertion(8, 0x100, 8, 0x200), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetVideoSource(VEXA_VideoSource_SDIIn1), QAZ_STATUS_SUCCESS);
  board.FailReads(kBase + 2, sim::Failure::Status(kNoSuccess));
  board.FailReads(kBase + 63, sim::Failure::Status(kNoSuccess));
  uint32_t bytes = 5;
  uint32_t address = 5;
  // Differs from the input just selected, so that a stored result would show.
  auto source = VEXA_VideoSource_SDIIn2;
  EXPECT_EQ(widget.GetField1MemInsertion(bytes, address), kNoSuccess);
  EXPECT_EQ(widget.GetVideoSource(source), kNoSuccess);
  // The count alone could have been read as 8. It is not stored unless the address arrives too.
  EXPECT_EQ((Words{bytes, address}), (Words{5, 5}));
  EXPECT_EQ(source, VEXA_VideoSource_SDIIn2);

  // The numbers are what the register cache left, whatever the status: nothing, when the read was never delivered.
  board.SetRegister(kBase + 62, 0x1234);
  board.FailReads(kBase + 62, sim::Failure::Transport());
  uint32_t debug = 7;
  EXPECT_EQ(widget.GetSoftwareDebugReg(debug), QAZ_STATUS_IO);
  EXPECT_EQ(debug, 7u);
}

TEST_F(Inserter, ReportsEveryFailedAccess) {
  VexaSDITransport transport;
  ExpectEveryFailureReported([&] { return widget.InitializeHardware(); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetupMemInsertion(8, 0x100, 8, 0x200); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.SetChromaBlankingLines(kField1, 12, 0); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.RemoveChromaBlankingLines(kField2, 570, 0); }, StatusOne::kSucceeds);
  // Up to the payload switches only success itself counts; the four blanking window writes take a 1 as success.
  std::vector<QazStatus> source(16, QAZ_STATUS_SUCCESS);
  std::fill_n(source.begin(), 12, QazStatus{1});
  EXPECT_EQ(ExpectEveryFailureReportedAnsweringOne([&] { return SetFormat(k1080i); }), source);
  ASSERT_EQ(SetFormat(k1080i), QAZ_STATUS_SUCCESS);
  // The raster and payload searches depend on these registers. A read that is not delivered has to
  // come back as an input or output error and not as a format that was not found.
  for (const uint32_t reg : {kBase + 4, kBase + 5, kBase + 6, kBase + 7, kBase + 8, kBase + 9, kControl, kBase + 10}) {
    board.FailReads(reg, sim::Failure::Transport());
    EXPECT_EQ(widget.GetPayloadIDConfiguration(&transport), QAZ_STATUS_IO) << reg;
    board.ClearFailures();
  }
}

TEST_F(Inserter, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  EXPECT_EQ(CountFields(widget), 40u);
  EXPECT_EQ(Layout(widget, "AncBytes"), "0: AncBytesF1[0:15] AncBytesF2[16:31]");
  // 0 means enabled in MemRead, which is why the methods for memory insertion invert the bit.
  EXPECT_THAT(Layout(widget, "Control"), testing::EndsWith(" MemRead[28]{0=Enable,1=Disable}"));
  // Fields overlap on purpose of the layout: the channel identifier appears as bits 29 to 31 and
  // as bits 30 to 31, and byte 4 covers both. A change to one of them has to be checked against
  // the others.
  EXPECT_THAT(Layout(widget, "PyldIDBytes"),
              testing::EndsWith("14=XYZ 444} PyldIDAspectRatio[23]{0=4x3,1=16x9} PyldIDBitDepth[24:25]{0=8,1=10,2=12} "
                                "PyldIDChannelID 8[29:31]{0=Ch1,1=Ch2,2=Ch3,3=Ch4,4=Ch5,5=Ch6,6=Ch7,7=Ch8} "
                                "PyldIDChannelID[30:31] PyldIDByte2[8:15] PyldIDByte3[16:23] PyldIDByte4[24:31]"));
  // A register without fields is described by its number alone; its methods use the full 32 bits.
  EXPECT_EQ(Layout(widget, "AncInserter SoftwareDebug"), "62:");
  EXPECT_THAT(Layout(widget, "AncInserter InputSelect"), testing::HasSubstr("209=AncInserter VP Bypass"));
  EXPECT_EQ(Layout(widget, "VideoConfiguration"), "virtual 16:");
}

}  // namespace
}  // namespace vexa::test
