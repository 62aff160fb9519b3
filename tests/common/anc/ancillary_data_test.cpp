/*
 * Checks a single ancillary packet from its setters to its raw form and back. InitWithReceivedData
 * fills identifiers, location, payload and checksum from raw bytes; GenerateTransmitData writes
 * 0xFF, two location bytes, DID, SID, a one-byte count, the payload and a checksum. A digital
 * packet is sent with a computed checksum, an analog one with the stored checksum and in as many
 * pieces as its samples need. Refused calls are checked for their status and for what they leave
 * behind.
 */
#include "vexa/common/anc/ancillary_data.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <sstream>

#include "tests/common/anc/packets.h"

namespace vexa::test {
namespace {

constexpr VexaAncillaryDataLocation kElsewhere{VEXA_AncillaryDataLink_B, VEXA_AncillaryDataVideoStream_C,
                                               VEXA_AncillaryDataSpace_HANC, 1500};

VexaAncillaryDataLocation LocationOf(const VexaAncillaryData& packet) {
  VexaAncillaryDataLocation location;
  EXPECT_EQ(packet.GetDataLocation(location), QAZ_STATUS_SUCCESS);
  return location;
}

TEST(AncillaryData, SumsIdentifiersCountAndPayload) {
  // The count takes part in the sum: 0x61 + 0x01 + 3 + 1 + 2 + 3 = 0x6B. Calculating stores
  // nothing, so ChecksumOK stays false until SetChecksum has run.
  auto packet = Digital(0x61, 0x01, {1, 2, 3});
  EXPECT_EQ(packet.Calculate8BitChecksum(), 0x6B);
  EXPECT_FALSE(packet.ChecksumOK());
  packet.SetChecksum(0x6B);
  EXPECT_TRUE(packet.ChecksumOK());
  // The sum is kept modulo 256. With zero identifiers and zero bytes just the count is left, and
  // 300 - 256 = 44.
  EXPECT_EQ(Digital(0, 0, Bytes(300)).Calculate8BitChecksum(), 44);
}

TEST(AncillaryData, GrowsItsPayloadAndKeepsItThroughRefusedCalls) {
  auto packet = Digital(0x61, 0x01, {1, 2, 3});
  uint8_t bytes[] = {4, 5, 0, 0};
  EXPECT_EQ(packet.SetPayloadData(nullptr, 5), QAZ_STATUS_NULL);
  EXPECT_EQ(packet.SetPayloadData(bytes, 0), QAZ_STATUS_NULL);
  EXPECT_EQ(packet.AppendPayloadData(nullptr, 5), QAZ_STATUS_NULL);
  EXPECT_EQ(packet.AppendPayloadData(bytes, 0), QAZ_STATUS_NULL);
  // Added to the 3 bytes already held, this count wraps round to 2 in 32 bits, so the check must
  // not rely on the wrapped sum.
  EXPECT_EQ(packet.AppendPayloadData(bytes, 0xFFFFFFFF), QAZ_STATUS_FAIL);
  EXPECT_EQ(packet.AppendPayload(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(packet.GetPayloadData(nullptr, 1), QAZ_STATUS_NULL);
  EXPECT_EQ(packet.GetPayloadData(bytes, 4), QAZ_STATUS_RANGE);

  const VexaAncillaryData empty;
  EXPECT_EQ(packet.AppendPayloadData(bytes, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(packet.AppendPayload(&empty), QAZ_STATUS_SUCCESS);
  // Source and target are the same packet here, so the 5 bytes must survive the growth of the
  // payload they are read from.
  EXPECT_EQ(packet.AppendPayload(&packet), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(PayloadOf(packet), (Bytes{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));

  // A size of 0 answers a failure and still drops the payload, unlike the refused calls above.
  EXPECT_EQ(packet.AllocDataMemory(0), QAZ_STATUS_FAIL);
  EXPECT_EQ(packet.GetDC(), 0u);
}

TEST(AncillaryData, AssignmentReplacesThePayloadEvenByNone) {
  auto packet = Digital(0x61, 0x01, {1, 2, 3});
  const auto& itself = packet;
  packet = itself;
  EXPECT_EQ(PayloadOf(packet), (Bytes{1, 2, 3}));
  packet = Digital(0x41, 0x05, {});
  EXPECT_EQ(Transmit(packet), (Bytes{0xFF, 0xA0, 9, 0x41, 0x05, 0, 0x46}));
}

TEST(AncillaryData, ReportsARefusedLocationFieldAndSetsTheOthers) {
  for (const auto& [given, kept] : std::initializer_list<std::pair<std::array<int, 3>, std::array<int, 3>>>{
           {{2, 0, 1}, {0, 0, 1}}, {{1, -1, 1}, {1, 1, 1}}, {{1, 0, 2}, {1, 0, 0}}}) {
    const auto location = [](std::array<int, 3> fields) {
      return VexaAncillaryDataLocation{VexaAncillaryDataLink(fields[0]), VexaAncillaryDataVideoStream(fields[1]),
                                       VexaAncillaryDataSpace(fields[2]), 77};
    };
    VexaAncillaryData packet;
    EXPECT_EQ(packet.SetDataLocation(location(given)), QAZ_STATUS_RANGE);
    EXPECT_EQ(LocationOf(packet), location(kept));
  }
  VexaAncillaryData packet;
  EXPECT_EQ(packet.SetDataCoding(VexaAncillaryDataCoding(2)), QAZ_STATUS_RANGE);
  EXPECT_EQ(packet.GetDataCoding(), VEXA_AncillaryDataCoding_Digital);
}

TEST(AncillaryData, ReceivesTheLocationFromTheFlagsOrElseFromTheDefault) {
  VexaAncillaryData packet;
  uint32_t consumed = 0;
  // Bit 7 of 0xE4 marks the location as valid, and the next three bits give link B, stream Y and
  // VANC. The line is split over two bytes: 4 * 128 + 9 = 521. The checksum 0x5A is not the sum,
  // 0xCB, yet is stored as received. The packet ends after 6 + 3 + 1 bytes, so 0xEE is not
  // consumed.
  const Bytes located = {0xFF, 0xE4, 0x89, 0x61, 0x01, 3, 0x11, 0x22, 0x33, 0x5A, 0xEE};
  EXPECT_EQ(packet.InitWithReceivedData(located.data(), 11, &kElsewhere, consumed), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(consumed, 10u);
  EXPECT_EQ(packet.GetDID(), 0x61);
  EXPECT_EQ(packet.GetSID(), 0x01);
  EXPECT_EQ(packet.GetChecksum(), 0x5A);
  EXPECT_EQ(PayloadOf(packet), (Bytes{0x11, 0x22, 0x33}));
  EXPECT_EQ(LocationOf(packet), (VexaAncillaryDataLocation{VEXA_AncillaryDataLink_B, VEXA_AncillaryDataVideoStream_Y,
                                                           VEXA_AncillaryDataSpace_VANC, 521}));

  // Bit 7 of 0x24 is clear, so its other location bits are ignored and the caller's default is
  // used as a whole.
  const Bytes bare = {0xFF, 0x24, 0x09, 0x41, 0x05, 0, 0x46};
  EXPECT_EQ(packet.InitWithReceivedData(bare.data(), 7, &kElsewhere, consumed), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(consumed, 7u);
  EXPECT_EQ(packet.GetDC(), 0u);
  EXPECT_EQ(LocationOf(packet), kElsewhere);
  EXPECT_EQ(packet.GetDataCoding(), VEXA_AncillaryDataCoding_Analog);
}

TEST(AncillaryData, IsUnchangedByBytesThatAreNoPacket) {
  // Too few bytes report the whole buffer as consumed, and that check comes before the look at the
  // first byte, as the 6-byte row with its 0xFE shows. A wrong first byte in a long enough buffer
  // consumes nothing. The last row needs 6 + 2 + 1 = 9 bytes and has 8.
  const struct {
    Bytes raw;
    QazStatus status;
    uint32_t consumed;
  } cases[] = {
      {{}, QAZ_STATUS_NULL, 0},
      {{0xFE, 0xA0, 9, 0x41, 0x05, 0}, QAZ_STATUS_RANGE, 6},
      {{0xFE, 0xA0, 9, 0x41, 0x05, 0, 0x46}, QAZ_STATUS_BAD_PARAM, 0},
      {{0xFF, 0xA0, 9, 0x41, 0x05, 2, 0, 0x48}, QAZ_STATUS_RANGE, 8},
  };
  auto packet = Digital(0x61, 0x01, {7});
  for (const auto& [raw, status, expected] : cases) {
    uint32_t consumed = 99;
    EXPECT_EQ(packet.InitWithReceivedData(raw.data(), raw.size(), &kElsewhere, consumed), status);
    EXPECT_EQ(consumed, expected);
  }
  const Bytes good = {0xFF, 0xA0, 9, 0x41, 0x05, 0, 0x46};
  uint32_t consumed = 99;
  EXPECT_EQ(packet.InitWithReceivedData(good.data(), 7, nullptr, consumed), QAZ_STATUS_NULL);
  EXPECT_EQ(Transmit(packet), (Bytes{0xFF, 0xA0, 9, 0x61, 0x01, 1, 7, 0x6A}));
}

TEST(AncillaryData, GivesACutDigitalPacketTheChecksumOfWhatIsSent) {
  // The count field is one byte, so 255 of the 300 bytes are sent, and the checksum has to match
  // those: 97 + 1 + 255 + 510 = 863, or 0x5F modulo 256. The packet's own sum covers 300 bytes: 97
  // + 1 + 300 + 600 = 998, or 0xE6.
  const auto packet = Digital(0x61, 0x01, Bytes(300, 2));
  EXPECT_EQ(Transmit(packet), Join({{0xFF, 0xA0, 9, 0x61, 0x01, 255}, Bytes(255, 2), {0x5F}}));
  EXPECT_EQ(packet.Calculate8BitChecksum(), 0xE6);
}

TEST(AncillaryData, SendsAnAnalogLineInPiecesWithTheStoredChecksum) {
  auto packet = Analog(0, Join({Bytes(255, 1), Bytes(255, 2), Bytes(210, 3)}));
  packet.SetDataLocation(kElsewhere);
  packet.SetChecksum(0x77);
  // 0xDB holds the valid bit, link B, stream C, HANC and the high line bits, 11. The low bits are
  // 0x5C, or 92, and 11 * 128 + 92 = 1500.
  const Bytes header = {0xFF, 0xDB, 0x5C, 0, 0};
  EXPECT_EQ((Bytes{packet.GetHeaderByte1(), packet.GetHeaderByte2(), packet.GetHeaderByte3(), 0, 0}), header);
  const auto piece = [&](uint8_t count, uint8_t sample) {
    return Join({header, {count}, Bytes(count, sample), {0x77}});
  };
  EXPECT_EQ(Transmit(packet), Join({piece(255, 1), piece(255, 2), piece(210, 3)}));

  // A piece costs 7 bytes besides its samples. 510 samples fill two pieces exactly, 510 + 14 =
  // 524, with no empty third piece.
  for (const auto& [count, size] : {std::pair{255, 262u}, {256, 270u}, {510, 524u}}) {
    EXPECT_EQ(Transmit(Analog(21, Bytes(count))).size(), size);
  }
}

TEST(AncillaryData, WritesNothingUnlessAllOfItFits) {
  // The first packet needs 10 bytes, one more than there are. The fill value shows that not even a
  // header is written before the refusal.
  Bytes buffer(9, 0xEE);
  uint32_t written = 99;
  EXPECT_EQ(Digital(0x61, 0x01, {1, 2, 3}).GenerateTransmitData(buffer.data(), 9, written), QAZ_STATUS_FAIL);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(Analog(21, {}).GenerateTransmitData(buffer.data(), 9, written), QAZ_STATUS_FAIL);
  EXPECT_EQ(Digital(0x61, 0x01, {}).GenerateTransmitData(nullptr, 9, written), QAZ_STATUS_NULL);
  EXPECT_EQ(buffer, Bytes(9, 0xEE));
}

// A packet whose overridable identity and payload operations answer otherwise than its fields, and count their calls.
class Overriding : public VexaAncillaryData {
 public:
  // The comma operator counts the call before giving the answer; calls is mutable because the
  // getters are const.
  uint8_t GetDID() const override { return ++calls, 0x99; }
  uint8_t GetSID() const override { return ++calls, 0x98; }
  uint32_t GetDC() const override { return ++calls, 1; }
  VexaAncillaryDataCoding GetDataCoding() const override { return ++calls, VEXA_AncillaryDataCoding_Analog; }
  VexaAncillaryDataVideoStream GetLocationVideoStream() const override {
    return ++calls, VEXA_AncillaryDataVideoStream_C;
  }
  VexaAncillaryDataSpace GetLocationVideoSpace() const override { return ++calls, VEXA_AncillaryDataSpace_HANC; }
  uint16_t GetLocationLineNumber() const override { return ++calls, 1500; }
  QazStatus SetPayloadData(const uint8_t*, uint32_t) override { return ++calls, QAZ_STATUS_FAIL; }

  mutable int calls = 0;
};

TEST(AncillaryData, ReceivesAndSendsItsOwnFieldsWithoutAskingADerivedClass) {
  Overriding packet;
  uint32_t consumed = 0;
  const Bytes raw = {0xFF, 0xA0, 0x09, 0x61, 0x01, 3, 0x11, 0x22, 0x33, 0x5A};
  EXPECT_EQ(packet.InitWithReceivedData(raw.data(), 10, &kElsewhere, consumed), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(consumed, 10u);
  EXPECT_EQ(packet.VexaAncillaryData::GetDC(), 3u);

  Bytes sent(10, 0xEE);
  uint32_t written = 0;
  EXPECT_EQ(packet.GenerateTransmitData(sent.data(), 10, written), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(written, 10u);
  // The sum is computed anew for sending: 0x61 + 1 + 3 + 0x66 = 0xCB, not the 0x5A that was
  // received.
  EXPECT_EQ(sent, (Bytes{0xFF, 0xA0, 0x09, 0x61, 0x01, 3, 0x11, 0x22, 0x33, 0xCB}));
  EXPECT_EQ(packet.GetHeaderByte2(), 0xA0);
  EXPECT_EQ(packet.GetHeaderByte3(), 0x09);
  EXPECT_EQ(packet.calls, 0);
}

TEST(AncillaryData, DescribesItself) {
  Bytes samples(17);
  std::iota(samples.begin(), samples.end(), 0);
  auto packet = Analog(Digital(0x05, 0xAB, samples));
  packet.SetDataLocation(kElsewhere);
  packet.SetChecksum(0x0C);
  std::ostringstream out;
  packet.AppendDebugString(out, true);
  VexaAncillaryData().AppendDebugStringPayload(out);
  EXPECT_EQ(out.str(),
            "   Unknown Ancillary Type (Analog)\n"
            "   DID = 0x05   SID = 0xab   DC = 17   Checksum = 0c\n"
            "   Location:\n"
            "      Link: B   Stream: C   Space: HANC   Frame Line: 1500\n"
            "\n"
            "   Payload:\n"
            "      00 01 02 03  04 05 06 07  08 09 0a 0b  0c 0d 0e 0f \n"
            "      10\n"
            "\n"
            "   Payload:\n"
            "      (null)\n"
            "\n");
}

}  // namespace
}  // namespace vexa::test
