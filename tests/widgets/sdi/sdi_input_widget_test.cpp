/*
 * Checks the SDI input widget against a simulated board, either by connecting a modelled cable or
 * by writing the status word directly. The widget's getters then decode those registers into a
 * format, a transport and a set of flags. Failures injected into the reads show how a refused
 * access, or one answered with status 1, changes the answer. Order matters throughout: board state
 * and failures go in first, the getter runs next, and the log is cleared just before a sequence of
 * accesses is compared.
 */
#include "vexa/widgets/sdi/sdi_input_widget.h"

#include "sim/models/sdi_input.h"
#include "tests/widgets/sdi/sdi_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIInputWidget;

// Counted from 320, where the cable model is attached, control is offset 2 and status is offset 3,
// the index that the layout test shows for RXStatus1. The identifier words sit behind them at 324
// and 325.
constexpr uint32_t kControl = 322;
constexpr uint32_t kStatus = 323;

// Tests that need a plausible signal go through Detect. Those that need a particular bit pattern
// write kStatus themselves, after any connection, so that their word is the last one in place.
class SdiIn : public WidgetTest<Widget, kPelsk> {
 protected:
  // Connects before it reads, because the getter decodes what the registers hold at that moment.
  // The cable stays connected, so a test can put further questions about the same signal
  // afterwards.
  VexaSDIInputStatus Detect(const SdiSignal& signal) {
    cable.Connect(signal);
    return Get(widget, &Widget::GetInputStatus);
  }

  // Relies on the board of the base class, which is constructed before the members of this class.
  sim::SdiInput& cable = board.Attach<sim::SdiInput>(320);
};

TEST_F(SdiIn, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE); }

/// Expects the getter to answer a status of 1 with 1 and to leave `expected` in its argument.
template <typename Class, typename Value>
void ExpectStatusOneReturned(Widget& widget, QazStatus (Class::*getter)(Value&), Value before, Value expected) {
  // Apart from GetResetState, which is given true and must end as true, callers pass a definite
  // value that differs from the expected Unknown. A getter that left its argument alone would
  // therefore be noticed.
  Value value = before;
  EXPECT_EQ((widget.*getter)(value), 1);
  EXPECT_EQ(value, expected);
}

TEST_F(SdiIn, ReadsBackItsStatesOnlyOnSuccessItself) {
  // Bits 0 and 28 are the error clear and the reset. The status word holds rate code 4, which is
  // 29.97 Hz, and has bits 17 to 27 set, so an Unknown below cannot be put down to an empty
  // register.
  board.SetRegister(kControl, 0x10000001);
  board.SetRegister(kStatus, 0xFFE0004);
  board.FailReads(kControl, sim::Failure::Status(QazStatus(1)));
  board.FailReads(kStatus, sim::Failure::Status(QazStatus(1)));
  ExpectStatusOneReturned(widget, &Widget::GetClearErrors, VEXA_SDIInClearErrors_Trigger,
                          VEXA_SDIInClearErrors_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetResetState, true, true);
  ExpectStatusOneReturned(widget, &Widget::GetFrameRate, VEXA_VideoRate_2500, VEXA_VideoRate_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetVideoStandard, VEXA_VideoStandard_720p, VEXA_VideoStandard_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetVideoRxm, VEXA_SDIInRxm_1001, VEXA_SDIInRxm_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetFormatValid, VEXA_SDIInRxValid_Valid, VEXA_SDIInRxValid_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetModeValid, VEXA_SDIInRxModeValid_Valid, VEXA_SDIInRxModeValid_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetGtxPllLocked, VEXA_SDIInPllLocked_Locked, VEXA_SDIInPllLocked_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetDetectedMode, VEXA_SDIIOMode_HD, VEXA_SDIIOMode_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetDetected3GLevel, VEXA_SDIIO3GLevel_A, VEXA_SDIIO3GLevel_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetVpidAValid, VEXA_SDIInRxVPIDValid_Valid, VEXA_SDIInRxVPIDValid_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetVpidBValid, VEXA_SDIInRxVPIDValid_Valid, VEXA_SDIInRxVPIDValid_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetCRCErrorState, VEXA_SDIInRxCRCError_Detected,
                          VEXA_SDIInRxCRCError_Unknown);
  ExpectStatusOneReturned(widget, &Widget::GetDetectedBadField, VEXA_SDIInFieldIntegrity_BadField,
                          VEXA_SDIInFieldIntegrity_Unknown);
  board.ClearFailures();

  // A validity read answered 1 is no failure, but it gives no Valid either: the identifier is not read.
  board.SetRegister(kStatus, 0x3000000);
  board.SetRegister(324, 0x01020304);
  board.SetRegister(325, 0x05060708);
  board.ClearLog();
  // Bits 24 and 25 are set and both identifier words are filled, so nothing but the status 1
  // stands in the way. Each getter must answer FAIL and leave the 7 untouched.
  for (const auto getter : {&Widget::GetVpidA, &Widget::GetVpidB}) {
    board.FailReads(kStatus, sim::Failure::Status(QazStatus(1)));
    uint32_t vpid = 7;
    EXPECT_EQ((widget.*getter)(vpid), QAZ_STATUS_FAIL);
    EXPECT_EQ(vpid, 7u);
    EXPECT_THAT(board.Log(), IsEmpty());  // The log keeps what the board answered with success: no identifier.
    board.ClearFailures();
    board.ClearLog();
  }

  // On a locked 3G mode, a read of the level itself answered 1 gives Unknown.
  board.SetRegister(kStatus, 0x260000);
  auto level = VEXA_SDIIO3GLevel_B;
  board.FailMessage(2, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetDetected3GLevel(level), 1);
  EXPECT_EQ(level, VEXA_SDIIO3GLevel_Unknown);

  // With the mode locked, a failed read of the mode itself gives the enumeration's 0.
  auto mode = VEXA_SDIIOMode_HD;
  board.FailMessage(1, kBroken);
  EXPECT_EQ(widget.GetDetectedMode(mode), QAZ_STATUS_IO);
  EXPECT_EQ(mode, VEXA_SDIIOMode_Invalid);

  // Locked, a read of the field itself answered 1 gives Unknown too.
  auto integrity = VEXA_SDIInFieldIntegrity_BadField;
  board.FailMessage(1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetDetectedBadField(integrity), 1);
  EXPECT_EQ(integrity, VEXA_SDIInFieldIntegrity_Unknown);
}

