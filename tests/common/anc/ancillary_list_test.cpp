/*
 * Exercises the packet list from raw bytes to field buffers. Received bytes are cut into packets,
 * analog pieces at one location are joined, and a line map gives analog lines their kind;
 * ParseAllAncillaryData decodes the payloads in a separate step. The list holds copies and owns
 * them until RemoveAncillaryData hands one to the caller. The transmit calls walk the list in
 * order and share the packets out between two fields.
 */
#include "vexa/common/anc/ancillary_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "tests/common/anc/packets.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"
#include "vexa/common/anc/ancillary_data_smpte2051.h"
#include "vexa/common/anc/ancillary_data_smpte352.h"

namespace vexa::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AncillaryList : public ::testing::Test {
 protected:
  QazStatus Receive(const Bytes& raw) { return list.AddReceivedAncillaryData(raw.data(), raw.size()); }

  // The elements are plain VexaAncillaryData, so a derived packet would be cut down to its base
  // here. Such packets are given to the list directly.
  void Add(std::initializer_list<VexaAncillaryData> packets) {
    for (const auto& packet : packets) EXPECT_EQ(list.AddAncillaryData(packet), QAZ_STATUS_SUCCESS);
  }

  template <typename Getter>
  std::vector<int> Each(Getter getter) {
    std::vector<int> values;
    for (const VexaAncillaryData* packet : *list.GetAncillaryDataList()) values.push_back((packet->*getter)());
    return values;
  }

  std::vector<int> Types() { return Each(&VexaAncillaryData::GetAncillaryDataType); }
  std::vector<int> DIDs() { return Each(&VexaAncillaryData::GetDID); }

  VexaAncillaryList list;
};

TEST_F(AncillaryList, KeepsTheGoodPacketsBeforeBadBytes) {
  // The second packet has its location flag clear and therefore takes the list's default line, 9.
  const Bytes good = Join({{0xFF, 0xA0, 12, 0x61, 0x02, 3, 0x8C, 0x94, 0x2C, 0xB2}, {0xFF, 0, 0, 0x50, 0x01, 0, 0x51}});
  // Zero bytes do not start a packet, 3 bytes are too few for one, and a count of 200 runs past
  // the end. The status tells of this tail, while the two packets before it stay in the list.
  const std::pair<Bytes, QazStatus> tails[] = {
      {{}, QAZ_STATUS_SUCCESS},
      {Bytes(16), QAZ_STATUS_BAD_PARAM},
      {Bytes(3), QAZ_STATUS_RANGE},
      {{0xFF, 0xA0, 9, 0x61, 0x01, 200, 1, 2, 3}, QAZ_STATUS_RANGE},
  };
  for (const auto& [tail, status] : tails) {
    list.Clear();
    EXPECT_EQ(Receive(Join({good, tail})), status);
    EXPECT_THAT(Types(), ElementsAre(5, 0));
    EXPECT_THAT(Each(&VexaAncillaryData::GetLocationLineNumber), ElementsAre(12, 9));
    EXPECT_THAT(Each(&VexaAncillaryData::GotValidReceiveData), ElementsAre(false, false));
  }
  EXPECT_EQ(list.AddReceivedAncillaryData(nullptr, 7), QAZ_STATUS_NULL);
  EXPECT_EQ(list.AddReceivedAncillaryData(good.data(), 0), QAZ_STATUS_NULL);
}

