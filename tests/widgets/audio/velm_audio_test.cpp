/*
 * Checks the crosspoint, delay memory, gain and mix-down widgets of the Velm board on a simulated
 * board. The first three are driven by one table of output groups that gives register ranges,
 * source numbers and codes, so a change of layout has to be made there once. The remaining tests
 * cover range refusals with their exact error text, statuses passed on from the driver, and the
 * register descriptions. The mix-down tests also fix the handling of the centre location, where
 * one call writes two registers.
 */
#include "tests/widgets/audio/audio_test.h"
#include "vexa/widgets/audio/audio_crosspoint_velm_widget.h"
#include "vexa/widgets/audio/audio_memory_velm_widget.h"
#include "vexa/widgets/audio/audio_mix_down_velm_widget.h"
#include "vexa/widgets/audio/audio_proc_velm_widget.h"

namespace vexa::test {
namespace {

using Crosspoint = VexaAudioCrosspointVelmWidget;
using Memory = VexaAudioMemoryVelmWidget;
using MixDown = VexaAudioMixDownVelmWidget;
using Proc = VexaAudioProcVelmWidget;
using VelmCrosspoint = WidgetTest<Crosspoint, kVelm>;
using VelmMemory = WidgetTest<Memory, kVelm>;
using VelmMixDown = WidgetTest<MixDown, kVelm>;
using VelmProc = WidgetTest<Proc, kVelm>;
using testing::EndsWith;
using testing::HasSubstr;

// The crosspoint and the delay memory have the same registers for a group.
constexpr struct {
  // Sources are numbered in group order, but codes follow register order. Four crosspoint channels
  // share a register, so firstCode is 4 * firstRegister, and two gains share one, so
  // firstGainRegister is 2 * firstRegister. Group 5, for example, starts at crosspoint register
  // 24, gain register 48 and code 96.
  uint32_t group, channels, firstRegister, lastRegister, firstGainRegister, lastGainRegister, firstSource, firstCode;
} kGroups[] = {
    {0, 16, 8, 11, 16, 23, 0, 32},      {1, 16, 12, 15, 24, 31, 16, 48}, {2, 16, 16, 19, 32, 39, 32, 64},
    {3, 16, 20, 23, 40, 47, 48, 80},    {4, 16, 0, 3, 0, 7, 64, 0},      {5, 64, 24, 39, 48, 79, 80, 96},
    {6, 64, 40, 55, 80, 111, 144, 160}, {7, 8, 6, 7, 12, 15, 208, 24},   {8, 8, 4, 5, 8, 11, 216, 16},
};

TEST_F(VelmCrosspoint, RoutesTheFirstAndLastChannelOfEachGroup) {
  for (const auto& row : kGroups) {
    const uint32_t last = row.channels - 1;
    board.ClearLog();
    EXPECT_EQ(widget.SetCrosspoint(row.group, 0, row.firstSource), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetCrosspoint(row.group, last, row.firstSource + last), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(2752 + row.firstRegister, row.firstCode, 0xFF, 0),
                                         Write(2752 + row.lastRegister, row.firstCode + last, 0xFF000000, 24)));
    // The getter returns the code held in the register and does not turn it back into a source
    // number, so setting source 0 reads back as 32.
    EXPECT_EQ(GetAt<uint32_t>(widget, &Crosspoint::GetCrosspoint, row.group, last), row.firstCode + last);
  }

  // Channel 5 of group 0 is in register 2752 + 8 + 5 / 4 = 2761, at byte 1. The other three bytes
  // must survive the write. Source 231 is its own code, 0xE7, unlike the group sources, which are
  // renumbered.
  board.SetRegister(2761, 0x11223344);
  EXPECT_EQ(widget.SetCrosspoint(0, 5, 231), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(2761), 0x1122E744u);

  // The 0 here does not survive an undelivered read: the getter leaves all ones, which cannot be
  // mistaken for a code of 8 bits.
  uint32_t code = 0;
  board.FailRegister(2761, sim::Failure::Transport());
  EXPECT_EQ(widget.GetCrosspoint(0, 5, code), QAZ_STATUS_IO);
  EXPECT_EQ(code, 0xFFFFFFFFu);  // Never delivered: the cache wrote nothing.

