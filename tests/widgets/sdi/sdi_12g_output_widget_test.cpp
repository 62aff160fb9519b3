/*
 * Checks which setup codes, payload identifiers and stream switches the 12G SDI output widget
 * writes for a picture and a transport. SetVideoConfiguration is the main path: it programs the
 * setup word, fills in the identifiers and stores the configuration on the board, where another
 * client can read it back. Many setters take either one stream or all of them, and carry out the
 * latter stream by stream or as a single write. One test feeds the programmed signals to the input
 * widget and expects the same format and transport back. Others cover the state at start, refusals
 * and failing accesses.
 */
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"

#include "sim/models/sdi_12g_input.h"
#include "tests/widgets/sdi/sdi_test.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"

namespace vexa::test {
namespace {

using Widget = VexaSDI12gOutputWidget;
using Link = VexaSDI12gOutputLink;
using Sdi12gOut = WidgetTest<Widget, kFemu>;

// The setup word is at + 1, the line numbers of the identifiers at + 16 and one enable bit for
// each stream at + 17. From + 18 on, each of the eight streams has its own identifier register.
constexpr uint32_t kBase = 7424;
constexpr uint32_t kSetup = kBase + 1;
constexpr uint32_t kVpidLines = kBase + 16;
constexpr uint32_t kVpidEnables = kBase + 17;
constexpr uint32_t kVpid = kBase + 18;

TEST_F(Sdi12gOut, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(9), QAZ_STATUS_NO_FEATURE); }

// The force black bits of the streams share one register, so each of the eight writes is answered
// with 1. The loop does not stop at the first, as the input widget's ClearErrors does.
TEST_F(Sdi12gOut, GoesOnOverAllStreamsAboveZeroAndAnswersTheLastStreamsStatus) {
  uint32_t offset = 0;
  uint32_t mask = 0;
  uint32_t shift = 0;
  ASSERT_EQ(widget.GetForceBlackRegister(VEXA_SDI12gOutputLink_3B, offset, mask, shift), QAZ_STATUS_SUCCESS);
  board.FailWrites(kBase + offset, sim::Failure::Status(QazStatus(1)));
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.SetForceToBlack(VEXA_SDI12gOutputLink_All, true), 1);
  EXPECT_EQ(board.MessageCount() - start, 8u);
}

// Standard code 1 stands for both 486i and 576i, so the getter needs the rate as well: 4 means
// 486i and 5 means 576i. When that read fails, the caller's value is kept. The failure applies to
// one message, so the same call succeeds afterwards.
TEST_F(Sdi12gOut, ReportsAnSdRateThatCannotBeRead) {
  board.SetRegister(kSetup, 0x501);
  board.FailMessage(1, kBroken);
  auto standard = VEXA_VideoStandard_720p;
  EXPECT_EQ(widget.GetHWVideoStandard(standard), QAZ_STATUS_IO);
  EXPECT_EQ(standard, VEXA_VideoStandard_720p);
  EXPECT_EQ(Get(widget, &Widget::GetHWVideoStandard), VEXA_VideoStandard_576i);
}