TEST_F(SdiIn, SucceedsWithNothingUnlessItIsLockedToSoundFields) {
  // The first three words lack one or both of the lock bits 17 and 18. The last, 0x8060004, has
  // both but also sets bit 27, and that alone is enough to withhold the format.
  for (const uint32_t word : {0x00000u, 0x20004u, 0x40004u, 0x8060004u}) {
    // Starting from a recognised signal fills the status with a format and flags. The second
    // GetInputStatus must wipe them, or a caller that reuses its variable would go on seeing the
    // old signal.
    VexaSDIInputStatus status = Detect(VEXA_VideoFormat_1280x720p_5000);
    board.SetRegister(kStatus, word);
    EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(FlagsOf(status), "");
    EXPECT_EQ(FormatOf(status), VEXA_VideoFormat_Unknown);
    EXPECT_EQ(ValueOf(status.sdiTransport, &VexaVideoTransport::GetVideoStandard), VEXA_VideoStandard_Unknown);
  }
}

TEST_F(SdiIn, KnowsEveryHdAnd3GSignalByItsTiming) {
  // Each row names a first format, a last format and the map that carries them. The same picture
  // format appears under several maps, because mode and level bits have to be told apart as well
  // as rate and standard.
  const int signals = ExpectRecognised(
      widget, cable,
      {
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_2048x1556psf_2398, VEXA_VideoFormat_2048x1556psf_2500,
           VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1280x720p_6000, VEXA_TransportMap_3Gb_2xLowRate},
          {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_2400, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
      });
  // Fifteen rows name 30 end points at most, so a total of 85 shows that the formats between them
  // were tried too. If the number changes, a range has gained or lost formats.
  EXPECT_EQ(signals, 85);
}

TEST_F(SdiIn, GivesSdTheClockOf27MHzWhateverTheLevelBit) {
  for (const auto format : {VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x576i_2500}) {
    // Without identifiers the answer rests on the timing alone. Bit 22 is forced on after the
    // connection; it tells 3G level A from B, and for SD it must not influence the pixel rate.
    cable.Connect(SdiSignal(format).WithoutPayloadIDs());
    board.SetBits(kStatus, 0x400000, 0x400000);
    const auto status = Get(widget, &Widget::GetInputStatus);
    EXPECT_EQ(FormatOf(status), format);
    EXPECT_EQ(ValueOf(status.sdiTransport, &VexaVideoTransport::GetVideoPixelRate), VEXA_PixelRate_2700);
    EXPECT_THAT(CodingOf(status), FieldsAre(VEXA_VideoColorSpace_YUV601, VEXA_VideoColorRange_SMPTE,
                                            VEXA_VideoSampling_422, VEXA_VideoAspectRatio_4x3));
  }
}

