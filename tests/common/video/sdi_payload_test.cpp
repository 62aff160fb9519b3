/*
 * Checks the four-byte SDI payload identifier in both directions. For encoding, a Signal becomes a
 * picture configuration and a transport, and ConfigurePayload turns these into bytes. For
 * decoding, PayloadOf wraps the bytes, and GetVideoConfiguration and GetSDITransport each read
 * them back on their own. Tables of literal bytes pin down both directions, and a round trip over
 * ranges of formats ties them together. Two derived classes override virtual methods to show which
 * answers the payload code relies on.
 */
#include "vexa/common/video/sdi_payload.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/support/value_of.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"

namespace {

using vexa::test::ValueOf;
using Bytes = std::array<uint8_t, 4>;

Bytes BytesOf(const VexaSDIPayload& payload) {
  Bytes bytes{};
  payload.GetPayloadID(bytes[0], bytes[1], bytes[2], bytes[3]);
  return bytes;
}

VexaSDIPayload PayloadOf(const Bytes& bytes) {
  VexaSDIPayload payload;
  payload.SetPayloadID(bytes[0], bytes[1], bytes[2], bytes[3]);
  return payload;
}

// The defaults describe a plain signal, so a case names just what differs. Designated initializers
// must follow the order of declaration, which makes the order of these fields part of how the
// cases are written.
struct Signal {
  // The numbers are int32_t so that Encode can brace-initialize enumerations from them. That also
  // lets a case pass values without an enumerator, such as a transfer of -3.
  int32_t format = 0;
  int32_t map = 0;
  int32_t link = 1;
  int32_t channel = 1;
  bool multichannel = false;
  VexaVideoColorSpace space = VEXA_VideoColorSpace_YUV709;
  VexaVideoSampling sampling = VEXA_VideoSampling_422;
  VexaVideoBitDepth depth = VEXA_VideoBitDepth_10Bit;
  int32_t aspect = -1;  // That of the format.
  int32_t transfer = 0;
  int32_t colorimetry = 0;
};

Bytes Encode(const Signal& signal) {
  VexaVideoConfiguration picture(VexaVideoFormat{signal.format});
  picture.SetVideoChannel(VexaVideoChannel{signal.channel});
  picture.SetVideoColorSpace(signal.space);
  picture.SetVideoSampling(signal.sampling);
  picture.SetVideoBitDepth(signal.depth);
  // Zero is a real aspect ratio here, so a negative number has to mean that the format's own one
  // stays.
  if (signal.aspect >= 0) picture.SetVideoAspectRatio(VexaVideoAspectRatio{signal.aspect});
  picture.SetHDRTransferCharacteristic(VEXA_HDR_TransferCharacteristic{signal.transfer});
  picture.SetHDR_SDIPayLoadID(VEXA_HDR_SDIPayLoadID{signal.colorimetry});
  const VexaSDITransport wire(&picture, VexaTransportMap{signal.map}, VexaTransportLink{signal.link});

  // Starting from all ones shows any bit that ConfigurePayload fails to write, since the expected
  // bytes would not match.
  VexaSDIPayload payload = PayloadOf({0xFF, 0xFF, 0xFF, 0xFF});
  // Success is expected even where byte one comes out as 0x00, as for format 54 on map 1. Decoding
  // refuses that code later, with QAZ_STATUS_RANGE.
  EXPECT_EQ(payload.ConfigurePayload(&picture, &wire, signal.multichannel), QAZ_STATUS_SUCCESS);
  return BytesOf(payload);
}

constexpr auto kRGB = VEXA_VideoColorSpace_RGB;
constexpr auto kXYZ = VEXA_VideoColorSpace_XYZ;
constexpr auto k444 = VEXA_VideoSampling_444;
constexpr auto k4444 = VEXA_VideoSampling_4444;
constexpr auto k4224 = VEXA_VideoSampling_4224;

TEST(SDIPayload, ByteOneIsTheLeastSignificant) {
  VexaSDIPayload payload;
  payload.SetPayloadID(0xC1200685);
  EXPECT_EQ(payload, PayloadOf({0x85, 0x06, 0x20, 0xC1}));
  // Only the top bits of byte four differ, so equality has to include them.
  EXPECT_NE(payload, PayloadOf({0x85, 0x06, 0x20, 0x01}));
  uint32_t id = 0;
  payload.GetPayloadID(id);
  EXPECT_EQ(id, 0xC1200685u);
}

TEST(SDIPayload, EncodesASignal) {
  const struct {
    // The transfer code goes into bits 4 and 5 of byte two: 3 turns 0x06 into 0x36, and -3 keeps
    // its low two bits, 01, giving 0x16. The low bit of the colorimetry is 0x10 of byte three, but
    // its high bit moves. On format 19 with map 1 it is 0x80, while on format 34 with map 6 that
    // bit is already set without any colorimetry, and the high bit becomes 0x20.
    Signal signal;
    // Byte four holds a zero-based link or channel number in its top bits. Channel 4 of format 64
    // on map 6 gives 3 << 6 = 0xC0, plus the depth code 1, so 0xC1, but only when multichannel is
    // set. Format 94 on map 11 has a three-bit number: link 2 of channel 2 is 3 << 5 = 0x60, so
    // 0x61. Channel 5 of format 97 does not fit into two bits and comes out as 0.
    Bytes bytes;
  } cases[] = {
      // Rasters and interfaces.
      {{.format = 4, .map = 1}, {0x81, 0x06, 0x00, 0x01}},
      {{.format = 9, .map = 1}, {0x82, 0xC9, 0x00, 0x01}},
      {{.format = 16, .map = 1}, {0x84, 0x4A, 0x00, 0x01}},
      {{.format = 12, .map = 10}, {0x8B, 0x45, 0x00, 0x01}},
      {{.format = 19, .map = 1}, {0x85, 0x06, 0x20, 0x01}},
      {{.format = 34, .map = 6}, {0x89, 0xCA, 0x80, 0x01}},
      {{.format = 44, .map = 6}, {0x89, 0xC2, 0x40, 0x01}},
      {{.format = 34, .map = 11}, {0x8A, 0x4A, 0x20, 0x01}},
      {{.format = 89, .map = 15}, {0xC0, 0xC2, 0x80, 0x01}},
      {{.format = 108, .map = 17, .depth = VEXA_VideoBitDepth_12Bit}, {0xCE, 0xCB, 0x40, 0x02}},
      {{.format = 54, .map = 1}, {0x00, 0x46, 0x00, 0x01}},
      // Channel and link numbers.
      {{.format = 34, .map = 2, .link = 2}, {0x87, 0x4A, 0x20, 0x41}},
      {{.format = 34, .map = 11, .link = 2}, {0x8A, 0x4A, 0x20, 0x41}},
      {{.format = 34, .map = 11, .link = 2, .multichannel = true}, {0x8A, 0x4A, 0x20, 0x01}},
      {{.format = 72, .map = 11, .link = 2, .channel = 3, .multichannel = true}, {0x8A, 0x4A, 0x20, 0x41}},
      {{.format = 64, .map = 6, .channel = 4}, {0x89, 0xC2, 0x80, 0x01}},
      {{.format = 64, .map = 6, .channel = 4, .multichannel = true}, {0x89, 0xC2, 0x80, 0xC1}},
      {{.format = 64, .map = 10, .link = 2, .channel = 2, .multichannel = true}, {0x8C, 0xC2, 0x20, 0xC1}},
      {{.format = 89, .map = 10, .link = 2, .channel = 3}, {0x96, 0xC2, 0x20, 0xC1}},
      {{.format = 97, .map = 6, .channel = 3}, {0x97, 0xCA, 0x80, 0x81}},
      {{.format = 97, .map = 6, .channel = 5}, {0x97, 0xCA, 0x80, 0x01}},
      {{.format = 94, .map = 11, .link = 2, .channel = 2}, {0x98, 0x44, 0x20, 0x61}},
      // Sample structures.
      {{.format = 29, .map = 3}, {0x87, 0xC6, 0x21, 0x01}},
      {{.format = 29, .map = 3, .space = kRGB, .sampling = k4444}, {0x87, 0xC6, 0x26, 0x01}},
      {{.format = 29, .map = 4, .space = kRGB, .sampling = k4444}, {0x87, 0xC6, 0x22, 0x02}},
      {{.format = 29, .map = 12, .sampling = k4444}, {0x8A, 0xC6, 0x25, 0x01}},
      {{.format = 45, .map = 13, .space = kXYZ}, {0x8A, 0xC3, 0x4E, 0x02}},
      {{.format = 29, .map = 9, .sampling = k4224}, {0x89, 0xC6, 0x84, 0x02}},
      {{.format = 29, .map = 14}, {0x8A, 0xC6, 0x20, 0x02}},
      {{.format = 34, .map = 16}, {0xC1, 0xCA, 0x80, 0x01}},
      {{.format = 34, .map = 16, .sampling = k444}, {0xC1, 0xCA, 0x81, 0x01}},
      {{.format = 89, .map = 7, .space = kRGB}, {0x97, 0xC2, 0x82, 0x01}},
      {{.format = 89, .map = 12, .space = kRGB}, {0x98, 0xC2, 0x22, 0x01}},
      {{.format = 104, .map = 11, .space = kRGB}, {0x00, 0x44, 0x40, 0x01}},
      // HDR codes, and where the high bit of the colorimetry goes.
      {{.format = 19, .map = 1, .transfer = 3, .colorimetry = 3}, {0x85, 0x36, 0xB0, 0x01}},
      {{.format = 19, .map = 1, .transfer = -3, .colorimetry = -4}, {0x85, 0x16, 0x20, 0x01}},
      {{.format = 8, .map = 1, .colorimetry = 2}, {0x81, 0x05, 0x80, 0x01}},
      {{.format = 8, .map = 1, .aspect = 2, .colorimetry = 2}, {0x81, 0x05, 0xA0, 0x01}},
      {{.format = 16, .map = 1, .colorimetry = 2}, {0x84, 0x4A, 0x80, 0x01}},
      {{.format = 34, .map = 6, .colorimetry = 2}, {0x89, 0xCA, 0xA0, 0x01}},
      {{.format = 34, .map = 6, .aspect = 0, .colorimetry = 2}, {0x89, 0xCA, 0x80, 0x01}},
      {{.format = 52, .map = 6, .colorimetry = 2}, {0x89, 0xCA, 0x60, 0x01}},
      {{.format = 97, .map = 17, .aspect = 0, .colorimetry = 3}, {0xCE, 0xCA, 0x30, 0x01}},
  };
  for (const auto& [signal, bytes] : cases) {
    EXPECT_EQ(Encode(signal), bytes) << "format " << signal.format << " on map " << signal.map;
  }
}

TEST(SDIPayload, WithoutATransportTakesThePlainOne) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5994);
  VexaSDIPayload payload;
  EXPECT_EQ(payload.ConfigurePayload(&picture, nullptr, false), QAZ_STATUS_SUCCESS);
  // These are the bytes that the table above expects for format 34 on map 6.
  EXPECT_EQ(BytesOf(payload), (Bytes{0x89, 0xCA, 0x80, 0x01}));
}

