/*
 * Checks the ancillary packet classes and the factory that recognises and creates them by number.
 * A table pairs the kinds 1 to 10 with a sample packet each, and two tests walk it to guess,
 * create, clone, clear and reparse that sample. Later tests pin down how copies behave, how the
 * factory guesses, and which payload bit holds which field. They either set fields and compare the
 * generated bytes, or parse given bytes and read the fields back. Where a packet is reused, its
 * state carries over from one step to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "tests/common/anc/packets.h"
#include "vexa/common/anc/ancillary_data_cea608_line21.h"
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"
#include "vexa/common/anc/ancillary_data_cea708.h"
#include "vexa/common/anc/ancillary_data_factory.h"
#include "vexa/common/anc/ancillary_data_frame_status_info.h"
#include "vexa/common/anc/ancillary_data_smpte2016_3.h"
#include "vexa/common/anc/ancillary_data_smpte2051.h"
#include "vexa/common/anc/ancillary_data_smpte352.h"
#include "vexa/common/anc/ancillary_data_timecode_atc.h"
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

namespace vexa::test {
namespace {

using ::testing::ElementsAre;

struct KindCase {
  int type;
  const std::type_info& packetClass;
  VexaAncillaryData sample;
  // Tells whether a payload one byte longer than the sample still parses. One byte less is refused
  // for every kind.
  bool parsesLonger;
};

// The samples have the smallest payload their kind accepts, since the size test derives its limits
// from them. Analog kinds are identified by line number and carry 720 samples; the digital ones
// are identified by DID, SID and size.
std::vector<KindCase> Kinds() {
  return {
      {1, typeid(VexaAncillaryData_Smpte2016_3), Digital(0x41, 0x05, Bytes(8)), true},
      {2, typeid(VexaAncillaryData_Timecode_ATC), Digital(0x60, 0x60, Bytes(16)), true},
      {3, typeid(VexaAncillaryData_Timecode_VITC), Analog(14, Bytes(720)), true},
      {4, typeid(VexaAncillaryData_Cea708), Digital(0x61, 0x01, Bytes(1)), true},
      {5, typeid(VexaAncillaryData_Cea608_Vanc), Digital(0x61, 0x02, Bytes(3)), true},
      {6, typeid(VexaAncillaryData_Cea608_Line21), Analog(21, Bytes(720)), false},
      {7, typeid(VexaAncillaryData_Smpte352), Digital(0x41, 0x01, Bytes(4)), true},
      {8, typeid(VexaAncillaryData_Smpte2051), Digital(0x46, 0x01, Bytes(1)), true},
      {9, typeid(VexaAncillaryData_FrameStatusInfo524D), Digital(0x52, 0x4D, Bytes(11)), false},
      {10, typeid(VexaAncillaryData_FrameStatusInfo5251), Digital(0x52, 0x51, Bytes(8)), false},
  };
}

int Guess(const VexaAncillaryData& packet) { return VexaAncillaryDataFactory().GuessAncillaryDataType(&packet); }

// Takes ownership of the raw pointer the factory returns. The type is a plain integer so that
// tests can also ask for numbers that have no kind.
std::unique_ptr<VexaAncillaryData> Create(int type, const VexaAncillaryData* source) {
  return std::unique_ptr<VexaAncillaryData>(VexaAncillaryDataFactory().Create(VexaAncillaryDataType(type), source));
}

TEST(AncillaryKinds, AreRecognisedCreatedClonedAndCleared) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    EXPECT_EQ(Guess(kind.sample), kind.type);
    // The packet made by Create dies at the end of this statement, so the clone has to own
    // everything that is read from it afterwards.
    const std::unique_ptr<VexaAncillaryData> clone(Create(kind.type, &kind.sample)->Clone());
    // Applied to a reference to a polymorphic object, typeid gives the dynamic class, which shows
    // that Clone keeps the derived type.
    VexaAncillaryData& packet = *clone;
    EXPECT_EQ(typeid(packet), kind.packetClass);
    EXPECT_EQ(Transmit(packet), Transmit(kind.sample));

    packet.Clear();
    const auto fresh = Create(kind.type, nullptr);
    // A cleared packet and one created without a source must be equally blank: type, coding and
    // identifiers stay, while payload size and line become 0.
    for (const VexaAncillaryData* blank : {clone.get(), fresh.get()}) {
      EXPECT_EQ(blank->GetAncillaryDataType(), kind.type);
      // Kind 4 is the exception: its blank packet has DID 0, although its sample has 0x61.
      EXPECT_EQ(blank->GetDID(), kind.type == 4 ? 0 : kind.sample.GetDID());
      EXPECT_EQ(blank->GetDataCoding(), kind.sample.GetDataCoding());
      EXPECT_EQ(blank->GetDC(), 0u);
      EXPECT_EQ(blank->GetLocationLineNumber(), 0);
    }
  }
}

TEST(AncillaryKinds, RefuseAPayloadOfTheWrongSize) {
  for (const auto& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    const uint32_t size = kind.sample.GetDC();
    const auto packet = Create(kind.type, &kind.sample);
    EXPECT_EQ(Parse(*packet, Bytes(size + 1)), kind.parsesLonger ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL);
    EXPECT_EQ(Parse(*packet, Bytes(size)), QAZ_STATUS_SUCCESS);
    // An all-zero analog line has an acceptable size and so parses with success, but it holds no
    // waveform to decode. Success alone therefore does not mean that data was received.
    EXPECT_EQ(packet->GotValidReceiveData(), packet->GetDataCoding() == VEXA_AncillaryDataCoding_Digital);
    // Kinds 4 and 8 have one-byte samples, so this hands them an empty payload. The failure must
    // also withdraw the valid mark left by the parse before it.
    EXPECT_EQ(Parse(*packet, Bytes(size - 1)), QAZ_STATUS_FAIL);
    EXPECT_FALSE(packet->GotValidReceiveData());
  }
}

TEST(AncillaryKinds, CopyTheirParentsContentAndTheirOwn) {
  VexaAncillaryData_Cea608_Vanc original;
  original.SetCEA608Bytes(0x94, 0x2C);
  original.SetLine(1, 21);
  const Bytes whole = Generate(original);

  VexaAncillaryData_Cea608_Vanc copied(original), pointed(&original), assigned, sliced;
  assigned = original;
  // Assigning through the parent class copies only the parent's part. The two caption bytes
  // arrive, but the line set by SetLine does not, so the first byte stays at 0x0C as in a blank
  // packet.
  static_cast<VexaAncillaryData_Cea608&>(sliced) = original;
  for (auto* copy : {&copied, &pointed, &assigned}) EXPECT_EQ(Generate(*copy), whole);
  EXPECT_EQ(Generate(sliced), (Bytes{0x0C, 0x94, 0x2C}));

  // The cast selects the constructor for a general packet, which takes over the payload without
  // parsing it. The payload therefore equals the original's, yet generating writes the blank
  // fields over it. That is why PayloadOf has to be checked before Generate.
  VexaAncillaryData_Cea608_Vanc unparsed(static_cast<const VexaAncillaryData*>(&original));
  VexaAncillaryData_Cea608_Vanc fromNull(static_cast<const VexaAncillaryData_Cea608_Vanc*>(nullptr));
  EXPECT_EQ(PayloadOf(unparsed), whole);
  original.Clear();
  // In these blank caption bytes, 0x80 is zero with its odd parity bit set.
  for (auto* blank : {&unparsed, &fromNull, &original}) EXPECT_EQ(Generate(*blank), (Bytes{0x0C, 0x80, 0x80}));
}

TEST(AncillaryDataFactory, GuessesByCodingIdentifiersSizeAndLine) {
  const std::pair<VexaAncillaryData, int> cases[] = {
      {VexaAncillaryData(), 0},
      {Digital(0x41, 0x05, Bytes(9)), 0},
      {Digital(0x42, 0x05, Bytes(8)), 0},
      {Digital(0x41, 0x06, Bytes(8)), 0},
      {Analog(Digital(0x41, 0x05, Bytes(8))), 0},
      {Digital(0, 0, Bytes(720), 21), 0},
      {Analog(22, Bytes(720)), 0},
      {Analog(277, {}), 3},
      {Analog(284, {}), 6},
      {Analog(Digital(0x61, 0x01, {}, 21)), 4},
      {Analog(Digital(0x61, 0x01, {}, 14)), 3},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Guess(cases[i].first), cases[i].second) << i;
  EXPECT_EQ(VexaAncillaryDataFactory().GuessAncillaryDataType(nullptr), 0);
}

TEST(AncillaryDataFactory, MakesAPlainPacketOfAnyKindAndNothingOfAnUnlistedOne) {
  VexaAncillaryData_Smpte352 typed;
  // Fills the payload from the fields, so that the comparison of raw forms below covers real
  // content.
  Generate(typed);
  const auto plain = Create(0, &typed);
  EXPECT_EQ(plain->GetAncillaryDataType(), VEXA_AncillaryDataType_Unknown);
  EXPECT_EQ(Transmit(*plain), Transmit(typed));
  EXPECT_EQ(Create(11, &typed), nullptr);
  EXPECT_EQ(Create(-1, &typed), nullptr);
}

std::vector<int> BarsOf(const VexaAncillaryData_Smpte2016_3& packet) {
  bool flags[4] = {};
  uint16_t values[4] = {};
  packet.GetBarData(flags[0], values[0], flags[1], values[1], flags[2], values[2], flags[3], values[3]);
  return {flags[0], values[0], flags[1], values[1], flags[2], values[2], flags[3], values[3]};
}

TEST(Smpte2016, SendsTheFormatAndOnePairOfBars) {
  VexaAncillaryData_Smpte2016_3 packet;
  EXPECT_EQ(Generate(packet), (Bytes{0x04, 0, 0, 0x00, 0xC0, 0x00, 0xC0, 0x00}));
  // The checksum is the low byte of the sum of DID, SID, size and payload: 0x41 + 0x05 + 0x08 +
  // 0x04 + 0xC0 + 0xC0 = 0x1D2, which leaves 0xD2.
  EXPECT_EQ(packet.GetChecksum(), 0xD2);

  packet.SetAFDData(VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_4x3, VEXA_AncillaryData_SMPTE2016_AFDCode_16x9);
  // One set flag in the first pair is enough to send that pair with both flags, 0xC0, and to leave
  // out the second pair. Values go out as 14 bits below two set bits, so 0x1234 becomes 0xD2 0x34.
  packet.SetBarData(true, 0x1234, false, 5, true, 7, true, 9);
  EXPECT_EQ(Generate(packet), (Bytes{0x50, 0, 0, 0xC0, 0xD2, 0x34, 0xC0, 0x05}));

  packet.SetAFDData(VexaAncillaryData_SMPTE2016_AFDCodedFrame(2), VexaAncillaryData_SMPTE2016_AFDCode(17));
  // With no flag in the first pair, the second is sent and marked 0x30. A value above 14 bits is
  // limited, not cut: 20000 becomes 16383, sent as 0xFF 0xFF.
  packet.SetBarData(false, 1, false, 2, false, 240, true, 20000);
  EXPECT_EQ(Generate(packet), (Bytes{0x04, 0, 0, 0x30, 0xC0, 0xF0, 0xFF, 0xFF}));
}

TEST(Smpte2016, ReceivesBarsInPairs) {
  VexaAncillaryData_Smpte2016_3 packet;
  // The upper four bits are the flags, and the first pair again takes precedence: 0xB0 has one
  // flag of the first pair and both of the second, yet only the first is reported. The low four
  // bits count for nothing.
  const std::pair<uint8_t, std::vector<int>> cases[] = {
      {0xB0, {1, 0x1234, 1, 5, 0, 0, 0, 0}},
      {0x10, {0, 0, 0, 0, 1, 0x1234, 1, 5}},
      {0x0F, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [flags, bars] : cases) {
    // One packet serves all cases, so bars from an earlier payload must vanish. In 0xCB, bits 3 to
    // 6 give the code 9 and the clear bit 2 gives frame 0; the other set bits and the two 0xFF
    // bytes are ignored.
    Parse(packet, {0xCB, 0xFF, 0xFF, flags, 0xD2, 0x34, 0xC0, 0x05});
    EXPECT_EQ(BarsOf(packet), bars);
  }
  VexaAncillaryData_SMPTE2016_AFDCodedFrame frame{};
  VexaAncillaryData_SMPTE2016_AFDCode code{};
  packet.GetAFDData(frame, code);
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(code, 9);
}

TEST(Smpte2051, MarksTheSecondFrameInBit0) {
  VexaAncillaryData_Smpte2051 packet;
  for (const auto& [id, byte] : {std::pair<int, uint8_t>{1, 0}, {2, 1}, {3, 0}}) {
    packet.SetFrameID(VexaAncillaryData_Smpte2051_FrameID(id));
    EXPECT_EQ(Generate(packet), Bytes{byte});
  }
  // Only bit 0 is read: 0xFF gives 2 and 0xFE gives 1, whatever the upper seven bits hold.
  for (const auto& [byte, expected] : {std::pair<uint8_t, int>{0xFF, 2}, {0xFE, 1}}) {
    Parse(packet, {byte});
    VexaAncillaryData_Smpte2051_FrameID id{};
    packet.GetFrameID(id);
    EXPECT_EQ(id, expected);
  }
}

TEST(Smpte352, SendsEachFieldInItsPlace) {
  VexaAncillaryData_Smpte352 packet;
  EXPECT_EQ(packet.SetChannelID(4), QAZ_STATUS_RANGE);
  EXPECT_EQ(packet.SetVideoAspectRatio(VexaAncillaryData_Smpte352_Aspect(2)), QAZ_STATUS_RANGE);
  EXPECT_EQ(packet.SetH2kFlag(VexaAncillaryData_Smpte352_H2kFlag(-1)), QAZ_STATUS_RANGE);
  EXPECT_EQ(Generate(packet), (Bytes{0x85, 0x06, 0x80, 0x01}));

  packet.SetVideoPayloadID(VEXA_AncillaryData_Smpte352_PayloadID_1080LevelA);
  packet.SetVideoContentProgressive(true);
  packet.SetVideoFrameRate(VexaAncillaryData_Smpte352_FrameRate(0x1A));
  packet.SetVideoAspectRatio(VEXA_AncillaryData_Smpte352_Aspect_4x3);
  packet.SetH2kFlag(VEXA_AncillaryData_Smpte352_H2kFlag_2048);
  packet.SetVideoSampling(VEXA_AncillaryData_Smpte352_Sampling_YCbCr444);
  packet.SetChannelID(3);
  packet.SetVideoBitDepth(VEXA_AncillaryData_Smpte352_BitDepth_12);
  // In the second byte, 0x40 marks progressive content and the rate 0x1A is cut to its low nibble,
  // 0x0A. In the third, 4x3 clears 0x80, the 2048 flag sets 0x40 and the sampling adds 1. In the
  // last, channel 3 fills the top two bits and the bit depth is 2.
  EXPECT_EQ(Generate(packet), (Bytes{0x89, 0x4A, 0x41, 0xC2}));
  packet.SetVideoTransportProgressive(true);
  EXPECT_EQ(Generate(packet)[1], 0xCA);
}

TEST(Smpte352, ReceivesEachFieldAndSkipsReservedBits) {
  VexaAncillaryData_Smpte352 packet;
  // The reserved bits are set on purpose: 0x30 in the second and third bytes and 0x3C in the last.
  // A reader with too wide a mask would return larger numbers.
  Parse(packet, {0x8A, 0xB9, 0x75, 0xBE});
  VexaAncillaryData_Smpte352_PayloadID id{};
  packet.GetVideoPayloadID(id);
  EXPECT_THAT((std::vector<int>{id, packet.GetVideoTransportProgressive(), packet.GetVideoContentProgressive(),
                                packet.GetVideoFrameRate(), packet.GetVideoAspectRatio(), packet.GetH2kFlag(),
                                packet.GetVideoSampling(), packet.GetChannelID(), packet.GetVideoBitDepth()}),
              ElementsAre(0x8A, 1, 0, 9, 0, 1, 5, 2, 2));
}

TEST(FrameStatus, IsReceivedButNeverGenerated) {
  VexaAncillaryData_FrameStatusInfo524D single;
  for (const auto& [byte, flag] : {std::pair<uint8_t, bool>{0x01, true}, {0x02, true}, {0xFC, false}}) {
    // Only the last of the 11 bytes matters, and there either of the two low bits sets the flag.
    // The 0xFF bytes before it must have no effect.
    Parse(single, Join({Bytes(10, 0xFF), {byte}}));
    EXPECT_EQ(single.GetStatusFlag(), flag);
  }
  VexaAncillaryData_FrameStatusInfo5251 twin;
  // With 0x20 alone both flags are true. Adding 0x80 turns the second off, and adding 0x40 turns
  // the first off.
  for (const auto& [byte, first, second] :
       {std::tuple<uint8_t, bool, bool>{0x20, true, true}, {0xA0, true, false}, {0x60, false, true}}) {
    Parse(twin, Join({{byte}, Bytes(7)}));
    EXPECT_EQ(twin.GetFirstStatusFlag(), first);
    EXPECT_EQ(twin.GetSecondStatusFlag(), second);
  }
  EXPECT_EQ(single.GeneratePayloadData(), QAZ_STATUS_FAIL);
  EXPECT_EQ(twin.GeneratePayloadData(), QAZ_STATUS_FAIL);
  // A refused generation leaves the payload received last untouched.
  EXPECT_EQ(PayloadOf(twin), (Bytes{0x60, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vexa::test
