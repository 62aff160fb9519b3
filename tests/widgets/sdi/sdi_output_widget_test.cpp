/*
 * Drives a VexaSDIOutputWidget against a simulated board and checks the register traffic, the
 * statuses and the values that come back. A test either calls a setter and compares the board's
 * log or register contents with expected masks and shifts, or plants register values and read
 * failures and checks what a getter makes of them. The log and the registers live in the fixture's
 * board, so a test that compares a whole log clears it first if earlier steps wrote to it.
 * Recording transports and configurations from the shared headers show which questions the widget
 * asks the caller's objects, and in which order.
 */
#include "vexa/widgets/sdi/sdi_output_widget.h"

#include "tests/widgets/sdi/sdi_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIOutputWidget;
using SdiOut = WidgetTest<Widget, kGorrin>;

// Bits 16, 17 and 18 hold the active video limit, RGB range and black level, bits 20 and 21 the
// mode, bit 24 the reference clock, bit 25 the 3G level, bit 26 the reset, and bits 30 and 31 the
// squelch of links A and B. The register after this one holds the PLL lock.
constexpr uint32_t kControl = 512;
// Link A's processor sits in bits 0 to 3 and link B's in bits 4 to 7, as a code one below the
// processor's number. Mute is at bits 16 and 20, suppress at bits 24 and 28.
constexpr uint32_t kAudio = 518;
constexpr uint32_t kVpidLines = 519;
constexpr uint32_t kVpidBytes = 520;
// The low byte is link B's own fourth payload byte. Bits 20, 24 and 28 are the overwrite, field 2
// and global enable flags, so both parts must be written under masks.
constexpr uint32_t kVpidControl = 521;
// Link A's source is in bits 0 to 7 and link B's in bits 16 to 23.
constexpr uint32_t kSelect = 575;

TEST_F(SdiOut, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(2), QAZ_STATUS_NO_FEATURE); }

// Each row goes out through SetVideoConfiguration and comes back through GetVideoConfiguration.
// The way back can lose detail, because several formats share one set of codes and the search
// gives the first that fits.
TEST_F(SdiOut, SendsEachSignalAndReadsBackTheFirstFormatWithItsCodes) {
  // clang-format off
  const struct {
    VexaVideoFormat format;
    VexaTransportMap map;
    // The values are given as the registers receive them. For 1920x1080i_2997, lines is 0x23C000A,
    // which puts 572 (0x23C) in the field 2 half and 10 (0x00A) in the field 1 half.
    uint32_t control, lines, bytes, byte4B;
    // Differs from the format sent where codes are shared. 1920x1080p_5994 on 3Gb sends 0x2200004
    // and 1920x1080i_2997 sends 0x0000004; they differ only in the mode and 3G level bits, and
    // both are read back as 1920x1080i_2997.
    VexaVideoFormat readBack;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997,     VEXA_TransportMap_SingleLink_LowRate, 0x1100204, 0x114000D, 0x01000681, 0x01, VEXA_VideoFormat_720x486psf_2997},
      {VEXA_VideoFormat_720x576i_2500,     VEXA_TransportMap_SingleLink_LowRate, 0x1100305, 0x1420009, 0x01000581, 0x01, VEXA_VideoFormat_720x576psf_2500},
      {VEXA_VideoFormat_1280x720p_5000,    VEXA_TransportMap_SingleLink_LowRate, 0x1000108, 0x00A000A, 0x01004984, 0x01, VEXA_VideoFormat_1280x720p_5000},
      {VEXA_VideoFormat_1920x1080i_2997,   VEXA_TransportMap_SingleLink_LowRate, 0x0000004, 0x23C000A, 0x01200685, 0x01, VEXA_VideoFormat_1920x1080i_2997},
      {VEXA_VideoFormat_2048x1556psf_2400, VEXA_TransportMap_SingleLink_LowRate, 0x1000506, 0x4A100C3, 0x01004300, 0x01, VEXA_VideoFormat_2048x1556psf_2400},
      {VEXA_VideoFormat_2048x1080p_6000,   VEXA_TransportMap_3Ga_HighRate,       0x1200601, 0x00A000A, 0x0140CB89, 0x01, VEXA_VideoFormat_2048x1080p_6000},
      {VEXA_VideoFormat_1920x1080p_4800,   VEXA_TransportMap_3Ga_HighRate,       0x1200400, 0x00A000A, 0x0180C889, 0x01, VEXA_VideoFormat_1920x1080p_4800},
      {VEXA_VideoFormat_1920x1080p_5994,   VEXA_TransportMap_3Gb_HighRate,       0x2200004, 0x23C000A, 0x01204A8A, 0x41, VEXA_VideoFormat_1920x1080i_2997},
  };
  // clang-format on
  for (const auto& [format, map, control, lines, bytes, byte4B, readBack] : cases) {
    SCOPED_TRACE(format);
    // Neither object is const, since the read further down overwrites both with what the registers
    // say.
    VexaVideoConfiguration picture(format);
    VexaSDITransport wire = Wire(format, map);
    // Drops the traffic of the previous row, as the log is compared as a whole.
    board.ClearLog();
    EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    // The order counts: control, lines, bytes, and then two writes to the same register. The first
    // of these touches only link B's byte under mask 0xFF, the second only the three flags, so
    // insertion is switched on after the lines and bytes are in place.
    EXPECT_THAT(board.Log(),
                ElementsAre(Write(kControl, control, 0x0330070F, 0), Write(kVpidLines, lines, 0x7FF07FF, 0),
                            Write(kVpidBytes, bytes), Write(kVpidControl, byte4B, 0xFF, 0),
                            Write(kVpidControl, 0x11100000, 0x11100000, 0)));

    EXPECT_EQ(widget.GetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(picture, VexaVideoConfiguration(readBack));
    // The transport is compared with one built from the format read back, without the map that was
    // sent, because the map does not survive the trip either: the 3Gb row returns the transport of
    // an interlaced format.
    EXPECT_EQ(wire, Wire(readBack));
  }
}