TEST_F(SdiIn, TakesLevelBForRgbAndReadsNoIdentifierWhenToldTo) {
  // This setting makes level B timing count as 4:4:4 RGB. The same measurement then means another
  // picture: the 2048x1080 signal sent below at 50p is reported as PsF 25, half the frame rate.
  EXPECT_EQ(widget.SetIgnoreVPID(true, true), QAZ_STATUS_SUCCESS);
  ExpectRecognised(
      widget, cable,
      {
          {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
      });

  board.ClearLog();
  const auto status = Detect({VEXA_VideoFormat_2048x1080p_5000, VEXA_TransportMap_3Gb_HighRate});
  EXPECT_EQ(FormatOf(status), VEXA_VideoFormat_2048x1080psf_2500);
  EXPECT_EQ(FlagsOf(status), "locked found");
  EXPECT_THAT(CodingOf(status), FieldsAre(VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_Full, VEXA_VideoSampling_4444,
                                          VEXA_VideoAspectRatio_16x9));
  // Bits 17, 18 and 27 come first, then standard, rate, mode and level. Because the list ends
  // there, with no access to 324 or 325, the identifier is skipped altogether and not merely read
  // and dropped.
  EXPECT_THAT(board.Log(), ElementsAre(Read(kStatus, 0x20000, 17), Read(kStatus, 0x40000, 18),
                                       Read(kStatus, 0x8000000, 27), Read(kStatus, 0x700, 8), Read(kStatus, 0xF, 0),
                                       Read(kStatus, 0x300000, 20), Read(kStatus, 0x400000, 22)));
}

TEST_F(SdiIn, PrefersOnlyAnIdentifierThatAgreesWithTheTimingAndWithLinkB) {
  // The timing of this signal fits two pictures, 50p or PsF 25 as RGBA. Timing alone gives 50p, so
  // a result of PsF 25 can only have come from the identifier.
  const SdiSignal levelB(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Gb_HighRate);
  // A `b` of 0 does not stand in the way of link A. In the second row the links differ in bit 30
  // alone, 0x01 against 0x41 in the top byte, and still agree; a different sampling or map on link
  // B makes the identifier unusable.
  const struct {
    uint32_t a, b;
    bool used;
  } cases[] = {
      {0x0126458A, 0, true},            // PsF 25 as RGBA.
      {0x0126458A, 0x4126458A, true},   //
      {0x0126458A, 0x4125458A, false},  // Link B says YCbCr.
      {0x0120058A, 0x0120058C, false},  // Link B names another map.
      {0x0126458A, 0x000000FF, false},  // Link B cannot be decoded.
      {0x0126468A, 0, false},           // Another rate.
      {0x0126C58A, 0, false},           // Another standard.
      {0x000000FF, 0, false},
  };
  for (const auto& [a, b, used] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << a << ' ' << b);
    const auto status = Detect(levelB.WithPayloadIDs(a, b));
    // A rejected identifier is still reported as present. The missing "used" is what tells a
    // caller that the format came from the timing.
    EXPECT_EQ(FlagsOf(status), used ? "locked found present used" : "locked found present");
    EXPECT_EQ(FormatOf(status), used ? VEXA_VideoFormat_1920x1080psf_2500 : VEXA_VideoFormat_1920x1080p_5000);
  }
}

TEST_F(SdiIn, NeverLetsAnIdentifierStandInForAnUnknownTiming) {
  // The rate codes in RXStatus1 run from 1 to 8 and have none for 48 Hz. The identifier is there,
  // but without a timing to check it against no format is found.
  EXPECT_EQ(FlagsOf(Detect(VEXA_VideoFormat_1920x1080p_4800)), "locked present");
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_Unknown);
}

TEST_F(SdiIn, ComparesStatusesWithoutTheirLinksAndFlags) {
  const auto status = Detect(VEXA_VideoFormat_1920x1080p_5000);
  // Takes over the picture and the transport but no flags. The link is then changed as well, and
  // the two must still count as the same; a different map or an empty picture must not.
  VexaSDIInputStatus other{status.videoConfiguration, status.sdiTransport};
  other.sdiTransport.SetTransportLink(VEXA_TransportLink_2);
  EXPECT_TRUE(status.isSame(other));
  other.sdiTransport.SetTransportMap(VEXA_TransportMap_3Gb_HighRate);
  EXPECT_FALSE(status.isSame(other));
  EXPECT_FALSE(status.isSame({VexaVideoConfiguration(), status.sdiTransport}));
}

