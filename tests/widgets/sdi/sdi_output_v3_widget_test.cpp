/*
 * Checks an SDI output widget that is configured in three steps: the transmit control, the payload
 * identifier and the raster. Each step asks the caller's transport for what it needs and writes
 * the answers to a simulated board, where the tests compare them as raw words. Recording
 * transports show which questions are asked and in what order, and that a failed answer stops a
 * step before it writes. Other tests use the stored signal for the retime range and drive the
 * widget as a register track that writes time code.
 */
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"

#include "tests/support/report_capture.h"
#include "tests/widgets/sdi/sdi_test.h"
#include "vexa/device/tracks/time_code_track_data.h"

namespace vexa::test {
namespace {

using Widget = VexaSDIOutputV3Widget;

constexpr uint32_t kBase = 512;

class SdiOutV3 : public WidgetTest<Widget, kTamsel> {
 protected:
  // Builds picture and transport from the same format, so a test that needs the two to disagree,
  // or one of them missing, has to call the widget itself.
  QazStatus Configure(VexaVideoFormat format, VexaTransportMap map = VEXA_TransportMap_Unknown) {
    const VexaVideoConfiguration picture(format);
    const VexaSDITransport wire = Wire(format, map);
    return widget.SetVideoConfiguration(&picture, &wire);
  }
};

TEST(SdiOutV3Instances, NeedVirtualRegisters) {
  // A bench of its own is used because the fixture's board does have the virtual registers that
  // this widget depends on.
  EXPECT_EQ(Bench(kPelsk).InitializeStatus<Widget>(), QAZ_STATUS_NO_FEATURE);
}

TEST_F(SdiOutV3, SetsTheCodesPhasesWidthsAndAudioGroupsOfEachSignal) {
  // clang-format off
  const struct {
    // Maps that need two words per pixel double the widths: 1920x1080p at 25 Hz in 4:2:2:4 has
    // 3840 of 5280 clocks, twice 1920 and 2640. Groups 3 and 4 are dropped where the blanking is
    // short: 2048 of 2200 leaves 152 clocks, while 48 Hz with 2750 leaves 702.
    VexaVideoFormat format;
    VexaTransportMap map;
    uint32_t control, vPhase, hPhase, total, active;
    bool groups34;
  } cases[] = {
      {VEXA_VideoFormat_720x486i_2997,   VEXA_TransportMap_SingleLink_LowRate, 0x1100204, 4, 1456, 1716, 1440, true},
      {VEXA_VideoFormat_720x576i_2500,   VEXA_TransportMap_SingleLink_LowRate, 0x1100305, 3, 1452, 1728, 1440, true},
      {VEXA_VideoFormat_1280x720p_5000,  VEXA_TransportMap_SingleLink_LowRate, 0x1000108, 6, 1720, 1980, 1280, true},
      {VEXA_VideoFormat_1280x720p_5994,  VEXA_TransportMap_SingleLink_LowRate, 0x0000102, 6, 1390, 1650, 1280, true},
      {VEXA_VideoFormat_1920x1080i_2997, VEXA_TransportMap_SingleLink_LowRate, 0x0000004, 3, 2008, 2200, 1920, true},
      {VEXA_VideoFormat_1920x1080p_2500, VEXA_TransportMap_3Ga_4224_12Bit,     0x1200405, 5, 4368, 5280, 3840, true},
      {VEXA_VideoFormat_1920x1080p_4795, VEXA_TransportMap_3Ga_HighRate,       0x020040A, 5, 2558, 2750, 1920, true},
      {VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Ga_HighRate,       0x1200408, 5, 2448, 2640, 1920, true},
      {VEXA_VideoFormat_2048x1080p_2398, VEXA_TransportMap_3Ga_444_12Bit,      0x0200607, 5, 4734, 5500, 4096, true},
      {VEXA_VideoFormat_2048x1080i_2997, VEXA_TransportMap_3Ga_4444_10Bit,     0x0200704, 3, 4184, 4400, 4096, true},
      {VEXA_VideoFormat_2048x1080p_4800, VEXA_TransportMap_3Ga_HighRate,       0x1200609, 5, 2686, 2750, 2048, true},
      {VEXA_VideoFormat_2048x1080p_5994, VEXA_TransportMap_3Ga_HighRate,       0x0200602, 5, 2136, 2200, 2048, false},
      {VEXA_VideoFormat_2048x1080p_6000, VEXA_TransportMap_3Gb_HighRate,       0x3200703, 3, 2136, 2200, 2048, false},
  };
  // clang-format on
  for (const auto& [format, map, control, vPhase, hPhase, total, active, groups34] : cases) {
    SCOPED_TRACE(format);
    board.ClearLog();
    EXPECT_EQ(Configure(format, map), QAZ_STATUS_SUCCESS);
    // The mask includes bit 19, TXDisable, which is 0 in each of these control words, so
    // configuring a signal also switches the output on. Taking the front of the log pins this as
    // the first access.
    EXPECT_EQ(board.Log().front(), Write(kBase, control, 0x0338070F, 0));
    // The vertical phase shares a word with the horizontal one, and the active width sits above
    // the total, as in 1920 << 16 | 2200.
    EXPECT_THAT(board.Registers(kBase + 2, 3), ElementsAre(vPhase << 16 | hPhase, 0, active << 16 | total));
    EXPECT_EQ(board.Register(kBase + 9), groups34 ? 0x100u : 0u);
    // Read through a newly mapped widget, so the format must have been stored on the board.
    EXPECT_EQ(Get(Map<Widget>(), &Widget::GetVideoFormat), format);
  }
}

/// Records the transport that each step of a configuration is handed through its slot.
class SlotsOfAConfiguration : public Widget {
 public:
  // Notes the pointer and then runs the real step, so the configuration goes on as it would
  // without the recording.
  QazStatus SetTransmitControl(const VexaSDITransport* transport) override {
    handed.emplace_back("control", transport);
    return Widget::SetTransmitControl(transport);
  }
  QazStatus GenerateVpid(const VexaVideoConfiguration* configuration, const VexaSDITransport* transport) override {
    handed.emplace_back("vpid", transport);
    return Widget::GenerateVpid(configuration, transport);
  }
  QazStatus SetOuputRaster(const VexaSDITransport* transport) override {
    handed.emplace_back("raster", transport);
    return Widget::SetOuputRaster(transport);
  }
  // Keeps addresses and not copies, because the test asks whether the caller's very object was
  // passed on.
  std::vector<std::pair<std::string, const VexaSDITransport*>> handed;
};

TEST_F(SdiOutV3, HandsEachStepTheCallersOwnTransport) {
  auto& slots = Map<SlotsOfAConfiguration>();
  const AskedConfiguration picture(VEXA_VideoFormat_1920x1080i_2997);
  const AskedTransport wire(VEXA_VideoFormat_1920x1080i_2997, VEXA_TransportMap_SingleLink_LowRate,
                            VEXA_TransportLink_1);
  EXPECT_EQ(slots.SetVideoConfiguration(&picture, &wire), QAZ_STATUS_SUCCESS);
  // The order is part of the expectation. Passing the object itself matters because a derived
  // transport may answer the questions differently; a copy made as the base class would lose those
  // answers.
  EXPECT_THAT(slots.handed,
              ElementsAre(std::pair("control", &wire), std::pair("vpid", &wire), std::pair("raster", &wire)));
  EXPECT_THAT(wire.asked, testing::IsSupersetOf({"rate", "map", "standard", "f1 payload line", "fid high"}));
  // Once for the transport that would stand in for a missing one, once for the payload identifier.
  EXPECT_THAT(picture.asked, ElementsAre("format", "format"));
}

TEST_F(SdiOutV3, TakesTheRateMapAndStandardOnceForTheWholeControl) {
  // A 4:4:4 map at 29.97 Hz doubles the line to 4400 clocks, from which the horizontal phase of
  // 4184 below follows. It also widens the blanking, so audio groups 3 and 4 stay embedded.
  AskedSignal wire(VEXA_VideoFormat_2048x1080p_2997, VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetTransmitControl(&wire), QAZ_STATUS_SUCCESS);
  // The last question is whether a 2K picture at 29.97 Hz leaves room for audio groups 3 and 4.
  EXPECT_THAT(wire.asked, ElementsAre("rate", "map", "standard", "SD?", "HD?", "3G?", "3Ga?", "clock", "3Ga?"));
  EXPECT_EQ(Get(widget, &Widget::GetVideoTimingHPhase), 4184u);
  EXPECT_EQ(Get(widget, &Widget::GetAudioGroup34Embedding), true);

  // The step must stop at the first question that fails, which is why the failing one is the last
  // asked. The empty log shows that no half-finished control word was sent.
  for (const char* failing : {"rate", "map"}) {
    SCOPED_TRACE(failing);
    wire.failing = failing;
    wire.asked.clear();
    board.ClearLog();
    EXPECT_EQ(widget.SetTransmitControl(&wire), QAZ_STATUS_FAIL);
    EXPECT_EQ(wire.asked.back(), failing);
    EXPECT_THAT(board.Log(), IsEmpty());
  }
}

TEST_F(SdiOutV3, TakesTheWidthsBeforeItAsksWhetherToDoubleThem) {
  AskedSignal wire(VEXA_VideoFormat_2048x1080p_2997, VEXA_TransportMap_3Ga_444_12Bit, VEXA_TransportLink_1);
  EXPECT_EQ(widget.SetOuputRaster(&wire), QAZ_STATUS_SUCCESS);
  // Height, width and active width come first, and the map then decides whether the last two are
  // doubled, so 2048 is stored as 4096.
  EXPECT_THAT(wire.asked, ElementsAre("height", "width", "active", "SD?", "map", "f1 blank start", "f2 blank start",
                                      "f1 blank end", "f2 blank end", "fid low", "fid high"));
  EXPECT_EQ(Get(widget, &Widget::GetActiveWidth), 4096u);

  // The map is asked before the first write, so a failure there leaves the previous raster whole.
  wire.failing = "map";
  board.ClearLog();
  EXPECT_EQ(widget.SetOuputRaster(&wire), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(SdiOutV3, InsertsAnIdentifierInAllButSd) {
  EXPECT_EQ(Configure(VEXA_VideoFormat_1920x1080p_5994, VEXA_TransportMap_3Gb_HighRate), QAZ_STATUS_SUCCESS);
  // At 59.94 Hz level B gets a raster of two fields, with blanking that ends at 22 and at 585.
  // 0x23C000A holds the payload lines of both fields, 10 in the low half and 0x23C, or 572, in the
  // high half.
  EXPECT_THAT(board.Registers(kBase + 5, 8),
              ElementsAre(1125, 563, 22 << 16 | 585, 3 << 16 | 566, 0x100, 0x23C000A, 0x01204A8A, 0x11100041));
  EXPECT_EQ(Configure(VEXA_VideoFormat_720x486i_2997), QAZ_STATUS_SUCCESS);
  // For SD the upper bits of the last word are cleared, which ends the insertion. The line numbers
  // and the identifier of the previous signal stay in their registers, so those words alone do not
  // tell whether an identifier is being sent.
  EXPECT_THAT(board.Registers(kBase + 10, 3), ElementsAre(0x23C000A, 0x01204A8A, 0x41));
}

TEST_F(SdiOutV3, RefusesWhatItCannotSend) {
  // The combined call answers FAIL both for a signal beyond this output and for two null pointers,
  // whereas the single steps answer NULL.
  EXPECT_EQ(Configure(VEXA_VideoFormat_3840x2160p_5000_SID, VEXA_TransportMap_12G_Mode1), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.SetTransmitControl(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetOuputRaster(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.GenerateVpid(nullptr, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetAudioSourceLinkA(VEXA_AudioProcessor_3), QAZ_STATUS_BAD_PARAM);
  // None of the refusals above may touch the board, so the checks have to come before the first
  // access.
  EXPECT_THAT(board.Log(), IsEmpty());
  ExpectField(board, widget, &Widget::SetAudioSourceLinkB, &Widget::GetAudioSourceLinkB, VEXA_AudioProcessor_2,
              Write(kBase + 9, 1, 0x10, 4));

  // With the transport present but no picture, the identifier step reports NULL, yet the raster
  // step that follows still runs and stores 750 lines. A NULL answer here does not mean that the
  // registers are unchanged.
  const VexaSDITransport wire = Wire(VEXA_VideoFormat_1280x720p_5000);
  EXPECT_EQ(widget.SetVideoConfiguration(nullptr, &wire), QAZ_STATUS_NULL);
  EXPECT_EQ(Get(widget, &Widget::GetVideoHeight), 750u);
}

TEST_F(SdiOutV3, KnowsTheRetimeRangeOfTheStoredSignal) {
  std::pair<uint32_t, uint32_t> range;
  // No signal has been stored yet, so there is no range to give.
  EXPECT_EQ(widget.GetTimingRange(range.first, range.second), QAZ_STATUS_UNSUPPORTED);

  // For 1080i the range spans 2200 clocks and for 50p on level B 2640, in both cases one whole
  // line. For 60p on level A it spans 2190, from 5 to 2195.
  const std::tuple<VexaVideoFormat, VexaTransportMap, uint32_t, uint32_t> cases[] = {
      {VEXA_VideoFormat_720x576i_2500, VEXA_TransportMap_SingleLink_LowRate, 7210, 8180},
      {VEXA_VideoFormat_1920x1080i_2997, VEXA_TransportMap_SingleLink_LowRate, 1910, 4110},
      {VEXA_VideoFormat_1920x1080p_5000, VEXA_TransportMap_3Gb_HighRate, 1910, 4550},
      {VEXA_VideoFormat_1920x1080p_6000, VEXA_TransportMap_3Ga_HighRate, 5, 2195},
  };
  for (const auto& [format, map, minimum, maximum] : cases) {
    EXPECT_EQ(Configure(format, map), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.GetTimingRange(range.first, range.second), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(range, std::pair(minimum, maximum));
  }
}

TEST_F(SdiOutV3, ReportsARetimeCountOutsideTheRange) {
  EXPECT_EQ(Configure(VEXA_VideoFormat_720x576i_2500), QAZ_STATUS_SUCCESS);
  const ReportCapture reports;
  // Both ends of the range belong to it, and the two top bits of the count are ignored: 0xC000 +
  // 8180 counts as 8180. One above that is refused.
  for (const auto& [count, answer] : {std::pair{7210, 1}, {0xC000 + 8180, 1}, {8181, 0}}) {
    board.SetRegister(kBase + 13, count);
    EXPECT_EQ(widget.ValidateTimingRange(), answer);
  }
  // A single entry is expected although three counts were checked, so accepted counts must stay
  // silent.
  EXPECT_THAT(reports.Reports(), ElementsAre(Report{6, 3, "output retime=8181  min=7210 max=8180\n"}));
}

TEST_F(SdiOutV3, WritesTimeCodeForARegisterTrack) {
  VexaRegisterTrackWidget& track = widget;
  uint32_t depth = 0;
  uint32_t count = 0;
  // The sequence is refused when the second flag is set, and the calls after it therefore pass
  // false.
  EXPECT_EQ(track.PrepareSequence(true, true, 4, false), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.PrepareSequence(true, false, 4, false), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(track.GetSequencePipelineDepth(true, false, 4, 2, depth), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(track.GetSequenceNumTasks(true, false, 4, count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(std::pair(depth, count), std::pair(3u, 2u));

  VexaTimeCodeWriteTrackData data;
  data.timeCodeLow = 7;
  data.timeCodeHigh = 8;
  _VexaRegSequenceTask tasks[2];
  const auto write = [](uint32_t reg, uint32_t value) {
    return _VexaRegSequenceTask{1, 0xFFFFFFFF, 0xFFFFFFFF, 2, reg, value, 0xFFFFFFFF};
  };
  EXPECT_EQ(track.WriteSequenceTasks(true, false, 4, 0, 1, nullptr, &data), QAZ_STATUS_NULL);
  EXPECT_EQ(track.WriteSequenceTasks(true, false, 4, 0, 1, tasks, &data), QAZ_STATUS_SUCCESS);
  // With the first flag false the call succeeds without data and must leave the tasks alone, so
  // the 7 and 8 written before are still there in the check below.
  EXPECT_EQ(track.WriteSequenceTasks(false, false, 4, 0, 1, tasks, nullptr), QAZ_STATUS_SUCCESS);
  // 545 and 546 are offsets 33 and 34, the same two registers that SetTimeCode fills.
  EXPECT_THAT(tasks, ElementsAre(write(545, 7), write(546, 8)));
}

TEST_F(SdiOutV3, HoldsTheTimeCodeWordsAndEmbedsTheUpperAudioGroups) {
  EXPECT_EQ(widget.SetTimeCode(0x11223344, 0x55667788), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Registers(kBase + 33, 2), ElementsAre(0x11223344, 0x55667788));
  EXPECT_EQ(GetBoth(widget, &Widget::GetTimeCode), std::pair(0x11223344u, 0x55667788u));

  board.ClearLog();
  EXPECT_EQ(widget.SetAudioGroup34Embedding(true), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(Get(widget, &VexaSDIOutputV3Widget::GetAudioGroup34Embedding));
  // Upper groups are switched by bit 8 alone, so the audio sources in the same register keep their
  // settings.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 9, 1, 0x100, 8), Read(kBase + 9, 0x100, 8)));
}

TEST_F(SdiOutV3, AnswersSuccessForAnyAccessAboveZero) {
  // One register for each call below: offset 9 holds the audio groups, 12 the insertion of the
  // identifier and 32 the time code enable.
  for (const uint32_t reg : {kBase + 9, kBase + 12, kBase + 32}) {
    board.FailRegister(reg, sim::Failure::Status(QazStatus(1)));
  }
  const VexaVideoConfiguration sd(VEXA_VideoFormat_720x486i_2997);
  const VexaSDITransport sdWire = Wire(VEXA_VideoFormat_720x486i_2997);
  const VexaSDITransport hdWire = Wire(VEXA_VideoFormat_1920x1080i_2997);
  EXPECT_EQ(widget.SetTransmitControl(&hdWire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GenerateVpid(&sd, &sdWire), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetTimeCodeEnable(true), QAZ_STATUS_SUCCESS);
  // Starts as true so that the false left by an answer without a value can be seen.
  bool groups34 = true;
  EXPECT_EQ(widget.GetAudioGroup34Embedding(groups34), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(groups34);

  // The payload bytes answer with their last write.
  EXPECT_EQ(widget.SetPayloadIDBytes(1, 2, 3, 4, 5), 1);
}

TEST_F(SdiOutV3, ReportsEveryFailedAccess) {
  uint32_t minimum = 0;
  uint32_t maximum = 0;
  // Status 1 from a register lets a whole configuration go on, in contrast to an error, which must
  // reach the caller.
  ExpectEveryFailureReported([&] { return Configure(VEXA_VideoFormat_1920x1080i_2997); }, StatusOne::kSucceeds);
  VexaVideoConfiguration picture;
  VexaSDITransport wire;
  ExpectEveryFailureReported([&] { return widget.GetVideoConfiguration(&picture, &wire); }, StatusOne::kSucceeds);

  // A stored word answered 1 is taken as the cache left it, and the range judged on that.
  for (const sim::Failure failure : {kBroken, sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
    // The word at offset 4 holds the widths that the configuration stored. An error on reading it
    // must come back unchanged, whatever its kind, instead of turning into the answer for a signal
    // without a range.
    board.FailReads(kBase + 4, failure);
    EXPECT_EQ(widget.GetTimingRange(minimum, maximum), failure.Result());
    board.ClearFailures();
  }
}

TEST_F(SdiOutV3, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 21u);
  // The output is on when bit 19 is 0, which matches the control words in the signal table above.
  EXPECT_THAT(Layout(widget, "TXControl1"),
              HasSubstr("RGBBlackLevel[18]{0=040,1=004} TXDisable[19]{0=Normal,1=Disable}"));
  EXPECT_EQ(Layout(widget, "VideoTimingHParams"), "4: TotalClocks[0:15] ActivePixels[16:31]");
}

}  // namespace
}  // namespace vexa::test
