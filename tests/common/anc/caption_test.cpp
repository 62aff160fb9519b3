/*
 * Checks caption bytes in a digital packet and as a waveform on a video line, and a packet kind
 * that passes its payload on. The setters hold a pair of bytes, Generate turns it into a payload,
 * and Parse reads it back with a flag that tells whether it was received. Line21Of builds the
 * expected 720 samples without the encoder and serves both the drawing and the decoding tests.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "tests/common/anc/packets.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_data_cea708.h"

namespace vexa::test {
namespace {

// The two bytes and whether they were received.
Bytes CaptionOf(const VexaAncillaryData_Cea608& packet) {
  uint8_t byte1 = 0, byte2 = 0;
  bool valid = false;
  EXPECT_EQ(packet.GetCEA608Bytes(byte1, byte2, valid), QAZ_STATUS_SUCCESS);
  return {byte1, byte2, valid};
}

// A line 21 with these data bits, in the order in which they travel.
Bytes Line21Of(std::string_view bits) {
  const Bytes cycle = {16,  17,  22,  29,  38, 49, 61, 74, 86, 98, 108, 116, 122, 125,
                       125, 122, 116, 108, 98, 86, 74, 61, 49, 38, 29,  22,  17};
  const Bytes rise = {36, 71, 106};
  const Bytes fall = {106, 71, 36};
  // The lead-in takes 14 + 7 * 27 + 45 + 3 + 25 = 276 samples. With 16 bits of 3 + 24 samples and
  // 3 + 9 at the end, the line comes to 276 + 432 + 12 = 720.
  Bytes line =
      Join({Bytes(14, 16), cycle, cycle, cycle, cycle, cycle, cycle, cycle, Bytes(45, 16), rise, Bytes(25, 126)});
  // The lead-in ends high, so a first 1 continues flat and a first 0 begins with a fall.
  char previous = '1';
  for (const char bit : bits) {
    const uint8_t level = bit == '1' ? 126 : 16;
    line = Join({line, bit == previous ? Bytes(3, level) : bit == '1' ? rise : fall, Bytes(24, level)});
    previous = bit;
  }
  return Join({line, previous == '1' ? fall : Bytes(3, 16), Bytes(9, 16)});
}

// "Erase displayed memory" is 0x14 0x2C, and with parity 0x94 0x2C.
constexpr std::string_view kEraseBits = "0010100100110100";

TEST(Cea608, CompletesCharactersToOddParity) {
  VexaAncillaryData_Cea608 packet;
  // Bit 7 is set where the lower seven bits hold an even number of ones. A bit 7 that is passed in
  // does not count: 0x81 is treated as 0x01.
  for (const auto& [value, byte] : {std::pair{0x00, 0x80}, {0x01, 0x01}, {0x03, 0x83}, {0x7F, 0x7F}, {0x81, 0x01}}) {
    EXPECT_EQ(packet.AddOddParity(value), byte);
  }
  packet.SetCEA608Characters('H', 'i');
  EXPECT_EQ(CaptionOf(packet), (Bytes{0xC8, 0xE9, false}));
  uint8_t char1 = 0, char2 = 0;
  bool valid = true;
  packet.GetCEA608Characters(char1, char2, valid);
  EXPECT_EQ((Bytes{char1, char2, valid}), (Bytes{'H', 'i', false}));
}

// A pair whose byte operations refuse everything.
class RefusingPair : public VexaAncillaryData_Cea608 {
 public:
  QazStatus SetCEA608Bytes(uint8_t, uint8_t) override { return QAZ_STATUS_FAIL; }
  QazStatus GetCEA608Bytes(uint8_t&, uint8_t&, bool&) const override { return QAZ_STATUS_FAIL; }
};

TEST(Cea608, KeepsItsCharactersApartFromTheByteOperations) {
  RefusingPair packet;
  // If the character calls went through the virtual byte calls, the overrides would make them
  // fail.
  EXPECT_EQ(packet.SetCEA608Characters(0x14, 0x2C), QAZ_STATUS_SUCCESS);
  uint8_t char1 = 0, char2 = 0;
  bool valid = true;
  EXPECT_EQ(packet.GetCEA608Characters(char1, char2, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Bytes{char1, char2, valid}), (Bytes{0x14, 0x2C, false}));
  EXPECT_EQ(packet.VexaAncillaryData_Cea608::GetCEA608Bytes(char1, char2, valid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ((Bytes{char1, char2}), (Bytes{0x94, 0x2C}));
}

TEST(Cea608Vanc, SendsFieldLineAndBytes) {
  VexaAncillaryData_Cea608_Vanc packet;
  packet.SetDID(0);
  packet.SetLocationLineNumber(9);
  packet.SetLine(3, 40);
  packet.SetCEA608Characters(0x14, 0x2C);
  Generate(packet);
  EXPECT_EQ(packet.GetChecksum(), 0xAE);
  EXPECT_EQ(Transmit(packet), (Bytes{0xFF, 0xA0, 9, 0x61, 0x02, 3, 0x88, 0x94, 0x2C, 0xAE}));
}

TEST(Cea608Vanc, KeepsItsBytesButNotItsLineAfterAShortPayload) {
  VexaAncillaryData_Cea608_Vanc packet;
  uint8_t field = 0, line = 0;
  EXPECT_EQ(Parse(packet, {0xF5, 0x94, 0x2C}), QAZ_STATUS_SUCCESS);
  packet.GetLine(field, line);
  EXPECT_EQ((Bytes{field, line}), (Bytes{1, 21}));
  EXPECT_EQ(CaptionOf(packet), (Bytes{0x94, 0x2C, true}));

  // One byte short, the payload is refused as a whole. Field and line go to 0 and 12, whatever its
  // first byte says, while the earlier caption bytes stay with their flag cleared.
  EXPECT_EQ(Parse(packet, {0x95, 0x20}), QAZ_STATUS_FAIL);
  packet.GetLine(field, line);
  EXPECT_EQ((Bytes{field, line}), (Bytes{0, 12}));
  EXPECT_EQ(CaptionOf(packet), (Bytes{0x94, 0x2C, false}));
}

TEST(Cea708, WrapsThePayloadItIsGiven) {
  VexaAncillaryData_Cea708 packet;
  SetPayload(packet, {0x96, 0x69, 0x10});
  // The payload is left as it is, and the checksum is filled in: 0x61 + 0x01 + 3 + 0x96 + 0x69 +
  // 0x10 = 0x174, kept as 0x74.
  EXPECT_EQ(Generate(packet), (Bytes{0x96, 0x69, 0x10}));
  EXPECT_EQ((Bytes{packet.GetDID(), packet.GetSID(), packet.GetChecksum()}), (Bytes{0x61, 0x01, 0x74}));
}

TEST(Line21, DrawsTheWaveform) {
  VexaAncillaryData_Cea608_Line21 packet;
  EXPECT_EQ(Generate(packet), Line21Of("0000000100000001"));
  packet.SetCEA608Characters(0x14, 0x2C);
  EXPECT_EQ(Generate(packet), Line21Of(kEraseBits));
  // Bytes are drawn without correcting their parity, as 0xFF shows, and the 10-byte payload is
  // replaced by a full line.
  packet.SetCEA608Bytes(0x01, 0xFF);
  SetPayload(packet, Bytes(10));
  EXPECT_EQ(Generate(packet), Line21Of("1000000011111111"));
  EXPECT_EQ(packet.GetChecksum(), 0);
}

TEST(Line21, DecodesALineUpToTenSamplesEarlyOrNineLate) {
  for (int shift = -11; shift <= 10; ++shift) {
    VexaAncillaryData_Cea608_Line21 packet;
    EXPECT_EQ(Parse(packet, Shifted(Line21Of(kEraseBits), shift)), QAZ_STATUS_SUCCESS);
    const bool inWindow = shift >= -10 && shift <= 9;
    EXPECT_EQ(CaptionOf(packet), (inWindow ? Bytes{0x94, 0x2C, true} : Bytes{0x80, 0x80, false})) << shift;
  }
}

TEST(Line21, ChecksTheClockAndTheStartBits) {
  const Bytes nothing = {0xFF, 0xFF, false};
  // In the clock and the start bits 71 counts as high and 70 as low, whereas a data bit needs 72
  // to be a 1. Sample 291 is the lowest bit of the first byte, so raising it turns 0x94 into 0x95,
  // which is returned although its parity is even.
  const struct {
    int sample;
    uint8_t value;
    Bytes decoded;
  } cases[] = {
      {189, 70, nothing},  // The crest and the trough of the last cycle.
      {202, 71, nothing},
      {210, 71, nothing},  // The start bits.
      {237, 71, nothing},
      {264, 70, nothing},
      {264, 71, {0x94, 0x2C, true}},
      {291, 71, {0x94, 0x2C, true}},  // The first data bit.
      {291, 72, {0x95, 0x2C, true}},
  };
  for (const auto& [sample, value, decoded] : cases) {
    Bytes line = Line21Of(kEraseBits);
    line[sample] = value;
    VexaAncillaryData_Cea608_Line21 packet;
    SetPayload(packet, line);
    uint8_t byte1 = 0, byte2 = 0;
    bool found = false;
    EXPECT_EQ(packet.DecodeLine(byte1, byte2, found), QAZ_STATUS_SUCCESS);
    EXPECT_EQ((Bytes{byte1, byte2, found}), decoded) << sample;
  }
}

TEST(Line21, DrawsNothingOutsideItsPayload) {
  VexaAncillaryData_Cea608_Line21 packet;
  uint32_t encodeOffset = 0;
  SetPayload(packet, Bytes(719));
  EXPECT_EQ(packet.InitEncodeBuffer(17, encodeOffset), QAZ_STATUS_FAIL);

  SetPayload(packet, Bytes(720));
  for (const uint32_t offset : {17u, 0xFFFFFFFFu})
    EXPECT_EQ(packet.InitEncodeBuffer(offset, encodeOffset), QAZ_STATUS_RANGE);
  // 287 is one more than the offset that InitEncodeBuffer gives at its limit. A refused call must
  // not draw a single sample.
  for (const uint32_t offset : {0u, 287u, 0xFFFFFFFFu}) EXPECT_EQ(packet.EncodeLine(0x94, 0x2C, offset), nullptr);
  EXPECT_EQ(PayloadOf(packet), Bytes(720));

  // Offset 16 is the last one accepted. It draws the wave 9 samples late, so the closing fall
  // moves from 708 to 710 to 717 to 719 and ends on the last sample.
  EXPECT_EQ(packet.InitEncodeBuffer(16, encodeOffset), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(encodeOffset, 286u);
  packet.EncodeLine(0x94, 0x2C, encodeOffset);
  EXPECT_EQ(PayloadOf(packet), Shifted(Line21Of(kEraseBits), 9));
}

}  // namespace
}  // namespace vexa::test