TEST_F(AncillaryList, JoinsAnAnalogLineAndTakesItsKindFromTheLineMap) {
  VexaAncillaryData_Cea608_Line21 sent;
  sent.SetLocationLineNumber(21);
  sent.SetCEA608Bytes(0x94, 0x2C);
  Generate(sent);
  const Bytes raw = Transmit(sent);
  EXPECT_EQ(Receive(raw), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(Types(), ElementsAre(0));

  list.SetAnalogAncillaryDataTypeForLine(21, VEXA_AncillaryDataType_Cea608_Line21);
  list.Clear();
  // The line of 720 samples travels as 262 + 262 + 217 = 741 bytes. Cutting it after the first
  // piece shows that joining goes on across separate receive calls.
  EXPECT_EQ(Receive(Slice(raw, 0, 262)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Receive(Slice(raw, 262, 479)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(list.ParseAllAncillaryData(), QAZ_STATUS_SUCCESS);
  ASSERT_THAT(Types(), ElementsAre(6));
  uint8_t byte1 = 0, byte2 = 0;
  bool valid = false;
  dynamic_cast<VexaAncillaryData_Cea608&>(*list.GetAncillaryDataAtIndex(0)).GetCEA608Bytes(byte1, byte2, valid);
  EXPECT_EQ((Bytes{byte1, byte2, valid}), (Bytes{0x94, 0x2C, true}));
}

TEST_F(AncillaryList, JoinsOnlyAnalogNeighboursAtOneLocation) {
  auto chroma = Analog(22, Bytes(4));
  chroma.SetLocationVideoStream(VEXA_AncillaryDataVideoStream_C);
  const Bytes noLocation = {0xFF, 0x00, 0, 0x50, 0x01, 0, 0x51};  // Digital, whatever came before.
  // The payload lengths tell the packets apart in the result. A change of coding, line or stream
  // blocks the joining; just the two chroma pieces agree in all three and become 4 + 4 = 8.
  Receive(Join({Transmit(Digital(0, 0, Bytes(1), 21)), Transmit(Analog(21, Bytes(2))), Transmit(Analog(22, Bytes(3))),
                Transmit(chroma), Transmit(chroma), Transmit(Analog(9, Bytes(5))), noLocation}));
  EXPECT_THAT(Each(&VexaAncillaryData::GetDC), ElementsAre(1, 2, 3, 8, 5, 0));
  EXPECT_FALSE(list.TestForAnalogContinuation(nullptr, &chroma));
  EXPECT_FALSE(list.TestForAnalogContinuation(&chroma, nullptr));
}

TEST_F(AncillaryList, EditsItsLineMap) {
  list.SetAnalogAncillaryDataTypeMap({{14, VEXA_AncillaryDataType_Cea708}, {21, VEXA_AncillaryDataType_Cea608_Line21}});
  list.SetAnalogAncillaryDataTypeForLine(14, VEXA_AncillaryDataType_Timecode_VITC);
  list.SetAnalogAncillaryDataTypeForLine(21, VEXA_AncillaryDataType_Unknown);
  VexaAncillaryList::LineMap map;
  list.GetAnalogAncillaryDataTypeMap(map);
  EXPECT_EQ(map, (VexaAncillaryList::LineMap{{14, VEXA_AncillaryDataType_Timecode_VITC}}));
  EXPECT_EQ(list.GetAnalogAncillaryDataType(nullptr), VEXA_AncillaryDataType_Unknown);
  list.ClearAnalogAncillaryDataTypeMap();
  EXPECT_EQ(list.GetAnalogAncillaryDataTypeForLine(14), VEXA_AncillaryDataType_Unknown);
}

TEST_F(AncillaryList, ParsesOnAfterAFailure) {
  VexaAncillaryData_Smpte2051 marker;
  // Added before Generate, this copy has no payload and fails to parse, while the second one is
  // complete. The walk goes on to the second, yet the status still reports the failure.
  list.AddAncillaryData(marker);
  Generate(marker);
  list.AddAncillaryData(marker);
  EXPECT_EQ(list.ParseAllAncillaryData(), QAZ_STATUS_FAIL);
  EXPECT_THAT(Each(&VexaAncillaryData::GotValidReceiveData), ElementsAre(false, true));
}

TEST_F(AncillaryList, FindsAndGivesUpPackets) {
  Add({Digital(0x61, 0x01, {}), Digital(0x61, 0x02, {})});
  list.AddAncillaryData(VexaAncillaryData_Smpte352());
  EXPECT_EQ(list.CountAncillaryDataWithID(0xFF, 0xFF), 3u);
  EXPECT_EQ(list.CountAncillaryDataWithID(0x61, 0xFF), 2u);
  EXPECT_EQ(list.CountAncillaryDataWithID(0x41, 0x02), 0u);
  EXPECT_EQ(list.CountAncillaryDataWithType(VEXA_AncillaryDataType_Unknown), 2u);
  VexaAncillaryData* last = list.GetAncillaryDataAtIndex(2);
  // 0xFF matches any identifier. The index counts matches, not list positions: SID 0x01 fits the
  // first and the third packet, so match 1 is the third.
  EXPECT_EQ(list.GetAncillaryDataWithID(0xFF, 0x01, 1), last);
  EXPECT_EQ(list.GetAncillaryDataWithType(VEXA_AncillaryDataType_Smpte352, 0), last);
  EXPECT_EQ(list.GetAncillaryDataWithType(VEXA_AncillaryDataType_Smpte352, 1), nullptr);
  EXPECT_EQ(list.GetAncillaryDataAtIndex(3), nullptr);

  // Removal passes ownership to the caller, which is why the pointer goes into a unique_ptr below.
  // DeleteAncillaryData destroys the packet itself.
  EXPECT_EQ(list.RemoveAncillaryData(last), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::unique_ptr<VexaAncillaryData>(last)->GetDID(), 0x41);
  EXPECT_EQ(list.DeleteAncillaryData(list.GetAncillaryDataAtIndex(0)), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(list.DeleteAncillaryData(nullptr), QAZ_STATUS_NULL);
  EXPECT_THAT(Each(&VexaAncillaryData::GetSID), ElementsAre(0x02));
}

TEST_F(AncillaryList, SortsStably) {
  Receive(Join({
      {0xFF, 0xA0, 10, 1, 9, 0, 0},  // VANC Y
      {0xFF, 0x80, 9, 2, 8, 0, 0},   // VANC C
      {0xFF, 0x90, 9, 3, 9, 0, 0},   // HANC C
      {0xFF, 0xA0, 9, 5, 7, 0, 0},   // VANC Y
      {0xFF, 0xA0, 9, 4, 8, 0, 0},   // VANC Y
  }));
  // Orders by line, then HANC before VANC, then Y before C. DIDs 5 and 4 share a location and stay
  // in the order received.
  list.SortListByLocation();
  EXPECT_THAT(DIDs(), ElementsAre(3, 5, 4, 2, 1));
  // Works on the result of the sort before: among equal SIDs, 4 stays ahead of 2 and 3 ahead of 1.
  list.SortListBySID();
  EXPECT_THAT(DIDs(), ElementsAre(5, 4, 2, 3, 1));
  list.SortListByDID();
  EXPECT_THAT(DIDs(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(AncillaryList, LaysPacketsOutByField) {
  Add({Digital(1, 0, {}, 9), Digital(2, 0, {7}, 564), Digital(3, 0, {}, 563)});
  // The sizes are overwritten, but the packet counters are added to: 5 becomes 7 with two packets
  // in field 1.
  uint32_t size1 = 99, size2 = 99, packets1 = 5, packets2 = 0;
  EXPECT_EQ(list.GetAncillaryDataTransmitSize(false, 564, size1, size2, &packets1, &packets2), QAZ_STATUS_SUCCESS);
  EXPECT_THAT((std::vector{size1, size2, packets1, packets2}), ElementsAre(14, 8, 7, 1));

  Bytes field1(14), field2(8);
  EXPECT_EQ(list.GetAncillaryDataTransmitData(false, 564, field1.data(), 14, field2.data(), 8), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(field1, (Bytes{0xFF, 0xA0, 9, 1, 0, 0, 1, 0xFF, 0xA4, 51, 3, 0, 0, 3}));
  EXPECT_EQ(field2, (Bytes{0xFF, 0xA4, 52, 2, 0, 1, 7, 10}));

  EXPECT_EQ(list.GetAncillaryDataTransmitSize(true, 564, size1, size2, nullptr, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_THAT((std::vector{size1, size2}), ElementsAre(22, 0));
}

// A packet kind whose raw form answers a status above 0 that is not success.
class NoSuccessPacket : public VexaAncillaryData {
 public:
  // The list keeps a copy, and this override lets a copy made through the base class keep the
  // answers below.
  VexaAncillaryData* Clone() const override { return new NoSuccessPacket(*this); }
  QazStatus GetRawPacketSize(uint32_t& size) const override {
    size = 7;
    return QazStatus{1};
  }
  QazStatus GenerateTransmitData(uint8_t*, uint32_t, uint32_t& written) const override {
    written = 0;
    return QazStatus{1};
  }
};

TEST_F(AncillaryList, EndsEitherWalkAtAPacketThatGivesNoSuccess) {
  ASSERT_EQ(list.AddAncillaryData(NoSuccessPacket()), QAZ_STATUS_SUCCESS);
  Add({Digital(2, 0, {}, 9)});
  uint32_t size1 = 5;
  uint32_t size2 = 5;
  uint32_t packets1 = 0;
  // The walk has to test for success, not for failure, to stop here. The status is handed on as it
  // is, and the 7 reported with it is not added to the size.
  EXPECT_EQ(list.GetAncillaryDataTransmitSize(false, 564, size1, size2, &packets1, nullptr), QazStatus{1});
  EXPECT_THAT((std::vector{size1, size2, packets1}), ElementsAre(0, 0, 0));

  Bytes field1(14, 0xEE);
  EXPECT_EQ(list.GetAncillaryDataTransmitData(false, 564, field1.data(), 14, nullptr, 0), QazStatus{1});
  EXPECT_EQ(field1, Bytes(14, 0xEE));
}

TEST_F(AncillaryList, ReportsEveryPacketThatDoesNotFit) {
  Add({Digital(1, 0, {}, 9), Digital(2, 0, {}, 10), Analog(11, {}), Digital(3, 0, {}, 600)});
  const struct {
    bool hasBuffer;
    uint32_t size;
    QazStatus status;
    Bytes dids;
  } cases[] = {
      {false, 21, QAZ_STATUS_SUCCESS, {0, 0, 3}},  // Field 1 is not wanted.
      {true, 0, QAZ_STATUS_SUCCESS, {0, 0, 3}},
      {true, 7, QAZ_STATUS_FAIL, {1, 0, 0}},  // Exactly full before the second packet.
      {true, 13, QAZ_STATUS_FAIL, {1, 0, 0}},
      {true, 14, QAZ_STATUS_SUCCESS, {1, 2, 3}},  // Exactly full before the empty line.
      {true, 21, QAZ_STATUS_FAIL, {1, 2, 0}},
  };
  for (const auto& [hasBuffer, size, status, dids] : cases) {
    SCOPED_TRACE(size);
    Bytes field1(21), field2(7);
    EXPECT_EQ(
        list.GetAncillaryDataTransmitData(false, 564, hasBuffer ? field1.data() : nullptr, size, field2.data(), 7),
        status);
    // The DID is byte 3 of a packet, and the second packet begins at byte 7, hence 10. A 0 means
    // that the packet was not written.
    EXPECT_EQ((Bytes{field1[3], field1[10], field2[3]}), dids);
  }
}

TEST_F(AncillaryList, DescribesItsPackets) {
  Receive({0xFF, 0xA0, 9, 0x61, 0x01, 3, 1, 2, 3, 0x6B});
  std::ostringstream out;
  list.AppendDebugString(out, false);
  EXPECT_EQ(out.str(),
            "Ancillary List: (1) Packets\n"
            "--------------------\n"
            "Packet #1:  SMPTE 334 (CEA 708 Captions)\n"
            "   DID = 0x61   SID = 0x01   DC = 3   Checksum = 6b\n"
            "   Location:\n"
            "      Link: A   Stream: Y   Space: VANC   Frame Line: 9\n"
            "\n"
            "\n");

  for (int i = 0; i < 11; ++i) Add({Digital(0x50, 0x01, {0xAB})});
  list.AppendDebugString(out, true);
  EXPECT_THAT(out.str(),
              HasSubstr("      ab\n\n\n--------------------\nPacket #12:  \n   Unknown Ancillary Type (Digital)"));
}

}  // namespace
}  // namespace vexa::test