TEST_F(Sdi12gOut, SendsEachSignalSoThatAnInputReportsItBack) {
  // clang-format off
  const struct {
    VexaVideoFormat format;
    VexaTransportMap map;
    uint32_t setup, lines, enables, linkA, linkB;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997,       VEXA_TransportMap_SingleLink_LowRate, 0x01010401, 0x114000D, 0x01, 0x01000681, 0x01000681},
      {VEXA_VideoFormat_720x576i_2500,       VEXA_TransportMap_SingleLink_LowRate, 0x01010501, 0x1420009, 0x01, 0x01000581, 0x01000581},
      {VEXA_VideoFormat_1280x720p_5000,      VEXA_TransportMap_SingleLink_LowRate, 0x02000802, 0x00A000A, 0x01, 0x01004984, 0x01004984},
      {VEXA_VideoFormat_1920x1080i_2997,     VEXA_TransportMap_SingleLink_LowRate, 0x03000403, 0x23C000A, 0x01, 0x01200685, 0x01200685},
      {VEXA_VideoFormat_1920x1080p_6000,     VEXA_TransportMap_3Ga_HighRate,       0x04020104, 0x00A000A, 0x01, 0x0180CB89, 0x0180CB89},
      {VEXA_VideoFormat_2048x1080p_5994,     VEXA_TransportMap_3Gb_HighRate,       0x050A0406, 0x23C000A, 0x03, 0x01404A8A, 0x41404A8A},
      {VEXA_VideoFormat_3840x2160p_2997_SID, VEXA_TransportMap_6G_Mode1,           0x070B0404, 0x00A000A, 0x0F, 0x0180C6C0, 0x0180C6C0},
      {VEXA_VideoFormat_4096x2160p_2400_SID, VEXA_TransportMap_6G_Mode1,           0x060B0605, 0x00A000A, 0x0F, 0x0140C3C0, 0x0140C3C0},
      {VEXA_VideoFormat_3840x2160p_5994_SID, VEXA_TransportMap_12G_Mode1,          0x09040204, 0x00A000A, 0x55, 0x0180CACE, 0x0180CACE},
      {VEXA_VideoFormat_4096x2160p_5000_SID, VEXA_TransportMap_12G_Mode1,          0x08040805, 0x00A000A, 0x55, 0x0140C9CE, 0x0140C9CE},
  };
  // clang-format on
  auto& input = Map<VexaSDI12gInputWidget>();
  auto& cable = board.Attach<sim::Sdi12gInput>(320);
  for (const auto& [format, map, setup, lines, enables, a, b] : cases) {
    SCOPED_TRACE(format);
    const VexaVideoConfiguration picture(format);
    const VexaSDITransport wire = Wire(format, map);
    board.ClearLog();
    EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Log().front(), Write(kSetup, setup, 0x0F0F0F0F, 0));
    // Four pairs of link A and link B identifiers follow the enables. Streams that are not in use
    // get an identifier too and are kept silent by their enable bit alone.
    EXPECT_THAT(board.Registers(kVpidLines, 10), ElementsAre(lines, enables, a, b, a, b, a, b, a, b));

    // The check above has shown that a and b are what the widget wrote, so the input is given the
    // real output. Link B's identifier goes onto the cable only if stream 1 is enabled, as for
    // enables 0x03 and 0x0F.
    cable.Connect(SdiSignal(format, map).WithPayloadIDs(a, enables & 2 ? b : 0));
    const auto status = Get(input, &VexaSDI12gInputWidget::GetInputStatus);
    EXPECT_EQ(FlagsOf(status), "locked found present used");
    EXPECT_EQ(FormatOf(status), format);
    EXPECT_EQ(status.sdiTransport, wire);
  }
}

TEST_F(Sdi12gOut, TakesTheRateAndMapFirstAndAsksEachKindOfSignalInTurn) {
  AskedSignal wire(VEXA_VideoFormat_1920x1080p_5994, VEXA_TransportMap_3Ga_HighRate, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetTransmitControl(&wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("rate", "map", "standard", "active", "SD?", "HD?", "3G?", "3Ga?", "clock"));

  // The rate and the map are fetched before anything is written, so a transport that fails on
  // either leaves the hardware as it was.
  for (const char* failing : {"rate", "map"}) {
    SCOPED_TRACE(failing);
    wire.failing = failing;
    board.ClearLog();
    EXPECT_EQ(widget.SetTransmitControl(&wire), QAZ_STATUS_FAIL);
    EXPECT_THAT(board.Log(), IsEmpty());
  }
}

TEST_F(Sdi12gOut, ProgramsTheFirstLaneBeforeTheOthers) {
  const VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_6000);
  EXPECT_EQ(widget.GenerateVpid(nullptr, &wire), QAZ_STATUS_SUCCESS);
  std::vector<uint32_t> offsets;
  for (const sim::Access& write : board.Writes()) offsets.push_back(write.reg - kBase);
  // Offset 16 takes the line numbers, 18 and 19 the first lane's identifiers, and the first two
  // 17s its switches. Then come the identifiers of the other lanes at 20 to 25 and their six
  // switches. An identifier is thus in place before its stream is switched on.
  EXPECT_THAT(offsets, ElementsAre(16, 16, 18, 19, 17, 17, 20, 21, 22, 23, 24, 25, 17, 17, 17, 17, 17, 17));
  // Without a picture the first identifiers are zero, yet the call succeeds and stream 0A is
  // enabled.
  EXPECT_THAT(board.Registers(kVpidEnables, 3), ElementsAre(1, 0, 0));
}