TEST(SDIPayload, EncodingStopsWhereItFails) {
  VexaSDIPayload payload = PayloadOf({1, 2, 3, 4});
  EXPECT_EQ(payload.ConfigurePayload(nullptr, nullptr, false), QAZ_STATUS_FAIL);
  // A null picture is refused before anything is written.
  EXPECT_EQ(BytesOf(payload), (Bytes{1, 2, 3, 4}));

  for (const int32_t format : {0, 254, -1, INT32_MAX}) {
    const VexaVideoConfiguration invalid(VexaVideoFormat{format});
    payload = PayloadOf({1, 2, 3, 4});
    EXPECT_EQ(payload.ConfigurePayload(&invalid, nullptr, false), QAZ_STATUS_FAIL);
    // With an invalid format the first two bytes are already cleared when encoding gives up, and
    // the last two keep their old values. A caller must therefore go by the status and discard the
    // payload after a failure.
    EXPECT_EQ(BytesOf(payload), (Bytes{0, 0, 3, 4}));
  }

  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  const VexaSDITransport unmapped;
  EXPECT_EQ(payload.ConfigurePayload(&picture, &unmapped, false), QAZ_STATUS_FAIL);
  // A default-constructed transport also ends in failure, yet all four bytes have been written and
  // look like a complete payload. The status is the one sign that something went wrong.
  EXPECT_EQ(BytesOf(payload), (Bytes{0x85, 0x06, 0x20, 0x01}));
}

