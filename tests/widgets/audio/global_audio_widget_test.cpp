/*
 * Checks the global audio widget: two audio processors with matching register sets, the MADI word
 * they share, the per-source bits and the HDMI monitor source. Tests preset registers, call
 * setters and getters, then compare the words, the access log and the returned status. Much of the
 * file fixes what a getter leaves in the caller's variable when a read fails, since that differs
 * from one getter to the next. The last test reads the register description from a widget with no
 * board.
 */
#include "vexa/widgets/audio/global_audio_widget.h"

#include "tests/widgets/audio/audio_test.h"
#include "vexa/common/video/video_configuration.h"

namespace vexa::test {
namespace {

using Widget = VexaGlobalAudioWidget;
using GlobalAudio = WidgetTest<Widget, kFemu>;
using Processor = VexaGlobalAudioProcessorSelect;

constexpr Processor kFirst = VEXA_GlobalAudioProcessor_1;
constexpr Processor kSecond = VEXA_GlobalAudioProcessor_2;
// One past the two processors. Functions that pick a register by processor must refuse it, while
// those on the shared MADI register accept it.
constexpr Processor kNone{2};

TEST_F(GlobalAudio, KeepsEachProcessorsSwitchesInItsOwnRegisters) {
  // The registers are those of the first processor; the second's are 16 higher. A null getter
  // marks a switch that is checked through its write alone.
  const struct {
    QazStatus (Widget::*set)(Processor, bool);
    QazStatus (Widget::*get)(Processor, bool&);
    uint32_t reg;
    uint32_t bit;
  } cases[] = {
      {&Widget::SetResetState, &Widget::GetResetState, 1280, 0},
      {&Widget::SetLoopback, &Widget::GetLoopback, 1280, 4},
      {&Widget::SetToneEnable, &Widget::GetToneEnable, 1280, 8},
      {&Widget::SetPhaseSyncEnable, nullptr, 1280, 14},
      {&Widget::SetMeasureEnable, nullptr, 1280, 15},
      {&Widget::SetMADIResetState, &Widget::GetMADIResetState, 1280, 27},
      {&Widget::SetTrackingEnable, &Widget::GetTrackingEnable, 1281, 3},
      {&Widget::SetAddDropSyncEnable, nullptr, 1281, 8},
      {&Widget::SetManualDelaySync, nullptr, 1281, 10},
      {&Widget::SetStereoDelayMode, nullptr, 1281, 31},
  };
  for (const auto& [set, get, reg, bit] : cases) {
    board.ClearLog();
    EXPECT_EQ((widget.*set)(kNone, true), QAZ_STATUS_BAD_PARAM);
    EXPECT_EQ((widget.*set)(kFirst, false), QAZ_STATUS_SUCCESS);
    EXPECT_EQ((widget.*set)(kSecond, true), QAZ_STATUS_SUCCESS);
    // Just two writes may appear, so the refused call with kNone must not have reached the board.
    EXPECT_THAT(board.Log(), ElementsAre(Write(reg, 0, 1u << bit, bit), Write(reg + 16, 1, 1u << bit, bit)));
    if (get == nullptr) continue;
    EXPECT_FALSE(GetAt<bool>(widget, get, kFirst));
    EXPECT_TRUE(GetAt<bool>(widget, get, kSecond));
  }
}

TEST_F(GlobalAudio, WritesTheProcessorsOtherFields) {
  EXPECT_EQ(widget.Reset(kSecond), QAZ_STATUS_SUCCESS);
  // Reset is a pulse: bit 0 is set and then cleared, in that order.
  EXPECT_THAT(board.Log(), ElementsAre(Write(1296, 1, 1, 0), Write(1296, 0, 1, 0)));

  EXPECT_EQ(widget.SetSoftwarePhaseSync(kSecond), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetUnMuteAll(kSecond), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetToneFrequency(kSecond, VEXA_GlobalAudioToneFrequency_400Hz), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAESAddedDelay(kSecond, 0x65), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDelayMode(kSecond, VEXA_GlobalAudioDelayMode_TrackVP2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDolbyFramerTrackingPair(kSecond, VEXA_AudioOutChPair_15_16), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetAudioXCVTrackingMode(kSecond, VEXA_AudioXCVTrackingMode_PCM), QAZ_STATUS_SUCCESS);
  // In the first word, 400Hz sets bit 12 and the delay 0x65 keeps its low six bits, 0x25, from bit
  // 16; bits 1 and 7 come from the phase sync and unmute calls. In the second, delay mode 2 is in
  // the low bits, pair 7 gives 0x70 and tracking mode 2 gives 0x20000.
  EXPECT_THAT(board.Registers(1296, 2), ElementsAre(0x251082, 0x20072));

  EXPECT_EQ(GetAt<VexaGlobalAudioToneFrequencySelect>(widget, &Widget::GetToneFrequency, kSecond), 0);
  // The tone bit is inverted against the selector: the first processor's bit is still clear and
  // reads as 1, while the second's set bit reads as 0.
  EXPECT_EQ(GetAt<VexaGlobalAudioToneFrequencySelect>(widget, &Widget::GetToneFrequency, kFirst), 1);
  EXPECT_EQ(GetAt<VexaGlobalAudioDelayMode>(widget, &Widget::GetDelayMode, kSecond), 2);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetControlOffset, kSecond), 16u);
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetTrackingControlOffset, kSecond), 17u);
  // The second write goes on after a first one answered 1; the answer is the second write's.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.Reset(kFirst); }),
              ElementsAre(QAZ_STATUS_SUCCESS, QazStatus(1)));
}