TEST_F(Sdi12gOut, AsksWhetherEachStreamIsUsedAsItsTurnComes) {
  // Records each insertion switch among the transport's answers.
  struct Switches : Widget {
    // GenerateVpid reaches this override through the virtual call, so the switches land in the
    // same list as the questions and their relative order can be checked. The null test lets the
    // widget work before the transport has been assigned.
    QazStatus SetPayloadIDInsertionEnable(Link link, bool enable) override {
      if (wire != nullptr) wire->asked.push_back("insert " + std::to_string(link) + (enable ? " on" : " off"));
      return Widget::SetPayloadIDInsertionEnable(link, enable);
    }
    const AskedSignal* wire = nullptr;
  };
  const AskedSignal wire(VEXA_VideoFormat_3840x2160p_5994_SID, VEXA_TransportMap_12G_Mode1, VEXA_TransportLink_1);
  auto& transmitter = Map<Switches>();
  transmitter.wire = &wire;
  EXPECT_EQ(transmitter.GenerateVpid(nullptr, &wire), QAZ_STATUS_SUCCESS);
  // The questions narrow from lane to lane: stream 2 asks about 6G and 12G, streams 4 and 6 about
  // 12G alone. Each link B stream is judged separately and stays off here, so the even streams
  // remain, which is 0x55.
  EXPECT_THAT(wire.asked, ElementsAre("f1 payload line", "progressive?", "dual?", "3Gb?", "6Gb?", "12Gb?",  //
                                      "insert 0 on", "3Gb?", "6Gb?", "12Gb?", "insert 1 off",               //
                                      "6G?", "12G?", "insert 2 on", "6Gb?", "12Gb?", "insert 3 off",        //
                                      "12G?", "insert 4 on", "12Gb?", "insert 5 off",                       //
                                      "12G?", "insert 6 on", "12Gb?", "insert 7 off"));
  EXPECT_EQ(board.Register(kVpidEnables), 0x55u);
}

TEST_F(Sdi12gOut, NumbersADualLinkCableAndOnRequestAQuadrant) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5000);
  const VexaSDITransport second(&picture, VEXA_TransportMap_DualLink_HighRate, VEXA_TransportLink_2);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &second), QAZ_STATUS_SUCCESS);
  // The second link is counted as 1 in the top two bits of the identifier, which adds 0x40000000.
  // This needs no request.
  EXPECT_EQ(board.Register(kVpid), 0x41204987u);

  picture.SetVideoFormat(VEXA_VideoFormat_3840x2160p_5000_Quad);
  picture.SetVideoChannel(VEXA_VideoChannel_4);
  for (const bool numbered : {false, true}) {
    EXPECT_EQ(widget.SetPayloadMultichannelIDEnable(numbered), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetVideoConfiguration(&picture, nullptr), QAZ_STATUS_SUCCESS);
    // Channel 4 is counted as 3 in the same two bits, which adds 0xC0000000, but only after the
    // numbering has been enabled.
    EXPECT_EQ(board.Register(kVpid), numbered ? 0xC180C989 : 0x0180C989);
  }
}