TEST_F(SdiIn, ReadsSingleMeasurements) {
  const auto measure = [&] {
    return std::tuple(Get(widget, &Widget::GetFrameRate), Get(widget, &Widget::GetVideoStandard),
                      Get(widget, &Widget::GetVideoRxm), Get(widget, &Widget::GetGtxPllLocked),
                      Get(widget, &Widget::GetDetectedMode), Get(widget, &Widget::GetDetected3GLevel),
                      Get(widget, &Widget::GetCRCErrorState), Get(widget, &Widget::GetDetectedBadField));
  };
  // 0x0C6F0704 holds rate 4, standard 7, lock bits 17 and 18, a 2 for 3G in bits 20 and 21, and
  // the level B bit 22. Bit 27 gives BadField, yet the other measurements keep their values.
  board.SetRegister(kStatus, 0x0C6F0704);
  EXPECT_THAT(measure(), FieldsAre(VEXA_VideoRate_2997, VEXA_VideoStandard_2k1080i, VEXA_SDIInRxm_1001,
                                   VEXA_SDIInPllLocked_Locked, VEXA_SDIIOMode_3G, VEXA_SDIIO3GLevel_B,
                                   VEXA_SDIInRxCRCError_Detected, VEXA_SDIInFieldIntegrity_BadField));
  // Rate 9 lies beyond the last code, so it becomes Unknown. Bits 17 and 18 are clear, so mode,
  // level and field integrity give their unlocked answers even though bits 21, 22 and 27 are still
  // set.
  board.SetRegister(kStatus, 0x08600309);
  EXPECT_THAT(measure(), FieldsAre(VEXA_VideoRate_Unknown, VEXA_VideoStandard_576i, VEXA_SDIInRxm_1000,
                                   VEXA_SDIInPllLocked_Unlocked, VEXA_SDIIOMode_Unknown, VEXA_SDIIO3GLevel_Invalid,
                                   VEXA_SDIInRxCRCError_None, VEXA_SDIInFieldIntegrity_NoLock));
  // Bits 24 and 25 are clear in this word, so the getter refuses instead of passing on whatever
  // the identifier register holds.
  uint32_t vpid = 0;
  EXPECT_EQ(widget.GetVpidA(vpid), QAZ_STATUS_FAIL);
}

TEST_F(SdiIn, PulsesTheErrorClearButLeavesTheResetSet) {
  EXPECT_EQ(widget.ClearErrors(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  // The error clear is raised and dropped within one call, so it reads as Normal afterwards. Reset
  // writes bit 28 once and leaves it set; code that calls it must not expect the bit to fall by
  // itself.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kControl, 1, 1, 0), Write(kControl, 0, 1, 0), Write(kControl, 1, 0x10000000, 28)));
  EXPECT_TRUE(Get(widget, &Widget::GetResetState));
  EXPECT_EQ(Get(widget, &Widget::GetClearErrors), VEXA_SDIInClearErrors_Normal);
}

TEST_F(SdiIn, ReportsEveryFailedAccessButThatOfAnIdentifier) {
  // Identifiers are left out because a failed read of one is not passed on, which would contradict
  // the expectation that each failed access is reported.
  cable.Connect(SdiSignal(VEXA_VideoFormat_1920x1080p_5000).WithoutPayloadIDs());
  auto format = VEXA_VideoFormat_Unknown;
  auto level = VEXA_SDIIO3GLevel_A;
  auto integrity = VEXA_SDIInFieldIntegrity_FieldOK;
  ExpectEveryFailureReported([&] { return widget.GetVideoFormat(format); }, StatusOne::kSucceeds);
  // Status 1 ends these two getters with Unknown, while GetVideoFormat above carries on and
  // succeeds.
  ExpectEveryFailureReported([&] { return widget.GetDetected3GLevel(level); }, StatusOne::kStops);
  ExpectEveryFailureReported([&] { return widget.GetDetectedBadField(integrity); }, StatusOne::kStops);
  EXPECT_EQ(level, VEXA_SDIIO3GLevel_Unknown);
  EXPECT_EQ(integrity, VEXA_SDIInFieldIntegrity_Unknown);

  // With the first identifier word unreadable, only the "present" flag is lost. The format is
  // still found from the timing.
  board.FailRegister(324, kBroken);
  EXPECT_EQ(FlagsOf(Detect(VEXA_VideoFormat_1920x1080p_5000)), "locked found");
}

TEST_F(SdiIn, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 14u);
  // The leading 3 is the offset from the base of the block, and the codes listed are those that
  // the tests above put into the low bits of kStatus.
  EXPECT_THAT(Layout(widget, "RXStatus1"), HasSubstr("3: FrameRate[0:3]{1=6000,2=5994,3=3000,4=2997,5=2500,6=2400,"
                                                     "7=2398,8=5000} VidStd[8:10]{0=1080i,"));
  EXPECT_EQ(Layout(widget, "VideoTimingFieldID"), "24: Field2Line[0:15] Field1Line[16:31]");
  EXPECT_EQ(Layout(widget, "VideoCropMode"), "virtual 0:");
}

}  // namespace
}  // namespace vexa::test
