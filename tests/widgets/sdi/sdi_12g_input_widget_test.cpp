/*
 * Checks how the 12G SDI input widget judges a received signal. Some tests plug signals into a
 * cable model attached at the widget's base register; others write the status registers directly
 * to choose exact codes. A picture is reported when there is a lock, no bad field in the streams
 * in use and a known timing, and a payload identifier may then replace the format that the timing
 * gave. The tests with failing reads fix which statuses count as a failure, since that differs
 * from one getter to another.
 */
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"

#include "sim/models/sdi_12g_input.h"
#include "tests/widgets/sdi/sdi_test.h"

namespace vexa::test {
namespace {

using Widget = VexaSDI12gInputWidget;

constexpr uint32_t kConfig = 320;
// The standard starts at bit 0, the rate at bit 8 and the mode at bit 16; bit 19 is the 3G level.
// In the register after it bit 1 is the lock, without which these codes are not believed.
constexpr uint32_t kStatus1 = 321;
constexpr uint32_t kStatus2 = 322;
constexpr uint32_t kBadFields = 323;

class Sdi12gIn : public WidgetTest<Widget, kFemu> {
 protected:
  // Leaves the cable connected, so a later call in the same test replaces the signal.
  VexaSDI12gInputStatus Detect(const SdiSignal& signal) {
    cable.Connect(signal);
    return Get(widget, &Widget::GetInputStatus);
  }

