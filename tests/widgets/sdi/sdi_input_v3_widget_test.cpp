#include "vexa/widgets/sdi/sdi_input_v3_widget.h"

#include "sim/models/sdi_input_v3.h"
#include "tests/widgets/sdi/sdi_test.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/device/tracks/time_code_track_data.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIInputV3Widget;
using Interrupts = VexaInterruptControlWidget;

constexpr uint32_t kBase = 512;
constexpr uint32_t kVideoConfig = kBase + 23;
constexpr uint32_t kVBlank = kBase + 24;

class SdiInV3 : public WidgetTest<Widget, kTamsel> {
 protected:
  VexaSDIInputStatus Detect(const SdiSignal& signal) {
    cable.Connect(signal);
    return Get(widget, &Widget::GetInputStatus);
  }

  sim::SdiInputV3& cable = board.Attach<sim::SdiInputV3>(kBase);
};

TEST_F(SdiInV3, HasNoDataWithoutALockWithABadFieldOrForAnUnknownTiming) {
  VexaSDIInputStatus status;
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(Get(widget, &Widget::GetDetectedBadField), VEXA_SDIInFieldIntegrity_NoLock);

  cable.Connect(VEXA_VideoFormat_2048x1556psf_2398);
  uint32_t rows = 0;
  EXPECT_EQ(widget.DetectInputStatus(status, rows), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(rows, 108u);
  EXPECT_EQ(FlagsOf(status), "locked");
  EXPECT_EQ(Get(widget, &Widget::GetDetectedBadField), VEXA_SDIInFieldIntegrity_FieldOK);

  cable.Connect(VEXA_VideoFormat_1280x720p_5000);
  cable.SetBadField(true);
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(FlagsOf(status), "");
  EXPECT_EQ(Get(widget, &Widget::GetDetectedBadField), VEXA_SDIInFieldIntegrity_BadField);
  EXPECT_THAT(board.Writes(), IsEmpty());
}

TEST_F(SdiInV3, KnowsEverySignalThatMeasuresUnlikeAnEarlierOne) {
  const int signals = ExpectRecognised(
      widget, cable,
      {
          {VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x486i_2997, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_720x576i_2500, VEXA_VideoFormat_720x576i_2500, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_SingleLink_LowRate},
          {VEXA_VideoFormat_1920x1080p_4795, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_2048x1080p_4795, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Ga_HighRate},
          {VEXA_VideoFormat_1920x1080i_2500, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_2048x1080i_2500, VEXA_VideoFormat_2048x1080psf_2400, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Ga_4444_10Bit},
          {VEXA_VideoFormat_1280x720p_2398, VEXA_VideoFormat_1280x720p_6000, VEXA_TransportMap_3Gb_2xLowRate},
          {VEXA_VideoFormat_1920x1080p_5000, VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_2048x1080p_5000, VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Gb_HighRate},
          {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080psf_2400, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_2400, VEXA_TransportMap_3Gb_4444_10Bit},
          {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_TransportMap_3Gb_4444_10Bit},
      });
  EXPECT_EQ(signals, 88);
}

TEST_F(SdiInV3, Takes720pOnLevelAForRgbInTheSmpteRange) {
  const auto status =
      Detect(SdiSignal(VEXA_VideoFormat_1280x720p_5994, VEXA_TransportMap_3Ga_HighRate).WithoutPayloadIDs());
  EXPECT_EQ(status.sdiTransport, VexaSDITransport(VEXA_VideoStandard_720p, VEXA_VideoRate_5994, VEXA_PixelRate_14835,
                                                  VEXA_TransportMap_3Gb_4444_10Bit, VEXA_TransportLink_1));
  EXPECT_THAT(CodingOf(status), FieldsAre(VEXA_VideoColorSpace_RGB, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_4444,
                                          VEXA_VideoAspectRatio_16x9));
}

TEST_F(SdiInV3, TellsSignalsThatMeasureAlikeByTheirIdentifierEvenIfToldNotTo) {
  EXPECT_EQ(widget.SetIgnoreVPID(true, true), QAZ_STATUS_SUCCESS);
  const SdiSignal signal(VEXA_VideoFormat_1920x1080p_4800, VEXA_TransportMap_3Gb_HighRate);
  EXPECT_EQ(FormatOf(Detect(signal.WithoutPayloadIDs())), VEXA_VideoFormat_1920x1080psf_2400);
  EXPECT_EQ(FormatOf(Detect(signal)), VEXA_VideoFormat_1920x1080p_4800);
  EXPECT_EQ(FlagsOf(Detect(signal.WithPayloadIDs(0x0180C889))), "locked found present");
}

TEST_F(SdiInV3, ProgramsTheFrameAndTheInterruptsForEachSignal) {
  auto& interrupts = Map<Interrupts>(Get(widget, &Widget::GetInterruptControlIndex));
  const std::tuple<VexaVideoFormat, uint32_t, uint32_t, uint32_t> cases[] = {
      {VEXA_VideoFormat_720x486i_2997, 0x10004, 0x130014, 525},
      {VEXA_VideoFormat_720x576i_2500, 0x20005, 0x190018, 625},
      {VEXA_VideoFormat_1280x720p_6000, 0x30001, 0x1E, 750},
      {VEXA_VideoFormat_1920x1080p_4800, 0x40009, 0x2D, 1125},
      {VEXA_VideoFormat_2048x1080p_4795, 0x4000A, 0x2D, 1125},
  };
  for (const auto& [format, config, blanking, lines] : cases) {
    Detect(SdiSignal(format).WithoutPayloadIDs());
    EXPECT_THAT(board.Registers(kVideoConfig, 2), ElementsAre(config, blanking));
    EXPECT_EQ(Get(interrupts, &Interrupts::GetSyncLinesPerFrame), lines);
    EXPECT_TRUE(Get(interrupts, &Interrupts::GetInterruptEnable));
  }
}

TEST_F(SdiInV3, HandsTheCallersOwnTransportToItsInterrupts) {
  const AskedConfiguration picture(VEXA_VideoFormat_1280x720p_5994);
  const AskedTransport wire(VEXA_VideoFormat_1280x720p_5994, VEXA_TransportMap_Unknown, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(wire.asked, ElementsAre("standard", "rate", "height"));
  // Once here and once by the interrupts, which take the picture's own timing from it.
  EXPECT_THAT(picture.asked, ElementsAre("format", "format"));
}

TEST_F(SdiInV3, StartsItsInterruptsWithOrWithoutASignal) {
  auto& interrupts = Map<Interrupts>();
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(interrupts, &Interrupts::GetSyncFrameRate), VEXA_VideoRate_2997);
  EXPECT_EQ(Get(interrupts, &Interrupts::GetInterruptClockOffset), 13200u);
  EXPECT_TRUE(Get(interrupts, &Interrupts::GetInterruptEnable));

  cable.Connect(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Get(interrupts, &Interrupts::GetSyncFrameRate), VEXA_VideoRate_5000);

  const VexaVideoConfiguration picture;
  const VexaVideoTransport incomplete;
  EXPECT_EQ(interrupts.SetInterruptEnable(false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetupInterrupt(&picture, &incomplete), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(interrupts, &Interrupts::GetInterruptEnable));
}

TEST_F(SdiInV3, WorksWithoutInterruptsAndRefusesOnlyARateWithoutACode) {
  auto& second = Map<Widget>(1);
  uint32_t index = 0;
  EXPECT_EQ(second.GetInterruptControlIndex(index), QAZ_STATUS_FAIL);
  EXPECT_EQ(second.SetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_NULL);

  VexaVideoConfiguration picture(VEXA_VideoFormat_720x486p_5994);
  EXPECT_EQ(second.SetVideoConfiguration(&picture, nullptr), QAZ_STATUS_SUCCESS);
  picture.SetVideoFormat(VEXA_VideoFormat_2048x1556psf_1500);
  EXPECT_EQ(second.SetVideoConfiguration(&picture, nullptr), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Log(), ElementsAre(Write(599, 1, 0x70000, 16), Write(599, 2, 0xF, 0), Write(600, 0),
                                       Write(599, 4, 0x70000, 16)));
}

TEST_F(SdiInV3, UsesItsOwnRegistersForWhatItInherits) {
  cable.Connect({VEXA_VideoFormat_1920x1080p_5994, VEXA_TransportMap_3Gb_HighRate});
  EXPECT_EQ(Get(widget, &Widget::GetGtxPllLocked), VEXA_SDIInPllLocked_Locked);
  EXPECT_EQ(Get(widget, &Widget::GetVideoRxm), VEXA_SDIInRxm_1001);
  EXPECT_EQ(Get(widget, &Widget::GetDetected3GLevel), VEXA_SDIIO3GLevel_B);
  EXPECT_EQ(Get(widget, &Widget::GetVpidB), 0x41204A8Au);

  EXPECT_EQ(widget.Reset(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.Set2kVideoCropMode(VEXA_VideoCropMode_Right), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kBase + 22, 1, 0x10000000, 28), Write(0x8000000 + 2688, 4),
                                          Write(kBase + 41, 0x808007FF)));
}

// Only the lock check moved to this generation's status register; the other flags stay where the first one had them.
TEST_F(SdiInV3, ChecksTheLockInItsOwnStatusAndTheOtherInheritedFlagsInTheFirstGenerationsPlace) {
  cable.Connect({VEXA_VideoFormat_1920x1080p_5994, VEXA_TransportMap_3Gb_HighRate});
  board.ClearLog();
  EXPECT_EQ(Get(widget, &Widget::GetFormatValid), VEXA_SDIInRxValid_Valid);
  Get(widget, &Widget::GetModeValid);
  Get(widget, &Widget::GetFrameRate);
  Get(widget, &Widget::GetVideoStandard);
  Get(widget, &Widget::GetCRCErrorState);
  EXPECT_THAT(board.Reads(),
              ElementsAre(Read(kBase + 16, 0x20000, 17), Read(kBase + 3, 0x40000, 18), Read(kBase + 3, 0xF, 0),
                          Read(kBase + 3, 0x700, 8), Read(kBase + 3, 0x4000000, 26)));
}

TEST_F(SdiInV3, ReadsTimeCodeOnRequest) {
  ExpectField(board, widget, &Widget::SetTimeCodeSelect, &Widget::GetTimeCodeSelect, 2, Write(kBase + 36, 2, 0xFF, 0));
  cable.ReceiveTimeCode(0x01020304, 0x05060708, 0x12, 0x34);
  board.SetBits(kBase + 39, 0x20000, 0);

  uint32_t words[4] = {};
  bool present[2] = {};
  EXPECT_EQ(widget.GetTimeCodeData(words[0], words[1]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeDBB(words[2], words[3]), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTimeCodeDetect(present[0], present[1]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(words, ElementsAre(0x01020304, 0x05060708, 0x12, 0x34));
  EXPECT_THAT(present, ElementsAre(true, false));
}

TEST_F(SdiInV3, ReportsAFailedReadOfTheSecondTimeCodeWordAndSuccessForAnyOtherStatus) {
  board.FailReads(kBase + 38, kBroken);
  uint32_t low = 0;
  uint32_t high = 7;
  EXPECT_EQ(widget.GetTimeCodeData(low, high), QAZ_STATUS_IO);
  EXPECT_EQ(high, 7u);
  board.FailReads(kBase + 38, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.GetTimeCodeData(low, high), QAZ_STATUS_SUCCESS);
}

TEST_F(SdiInV3, ReadsItsModeBackOnlyOnSuccessItselfAndAnswersSuccessForAnyWrittenCropWindow) {
  board.FailReads(kBase + 16, sim::Failure::Status(QazStatus(1)));
  auto mode = VEXA_SDIIOMode_3G;
  EXPECT_EQ(widget.GetDetectedMode(mode), 1);
  EXPECT_EQ(mode, VEXA_SDIIOMode_Unknown);

  board.FailWrites(kBase + 41, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.Set2kVideoCropMode(VEXA_VideoCropMode_Right), QAZ_STATUS_SUCCESS);
}

TEST_F(SdiInV3, ReadsTimeCodeForARegisterTrack) {
  VexaRegisterTrackWidget& track = widget;
  uint32_t depth = 0;
  uint32_t count = 0;
  EXPECT_EQ(track.PrepareSequence(true, true, 4, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.PrepareSequence(false, true, 4, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(track.GetSequencePipelineDepth(false, true, 4, 2, depth), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(track.GetSequenceNumTasks(false, true, 4, count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(depth, count), std::pair(2u, 3u));

  _VexaRegSequenceTask tasks[3];
  const auto read = [](uint32_t reg) { return _VexaRegSequenceTask{2, 0xFFFFFFFF, 0xFFFFFFFF, 1, reg}; };
  EXPECT_EQ(track.InitializeSequenceTasks(false, true, 4, 0, 2, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(track.InitializeSequenceTasks(false, true, 4, 0, 2, tasks), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(tasks, ElementsAre(read(551), read(549), read(550)));

  VexaTimeCodeReadTrackData data;
  for (const uint32_t status : {0x20000, 0x10000}) {
    tasks[0].taskResult = status;
    tasks[1].taskResult = 7;
    tasks[2].taskResult = 8;
    EXPECT_EQ(track.ReadSequenceTasks(false, true, 4, 0, 2, tasks, &data), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(std::tie(data.timeCodeValid, data.timeCodeLow, data.timeCodeHigh), FieldsAre(status == 0x20000, 7, 8));
  }
}

TEST_F(SdiInV3, ReportsEveryFailedAccessButThoseThatFollowADetection) {
  cable.Connect(SdiSignal(VEXA_VideoFormat_1920x1080i_2997).WithoutPayloadIDs());
  VexaSDIInputStatus status;
  // A read answered 1 leaves 0: where that is the lock or the detection, there is no signal.
  constexpr QazStatus kNone = QAZ_STATUS_NO_DATA;
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.ProcessInputStatus(status); }),
              ElementsAre(kNone, 2, 2, 2, 2, 2, kNone, kNone, 2, 2, 2));
  ExpectEveryFailureReported([&] { return widget.SetVideoConfiguration(&status.videoConfiguration, nullptr); },
                             StatusOne::kSucceeds);

  // Anything above 0 counts, and a measurement answered 1 is taken as the cache left it: no lock.
  board.FailReads(kBase + 16, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.ProcessInputStatus(status), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(FlagsOf(status), "");
  board.ClearFailures();

  board.FailRegister(kVBlank, kBroken);
  EXPECT_EQ(widget.GetInputStatus(status), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.InitializeHardware(), QAZ_STATUS_SUCCESS);
}

TEST_F(SdiInV3, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 14u);
  EXPECT_THAT(Layout(widget, "VideoConfig"),
              HasSubstr("8=5000,9=4800,10=4795} LinesPerFrame[16:18]{0=Invalid,1=525,2=625,3=750,4=1125}"));
  EXPECT_EQ(Layout(widget, "VideoCropControl"), "41: StopCrop[0:11] StartCrop[16:27] CropEnable[31]");
}

}  // namespace
}  // namespace vexa::test