// The widget must go through the virtual getters of the object it is given. Working from a copy or
// from the format alone would leave the recorded lists empty.
TEST_F(SdiOut, AsksTheCallersOwnTransport) {
  const AskedConfiguration picture(VEXA_VideoFormat_1280x720p_5994);
  const AskedTransport wire(VEXA_VideoFormat_1280x720p_5994, VEXA_TransportMap_SingleLink_LowRate,
                            VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("rate", "standard", "f1 payload line"));
  // Once for the transport that would stand in for a missing one, once for the payload identifier.
  EXPECT_THAT(picture.asked, ElementsAre("format", "format"));
}

// The lists are compared in full, so an added, dropped or reordered question fails the test even
// if the registers would end up the same.
TEST_F(SdiOut, AsksTheRateAndStandardAndThenEachKindOfSignalInTurn) {
  using Asked = std::vector<std::string>;
  const Asked payload = {"f1 payload line", "progressive?", "dual?", "3Gb?"};
  // Takes the first list by value, so joining leaves codes and payload unchanged for the next row.
  const auto then = [](Asked asked, const Asked& more) {
    asked.insert(asked.end(), more.begin(), more.end());
    return asked;
  };
  // These questions come first for every signal in the table. The 12G row ends here with a
  // failure: SD, HD and 3G have all been denied, and nothing is asked about the payload.
  const Asked codes = {"rate", "standard", "SD?", "HD?", "3G?"};
  // clang-format off
  const struct {
    VexaVideoFormat format;
    VexaTransportMap map;
    QazStatus status;
    Asked asked;
  } cases[] = {
      {VEXA_VideoFormat_1920x1080p_5994,     VEXA_TransportMap_3Ga_HighRate, QAZ_STATUS_SUCCESS, then(codes, then({"3Ga?", "clock"}, payload))},
      {VEXA_VideoFormat_1920x1080p_5994,     VEXA_TransportMap_3Gb_HighRate, QAZ_STATUS_SUCCESS, then(codes, then({"3Ga?", "3Gb?", "clock"}, payload))},
      {VEXA_VideoFormat_3840x2160p_5000_SID, VEXA_TransportMap_12G_Mode1,    QAZ_STATUS_FAIL,    codes},
  };
  // clang-format on
  for (const auto& [format, map, status, asked] : cases) {
    // Names the map and not the format, since the first two rows share a format.
    SCOPED_TRACE(testing::Message() << "map " << map);
    const VexaVideoConfiguration picture(format);
    // AskedSignal is needed here, because AskedTransport does not record the questions about the
    // kind of signal.
    const AskedSignal wire(format, map, VEXA_TransportLink_1);
    EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), status);
    EXPECT_EQ(wire.asked, asked);
  }

  const VexaVideoConfiguration picture(VEXA_VideoFormat_1280x720p_5994);
  AskedTransport wire(VEXA_VideoFormat_1280x720p_5994, VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1);
  // The frame rate is the first question, so its failure must end the call at once: no second
  // question, the transport's own status as the answer, and no write.
  wire.failing = "rate";
  board.ClearLog();
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_FAIL);
  EXPECT_THAT(wire.asked, ElementsAre("rate"));
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(SdiOut, AsksTheCallersConfigurationForTheRateOfEachFormatItTries) {
  // A configuration that answers each rate it is asked for with a failure, and records what it is asked.
  class Failing : public AskedConfiguration {
   public:
    // Records before it fails, so that the list shows how many formats were tried.
    QazStatus GetVideoFrameRate(VexaVideoRate&) const override {
      asked.push_back("rate");
      return QAZ_STATUS_IO;
    }
  };
  // The control value of 1280x720p_5000 from the table above, so that the codes do name a format
  // and the search has something to find.
  board.SetRegister(kControl, 0x1000108);
  Failing picture;
  // The transport may be null while the configuration may not. One recorded question shows that
  // the search stops at the first failing rate, with the status handed on unchanged.
  EXPECT_EQ(widget.GetVideoConfiguration(&picture, nullptr), QAZ_STATUS_IO);
  EXPECT_THAT(picture.asked, ElementsAre("rate"));

  AskedConfiguration plain;
  VexaSDITransport wire;
  EXPECT_EQ(widget.GetVideoConfiguration(&plain, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(plain, VexaVideoConfiguration(VEXA_VideoFormat_1280x720p_5000));
  EXPECT_EQ(wire, Wire(VEXA_VideoFormat_1280x720p_5000));
  EXPECT_THAT(plain.asked, IsEmpty());
}

TEST_F(SdiOut, FailsToNameCodesThatNoFormatHas) {
  // Sets only the rate code, to 15, and leaves the standard at 0.
  board.SetRegister(kControl, 0xF);
  auto format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetVideoFormat(format), QAZ_STATUS_FAIL);
  // The output does not keep its earlier value: a failed search leaves Unknown in it.
  // GetModeSelect and the source getters leave theirs alone on failure.
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
}

// Values without a code do not make the call fail. Their fields become 0 and the remaining fields
// are written as usual.
TEST_F(SdiOut, SendsZerosForValuesOutsideTheirEnumerations) {
  const VexaVideoConfiguration picture(static_cast<VexaVideoFormat>(999));
  const VexaSDITransport wire(static_cast<VexaVideoStandard>(99), static_cast<VexaVideoRate>(-1), VEXA_PixelRate_7425,
                              VEXA_TransportMap_SingleLink_LowRate, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  // Only bit 24 is set, the code for the 1485 reference clock. Rate, standard and mode are 0.
  EXPECT_EQ(board.Register(kControl), 0x1000000u);
  // Reads registers 520 and 521 together. The payload bytes are all 0, yet the three insertion
  // flags are still on.
  EXPECT_THAT(board.Registers(kVpidBytes, 2), ElementsAre(0, 0x11100000));
}

// Bad arguments must be caught before the first message. The log is checked once at the end, so it
// covers every call in the test.
TEST_F(SdiOut, RefusesBeforeAnyAccess) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_3840x2160p_2400_SID);
  const VexaSDITransport sixG(&picture, VEXA_TransportMap_6G_Mode1, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &sixG), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, &sixG), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetModeSelect(VEXA_SDIIOMode_6G), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetAudioSourceLinkA(static_cast<VexaAudioProcessor>(-1)), QAZ_STATUS_BAD_PARAM);
  // Byte 4 is refused for channel 3, though byte 2 is accepted for it in a later test: only the
  // fourth byte belongs to a single link, and there are just two of those.
  EXPECT_EQ(widget.SetPayloadIDByte(VEXA_VideoChannel_3, 4, 0), QAZ_STATUS_UNSUPPORTED);
  // Byte numbers start at 1, so 0 is out of range.
  EXPECT_EQ(widget.SetPayloadIDByte(VEXA_VideoChannel_1, 0, 0), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(SdiOut, FailsOnACodeWithoutAValue) {
  // Puts 3 in the mode bits, a code that no mode has.
  board.SetRegister(kControl, 0x300000);
  // Puts 4 in link B's processor bits, one above the highest code, 3 for processor 4.
  board.SetRegister(kAudio, 0x40);
  auto mode = VEXA_SDIIOMode_SD;
  auto processor = VEXA_AudioProcessor_2;
  EXPECT_EQ(widget.GetModeSelect(mode), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetAudioSourceLinkB(processor), QAZ_STATUS_FAIL);
  // Both outputs must still hold their starting values after the failure.
  EXPECT_EQ(std::pair(mode, processor), std::pair(VEXA_SDIIOMode_SD, VEXA_AudioProcessor_2));
}

TEST_F(SdiOut, SharesThreePayloadBytesBetweenTheLinks) {
  // The arguments are bytes 1 to 3 for both links, then byte 4 of link A and byte 4 of link B.
  EXPECT_EQ(widget.SetPayloadIDBytes(1, 2, 3, 4, 5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPayloadIDByte(VEXA_VideoChannel_3, 2, 6), QAZ_STATUS_SUCCESS);
  std::vector<int> bytes;
  for (const auto channel : {VEXA_VideoChannel_1, VEXA_VideoChannel_2}) {
    for (uint8_t number = 1; number <= 4; ++number) {
      uint8_t value = 0;
      EXPECT_EQ(widget.GetPayloadIDByte(channel, number, value), QAZ_STATUS_SUCCESS);
      bytes.push_back(value);
    }
  }
  // The 6 written through channel 3 replaced the shared 2, so it shows up for both links. Only the
  // last byte differs, 4 for link A and 5 for link B.
  EXPECT_THAT(bytes, ElementsAre(1, 6, 3, 4, 1, 6, 3, 5));

  bool flags[3] = {};
  EXPECT_EQ(widget.SetPayloadIDInsertionEnable(true, false, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetPayloadIDInsertionEnable(flags[0], flags[1], flags[2]), QAZ_STATUS_SUCCESS);
  // The low byte is still link B's 5, so setting the flags left it alone. The middle flag, passed
  // as false, is the field 2 enable at bit 24.
  EXPECT_EQ(board.Register(kVpidControl), 0x10100005u);
  EXPECT_THAT(flags, ElementsAre(true, false, true));
}

// SetForceToBlack acts on both links, and its getter answers true only while both are set. After
// link B is released, link A's bit 28 is all that remains.
TEST_F(SdiOut, IsForcedToBlackOnlyIfBothLinksAre) {
  EXPECT_EQ(widget.SetForceToBlack(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetForceToBlack));
  EXPECT_EQ(widget.SetForceToBlackLinkB(false), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Get(widget, &Widget::GetForceToBlack));
  EXPECT_EQ(board.Register(kControl), 0x10000000u);
}

TEST_F(SdiOut, WritesSingleFields) {
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SquelchLinkA(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SquelchLinkB(true), QAZ_STATUS_SUCCESS);
  // Reset is a pulse, a 1 and then a 0 in bit 26, so the output is not left in reset. Each squelch
  // is a single write.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kControl, 1, 0x4000000, 26), Write(kControl, 0, 0x4000000, 26),
                                       Write(kControl, 1, 0x40000000, 30), Write(kControl, 1, 0x80000000, 31)));

  // In these calls Write takes the value before it is shifted, then the mask in place and the
  // shift. A field 2 line of 572 under 0x7FF0000 with shift 16 thus lands in bits 16 to 26.
  ExpectField(board, widget, &Widget::SetActiveVideoLimit, &Widget::GetActiveVideoLimit, VEXA_SDIOutLimit_NormalSDI,
              Write(kControl, 1, 0x10000, 16));
  ExpectField(board, widget, &Widget::SetRGBRangeSelect, &Widget::GetRGBRangeSelect, VEXA_SDIOutRGBRangeSelect_Legal,
              Write(kControl, 1, 0x20000, 17));
  ExpectField(board, widget, &Widget::SetRGBBlackLevelSelect, &Widget::GetRGBBlackLevelSelect,
              VEXA_SDIOutRGBBlackLevelSelect_FollowRange, Write(kControl, 1, 0x40000, 18));
  ExpectField(board, widget, &Widget::SetRefClkSelect, &Widget::GetRefClkSelect, VEXA_SDIOutRefClkSelect_1485,
              Write(kControl, 1, 0x1000000, 24));
  ExpectField(board, widget, &Widget::Set3GLevelSelect, &Widget::Get3GLevelSelect, VEXA_SDIIO3GLevel_B,
              Write(kControl, 1, 0x2000000, 25));
  ExpectField(board, widget, &Widget::SetAudioSourceLinkA, &Widget::GetAudioSourceLinkA, VEXA_AudioProcessor_3,
              Write(kAudio, 2, 0xF, 0));
  ExpectField(board, widget, &Widget::SetAudioSourceLinkB, &Widget::GetAudioSourceLinkB, VEXA_AudioProcessor_4,
              Write(kAudio, 3, 0xF0, 4));
  ExpectField(board, widget, &Widget::SetAudioMuteLinkA, &Widget::GetAudioMuteLinkA, true,
              Write(kAudio, 1, 0x10000, 16));
  ExpectField(board, widget, &Widget::SetAudioMuteLinkB, &Widget::GetAudioMuteLinkB, true,
              Write(kAudio, 1, 0x100000, 20));
  ExpectField(board, widget, &Widget::SetAudioSuppressLinkA, &Widget::GetAudioSuppressLinkA, true,
              Write(kAudio, 1, 0x1000000, 24));
  ExpectField(board, widget, &Widget::SetAudioSuppressLinkB, &Widget::GetAudioSuppressLinkB, true,
              Write(kAudio, 1, 0x10000000, 28));
  ExpectField(board, widget, &Widget::SetPayloadIDField2Line, &Widget::GetPayloadIDField2Line, 572,
              Write(kVpidLines, 572, 0x7FF0000, 16));
  ExpectField(board, widget, &Widget::SetPayloadIDField1Line, &Widget::GetPayloadIDField1Line, 1033,
              Write(kVpidLines, 1033, 0x7FF, 0));
  ExpectField(board, widget, &Widget::SetPayloadIDOverwrite, &Widget::GetPayloadIDOverwrite, true,
              Write(kVpidControl, 1, 0x100000, 20));
  ExpectField(board, widget, &Widget::SetPayloadIDField2Enable, &Widget::GetPayloadIDField2Enable, true,
              Write(kVpidControl, 1, 0x1000000, 24));
  ExpectField(board, widget, &Widget::SetPayloadIDGlobalEnable, &Widget::GetPayloadIDGlobalEnable, true,
              Write(kVpidControl, 1, 0x10000000, 28));
  ExpectField(board, widget, &Widget::SetVideoSourceLinkA, &Widget::GetVideoSourceLinkA, VEXA_VideoSource_SDIIn1B,
              Write(kSelect, 33, 0xFF, 0));
  ExpectField(board, widget, &Widget::SetVideoSourceLinkB, &Widget::GetVideoSourceLinkB, VEXA_VideoSource_SDIIn2B,
              Write(kSelect, 35, 0xFF0000, 16));
}

TEST_F(SdiOut, ReadsItsPllLockAndKeepsTheMultichannelFlagToItself) {
  // Every bit but the lowest is set and the answer is still Unlocked, so bit 0 alone decides.
  board.SetRegister(kControl + 1, 0xFFFFFFFE);
  EXPECT_EQ(Get(widget, &Widget::GetPllStatus), VEXA_SDIOutputPllStatus_Unlocked);
  board.SetRegister(kControl + 1, 1);
  EXPECT_EQ(Get(widget, &Widget::GetPllStatus), VEXA_SDIOutputPllStatus_Locked);

  board.ClearLog();
  EXPECT_EQ(widget.SetPayloadMultichannelIDEnable(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &Widget::GetPayloadMultichannelIDEnable));
  // The multichannel flag is kept in the widget: neither setting nor reading it reaches the board.
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(SdiOut, ReportsEveryFailedAccess) {
  auto format = VEXA_VideoFormat_1280x720p_5000;
  ExpectEveryFailureReported([&] { return widget.SetVideoFormat(format); }, StatusOne::kSucceeds);
  // Link A answered 1 goes on to link B, whose write gives the answer.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetForceToBlack(true); }), ElementsAre(2, 1));

  // Codes of 0 but for the frame rate, so that a read answered 1, which leaves 0, still finds the format.
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  // Only the frame rate must be read with success itself.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.GetVideoFormat(format); }),
              ElementsAre(1, 2, 2, 2));
}

TEST_F(SdiOut, TakesOnlySuccessItselfForTheFrameRateAndTheSources) {
  ASSERT_EQ(widget.SetVideoFormat(VEXA_VideoFormat_1920x1080i_2997), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(widget.SetVideoSourceLinkA(VEXA_VideoSource_SDIIn1B), QAZ_STATUS_SUCCESS);
  // Status 1 is above zero but is not QAZ_STATUS_SUCCESS, which is what separates strict readers
  // from lenient ones.
  board.FailReads(kControl, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kSelect, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kAudio, sim::Failure::Status(QazStatus(1)));
  const size_t start = board.MessageCount();

  auto format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetVideoFormat(format), 1);
  EXPECT_EQ(format, VEXA_VideoFormat_Unknown);
  // The search gives up after the frame rate, its first read, so exactly one message is sent.
  EXPECT_EQ(board.MessageCount() - start, 1u);
  auto source = VEXA_VideoSource_DLIn1;
  EXPECT_EQ(widget.GetVideoSourceLinkA(source), 1);
  EXPECT_EQ(widget.GetVideoSourceLinkB(source), 1);
  EXPECT_EQ(source, VEXA_VideoSource_DLIn1);

  // The other fields count anything above 0, take what the cache gave and answer success.
  bool muted = true;
  EXPECT_EQ(widget.GetAudioMuteLinkA(muted), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(muted);
}

TEST_F(SdiOut, AnswersSuccessForAnyFieldReadAboveZero) {
  // Covers the whole span of registers from 512 to 575, so each getter below meets the same
  // answer.
  for (uint32_t reg = kControl; reg <= kSelect; ++reg) board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
  // What the cache gave is taken: the driver answered no value, so every code is 0.
  for (const auto getter :
       {&Widget::GetAudioMuteLinkB, &Widget::GetAudioSuppressLinkA, &Widget::GetAudioSuppressLinkB,
        &Widget::GetResetState, &Widget::GetForceToBlackLinkA, &Widget::GetForceToBlackLinkB,
        &Widget::GetPayloadIDOverwrite, &Widget::GetPayloadIDField2Enable, &Widget::GetPayloadIDGlobalEnable}) {
    // Starts as true, so that the false afterwards proves the getter wrote its output. The lines
    // and enumerations below start at nonzero codes for the same reason.
    bool set = true;
    EXPECT_EQ((widget.*getter)(set), QAZ_STATUS_SUCCESS);
    EXPECT_FALSE(set);
  }
  for (const auto getter : {&Widget::GetPayloadIDField1Line, &Widget::GetPayloadIDField2Line}) {
    uint32_t line = 7;
    EXPECT_EQ((widget.*getter)(line), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(line, 0u);
  }
  // Each of these getters has its own value type, so they cannot share a list of member pointers
  // as the bool and line getters do.
  auto limit = VEXA_SDIOutLimit_NormalSDI;
  auto range = VEXA_SDIOutRGBRangeSelect_Legal;
  auto black = VEXA_SDIOutRGBBlackLevelSelect_FollowRange;
  auto mode = VEXA_SDIIOMode_3G;
  auto refClock = VEXA_SDIOutRefClkSelect_1485;
  auto level = VEXA_SDIIO3GLevel_B;
  auto pll = VEXA_SDIOutputPllStatus_Locked;
  EXPECT_EQ(widget.GetActiveVideoLimit(limit), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetRGBRangeSelect(range), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetRGBBlackLevelSelect(black), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetModeSelect(mode), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetRefClkSelect(refClock), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Get3GLevelSelect(level), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetPllStatus(pll), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::tuple(limit, range, black, mode, refClock, level, pll),
            std::tuple(VEXA_SDIOutLimit_AllowAll, VEXA_SDIOutRGBRangeSelect_Full, VEXA_SDIOutRGBBlackLevelSelect_040,
                       VEXA_SDIIOMode_HD, VEXA_SDIOutRefClkSelect_1485d1001, VEXA_SDIIO3GLevel_A,
                       VEXA_SDIOutputPllStatus_Unlocked));
}

TEST_F(SdiOut, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  // The printed codes agree with the writes tested above: processor 3 is sent as 2, in bits 4 to 7
  // for link B.
  EXPECT_THAT(Layout(widget, "EmbeddedAudioOut"),
              HasSubstr(" InputSelect B[4:7]{0=AudioProc1,1=AudioProc2,2=AudioProc3,3=AudioProc4} "));
  // The commas on both sides make the match cover the whole entry, so a code such as 133 would not
  // pass for 33.
  EXPECT_THAT(Layout(widget, "SDIOutput InputSelect"), HasSubstr(",33=SDI In 1B,"));
}

}  // namespace
}  // namespace vexa::test