// There are no codes for 48 Hz rates: 47.95 is sent with code 2, that of 59.94, and 48 with code
// 1, that of 60. The 1556 line raster goes out as raster 4. A standard or rate outside its enum
// becomes code 0, and a picture with an unknown format does not stop the transport from being
// sent.
TEST_F(Sdi12gOut, SendsATransportWithTheNearestCodesThatItHas) {
  const std::pair<VexaSDITransport, uint32_t> cases[] = {
      {Wire(VEXA_VideoFormat_1920x1080p_4795), 0x05020204},
      {Wire(VEXA_VideoFormat_1920x1080p_4800), 0x04020104},
      {Wire(VEXA_VideoFormat_2048x1556psf_2400), 0x02000604},
      {{static_cast<VexaVideoStandard>(99), static_cast<VexaVideoRate>(-1), VEXA_PixelRate_14850,
        VEXA_TransportMap_6G_Mode2, VEXA_TransportLink_1},
       0x06030000},
  };
  const VexaVideoConfiguration picture(static_cast<VexaVideoFormat>(999));
  for (const auto& [wire, setup] : cases) {
    EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kSetup), setup);
  }
}

TEST_F(Sdi12gOut, RefusesWhatItCannotSend) {
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetTransmitControl(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GenerateVpid(nullptr, nullptr), QAZ_STATUS_NULL);
  // The single setter refuses 47.95, for which SetVideoConfiguration picks the nearest code.
  EXPECT_EQ(widget.SetHWVideoFrameRate(VEXA_VideoRate_4795), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetHWVideoStandard(VEXA_VideoStandard_2k1556i), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetModeSelect(VEXA_SDIIOMode_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetSdiEavCRCMode(VEXA_SDI12gOutputEAVCRCMode_Unknown), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetVideoSelect(VEXA_SDI12gOutputLink_0A, 0x100), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetAudioSelect(VEXA_SDI12gOutputLink_All, 0x100), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetLumaSquelch(static_cast<Link>(9), true), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetPayloadIDByte(VEXA_SDI12gOutputLink_0A, static_cast<VexaSDI12gPayloadIDByteNum>(4), 0),
            QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());

  const VexaSDITransport wire = Wire(VEXA_VideoFormat_1920x1080p_6000);
  // With a transport given, the missing picture is answered with NULL instead of FAIL. The call
  // comes after the log was checked, so the test says nothing about what it writes.
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, &wire), QAZ_STATUS_NULL);
}

