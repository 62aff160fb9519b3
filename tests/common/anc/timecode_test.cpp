/*
 * Tests time code packets at three levels: the shared digits, flags and user bits, their ATC form
 * of 16 words, and their VITC form as a drawn video line of 720 samples. Most tests load one
 * sample time, encode it, and compare the digits, words or waveform with fixed values, or decode
 * it into another packet. The same sample also serves as the earlier content that a refused value
 * or a damaged line must leave in place. A recording subclass checks the order in which packets
 * call their virtual accessors.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "qaz/time_base.h"
#include "qaz/time_code.h"
#include "tests/common/anc/packets.h"
#include "vexa/common/anc/ancillary_data_timecode_atc.h"
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

namespace vexa::test {
namespace {

using Format = VexaAncillaryData_Timecode_Format;
using Time = std::array<uint32_t, 4>;

constexpr Format kUnknown = VEXA_AncillaryData_Timecode_Format_Unknown;
constexpr Format k24 = VEXA_AncillaryData_Timecode_Format_24fps;
constexpr Format k25 = VEXA_AncillaryData_Timecode_Format_25fps;
constexpr Format k30 = VEXA_AncillaryData_Timecode_Format_30fps;
constexpr Format k48 = VEXA_AncillaryData_Timecode_Format_48fps;
constexpr Format k50 = VEXA_AncillaryData_Timecode_Format_50fps;
constexpr Format k60 = VEXA_AncillaryData_Timecode_Format_60fps;

// The digits with their flags, as 0xHHMMSSFF.
uint32_t DigitsOf(const VexaAncillaryData_Timecode& packet) {
  uint32_t digits = 0;
  for (uint8_t i = 0; i < 8; ++i) {
    uint8_t digit = 0;
    // Digit 0, the frame units, lands in the lowest nibble and digit 7, the hour tens, in the
    // highest. The mask 0x0F keeps the flag bits that share a nibble with the tens digits.
    packet.GetTimeHexValue(i, digit, 0x0F);
    digits |= uint32_t{digit} << 4 * i;
  }
  return digits;
}

Bytes GroupsOf(const VexaAncillaryData_Timecode& packet) {
  Bytes g(8);
  packet.GetBinaryGroups(g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7]);
  return g;
}

Time TimeOf(const VexaAncillaryData_Timecode& packet, Format format) {
  Time time{};
  EXPECT_EQ(packet.GetTime(format, time[0], time[1], time[2], time[3]), QAZ_STATUS_SUCCESS);
  return time;
}

// 23:37:58;29 with the user bits 87654321.
void SetSample(VexaAncillaryData_Timecode& packet) {
  // The flag survives the SetTime call that follows, so frame 29 reads as 0x69: 0x29 plus the
  // drop-frame bit 0x40.
  packet.SetDropFrameFlag(true, k30);
  packet.SetTime(k30, 23, 37, 58, 29);
  packet.SetBinaryGroups(8, 7, 6, 5, 4, 3, 2, 1);
}

void ExpectSample(const VexaAncillaryData_Timecode& packet) {
  EXPECT_EQ(DigitsOf(packet), 0x23375869u);
  EXPECT_EQ(GroupsOf(packet), (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(Timecode, CountsPairsOfFramesAbove30) {
  // Above 30 frames a second the digits hold half the frame number, and a flag marks the odd frame
  // of a pair. Frame 47 at 48 fps becomes 23 with 0x80 added to the seconds, so 59 reads as 0xD9.
  // At 50 fps the flag sits in the hours instead: frame 49 gives 24 and turns 0x23 into 0xA3.
  const std::tuple<Format, uint32_t, uint32_t> cases[] = {
      {k24, 23, 0x23595923}, {k25, 24, 0x23595924}, {k30, 29, 0x23595929}, {k48, 47, 0x2359D923},
      {k50, 49, 0xA3595924}, {k50, 48, 0x23595924}, {k60, 59, 0x2359D929},
  };
  for (const auto& [format, frames, digits] : cases) {
    VexaAncillaryData_Timecode packet;
    EXPECT_EQ(packet.SetTime(format, 23, 59, 59, frames), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(DigitsOf(packet), digits);
    EXPECT_EQ(TimeOf(packet, format), (Time{23, 59, 59, frames}));
  }
}

TEST(Timecode, IsUnchangedByWhatItRefuses) {
  VexaAncillaryData_Timecode packet;
  SetSample(packet);
  // The values lie one past their limits. An unknown format refuses even midnight, since it gives
  // no limit for the frames.
  const std::pair<Format, Time> times[] = {
      {k30, {24, 0, 0, 0}}, {k30, {0, 60, 0, 0}}, {k30, {0, 0, 60, 0}}, {k24, {0, 0, 0, 24}},
      {k25, {0, 0, 0, 25}}, {k30, {0, 0, 0, 30}}, {k48, {0, 0, 0, 48}}, {k50, {0, 0, 0, 50}},
      {k60, {0, 0, 0, 60}}, {kUnknown, {}},       {Format(7), {}},
  };
  for (const auto& [format, t] : times) EXPECT_EQ(packet.SetTime(format, t[0], t[1], t[2], t[3]), QAZ_STATUS_RANGE);
  // The sample's drop-frame flag stays set too.
  bool dropFrame = false;
  // A rate of 120 is treated as 60 fps, so frame 60 would still belong to second 0 with the number
  // 60, one too many. The refusal must come before the drop-frame flag is changed to false.
  EXPECT_EQ(packet.SetTimecode(QazTimeCode(60), QazTimeBase(120, 1), false), QAZ_STATUS_RANGE);
  EXPECT_EQ(packet.GetDropFrameFlag(dropFrame, k60), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(dropFrame);

  uint8_t value = 99;
  bool flag = false;
  // Each accessor gets either index 8, one past the last digit or group, or a format outside the
  // known ones. The getters must leave their output variables alone.
  for (const QazStatus status :
       {packet.SetTimeHexValue(8, 0, 0xFF), packet.GetTimeHexValue(8, value, 0xFF),
        packet.SetBinaryGroupHexValue(8, 0, 0xFF), packet.GetBinaryGroupHexValue(8, value, 0xFF),
        packet.SetDropFrameFlag(false, Format(7)), packet.GetDropFrameFlag(flag, Format(-1)),
        packet.SetBinaryGroupFlag(7, Format(7)), packet.GetBinaryGroupFlag(value, Format(7))}) {
    EXPECT_EQ(status, QAZ_STATUS_RANGE);
  }
  EXPECT_EQ(value, 99);
  EXPECT_FALSE(flag);
  ExpectSample(packet);
}

TEST(Timecode, PlacesItsFlagsByFormat) {
  // The three flag bits move with the format. Bit 0 goes to the minutes at 30 fps but to the
  // seconds at 25 fps, and bit 2 goes to the hours or the minutes; bit 1 stays in the hours. An
  // unknown format uses the 30 fps places, and 50 fps those of 25.
  const std::tuple<Format, uint8_t, uint32_t> cases[] = {
      {k30, 1, 0x00800000}, {k30, 2, 0x40000000}, {k30, 4, 0x80000000}, {kUnknown, 5, 0x80800000},
      {k25, 1, 0x00008000}, {k25, 2, 0x40000000}, {k25, 4, 0x00800000}, {k50, 5, 0x00808000},
  };
  for (const auto& [format, flags, digits] : cases) {
    VexaAncillaryData_Timecode packet;
    // Setting all three first proves that the next call also clears flags. That call adds 0xF8 to
    // show that higher bits are ignored.
    packet.SetBinaryGroupFlag(7, format);
    packet.SetBinaryGroupFlag(0xF8 | flags, format);
    EXPECT_EQ(DigitsOf(packet), digits);
    uint8_t read = 0xFF;
    packet.GetBinaryGroupFlag(read, format);
    EXPECT_EQ(read, flags);
  }

  VexaAncillaryData_Timecode packet;
  packet.SetColorFrameFlag(true, k25);
  // Tens digits are cut to the bits they own, so 15 becomes 3 for hours and frames and 7 for
  // minutes and seconds. The colour flag beside the frame tens survives, making that nibble 0xB.
  // Reading does not check ranges: 7 * 10 + 15 gives 85.
  packet.SetTimeDigits(15, 15, 15, 15, 15, 15, 15, 15);
  EXPECT_EQ(DigitsOf(packet), 0x3F7F7FBFu);
  EXPECT_EQ(TimeOf(packet, k25), (Time{45, 85, 85, 45}));
  bool color = false;
  packet.GetColorFrameFlag(color, k25);
  EXPECT_TRUE(color);
}

TEST(Timecode, DropsFrameNumbersAtEachMinuteButEveryTenth) {
  // The drop-frame flag adds 0x40 to the frames; at 59.94 an odd frame adds 0x80 to the seconds.
  const std::tuple<int64_t, uint32_t, uint32_t> cases[] = {
      {30000, 1799, 0x00005969},  {30000, 1800, 0x00010042}, {30000, 17981, 0x00095969}, {30000, 17982, 0x00100040},
      {30000, 19782, 0x00110042}, {60000, 3599, 0x0000D969}, {60000, 3600, 0x00010042},  {60000, 35964, 0x00100040},
  };
  for (const auto& [rate, frame, digits] : cases) {
    const QazTimeBase timeBase(rate, 1001);
    VexaAncillaryData_Timecode packet;
    EXPECT_EQ(packet.SetTimecode(QazTimeCode(frame), timeBase, true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(DigitsOf(packet), digits) << frame;
    QazTimeCode read;
    EXPECT_EQ(packet.GetTimecode(read, timeBase), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(read.QueryFrame(), frame);

    // Without dropping, 60 nominal seconds, 1800 or 3600 frames, are exactly one minute. The
    // drop-frame flag left by the call above must be cleared as well.
    packet.SetTimecode(QazTimeCode(rate / 1000 * 60), timeBase, false);
    EXPECT_EQ(DigitsOf(packet), 0x00010000u);
  }
}

TEST(Timecode, TakesTheFormatNearestToATimeBase) {
  // A rate between two formats takes the higher one in these cases: 24.5 gives 25, and 35 gives 48
  // although 30 is closer. Beyond the highest format, 120 stays at 60.
  const std::pair<QazTimeBase, Format> cases[] = {
      {{15, 1}, k24},       {{24000, 1001}, k24}, {{49, 2}, k25}, {{28, 1}, k30},  {{35, 1}, k48},
      {{48000, 1001}, k48}, {{49, 1}, k50},       {{55, 1}, k60}, {{120, 1}, k60},
  };
  VexaAncillaryData_Timecode packet;
  for (const auto& [timeBase, format] : cases) EXPECT_EQ(packet.GetTimecodeFormatFromTimeBase(timeBase), format);
}

TEST(Atc, CarriesANibbleAndADistributedBitInEachWord) {
  // The high nibbles alternate between time digits and user groups, lowest first: 9, 1, 6, 2 and
  // so on. Bit 3 carries the distributed bits, eight words to a byte with the lowest bit first.
  // Word 0 gives 0x01 for the first byte, and words 9 and 15 give 0x82 for the second.
  const Bytes words = {0x98, 0x10, 0x60, 0x20, 0x80, 0x30, 0x50, 0x40, 0x70, 0x58, 0x30, 0x60, 0x30, 0x70, 0x20, 0x88};
  VexaAncillaryData_Timecode_ATC sent;
  EXPECT_EQ(Generate(sent), Bytes(16));
  EXPECT_EQ(sent.GetChecksum(), 0xD0);
  SetSample(sent);
  sent.SetDBB(0xFF, 0x82);
  // Replaces the 0xFF given as the first distributed byte just before; the second byte is kept.
  sent.SetDBB1PayloadType(VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VITC1);
  EXPECT_EQ(Generate(sent), words);
  EXPECT_EQ(sent.GetChecksum(), 0xD8);

  VexaAncillaryData_Timecode_ATC received;
  uint8_t dbb1 = 0, dbb2 = 0;
  EXPECT_EQ(Parse(received, words), QAZ_STATUS_SUCCESS);
  received.GetDBB(dbb1, dbb2);
  EXPECT_EQ((Bytes{dbb1, dbb2}), (Bytes{0x01, 0x82}));
  ExpectSample(received);

  // One word short of a packet. The distributed bytes fall back to 0, while the time code received
  // earlier is kept.
  EXPECT_EQ(Parse(received, Bytes(15)), QAZ_STATUS_FAIL);
  received.GetDBB(dbb1, dbb2);
  EXPECT_EQ((Bytes{dbb1, dbb2}), (Bytes{0, 0}));
  ExpectSample(received);
}

// Records the digit and group accessors that the packet asks, in order: "T" for a time digit, "G" for a binary group.
template <typename Packet>
struct Recording : Packet {
  // Logs only calls that arrive through virtual dispatch and then forwards them, so the packet
  // behaves as usual.
  QazStatus SetTimeHexValue(uint8_t i, uint8_t value, uint8_t mask) override {
    calls += "T" + std::to_string(i);
    return Packet::SetTimeHexValue(i, value, mask);
  }
  QazStatus GetTimeHexValue(uint8_t i, uint8_t& value, uint8_t mask) const override {
    calls += "T" + std::to_string(i);
    return Packet::GetTimeHexValue(i, value, mask);
  }
  QazStatus SetBinaryGroupHexValue(uint8_t i, uint8_t value, uint8_t mask) override {
    calls += "G" + std::to_string(i);
    return Packet::SetBinaryGroupHexValue(i, value, mask);
  }
  QazStatus GetBinaryGroupHexValue(uint8_t i, uint8_t& value, uint8_t mask) const override {
    calls += "G" + std::to_string(i);
    return Packet::GetBinaryGroupHexValue(i, value, mask);
  }
  // Mutable because the const getters add to it too.
  mutable std::string calls;
};

TEST(Atc, SetsTheDigitsAndThenTheGroupsThroughTheirAccessorsButSendsWhatItHolds) {
  Recording<VexaAncillaryData_Timecode_ATC> packet;
  SetSample(packet);
  // Loading the sample goes through the setters and has already been logged.
  packet.calls.clear();
  const Bytes words = Generate(packet);
  // The words come from the stored values directly, so overriding a getter in a subclass would not
  // change what is sent.
  EXPECT_EQ(packet.calls, "");
  EXPECT_EQ(Parse(packet, words), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(packet.calls, "T0T1T2T3T4T5T6T7G0G1G2G3G4G5G6G7");
}

TEST(Vitc, AsksEachGroupBeforeItsDigitAndSetsEachDigitBeforeItsGroup) {
  Recording<VexaAncillaryData_Timecode_VITC> packet;
  SetSample(packet);
  packet.calls.clear();
  const Bytes line = Generate(packet);
  EXPECT_EQ(packet.calls, "G0T0G1T1G2T2G3T3G4T4G5T5G6T6G7T7");
  packet.calls.clear();
  EXPECT_TRUE(packet.DecodeLine(line.data()));
  EXPECT_EQ(packet.calls, "T0G0T1G1T2G2T3G3T4G4T5G5T6G6T7G7");
}

TEST(Atc, NamesOnlyTheAssignedPayloadTypes) {
  VexaAncillaryData_Timecode_ATC packet;
  Bytes named;
  for (int dbb1 = 0; dbb1 < 256; ++dbb1) {
    packet.SetDBB1(dbb1);
    VexaAncillaryData_Timecode_ATC_DBB1PayloadType type{};
    packet.GetDBB1PayloadType(type);
    // A byte with no assigned type is reported as 0xFF.
    if (type != 0xFF) named.push_back(type);
  }
  EXPECT_EQ(named, (Bytes{0x00, 0x01, 0x02, 0x06, 0x07, 0x7D, 0x7E, 0x7F}));
}

// The 90 bits of a drawn line, group by group.
std::string BitsOf(const Bytes& line) {
  std::string bits;
  for (int bit = 0; bit < 90; ++bit) {
    if (bit > 0 && bit % 10 == 0) bits += ' ';
    // Two bits share 15 samples, starting at sample 26, and each is read near its middle: bit 0 at
    // 31, bit 1 at 38, bit 2 at 46. Levels other than 192 and 16 show up as a question mark.
    const uint8_t level = line.at(26 + bit / 2 * 15 + (bit % 2 == 0 ? 5 : 12));
    bits += level == 192 ? '1' : level == 16 ? '0' : '?';
  }
  return bits;
}

Bytes SampleLine() {
  VexaAncillaryData_Timecode_VITC packet;
  SetSample(packet);
  return Generate(packet);
}

TEST(Vitc, DrawsTheWaveform) {
  const Bytes line = SampleLine();
  ASSERT_EQ(line.size(), 720u);
  // Each group starts with the sync bits 10, followed by a time digit and a user group, both
  // lowest bit first. The first group holds 1001 for 9 and 1000 for 1. The ninth holds the check
  // byte.
  EXPECT_EQ(BitsOf(line),
            "1010011000 1001100100 1000011100 1010100010 1011101010 1011000110 1011001110 1001000001 1001111010");
  EXPECT_EQ(Slice(line, 0, 26), Bytes(26, 16));
  const Bytes oneZero = {42, 104, 166, 192, 192, 192, 192, 192, 148, 60, 16, 16, 16, 16, 16};
  const Bytes zeroOne = {16, 16, 16, 16, 16, 16, 16, 16, 60, 148, 192, 192, 192, 192, 192};
  // A pair that follows a high bit begins at full level, without the rising edge.
  const Bytes oneZeroAfterOne = Join({Bytes(8, 192), {148, 60}, Bytes(5, 16)});
  EXPECT_EQ(Slice(line, 26, 75), Join({oneZero, oneZero, zeroOne, oneZeroAfterOne, Bytes(15, 16)}));
  EXPECT_EQ(Slice(line, 705, 15), Bytes(15, 16));

  VexaAncillaryData_Timecode_VITC midnight;
  Generate(midnight);
  EXPECT_EQ(midnight.GetChecksum(), 0x60);
  midnight.SetVITCDataType(VEXA_AncillaryData_Timecode_VITC_Type_InvertedCRC);
  // The inverted check byte ends in a one, so the line has to fall back to blank after the last
  // bit, over the same levels as a rising edge.
  EXPECT_EQ(Slice(Generate(midnight), 700, 6), (Bytes{192, 166, 104, 42, 16, 16}));
}

TEST(Vitc, TellsItsDataTypeByTheCheckByte) {
  // The second check byte is the complement of the first, and the third differs from it in the
  // last four bits.
  for (const auto& [type, check] : {std::pair{1, "00000010"}, {2, "11111101"}, {3, "00001101"}}) {
    VexaAncillaryData_Timecode_VITC sent, received;
    EXPECT_EQ(sent.SetVITCDataType(VexaAncillaryData_Timecode_VITC_Type(type)), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(sent.SetVITCDataType(VEXA_AncillaryData_Timecode_VITC_Type_Unknown), QAZ_STATUS_RANGE);
    EXPECT_EQ(sent.SetVITCDataType(VexaAncillaryData_Timecode_VITC_Type(4)), QAZ_STATUS_RANGE);
    const Bytes line = Generate(sent);
    // Eight groups with their spaces take 88 characters and the ninth sync pair two more, so the
    // check bits start at 90.
    EXPECT_EQ(BitsOf(line).substr(90), check);
    EXPECT_TRUE(received.DecodeLine(line.data()));
    EXPECT_EQ(received.GetVITCDataType(), type);
  }
}

TEST(Vitc, DecodesALineUpToSixteenSamplesEarlyOrTwoLate) {
  for (int shift = -17; shift <= 3; ++shift) {
    SCOPED_TRACE(shift);
    VexaAncillaryData_Timecode_VITC packet;
    EXPECT_EQ(Parse(packet, Shifted(SampleLine(), shift)), QAZ_STATUS_SUCCESS);
    // A line outside the window still parses with success; only the valid mark tells that nothing
    // was decoded. The loop goes one sample beyond the window at each end.
    EXPECT_EQ(packet.GotValidReceiveData(), shift >= -16 && shift <= 2);
    if (packet.GotValidReceiveData()) ExpectSample(packet);
  }
}

TEST(Vitc, KeepsItsTimeCodeThroughADamagedLine) {
  VexaAncillaryData_Timecode_VITC midnight;
  const Bytes good = Generate(midnight);
  // The damage is done to a midnight line, so accepting any of it would show in the sample time.
  // Damage to the start or the sync pairs ends decoding early and keeps the known data type 1. A
  // wrong data bit leaves the sync intact and is noticed at the check byte, which resets the type
  // to 0.
  const struct {
    int first;
    int count;
    uint8_t value;
    int typeAfter;
  } cases[] = {
      {0, 720, 16, 1},   // Blank.
      {10, 1, 103, 1},   // High before the start.
      {30, 1, 102, 1},   // The first sync bit too short.
      {110, 4, 192, 1},  // No edge in the second sync pair.
      {46, 1, 103, 0},   // One data bit wrong.
  };
  for (const auto& [first, count, value, typeAfter] : cases) {
    SCOPED_TRACE(first);
    VexaAncillaryData_Timecode_VITC packet;
    Parse(packet, SampleLine());
    Bytes line = good;
    std::fill_n(&line[first], count, value);
    EXPECT_EQ(Parse(packet, line), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(packet.GotValidReceiveData());
    EXPECT_EQ(packet.GetVITCDataType(), typeAfter);
    ExpectSample(packet);
  }
}

TEST(Vitc, StopsAtTheEndOfALineWhoseEdgesAllComeLate) {
  // Groups 78 samples apart, which would pass for 00:00:00:00 if the samples behind the line were read.
  Bytes line(730, 16);
  // Groups normally repeat every 75 samples. With 78, the ninth falling edge comes at 663 and its
  // last check bit would lie past sample 719. The vector has ten extra blank samples so that
  // reading too far would find a zero there rather than leave the memory.
  for (int edge = 39; edge < 720; edge += 78) std::fill_n(&line[edge - 10], 10, 192);
  line[719] = 192;
  VexaAncillaryData_Timecode_VITC packet;
  Parse(packet, SampleLine());
  EXPECT_FALSE(packet.DecodeLine(line.data()));
  EXPECT_EQ(packet.GetVITCDataType(), VEXA_AncillaryData_Timecode_VITC_Type_PlainCRC);
  ExpectSample(packet);
}

}  // namespace
}  // namespace vexa::test