  board.FailRegister(2761, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetCrosspoint(0, 5, code), QAZ_STATUS_DISABLED);
  EXPECT_EQ(code, 0u);  // The driver's answer.
}

TEST_F(VelmCrosspoint, RefusesArgumentsOutOfRange) {
  const std::string lines = StandardErrorOf([&] {
    // The last error line prints this 1000 as sourceCh, so the getter checks its range before it
    // touches the caller's output.
    uint32_t code = 1000;
    for (const auto& row : kGroups) EXPECT_EQ(widget.SetCrosspoint(row.group, row.channels, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetCrosspoint(9, 0, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetCrosspoint(0, 0, 232), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetCrosspoint(0, -1, code), QAZ_STATUS_RANGE);
  });
  EXPECT_THAT(lines, EndsWith("VexaAudioCrosspointVelmWidget::SetCrosspoint ERROR - Out of Range "
                              "audio_output 0, ch 0, sourceCh 232\n"
                              "VexaAudioCrosspointVelmWidget::GetCrosspoint ERROR - Out of Range "
                              "audio_output 0, ch -1, sourceCh 1000\n"));
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(VelmCrosspoint, DescribesItsRegistersAndNamesTheCodesOnce) {
  // 56 registers of 4 crosspoints make 224 fields. There are just 232 named values, one for each
  // code, because the list is attached to a single field instead of being repeated on all of them.
  EXPECT_EQ(TotalsOf(widget), (Totals{56, 224, 232}));
  EXPECT_EQ(Layout(widget, "Output4 7 Analog"),
            "5: Xpt4 Analog[0:7] Xpt5 Analog[8:15] Xpt6 Analog[16:23] Xpt7 Analog[24:31]");
  EXPECT_THAT(Layout(widget, "Output0 3 AES"),
              HasSubstr("223=Xpt63 MADIFIB,224=Xpt0 MixDown,225=Xpt1 MixDown,226=Xpt0 AudioSG,227=Xpt1 AudioSG,"
                        "228=Xpt0 Mute,229=Xpt0 Inactive,230=Xpt0 MixDown2,231=Xpt1 MixDown2} Xpt1 AES[8:15]"));
}

TEST_F(VelmMemory, DelaysTheFirstAndLastPairOfEachGroup) {
  for (const auto& row : kGroups) {
    // Delays are set for channel pairs, two pairs to a register, so a group with 16 channels has
    // pairs 0 to 7 in the same four registers as its crosspoints.
    const uint32_t last = row.channels / 2 - 1;
    board.ClearLog();
    EXPECT_EQ(widget.SetDelay(row.group, 0, 100), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetDelay(row.group, last, 65535), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(Write(3008 + row.firstRegister, 100, 0xFFFF, 0),
                                         Write(3008 + row.lastRegister, 65535, 0xFFFF0000, 16)));
    EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetDelay, row.group, last), 65535u);
  }
  // Group 9 is absent from the table because it has a single pair, alone in register 3008 + 56 =
  // 3064.
  EXPECT_EQ(widget.SetDelay(9, 0, 48), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(3064), 48u);
}

TEST_F(VelmMemory, RefusesArgumentsOutOfRange) {
  const std::string lines = StandardErrorOf([&] {
    uint32_t delay = 0;
    for (const auto& row : kGroups) EXPECT_EQ(widget.SetDelay(row.group, row.channels / 2, 1), QAZ_STATUS_RANGE);
    // Doubling this pair number wraps to 0 in 32 bits, so a check made on the resulting channel
    // instead of the pair would let it through.
    EXPECT_EQ(widget.SetDelay(0, 0x80000000, 1), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetDelay(9, 1, 1), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetDelay(10, 0, delay), QAZ_STATUS_RANGE);
  });
  EXPECT_THAT(lines, EndsWith("\nERROR - Out of Range audio_output 10, pair 0\n"));
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(VelmMemory, DescribesItsRegisters) {
  // 56 registers hold two delays and the mix-down register holds one, which gives 113 fields.
  EXPECT_EQ(TotalsOf(widget), (Totals{57, 113, 0}));
  EXPECT_EQ(Layout(widget, "Delay60 63 MADIFIB"), "55: DelayCh60 61 MADIFIB[0:15] DelayCh62 63 MADIFIB[16:31]");
  EXPECT_EQ(Layout(widget, "Delay0 1 MixDown"), "56: DelayCh0 1MixDown[0:15]");
}

TEST_F(VelmProc, ScalesTheFirstAndLastChannelOfEachGroup) {
  for (const auto& row : kGroups) {
    const uint32_t last = row.channels - 1;
    board.ClearLog();
    EXPECT_EQ(widget.SetGain(row.group, 0, -1), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(widget.SetGain(row.group, last, 36), QAZ_STATUS_SUCCESS);
    // A gain step is half a decibel and 128 is unity, rounded to the nearest code. So -1 gives 128
    // * 10^(-0.5 / 20) = 120.8, stored as 121, and the maximum of 36 gives 128 * 10^(18 / 20) =
    // 1016.7, stored as 1017, which still fits the 10-bit field.
    EXPECT_THAT(board.Log(), ElementsAre(Write(2624 + row.firstGainRegister, 121, 0x3FF, 0),
                                         Write(2624 + row.lastGainRegister, 1017, 0x3FF0000, 16)));
    EXPECT_EQ(GetAt<int32_t>(widget, &Proc::GetGain, row.group, 0), -1);
  }
}

TEST_F(VelmProc, ReachesTheInternalSources) {
  for (const auto& [group, channel] : {std::pair{9, 1}, {10, 0}, {11, 0}, {14, 0}, {15, 1}}) {
    EXPECT_EQ(widget.SetPhaseInversion(group, channel, true), QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(GetAt<bool>(widget, &Proc::GetPhaseInversion, group, channel));
  }
  // Even channels invert through bit 15 and odd ones through bit 31, clear of the gain fields.
  // Register 2738, the MuteInactive one at offset 114, stays 0 because none of these groups reach
  // it.
  EXPECT_THAT(board.Registers(2736, 5), ElementsAre(0x80000000, 0x80008000, 0, 0x8000, 0x80000000));
}

TEST_F(VelmProc, RefusesTheGainQuietlyAndThenTheChannel) {
  const std::string lines = StandardErrorOf([&] {
    int32_t gain = 0;
    // Both the gain and the group are out of range here, yet no line is printed. The gain is
    // checked first and refused silently, so four refusals leave three lines.
    EXPECT_EQ(widget.SetGain(16, 0, 37), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetGain(10, 1, 0), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.GetGain(12, 0, gain), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetPhaseInversion(16, 0, true), QAZ_STATUS_RANGE);
  });
  EXPECT_EQ(lines,
            "VexaAudioProcVelmWidget::SetGain ERROR - Out of Range audio_output 10, ch 1\n"
            "ERROR - Out of Range audio_output 12, ch 0\n"
            "ERROR - Out of Range audio_output 16, ch 0\n");
  EXPECT_THAT(board.Log(), IsEmpty());
}

// A driver may answer with a status above 0 that is not success. These reads pass it on and keep their output.
constexpr QazStatus kNoSuccess{1};

TEST_F(VelmProc, PassesOnAReadThatIsNoSuccess) {
  board.FailReads(2624, sim::Failure::Status(kNoSuccess));
  int32_t gain = 5;
  bool invert = true;
  EXPECT_EQ(widget.GetGain(4, 0, gain), kNoSuccess);
  EXPECT_EQ(widget.GetPhaseInversion(4, 0, invert), kNoSuccess);
  // A stored word of 0 would have cleared the inversion, so the kept true shows that the outputs
  // were not written.
  EXPECT_EQ(std::pair(gain, invert), std::pair(5, true));
}

TEST_F(VelmProc, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{117, 468, 0}));
  EXPECT_EQ(Layout(widget, "Phase Gain62 63 MADIFIB"),
            "111: GainCh62 MADIFIB[0:9] GainCh63 MADIFIB[16:25] PhaseCh62 MADIFIB[15] PhaseCh63 MADIFIB[31]");
  EXPECT_THAT(Layout(widget, "Phase Gain0 1 MuteInactive"), HasSubstr("114: GainCh0 MuteInactive[0:9] GainCh1 Mute"));
  EXPECT_THAT(Layout(widget, "Phase Gain0 1 MixDownMono"),
              HasSubstr("116: GainCh0 MixDown1Mono[0:9] GainCh0 MixDown2Mono[16:25]"));
}

TEST_F(VelmProc, GivesEachRegisterItsOwnFieldsWhenTheListWasNotEmpty) {
  ASSERT_EQ(widget.GetNumberOfRegisters(), 117u);
  // A second build appends to the list instead of replacing it, so the totals double. Fields must
  // be attached by the position of the newly added register; counting from 0 again would put them
  // on the first 117.
  EXPECT_EQ(widget.BuildRegisterIndex(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(TotalsOf(widget), (Totals{234, 936, 0}));
  for (const uint32_t index : {0u, 116u, 117u, 233u}) EXPECT_EQ(widget.GetRegister(index).GetNumberOfFields(), 4u);
  EXPECT_EQ(widget.GetRegister(233).GetFieldName(1), "GainCh0 MixDown2Mono");
}

TEST_F(VelmMixDown, SetsSourceGainAndValidOfALocation) {
  EXPECT_EQ(widget.SetCrosspoint(1, 2, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetGain(0, 4, -7), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetValid(1, 6, true), QAZ_STATUS_SUCCESS);
  // Location 2, the centre, exists on both sides, so its source goes to the right register 2609
  // and then to the left one 2577. Locations 4 and 6 take one write. Source 0 is stored as code
  // 32, and gain -7 as 128 * 10^(-3.5 / 20) = 85.5, rounded up to 86.
  EXPECT_THAT(board.Log(), ElementsAre(Write(2609, 32, 0xFF, 0), Write(2577, 32, 0xFF, 0),
                                       Write(2594, 86, 0x3FF0000, 16), Write(2611, 1, 0x10000000, 28)));
  EXPECT_EQ(GetAt<uint32_t>(widget, &MixDown::GetCrosspoint, 1, 2), 32u);
  // The getter returns the signed gain through an unsigned output, so -7 arrives as its two's
  // complement and callers must convert it back.
  EXPECT_EQ(GetAt<uint32_t>(widget, &MixDown::GetGain, 0, 4), 0xFFFFFFF9u);

  uint32_t gain = 5;
  // No gain was set for this location. A code of 0 has no logarithm, so the getter reports a
  // failure and leaves 0.
  EXPECT_EQ(widget.GetGain(0, 0, gain), QAZ_STATUS_FAIL);
  EXPECT_EQ(gain, 0u);
  ExpectEveryFailureReported([&] { return widget.GetGain(0, 4, gain); }, StatusOne::kStops);
}

TEST_F(VelmMixDown, PassesOnAGainReadThatIsNoSuccess) {
  board.FailReads(2594, sim::Failure::Status(kNoSuccess));
  uint32_t gain = 5;
  EXPECT_EQ(widget.GetGain(0, 4, gain), kNoSuccess);
}

TEST_F(VelmMixDown, GivesWhatTheCacheReadEvenWhenAReadFails) {
  // Holds gain code 86 and source code 32, both valid, so an output of 0 further down must come
  // from the driver's answer and not from the register.
  board.SetRegister(2594, 0x00560020);
  board.FailReads(2594, sim::Failure::Transport());
  uint32_t source = 7;
  uint32_t gain = 7;
  EXPECT_EQ(widget.GetCrosspoint(0, 4, source), QAZ_STATUS_IO);
  EXPECT_EQ(widget.GetGain(0, 4, gain), QAZ_STATUS_IO);
  EXPECT_EQ(std::pair(source, gain), std::pair(7u, 7u));  // Never delivered: the cache wrote nothing.

  board.FailReads(2594, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.GetCrosspoint(0, 4, source), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.GetGain(0, 4, gain), QAZ_STATUS_DISABLED);
  EXPECT_EQ(std::pair(source, gain), std::pair(0u, 0u));  // The driver's answer.
}

TEST_F(VelmMixDown, ReportsAFailedRightCentreAndStillWritesTheLeft) {
  // 2593 is the right centre register of mixer 0 and is written first. Its failure is remembered,
  // not returned at once, so that the left side is still updated.
  board.FailRegister(2593, sim::Failure::Transport());
  EXPECT_EQ(widget.SetCrosspoint(0, 2, 226), QAZ_STATUS_IO);
  EXPECT_EQ(widget.SetGain(0, 2, 0), QAZ_STATUS_IO);
  EXPECT_EQ(widget.SetValid(0, 2, true), QAZ_STATUS_IO);
  // All three calls reached the left register: bit 28 is valid, 0x080 in the gain field is unity
  // for gain 0, and 0xE2 is source 226.
  EXPECT_EQ(board.Register(2561), 0x108000E2u);
}

TEST_F(VelmMixDown, AnswersWithTheLocationsOwnWriteUnlessTheRightCentreFailed) {
  ExpectEveryFailureReported([&] { return widget.SetCrosspoint(0, 0, 64); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetGain(1, 4, 0); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetValid(0, 6, true); }, StatusOne::kPassesOn);
  // The centre makes two writes, and the status of the left one is the answer unless the right one
  // failed. The single-register locations above simply hand on the status of their write.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetCrosspoint(0, 2, 226); }),
              ElementsAre(2, 1));
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetGain(1, 2, 0); }), ElementsAre(2, 1));
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.SetValid(1, 2, false); }), ElementsAre(2, 1));
}