// A transport that claims the other depth from the one its map has, and counts how often it is asked.
struct ClaimsTheOtherDepth : VexaSDITransport {
  using VexaSDITransport::VexaSDITransport;
  // Counts the call before answering with the opposite of the base class, so a test can tell both
  // that it was asked and that its answer was used.
  bool IsTransport12Bit() const override {
    ++asked;
    return !VexaSDITransport::IsTransport12Bit();
  }
  // Mutable because the overridden method is const.
  mutable int asked = 0;
};

TEST(SDIPayload, TakesTheDepthCodeFromTheMapAlone) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  const ClaimsTheOtherDepth single(&picture, VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1);
  VexaSDIPayload payload;
  EXPECT_EQ(payload.ConfigurePayload(&picture, &single, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(BytesOf(payload), (Bytes{0x85, 0x06, 0x20, 0x01}));
  // The override would have claimed 12 bits for the single link, and the opposite for the 12-bit
  // dual link below. The expected depth codes 0x01 and 0x02 contradict it both times, and the
  // counters confirm that it was never consulted.
  EXPECT_EQ(single.asked, 0);

  picture = VexaVideoConfiguration(VEXA_VideoFormat_1920x1080p_2997);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_RGB);
  picture.SetVideoSampling(VEXA_VideoSampling_444);
  const ClaimsTheOtherDepth dual(&picture, VEXA_TransportMap_DualLink_444_12Bit, VEXA_TransportLink_1);
  EXPECT_EQ(payload.ConfigurePayload(&picture, &dual, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(BytesOf(payload), (Bytes{0x87, 0xC6, 0x22, 0x02}));
  EXPECT_EQ(dual.asked, 0);
}

TEST(SDIPayload, NumbersTheLinksOfCodesThatItNeverChooses) {
  const VexaSDIPayload payload;
  // Both outputs start at 9, so the zeros expected for 0x94 prove that they were written and not
  // just left alone.
  uint32_t number = 9;
  uint8_t count = 9;
  payload.GetPayloadLinkID(0x95, 1, VEXA_VideoChannel_1, 4, VEXA_TransportLink_4, false, number, count);
  // The number counts from zero, so link 4 of 4 is 3.
  EXPECT_EQ(number, 3u);
  EXPECT_EQ(count, 4);
  payload.GetPayloadLinkID(0x94, 1, VEXA_VideoChannel_1, 4, VEXA_TransportLink_3, false, number, count);
  EXPECT_EQ(number, 0u);
  EXPECT_EQ(count, 0);
}

TEST(SDIPayload, DecodesPictureAndTransport) {
  // Byte one decides how the number in byte four is read. With 0x96, 0xC1 holds number 3, which is
  // channel 2 on link 2, and 0x81 holds number 2, which is channel 2 on link 1. With 0x98 the
  // number has three bits: 0x61 >> 5 is 3, again channel 2 on link 2. With 0x89 the number in 0xC1
  // is ignored, and channel and link stay 1. The depth word of the picture is 0 in each row,
  // whatever depth code byte four carries.
  const struct {
    Bytes bytes;
    std::array<uint32_t, 7> picture;  // Format, colour space, range, aspect, sampling, depth, channel.
    std::array<int32_t, 5> wire;      // Standard, frame rate, pixel rate, map, link.
  } cases[] = {
      {{0x81, 0x06, 0x00, 0x01}, {4, 1, 1, 1, 2, 0, 1}, {1, 6, 1, 1, 1}},
      {{0x81, 0x05, 0x81, 0x01}, {8, 2, 1, 2, 5, 0, 1}, {3, 5, 1, 1, 1}},
      {{0x84, 0x4A, 0xA3, 0x00}, {16, 2, 1, 0, 2, 0, 1}, {5, 11, 3, 1, 1}},
      {{0x85, 0x36, 0xB0, 0x01}, {19, 2, 1, 2, 2, 0, 1}, {6, 6, 3, 1, 1}},
      {{0x87, 0x4A, 0x20, 0x41}, {34, 2, 1, 2, 2, 0, 1}, {6, 6, 3, 2, 2}},
      {{0x87, 0xC6, 0x26, 0x02}, {29, 3, 2, 2, 6, 0, 1}, {7, 6, 3, 3, 1}},
      {{0x87, 0xC6, 0x22, 0x02}, {29, 3, 2, 2, 5, 0, 1}, {7, 6, 3, 4, 1}},
      {{0x89, 0xCA, 0x80, 0xC1}, {34, 2, 1, 2, 2, 0, 1}, {7, 11, 5, 6, 1}},
      {{0x89, 0xC3, 0x6E, 0x01}, {45, 4, 1, 0, 5, 0, 1}, {9, 4, 6, 7, 1}},
      {{0x8A, 0x43, 0x48, 0xC2}, {40, 2, 1, 0, 4, 0, 1}, {8, 4, 4, 14, 2}},
      {{0x8B, 0x45, 0x00, 0x41}, {12, 2, 1, 0, 2, 0, 1}, {5, 5, 4, 10, 2}},
      {{0x96, 0xC2, 0x20, 0xC1}, {89, 2, 1, 2, 2, 0, 2}, {7, 3, 3, 10, 2}},
      {{0x96, 0xC2, 0x20, 0x81}, {89, 2, 1, 2, 2, 0, 2}, {7, 3, 3, 10, 1}},
      {{0x97, 0xCA, 0x81, 0x81}, {97, 2, 1, 2, 5, 0, 3}, {7, 11, 5, 6, 0}},
      {{0x97, 0xC2, 0x42, 0x02}, {99, 3, 2, 0, 5, 0, 1}, {9, 3, 5, 8, 0}},
      {{0x98, 0x44, 0x20, 0x61}, {94, 2, 1, 2, 2, 0, 2}, {6, 3, 3, 11, 2}},
      {{0xC0, 0xC2, 0x80, 0x01}, {89, 2, 1, 2, 2, 0, 1}, {7, 3, 3, 15, 1}},
      {{0xC1, 0xC9, 0x80, 0x41}, {96, 2, 1, 2, 2, 0, 1}, {7, 10, 6, 16, 2}},
      {{0xCE, 0xCB, 0x40, 0x02}, {108, 2, 1, 0, 2, 0, 1}, {9, 12, 6, 17, 1}},
  };
  for (const auto& [bytes, words, wire] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    VexaVideoConfiguration picture;
    EXPECT_EQ(PayloadOf(bytes).GetVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
    // Reading the saved words checks the fields in state order without a getter for each, so the
    // columns must follow that order.
    for (uint32_t word = 0; word < words.size(); ++word) EXPECT_EQ(picture.SaveState(word), words[word]) << word;

    VexaSDITransport transport;
    EXPECT_EQ(PayloadOf(bytes).GetSDITransport(&transport), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(transport, VexaSDITransport(VexaVideoStandard{wire[0]}, VexaVideoRate{wire[1]}, VexaPixelRate{wire[2]},
                                          VexaTransportMap{wire[3]}, VexaTransportLink{wire[4]}));
  }
}

// A payload whose channel decoder answers the sixth channel, which four-link 3G level B does not number.
struct SixthChannel : VexaSDIPayload {
  // Decoding goes through this virtual method, so the override feeds a channel into both decoders
  // that the bytes themselves would not give.
  QazStatus GetVPIDChannel(VexaVPIDChannel& channel) const override {
    channel = VEXA_VPIDChannel_6;
    return QAZ_STATUS_SUCCESS;
  }
};

TEST(SDIPayload, OnlyTheSecondAndFourthDualStreamChannelsRunOnTheSecondLink) {
  SixthChannel payload;
  // The same bytes decode to channel 2 on link 2 in the table above. With the sixth channel as the
  // answer, both numbers fall back to 1.
  payload.SetPayloadID(0x96, 0xC2, 0x20, 0xC1);
  VexaSDITransport transport;
  EXPECT_EQ(payload.GetSDITransport(&transport), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transport, VexaSDITransport(VexaVideoStandard{7}, VexaVideoRate{3}, VexaPixelRate{3}, VexaTransportMap{10},
                                        VexaTransportLink{1}));
  VexaVideoConfiguration picture;
  EXPECT_EQ(payload.GetVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
  // Word 6 is the video channel, the last of the seven words listed in the decoding table.
  EXPECT_EQ(picture.SaveState(6), 1u);
}

TEST(SDIPayload, GivesBackEveryFormatThatItsInterfaceCanName) {
  // Both ends of a run are included. Map 0 is meant to work here: together with a picture it
  // encodes with success, unlike the default-constructed transport in the failure test.
  const struct {
    int32_t first, last, map;
  } runs[] = {{10, 17, 10}, {15, 53, 0},   {18, 53, 6},   {18, 53, 10},
              {18, 53, 12}, {89, 108, 10}, {89, 108, 17}, {94, 108, 15}};
  for (const auto& [first, last, map] : runs) {
    for (int32_t format = first; format <= last; ++format) {
      // A new picture for each format keeps a failed decode from passing with the result of the
      // one before.
      VexaVideoConfiguration picture;
      EXPECT_EQ(PayloadOf(Encode({.format = format, .map = map})).GetVideoConfiguration(&picture), QAZ_STATUS_SUCCESS);
      // Just the format is compared, as the runs vary nothing else but the map.
      EXPECT_EQ(ValueOf(picture, &VexaVideoConfiguration::GetVideoFormat), format) << "on map " << map;
    }
  }
}

TEST(SDIPayload, TellsUnknownCodesFromSignalsThatItCannotDescribe) {
  // QAZ_STATUS_RANGE stands for a code that is not known, QAZ_STATUS_FAIL for known codes whose
  // combination cannot be described. The two decoders judge separately: 0x84 with 0x45 names no
  // picture format but still yields a transport, and 0x94 gets a different status from each.
  const struct {
    Bytes bytes;
    QazStatus picture, wire;
  } cases[] = {
      {{0x00, 0x06, 0x20, 0x01}, QAZ_STATUS_RANGE, QAZ_STATUS_RANGE},
      {{0x85, 0x0C, 0x20, 0x01}, QAZ_STATUS_RANGE, QAZ_STATUS_RANGE},
      {{0x85, 0x06, 0x27, 0x01}, QAZ_STATUS_RANGE, QAZ_STATUS_RANGE},
      {{0x85, 0x06, 0x20, 0x03}, QAZ_STATUS_RANGE, QAZ_STATUS_RANGE},
      {{0x94, 0x06, 0x20, 0x01}, QAZ_STATUS_RANGE, QAZ_STATUS_FAIL},
      {{0x81, 0x42, 0x00, 0x01}, QAZ_STATUS_FAIL, QAZ_STATUS_FAIL},
      {{0x88, 0x4A, 0x00, 0x01}, QAZ_STATUS_FAIL, QAZ_STATUS_FAIL},
      {{0x84, 0x45, 0x00, 0x01}, QAZ_STATUS_FAIL, QAZ_STATUS_SUCCESS},
      {{0x85, 0x03, 0x20, 0x01}, QAZ_STATUS_FAIL, QAZ_STATUS_SUCCESS},
      {{0x90, 0xC3, 0x20, 0x01}, QAZ_STATUS_FAIL, QAZ_STATUS_SUCCESS},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::PrintToString(expected.bytes));
    VexaVideoConfiguration picture;
    EXPECT_EQ(PayloadOf(expected.bytes).GetVideoConfiguration(&picture), expected.picture);
    // Every picture status in the table is a failure, so the output must still equal a
    // default-constructed one.
    EXPECT_EQ(picture, VexaVideoConfiguration());
    VexaSDITransport transport;
    EXPECT_EQ(PayloadOf(expected.bytes).GetSDITransport(&transport), expected.wire);
    // Comparing the two truth values checks both directions: a failure leaves the transport at its
    // defaults, and a success changes it.
    EXPECT_EQ(transport == VexaSDITransport(), QazFailed(expected.wire));
  }

  // The bytes are valid, so the null pointer is the one possible reason for the status.
  const VexaSDIPayload valid = PayloadOf({0x85, 0x06, 0x20, 0x01});
  EXPECT_EQ(valid.GetVideoConfiguration(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(valid.GetSDITransport(nullptr), QAZ_STATUS_NULL);
}

TEST(SDIPayload, OnlyEightLinksHaveAThreeBitNumber) {
  // The top three bits of 0xE1 read 7, but the top two read 3, and 3 + 1 is the channel 4 expected
  // for these codes.
  EXPECT_EQ(ValueOf(PayloadOf({0x98, 0, 0, 0xE1}), &VexaSDIPayload::GetVPIDChannel), 4);
  EXPECT_EQ(ValueOf(PayloadOf({0x00, 0, 0, 0xE1}), &VexaSDIPayload::GetVPIDChannel), 4);

  const VexaSDIPayload last = PayloadOf({0xA0, 0xC3, 0x02, 0xE2});
  // With 0xA0 all three bits count, so 0xE2 gives 7 + 1 = 8, the last of eight channels.
  EXPECT_EQ(ValueOf(last, &VexaSDIPayload::GetVPIDChannel), 8);
  EXPECT_EQ(ValueOf(last, &VexaSDIPayload::GetNumberOfVPIDChannels), 8u);
  VexaSDITransport transport;
  EXPECT_EQ(last.GetSDITransport(&transport), QAZ_STATUS_SUCCESS);
  // The link is 2 although the channel is 8, so the channel number must not be used as the link.
  EXPECT_EQ(transport,
            VexaSDITransport(VEXA_VideoFormat_1920x1080p_2400, VEXA_TransportMap_3Gb_444_12Bit, VEXA_TransportLink_2));
}

}  // namespace