TEST_F(GlobalAudio, RefusesSelectorsOutsideTheirEnumerations) {
  bool flag = true;
  EXPECT_EQ(widget.SetToneFrequency(kFirst, VexaGlobalAudioToneFrequencySelect{2}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetDelayMode(kFirst, VexaGlobalAudioDelayMode{3}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.SetDolbyFramerTrackingPair(kFirst, VexaAudioOutChPair{-1}), QAZ_STATUS_BAD_PARAM);
  // A bad source selector gives FAIL, where a bad processor, tone, delay mode or pair gives
  // BAD_PARAM.
  EXPECT_EQ(widget.SetSampleRateConverterEnable(VexaGlobalAudioSourceSelect{11}, true), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetSampleRateConverterAutoEnable(VexaGlobalAudioSourceSelect{-1}, flag), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.GetDolbyFramerLocked(kNone, flag), QAZ_STATUS_BAD_PARAM);
  EXPECT_FALSE(flag);
  EXPECT_THAT(board.Log(), IsEmpty());

  auto mode = VEXA_GlobalAudioDelayMode_TrackVP1;
  // The low two bits hold 3, which is no delay mode, so the read is out of range. Bit 27 is the
  // framer's lock flag.
  board.SetRegister(1281, 0x8000003);
  EXPECT_EQ(widget.GetDelayMode(kFirst, mode), QAZ_STATUS_RANGE);
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetDolbyFramerLocked, kFirst));
}

TEST_F(GlobalAudio, TellsTheTrackingTheOutputsRateAndStandard) {
  // The top hex digit of each word is the standard and bits 20 to 23 are the rate. For 720p at 50
  // the standard is 1 and the rate 8, giving 0x10800000.
  const struct {
    VexaVideoFormat format;
    uint32_t word;
    VexaVideoRate rate;
  } cases[] = {
      {VEXA_VideoFormat_1920x1080i_2997, 0x00400000, VEXA_VideoRate_2997},
      {VEXA_VideoFormat_1280x720p_5000, 0x10800000, VEXA_VideoRate_5000},
      {VEXA_VideoFormat_720x576i_2500, 0x30500000, VEXA_VideoRate_2500},
      {VEXA_VideoFormat_1920x1080p_2398, 0x40700000, VEXA_VideoRate_2398},
      {VEXA_VideoFormat_720x486p_5994, 0x70200000, VEXA_VideoRate_5994},
  };
  for (const auto& [format, word, rate] : cases) {
    VexaVideoConfiguration configuration(format);
    EXPECT_EQ(widget.SetVideoOutputConfiguration(kSecond, &configuration), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(1297), word);
    EXPECT_EQ(GetAt<VexaVideoRate>(widget, &Widget::GetVideoOutputFrameRate, kSecond), rate);
    ExpectEveryFailureReported([&] { return widget.SetVideoOutputConfiguration(kSecond, &configuration); },
                               StatusOne::kSucceeds);
  }
  VexaVideoConfiguration unknown(VexaVideoFormat{9999});
  for (VexaVideoConfiguration* configuration : {&unknown, static_cast<VexaVideoConfiguration*>(nullptr)}) {
    // The old rate code 4 must be cleared: with an unknown format or no configuration, the
    // standard becomes 7 and the rate 0, and the call still succeeds.
    board.SetRegister(1281, 0x00400000);
    EXPECT_EQ(widget.SetVideoOutputConfiguration(kFirst, configuration), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(1281), 0x70000000u);
  }

  auto rate = VEXA_VideoRate_6000;
  // Relies on the loop above having left rate code 0 in the register. The getter fails on it and
  // keeps the caller's rate.
  EXPECT_EQ(widget.GetVideoOutputFrameRate(kFirst, rate), QAZ_STATUS_FAIL);
  EXPECT_EQ(rate, VEXA_VideoRate_6000);
}