TEST_F(VelmMixDown, RefusesArgumentsOutOfRange) {
  const std::string lines = StandardErrorOf([&] {
    EXPECT_EQ(widget.SetCrosspoint(0, 0, 232), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetGain(0, 0, 37), QAZ_STATUS_RANGE);
    // Here the mixer and location are checked before the gain, the reverse of the gain widget's
    // order. This call prints a line although its gain is bad too, while the one above, with a bad
    // gain alone, is refused without one.
    EXPECT_EQ(widget.SetGain(-1, 0, 37), QAZ_STATUS_RANGE);
    EXPECT_EQ(widget.SetValid(0, 7, true), QAZ_STATUS_RANGE);
  });
  EXPECT_EQ(lines,
            "VexaAudioMixDownVelmWidget::SetCrosspoint ERROR - Out of Range mixer 0, speakerlocation 0, sourceCh 232\n"
            "VexaAudioMixDownVelmWidget::SetGain ERROR - Out of Range mixer -1,  speakerlocation 0\n"
            "VexaAudioMixDownVelmWidget::SetValid ERROR - Out of Range mixer 0, speakerlocation 7, sourceCh 0\n");
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(VelmMixDown, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{16, 64, 232}));
  // The index is a position in the list, not a register offset. Mixer 0 takes the first four
  // places, so the fifth belongs to mixer 1.
  EXPECT_EQ(widget.GetRegister(4).GetRegisterName(), "Mix1 LF");
  EXPECT_THAT(Layout(widget, "Mix0 LF"), HasSubstr("224=Xpt0 MixDown1,"));
  EXPECT_EQ(Layout(widget, "Mix1 RF"), "48: Mix1 RF Xpt[0:7] Mix1 RF Gain[16:25] Mix1 RF Valid[28] Mix1 RF Invert[31]");
  EXPECT_EQ(Layout(widget, "Mix0 RS"), "35: Mix0 RS Xpt[0:7] Mix0 RS Gain[16:25] Mix0 RS Val[28] Mix0 RS Invert[31]");
}

}  // namespace
}  // namespace vexa::test