  // The model sits on the widget's own registers from 320 on, so a change at the cable is what the
  // widget reads next.
  sim::Sdi12gInput& cable = board.Attach<sim::Sdi12gInput>(320);
};

TEST_F(Sdi12gIn, RefusesAnInstanceThatTheBoardLacks) { EXPECT_EQ(InitializeStatus<Widget>(8), QAZ_STATUS_NO_FEATURE); }

// Status 1 is above zero but is not success. ClearErrors gives up after its first write, and
// GetFormatLock passes the 1 on and leaves the caller's value alone.
TEST_F(Sdi12gIn, CountsOnlySuccessItselfForItsErrorClearFormatLockAndBadFields) {
  board.FailRegister(kConfig, sim::Failure::Status(QazStatus(1)));
  const size_t start = board.MessageCount();
  EXPECT_EQ(widget.ClearErrors(), 1);
  EXPECT_EQ(board.MessageCount() - start, 1u);
  bool locked = true;
  EXPECT_EQ(widget.GetFormatLock(locked), 1);
  EXPECT_TRUE(locked);
  board.ClearFailures();

  // Locked on 3G level A, a read of the bad fields answered 1 judges nothing.
  board.SetRegister(kStatus2, 0x2);
  board.SetRegister(kStatus1, 0x20000);
  board.FailReads(kBadFields, sim::Failure::Status(QazStatus(1)));
  // Starts from BadField, so that the Unknown expected below must come from the call.
  auto integrity = VEXA_SDI12gInFieldIntegrity_BadField;
  EXPECT_EQ(widget.GetDetectedBadField(integrity), 1);
  EXPECT_EQ(integrity, VEXA_SDI12gInFieldIntegrity_Unknown);
}

// The register holds 3G, yet a read answered with 1 gives success and HD, whereas a broken read
// gives its error and Unknown.
TEST_F(Sdi12gIn, AnswersSuccessForAModeReadAboveZeroAndReportsAFailedOne) {
  board.SetRegister(kStatus2, 0x2);
  board.SetRegister(kStatus1, 0x20000);
  board.FailReads(kStatus1, sim::Failure::Status(QazStatus(1)));
  auto mode = VEXA_SDIIOMode_3G;
  EXPECT_EQ(widget.GetDetectedMode(mode), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(mode, VEXA_SDIIOMode_HD);
  board.FailReads(kStatus1, kBroken);
  EXPECT_EQ(widget.GetDetectedMode(mode), QAZ_STATUS_IO);
  EXPECT_EQ(mode, VEXA_SDIIOMode_Unknown);
}

// The same status object is used throughout, so each call has to clear what the one before left in
// it: after the disconnect the flags are empty and the format is Unknown.
TEST_F(Sdi12gIn, HasNoDataWithoutALockWithABadFieldOrForAnUnknownTiming) {
  VexaSDI12gInputStatus status = Detect(VEXA_VideoFormat_1280x720p_5000);
  cable.Disconnect();
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(FlagsOf(status), "");
  EXPECT_EQ(FormatOf(status), VEXA_VideoFormat_Unknown);

  // A lock on a timing that is not recognised leaves "locked" as the sole flag; the bad field
  // further down removes even that.
  cable.Connect(VEXA_VideoFormat_1920x1080p_4800);
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(FlagsOf(status), "locked");

  cable.Connect(VEXA_VideoFormat_1280x720p_5000);
  cable.SetBadField(true);
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(FlagsOf(status), "");
}

// Each row is a run of formats from the first to the last, both included, sent with the given map;
// 1920x1080p from 23.98 to 30 makes five signals. The total of 80 at the end catches a run that
// covers more or fewer formats than before.
TEST_F(Sdi12gIn, KnowsEverySignalByItsTiming) {
  const int signals = ExpectRecognised(
      widget, cable,
      {
          {VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x486i_2997, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_720x576i_2500, VEXA_VideoFormat_720x576i_2500, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1280x720p_6000, VEXA_TransportMap_3Gb_2xLowRate},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Gb_2xLowRate},
          {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Gb_2xLowRate},
          {VEXA_VideoFormat_1920x1080p_4795, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_2048x1080p_4795, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_3840x2160p_2398_SID, VEXA_VideoFormat_3840x2160p_3000_SID, VEXA_TransportMap_6G_Mode1},
          {VEXA_VideoFormat_4096x2160p_2398_SID, VEXA_VideoFormat_4096x2160p_3000_SID, VEXA_TransportMap_6G_Mode1},
          {VEXA_VideoFormat_3840x2160p_5000_SID, VEXA_VideoFormat_3840x2160p_6000_SID, VEXA_TransportMap_12G_Mode1},
          {VEXA_VideoFormat_4096x2160p_5000_SID, VEXA_VideoFormat_4096x2160p_6000_SID, VEXA_TransportMap_12G_Mode1},
      });
  EXPECT_EQ(signals, 80);
}

// With the payload identifiers removed, the coding follows from the raster: 720x576i gives the 601
// colour space and 4x3, the two larger pictures give 709, and a width of 4096 leaves the aspect
// ratio unknown.
TEST_F(Sdi12gIn, InfersTheCodingFromTheTiming) {
  const std::tuple<VexaVideoFormat, VexaVideoColorSpace, VexaVideoAspectRatio> cases[] = {
      {VEXA_VideoFormat_720x576i_2500, VEXA_VideoColorSpace_YUV601, VEXA_VideoAspectRatio_4x3},
      {VEXA_VideoFormat_3840x2160p_5994_SID, VEXA_VideoColorSpace_YUV709, VEXA_VideoAspectRatio_16x9},
      {VEXA_VideoFormat_4096x2160p_2400_SID, VEXA_VideoColorSpace_YUV709, VEXA_VideoAspectRatio_Unknown},
  };
  for (const auto& [format, colorSpace, aspect] : cases) {
    EXPECT_THAT(CodingOf(Detect(SdiSignal(format).WithoutPayloadIDs())),
                FieldsAre(colorSpace, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422, aspect));
  }
}

// The timing says 1920x1080p at 50 in each case, so any other expected format shows that the
// identifier won. A zero for link B is not a disagreement, as the second row shows.
TEST_F(Sdi12gIn, PrefersOnlyAnIdentifierOfTheSameStandardThatLinkBAgreesWith) {
  const SdiSignal levelB(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Gb_HighRate);
  const std::tuple<uint32_t, uint32_t, VexaVideoFormat> cases[] = {
      {0x0126458A, 0x4125458A, VEXA_VideoFormat_1920x1080psf_2500},  // Only the colour spaces differ.
      {0x0126468A, 0, VEXA_VideoFormat_1920x1080psf_2997},           // The rate is not compared.
      {0x0126458A, 0x4126468A, VEXA_VideoFormat_1920x1080p_5000},    // Link B names another format.
      {0x0120058A, 0x0120058C, VEXA_VideoFormat_1920x1080p_5000},    // Link B names another map.
      {0x0126C58A, 0, VEXA_VideoFormat_1920x1080p_5000},             // Another standard.
  };
  for (const auto& [a, b, format] : cases) {
    const auto status = Detect(levelB.WithPayloadIDs(a, b));
    EXPECT_EQ(FormatOf(status), format);
    EXPECT_TRUE(status.vpidPresent);
    // Present and used are separate: a rejected identifier still counts as present.
    EXPECT_EQ(status.vpidUsed, format != VEXA_VideoFormat_1920x1080p_5000);
  }
}

// The bad bit is bit 4, and it counts only if the mode and level put that stream to use. 3G uses
// stream 0 on level A and streams 0 and 1 on level B (0x03). 0xB0000 gives the mask 0x0F, which
// misses bit 4, while 0x40000 gives 0x55, which includes it. Mode 7 falls back to stream 0.
TEST_F(Sdi12gIn, JudgesOnlyTheStreamsInUse) {
  board.SetRegister(kStatus2, 0x2);
  board.SetRegister(kBadFields, 0x10);
  const std::pair<uint32_t, uint32_t> cases[] = {{0x80000, 0x01}, {0x20000, 0x01}, {0xA0000, 0x03}, {0x30000, 0x05},
                                                 {0xB0000, 0x0F}, {0x40000, 0x55}, {0xC0000, 0xFF}, {0xF0000, 0x01}};
  for (const auto& [signal, mask] : cases) {
    board.SetRegister(kStatus1, signal);
    EXPECT_EQ(Get(widget, &Widget::GetDetectedBadField),
              mask & 0x10 ? VEXA_SDI12gInFieldIntegrity_BadField : VEXA_SDI12gInFieldIntegrity_FieldOK);
    EXPECT_EQ(board.Log().back(), Read(kBadFields, mask, 0));
  }
}

TEST_F(Sdi12gIn, GivesTheDetectedPictureAsAConfigurationAndAFormat) {
  cable.Connect(SdiSignal(VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Ga_HighRate));
  VexaVideoConfiguration picture;
  VexaSDITransport transport;
  EXPECT_EQ(widget.GetVideoConfiguration(&picture, &transport), QAZ_STATUS_SUCCESS);
  // Both results are optional; the status is still answered.
  EXPECT_EQ(widget.GetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(picture, &VexaVideoConfiguration::GetVideoFormat), VEXA_VideoFormat_1920x1080p_5000);
  EXPECT_EQ(Get(transport, &VexaSDITransport::GetTransportMap), VEXA_TransportMap_3Ga_HighRate);
  EXPECT_EQ(Get(widget, &Widget::GetVideoFormat), VEXA_VideoFormat_1920x1080p_5000);

  cable.Disconnect();
  auto format = VEXA_VideoFormat_1280x720p_5000;
  EXPECT_EQ(widget.GetVideoFormat(format), QAZ_STATUS_NO_DATA);
  // Without data the caller's format is kept, whereas GetInputStatus resets the format in its
  // result to Unknown.
  EXPECT_EQ(format, VEXA_VideoFormat_1280x720p_5000);

  board.ClearLog();
  EXPECT_EQ(widget.InitClearErrors(), QAZ_STATUS_SUCCESS);
  // Just the 0 is written here, while ClearErrors writes 1 and then 0.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kConfig, 0, 0x1, 0)));
}

TEST_F(Sdi12gIn, ReadsSingleMeasurementsOnlyWhileLocked) {
  const auto measure = [&](uint32_t status1, uint32_t status2) {
    board.SetRegisters(kStatus1, {status1, status2});
    return std::tuple(Get(widget, &Widget::GetInputStandard), Get(widget, &Widget::GetInputFrameRate),
                      Get(widget, &Widget::GetVideoRxm), Get(widget, &Widget::GetDetectedMode),
                      Get(widget, &Widget::GetDetected3GLevel), Get(widget, &Widget::GetModeValid));
  };
  // 0x10501 splits into mode 1 (SD), rate 5 (25) and standard 1. In the second word 2 is the lock
  // alone, and the 3 used below adds bit 0, which turns the 1000 divisor into 1001.
  EXPECT_THAT(measure(0x10501, 2),
              FieldsAre(VEXA_VideoStandard_576i, VEXA_VideoRate_2500, VEXA_SDI12gInRxm_1000, VEXA_SDIIOMode_SD,
                        VEXA_SDIIO3GLevel_Invalid, VEXA_SDI12gInRxModeValid_Valid));
  EXPECT_THAT(measure(0xB0408, 3), FieldsAre(VEXA_VideoStandard_4k_Int, VEXA_VideoRate_2997, VEXA_SDI12gInRxm_1001,
                                             VEXA_SDIIOMode_6G, VEXA_SDIIO3GLevel_B, VEXA_SDI12gInRxModeValid_Valid));
  // The first word is the one that just gave 6G and level B, but with bit 1 of the second word
  // clear its codes are ignored.
  EXPECT_THAT(measure(0xB0408, 1),
              FieldsAre(VEXA_VideoStandard_Unknown, VEXA_VideoRate_Unknown, VEXA_SDI12gInRxm_Unknown,
                        VEXA_SDIIOMode_Unknown, VEXA_SDIIO3GLevel_Unknown, VEXA_SDI12gInRxModeValid_Invalid));
}

TEST_F(Sdi12gIn, ReadsEachStreamOnItsOwn) {
  cable.SetBadField(true);
  cable.Connect(VEXA_VideoFormat_3840x2160p_5994_SID);
  uint32_t vpid = 0;
  auto bad = VEXA_SDI12gInRxBadFieldStatus_Unknown;
  EXPECT_EQ(widget.GetVpid(VEXA_SDI12gInputLink_3A, vpid), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetBadFieldStatus(VEXA_SDI12gInputLink_2A, bad), QAZ_STATUS_SUCCESS);
  // Streams are numbered 0A, 0B, 1A and so on, so 3A is 6 and 2A is 4. The presence bit 0x40 is
  // read first, then the identifier from 325 + 6 = 331; the bad field of 2A is bit 4.
  EXPECT_THAT(board.Log(), ElementsAre(Read(324, 0x40, 6), Read(331), Read(kBadFields, 0x10, 4)));

  EXPECT_EQ(widget.GetVpidB(vpid), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetVpid(static_cast<VexaSDI12gInputLink>(8), vpid), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetBadFieldStatus(static_cast<VexaSDI12gInputLink>(-1), bad), QAZ_STATUS_RANGE);
  // The three refused calls before this left both values as they were.
  EXPECT_EQ(vpid, 0x0180CACEu);
  EXPECT_EQ(bad, VEXA_SDI12gInRxBadFieldStatus_BadField);
}

TEST_F(Sdi12gIn, WritesItsControls) {
  EXPECT_EQ(widget.ClearErrors(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kConfig, 1, 1, 0), Write(kConfig, 0, 1, 0)));
  ExpectField(board, widget, &Widget::SetFormatLock, &Widget::GetFormatLock, true, Write(kConfig, 1, 0x100, 8));
  // The count shares its register with the lock bit, so the mask confines the write to the upper
  // half.
  ExpectField(board, widget, &Widget::SetHFilterCount, &Widget::GetHFilterCount, 9, Write(kStatus2, 9, 0xFFFF0000, 16));
}

TEST_F(Sdi12gIn, ReportsAFailedReadButTakesThatOfTheLockForNoLock) {
  cable.Connect(VEXA_VideoFormat_1920x1080p_5000);
  VexaSDI12gInputStatus status;
  // Failures are cleared on each pass, so one register fails at a time. Losing the second status
  // register loses the lock, which is answered as no data and not as an error.
  for (const uint32_t reg : {kStatus1, kBadFields, kStatus2}) {
    board.ClearFailures();
    board.FailRegister(reg, kBroken);
    EXPECT_EQ(widget.GetInputStatus(status), reg == kStatus2 ? QAZ_STATUS_NO_DATA : QAZ_STATUS_IO);
  }

  board.ClearFailures();
  board.FailRegister(kStatus1, kBroken);
  auto mode = VEXA_SDIIOMode_3G;
  EXPECT_EQ(widget.GetDetectedMode(mode), QAZ_STATUS_IO);
  EXPECT_EQ(mode, VEXA_SDIIOMode_Unknown);
  EXPECT_EQ(widget.SetupConfigFromHardware(nullptr, status), QAZ_STATUS_NULL);
}

TEST_F(Sdi12gIn, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 14u);
  // The leading number is the offset within the block: 10 is register 330, just before the 331
  // read for stream 3A above.
  EXPECT_EQ(Layout(widget, "RXVPID Link2B"),
            "10: PyldID2B Byte1[0:7] PyldID2B Byte2[8:15] PyldID2B Byte3[16:23] PyldID2B Byte4[24:31]");
  EXPECT_THAT(Layout(widget, "RX CRC Status"),
              HasSubstr("CRCErr Lane3LinkB Y[14] CRCErr Lane3LinkB C[15] BadFieldErr Lane0LinkA[16]"));
}

}  // namespace
}  // namespace vexa::test