TEST_F(GlobalAudio, ReachesBothMadiInterfacesWhateverTheProcessor) {
  board.SetRegister(1282, 0x020008FF);
  EXPECT_EQ(widget.EnableAllInputs(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetChannelMode(kNone, true, true), QAZ_STATUS_SUCCESS);
  // From 0x020008FF, the two setters together clear the low byte and set bit 12, which leaves bits
  // 11, 12 and 25.
  EXPECT_EQ(GetAt<uint32_t>(widget, &Widget::GetGlobalReg2, kNone), 0x02001800u);
  for (const bool bnc : {false, true}) {
    EXPECT_EQ(GetAt<bool>(widget, &Widget::GetChannelMode, kNone, bnc, true), !bnc);
    EXPECT_EQ(GetAt<bool>(widget, &Widget::GetChannelMode, kNone, bnc, false), bnc);
    EXPECT_EQ(GetAt<bool>(widget, &Widget::GetMADIPresence, kNone, bnc), !bnc);
  }
  board.SetRegister(1282, 0xFFFFFFFF);
  // With every bit set, the status keeps just bits 9, 11 and 12 of each half of the word.
  EXPECT_EQ(Get(widget, &Widget::GetMADIStatus), 0x1A001A00u);
}

TEST_F(GlobalAudio, KeepsOneBitForEachSource) {
  board.SetRegisters(1286, {0x7FF, 0x04000008, 0});
  EXPECT_EQ(widget.SetSampleRateConverterEnable(VEXA_GlobalAudioSource_MADIBNC, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetSampleRateConverterAutoEnable(VEXA_GlobalAudioSource_SDI4, true), QAZ_STATUS_SUCCESS);
  // The converter enable is active low, so enabling source 9 clears its bit: 0x7FF becomes 0x5FF.
  // The automatic enable is active high, and source 4 sets 0x10.
  EXPECT_THAT(board.Registers(1286, 3), ElementsAre(0x5FF, 0x04000008, 0x10));
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetSampleRateConverterEnable, VEXA_GlobalAudioSource_MADIBNC));
  EXPECT_TRUE(GetAt<bool>(widget, &Widget::GetSampleRateConverterAutoEnable, VEXA_GlobalAudioSource_SDI4));

  // One register holds both answers. The low half of 0x04000008 is the AES word, 8, and the high
  // half is the non-PCM word, 0x400.
  EXPECT_EQ(Get(widget, &Widget::GetAESPresenceArray), 8u);
  EXPECT_EQ(Get(widget, &Widget::GetNonPCMPresenceArray), 0x400u);
  EXPECT_TRUE(widget.IsAESPresent(3, 8));
  // Index 8 and source 11 are outside their ranges and count as absent even when every bit of the
  // word is set.
  EXPECT_FALSE(widget.IsAESPresent(8, 0xFFFFFFFF));
  EXPECT_TRUE(widget.IsNonPCMPresent(VEXA_GlobalAudioSource_MADIFiber, 0x400));
  EXPECT_FALSE(widget.IsNonPCMPresent(VexaGlobalAudioSourceSelect{11}, 0xFFFFFFFF));
}

// Refuses every read of the presence register with a status of its own, and still answers a word.
struct RefusedPresence : sim::Model {
  RefusedPresence(sim::Board& board, QazStatus refusal) : Model(board), status(refusal) {}
  std::optional<QazStatus> OnMessage(sim::Message& message) override {
    if (message.Type() != 5 || (message.Word(56) & 1) != 0 || message.Low32(64) != 1287) return std::nullopt;
    // The word is filled in before the refusal is returned, so a test can see whether the getter
    // passes it on.
    message.SetWord(72, 0x155);
    return status;
  }
  QazStatus status;
};