TEST_F(Sdi12gOut, SharesItsConfigurationWithOtherClients) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_6000);
  picture.SetVideoColorSpace(VEXA_VideoColorSpace_YUV709);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, nullptr), QAZ_STATUS_SUCCESS);
  // 35 is the number of 1920x1080p at 60, found in the format table below at raster 4 and rate 1.
  EXPECT_EQ(board.Register(0x20000 + 3136), 35u);

  struct OtherClient : VexaDevice {
    // This override hides the base overload that takes parameters, which is why that one is called
    // below with its class name.
    QazStatus Initialize() override { return GetDeviceFeatures()->AddTable(kFemu.table, 0); }
  } client;
  Widget output;
  ASSERT_EQ(client.VexaDevice::Initialize({.deviceType = kFemu.type, .name = kFemu.name}), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(client.Open(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(output.Initialize(client.GetDeviceControl(), 0), QAZ_STATUS_SUCCESS);

  // This client has set nothing itself, so what it reads came through the board, colour space
  // included. The null transport was replaced by a 3Ga one, and that is what was stored.
  VexaVideoConfiguration seen;
  VexaSDITransport wire;
  EXPECT_EQ(output.GetVideoConfiguration(&seen, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(seen, picture);
  EXPECT_EQ(wire, Wire(VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Ga_HighRate));
}

// The raster selects the row and the rate the column: 0x802 is row 2, column 8 and expects 15,
// which is 1280x720p at 50. C++ fills the short rows with zeros, so the pairs that are not listed
// expect 0.
TEST_F(Sdi12gOut, NamesTheFormatOfEachPairOfCodes) {
  // By raster code and rate code; every other pair is unknown.
  constexpr int32_t kFormats[16][16] = {
      {},
      {0, 0, 0, 0, 4, 8},
      {0, 17, 16, 14, 13, 12, 11, 10, 15},
      {0, 0, 0, 20, 19, 18, 22, 21},
      {0, 35, 34, 30, 29, 28, 27, 26, 33},
      {0, 53, 52, 48, 47, 46, 45, 44, 51},
      {0, 0, 0, 38, 37, 36, 40, 39},
  };
  for (uint32_t raster = 0; raster < 16; ++raster) {
    for (uint32_t rate = 0; rate < 16; ++rate) {
      board.SetRegister(kSetup, rate << 8 | raster);
      EXPECT_EQ(Get(widget, &Widget::GetHWVideoFormat), kFormats[raster][rate]) << raster << ' ' << rate;
    }
  }
}

// The second setup word carries 3G level B and the third 12G, but those bits do not reach the
// recorded transport: it equals the plain Wire(format) of the format found.
TEST_F(Sdi12gOut, StartsFromWhatTheBlockIsSendingAsOneStream) {
  const std::pair<uint32_t, VexaVideoFormat> cases[] = {
      {0x00802, VEXA_VideoFormat_1280x720p_5000},
      {0xA0503, VEXA_VideoFormat_1920x1080i_2500},
      {0x40204, VEXA_VideoFormat_1920x1080p_5994},
  };
  for (const auto& [setup, format] : cases) {
    board.SetRegister(kSetup, setup);
    EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
    VexaVideoConfiguration picture;
    VexaSDITransport wire;
    EXPECT_EQ(widget.GetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(FormatOf(picture), format);
    EXPECT_EQ(wire, Wire(format));
  }

  board.ClearLog();
  board.FailRegister(kSetup, kBroken);
  // A setup word that cannot be read is no error at this point: initialisation answers success and
  // the log stays empty.
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Sdi12gOut, SwitchesOneStreamOrAllOneByOne) {
  const struct {
    QazStatus (Widget::*set)(Link, bool);
    QazStatus (Widget::*get)(Link, bool&);
    // Stream 2B is number 5. Most switches use one bit for each stream, such as 1 << 5 = 0x20, or
    // 16 + 5 = 21 for the suppress bits. The squelch bits alternate from bit 16 on, so 2B has 16 +
    // 2 * 5 = 26 for chroma and 27 for luma.
    uint32_t offset, stream2B, all;
  } cases[] = {
      {&Widget::SetForceToBlack, &Widget::GetForceToBlack, 2, 0x20, 0xFF},
      {&Widget::SetChromaSquelch, &Widget::GetChromaSquelch, 2, 0x4000000, 0x55550000},
      {&Widget::SetLumaSquelch, &Widget::GetLumaSquelch, 2, 0x8000000, 0xAAAA0000},
      {&Widget::SetActiveVideoLimiter, &Widget::GetActiveVideoLimiter, 3, 0x20, 0xFF},
      {&Widget::SetAudioEmbedderMute, &Widget::GetAudioEmbedderMute, 6, 0x20, 0xFF},
      {&Widget::SetAudioEmbedderSuppress, &Widget::GetAudioEmbedderSuppress, 6, 0x200000, 0xFF0000},
  };
  for (const auto& [set, get, offset, stream2B, all] : cases) {
    SCOPED_TRACE(testing::Message() << offset << ' ' << all);
    bool on = false;
    // Some rows share a register, so what the row before left there is cleared first.
    board.SetRegister(kBase + offset, 0);
    EXPECT_EQ((widget.*set)(VEXA_SDI12gOutputLink_2B, true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + offset), stream2B);
    EXPECT_EQ((widget.*get)(VEXA_SDI12gOutputLink_2B, on), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(on);
    // With 2B alone switched on, the question about all streams is answered with false.
    EXPECT_EQ((widget.*get)(VEXA_SDI12gOutputLink_All, on), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(on);

    board.ClearLog();
    EXPECT_EQ((widget.*set)(VEXA_SDI12gOutputLink_All, true), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(kBase + offset), all);
    EXPECT_EQ(board.Log().size(), 8u);
  }
}

TEST_F(Sdi12gOut, SetsAllStreamsThroughTheOverrideForEach) {
  struct SparesLinkB : Widget {
    QazStatus SetForceToBlack(Link link, bool enable) override {
      // The override runs first with All and then for each stream. The enable has to survive that
      // first call, so All must be an even value. The odd streams, those of link B, are then
      // switched off, which leaves 0x55.
      return Widget::SetForceToBlack(link, enable && link % 2 == 0);
    }
  };
  EXPECT_EQ(Map<SparesLinkB>().SetForceToBlack(VEXA_SDI12gOutputLink_All, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 2), 0x55u);
}

TEST_F(Sdi12gOut, TreatsAllStreamsOfThePayloadIdentifierAsOneField) {
  EXPECT_EQ(widget.SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_All, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPayloadIDBytes(VEXA_SDI12gOutputLink_All, 1, 2, 3, 4), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPayloadIDByte(VEXA_SDI12gOutputLink_3B, VEXA_SDI12gPayloadIDByteNum_Byte3, 9),
            QAZ_STATUS_SUCCESS);
  // Unlike the switches above, all streams are handled with a single write: 0xFF for the enables
  // and one to kVpid for the bytes. Byte 1 is the lowest, so 1, 2, 3, 4 pack into 0x04030201. Byte
  // 3 of stream 3B goes into bits 16 to 23 of its own register, kVpid + 7.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kVpidEnables, 0xFF, 0xFF, 0), Write(kVpid, 0x04030201),
                                       Write(kVpid + 7, 9, 0xFF0000, 16)));

  uint8_t bytes[4] = {};
  EXPECT_EQ(widget.GetPayloadIDBytes(VEXA_SDI12gOutputLink_0A, bytes[0], bytes[1], bytes[2], bytes[3]),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4));

  for (const uint32_t enables : {0xFF, 0x7F}) {
    // Starts from the opposite of the expected answer, so the getter has to set it. 0x7F lacks the
    // last stream, which is enough for false.
    bool enabled = enables != 0xFF;
    board.SetRegister(kVpidEnables, enables);
    EXPECT_EQ(widget.GetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_All, enabled), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(enabled, enables == 0xFF);
  }
}

TEST_F(Sdi12gOut, RoutesVideoAndAudioToEachStream) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_SDI12gOutputLink_1B, VEXA_VideoSource_SDIIn5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioSource(VEXA_SDI12gOutputLink_3A, VEXA_AudioSource_SDIIn6), QAZ_STATUS_SUCCESS);
  EXPECT_LT(widget.SetAudioSource(VEXA_SDI12gOutputLink_3A, VEXA_AudioSource_AESIn), 0);
  // The lane picks the register and the link picks the half: 1B is the upper half of + 62, one
  // below the + 63 of lane 0, and 3A is the lower half of + 56. The refused AES source caused no
  // write.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 62, 64, 0xFF0000, 16), Write(kBase + 56, 5, 0xFF, 0)));

  auto video = VEXA_VideoSource_Black;
  auto audio = VEXA_AudioSource_Unused;
  EXPECT_EQ(widget.GetVideoSource(VEXA_SDI12gOutputLink_1B, video), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetAudioSource(VEXA_SDI12gOutputLink_3A, audio), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(video, VEXA_VideoSource_SDIIn5);
  EXPECT_EQ(audio, VEXA_AudioSource_SDIIn6);
  EXPECT_EQ(widget.GetAudioSource(static_cast<Link>(9), audio), QAZ_STATUS_RANGE);
  // An invalid stream does more than return RANGE: it also resets the caller's value to Unused.
  EXPECT_EQ(audio, VEXA_AudioSource_Unused);
}

TEST_F(Sdi12gOut, WritesSingleFields) {
  ExpectField(board, widget, &Widget::SetHWVideoStandard, &Widget::GetHWVideoStandard, VEXA_VideoStandard_2k1080i,
              Write(kSetup, 6, 0xF, 0));
  ExpectField(board, widget, &Widget::SetHWVideoFrameRate, &Widget::GetHWVideoFrameRate, VEXA_VideoRate_5000,
              Write(kSetup, 8, 0xF00, 8));
  ExpectField(board, widget, &Widget::SetModeSelect, &Widget::GetModeSelect, VEXA_SDIIOMode_12G,
              Write(kSetup, 4, 0x70000, 16));
  ExpectField(board, widget, &Widget::SetSdiLevelSelect, &Widget::GetSdiLevelSelect, VEXA_SDIIO3GLevel_B,
              Write(kSetup, 1, 0x80000, 19));
  ExpectField(board, widget, &Widget::SetSdiEavLineNumberMode, &Widget::GetSdiEavLineNumberMode,
              VEXA_SDI12gOutputEAVLineNumberMode_Insert, Write(kBase, 1, 0x100, 8));
  ExpectField(board, widget, &Widget::SetSdiEavCRCMode, &Widget::GetSdiEavCRCMode, VEXA_SDI12gOutputEAVCRCMode_Insert,
              Write(kBase, 1, 0x200, 9));
  ExpectField(board, widget, &Widget::SetTimeCodeEnable, &Widget::GetTimeCodeEnable, true,
              Write(kBase + 32, 1, 0x10000000, 28));
  ExpectField(board, widget, &Widget::SetTimeCodeUsingEE, &Widget::GetTimeCodeUsingEE, true,
              Write(kBase + 32, 1, 0x20000000, 29));

  EXPECT_EQ(widget.SetTimeCodeDBB(0x12, 0x34), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeData(5, 6), QAZ_STATUS_SUCCESS);
  // Bits 28 and 29 were set by the two time code fields just above and must survive
  // SetTimeCodeDBB, so 0x12 and 0x34 fill the low two bytes and give 0x30003412.
  EXPECT_THAT(board.Registers(kBase + 32, 3), ElementsAre(0x30003412, 5, 6));
}

TEST_F(Sdi12gOut, IsLockedOnlyWithBothPlls) {
  board.SetRegister(kBase, 0x24);
  EXPECT_EQ(Get(widget, &Widget::GetPllStatus), VEXA_SDI12gOutputPllStatus_Unlocked);
  EXPECT_EQ(Get(widget, &Widget::GetMaxSDIMode), VEXA_SDI12gOutputMaxMode_Unknown);
  // 0x3C adds bits 3 and 4 to the 0x24 tried before, and that changes both answers.
  board.SetRegister(kBase, 0x3C);
  EXPECT_EQ(Get(widget, &Widget::GetPllStatus), VEXA_SDI12gOutputPllStatus_Locked);
  EXPECT_EQ(Get(widget, &Widget::GetMaxSDIMode), VEXA_SDI12gOutputMaxMode_FourLanes);
}

TEST_F(Sdi12gOut, ReportsEveryFailedAccess) {
  VexaVideoConfiguration picture(VEXA_VideoFormat_720x576i_2500);
  VexaSDITransport wire;
  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&picture, nullptr); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.GetVideoConfiguration(&picture, &wire); }, StatusOne::kSucceeds);
  // The hook loads raster 1 at rate 5, which is 576i at 25. For this SD code the standard getter
  // reads the rate as well, so that access is among those made to fail.
  ExpectEveryFailureReported([&] { return widget.GetHWVideoConfiguration(&picture, &wire); }, StatusOne::kSucceeds,
                             [&] { board.SetRegister(kSetup, 0x01010501); });
  // Every stream is set in turn; the last stream's write gives the answer.
  EXPECT_THAT(
      ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetForceToBlack(VEXA_SDI12gOutputLink_All, true); }),
      ElementsAre(2, 2, 2, 2, 2, 2, 2, 1));
}

TEST_F(Sdi12gOut, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 28u);
  EXPECT_THAT(
      Layout(widget, "TXSetup2"),
      HasSubstr(
          "ForceBlack3B[7]{0=Normal,1=ForceBlack} HBSquelchChroma0A[16]{0=Normal,1=Squelch} HBSquelchLuma0A[17]"));
  // The All field lies over the four byte fields, so an identifier can be written whole or one
  // byte at a time.
  EXPECT_THAT(Layout(widget, "TXVPID Link1A"), HasSubstr("PyldID1A Byte4[24:31] PyldID1A All[0:31]"));
  EXPECT_EQ(Layout(widget, "AudioSelect3"), "56: AudioSelect3A[0:7] AudioSelect3B[16:23]");
  EXPECT_EQ(Layout(widget, "InputSelect0"), "63: InputSelect0A[0:7] InputSelect0B[16:23]");
}

}  // namespace
}  // namespace vexa::test