TEST_F(GlobalAudio, ReadsThePresenceStraightIntoTheCallersWordWhateverTheDriverAnswered) {
  uint32_t aes = 7;
  uint32_t nonPcm = 7;
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(widget.GetAESPresenceArray(aes), QAZ_STATUS_IO);
  // An injected failure is spent on one message, so it has to be set again for the second getter.
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(widget.GetNonPCMPresenceArray(nonPcm), QAZ_STATUS_IO);
  EXPECT_EQ(std::pair(aes, nonPcm), std::pair(0u, 0u));  // Nothing came back: the 0 that each set first.

  auto& refusing = board.Attach<RefusedPresence>(QAZ_STATUS_DISABLED);
  for (const QazStatus refusal : {QAZ_STATUS_DISABLED, QazStatus(1)}) {
    refusing.status = refusal;
    aes = nonPcm = 7;
    EXPECT_EQ(widget.GetAESPresenceArray(aes), refusal);
    EXPECT_EQ(widget.GetNonPCMPresenceArray(nonPcm), refusal);
    // Neither getter reworks the word itself. If the non-PCM one took the upper half on its own,
    // 0x155 would come out as 0.
    EXPECT_EQ(std::pair(aes, nonPcm), std::pair(0x155u, 0x155u)) << refusal;  // The driver's answer, as it came.
  }
}

TEST_F(GlobalAudio, AnswersSuccessOrTheReadsOwnStatusAsEachGetterDoes) {
  constexpr QazStatus kNoSuccess{1};
  // Status 1 is neither success nor an ordinary failure. The first three getters below turn it
  // into success, and the last three hand it back.
  for (const uint32_t reg : {1280u, 1281u, 1282u, 1286u, 1288u}) board.FailReads(reg, sim::Failure::Status(kNoSuccess));
  bool flag = false;
  uint32_t word = 7;
  EXPECT_EQ(widget.GetLoopback(kFirst, flag), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetGlobalReg2(kFirst, word), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetChannelMode(kFirst, true, true, flag), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.GetTrackingEnable(kFirst, flag), kNoSuccess);
  EXPECT_EQ(widget.GetSampleRateConverterEnable(VEXA_GlobalAudioSource_AES, flag), kNoSuccess);
  // All registers are still 0, which the active-low enable reads as true and the automatic enable
  // as false.
  EXPECT_TRUE(flag);
  EXPECT_EQ(widget.GetSampleRateConverterAutoEnable(VEXA_GlobalAudioSource_AES, flag), kNoSuccess);
  EXPECT_FALSE(flag);
}

TEST_F(GlobalAudio, SelectsTheMonitorSourceAndReportsAFailedRead) {
  EXPECT_EQ(widget.SetHDMIMonitorAudioSource(VEXA_AudioSource_AESIn), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.SetHDMIMonitorAudioSource(VEXA_AudioSource_SDIIn6), QAZ_STATUS_SUCCESS);
  // The register holds the board's code for the source, counted from 0, so SDI input 6 is written
  // as 5.
  EXPECT_THAT(board.Log(), ElementsAre(Write(1289, 5, 0xF, 0)));
  auto source = Get(widget, &Widget::GetHDMIMonitorAudioSource);
  EXPECT_EQ(source, VEXA_AudioSource_SDIIn6);

  board.FailRegister(1289, sim::Failure::Transport());
  EXPECT_EQ(widget.GetHDMIMonitorAudioSource(source), QAZ_STATUS_IO);
  // A failed read replaces the caller's earlier source with Unused instead of leaving it.
  EXPECT_EQ(source, VEXA_AudioSource_Unused);
}

TEST(GlobalAudioDescription, NeedsNoBoard) {
  Widget widget;
  EXPECT_EQ(TotalsOf(widget), (Totals{12, 82, 121}));
  EXPECT_THAT(Layout(widget, "Proc1Control"), testing::HasSubstr("P1ToneFrequency[12]{1=400Hz,0=1KHz}"));
  EXPECT_THAT(Layout(widget, "Proc2Control"), testing::HasSubstr("P2ToneFrequency[12]{0=400Hz,1=1KHz}"));
  // The fields are listed in the order of their definition, not by bit number: 10, then 8, then 16
  // to 17.
  EXPECT_THAT(Layout(widget, "Proc2DelayTrackingControl"),
              testing::HasSubstr("P2ManualDelaySync[10] P2AddDropSyncEnable[8] P2XCVTrackingMode[16:17] P2Frame"));
  EXPECT_THAT(Layout(widget, "SampleRateConverter"),
              testing::EndsWith("SRC MADIBNCSelect[9] SRC MADIFiberSelect[10]"
                                "{0=SampleRateConverterOn,1=SampleRateConverterBypass}"));
}

}  // namespace
}  // namespace vexa::test
