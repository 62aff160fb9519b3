/*
 * Checks three widgets that address audio by input name and channel: crosspoint selects, delays
 * for channel pairs, and gain with phase inversion. Each keeps two entries in a register, the even
 * one in the low half and the odd one in the high half, and finds the register from where the
 * input starts. Tests write through a setter, compare the logged access, then read back through
 * the getter. Others inject read failures and check which value the caller is left with, as the
 * three widgets differ there.
 */
#include "tests/widgets/audio/audio_test.h"
#include "vexa/widgets/audio/audio_crosspoint_widget.h"
#include "vexa/widgets/audio/audio_memory_v2_widget.h"
#include "vexa/widgets/audio/audio_proc_v2_widget.h"

namespace vexa::test {
namespace {

using Crosspoint = VexaAudioCrosspointWidget;
using Memory = VexaAudioMemoryV2Widget;
using Proc = VexaAudioProcV2Widget;
using AudioCrosspoint = WidgetTest<Crosspoint, kFemu>;
using AudioMemoryV2 = WidgetTest<Memory, kFemu>;
using AudioProcV2 = WidgetTest<Proc, kFemu>;

// A failed read gives what the register cache left: the caller's value when the message was never delivered, else
// what the driver's answer reads as.
template <typename Value, typename Read>
void ExpectReadAsTheCacheLeftIt(sim::Board& board, uint32_t reg, Read read, Value answered) {
  // The 7 is a marker that shows whether the undelivered read touched the caller's value. The same
  // variable then goes into the refused read, which must replace it by `answered`.
  Value value{7};
  board.FailReads(reg, sim::Failure::Transport());
  EXPECT_EQ(read(value), QAZ_STATUS_IO);
  EXPECT_EQ(value, Value{7});
  board.FailReads(reg, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(read(value), QAZ_STATUS_DISABLED);
  EXPECT_EQ(value, answered);
}

TEST_F(AudioCrosspoint, WritesTheHardwareValueOfASourceAndReadsTheApplicationValue) {
  // SDI3 starts at 1944, so channel 4 is in register 1944 + 4 / 2 = 1946, low half. Sources are
  // renumbered for the hardware: application source 0 is select 16, and 130 is select 2.
  const struct {
    const char* input;
    uint32_t channel;
    uint32_t source;
    sim::Access write;
  } cases[] = {
      {"AES", 0, 0, Write(1920, 16, 0x1FF, 0)},
      {"SDI3", 4, 130, Write(1946, 2, 0x1FF, 0)},
      {"SDI8", 15, 127, Write(1991, 143, 0x1FF0000, 16)},
      {"MADIFIB", 63, 271, Write(2055, 271, 0x1FF0000, 16)},
  };
  for (const auto& [input, channel, source, write] : cases) {
    board.ClearLog();
    EXPECT_EQ(widget.SetCrosspoint(input, channel, source), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(board.Log(), ElementsAre(write));
    EXPECT_EQ(GetAt<uint32_t>(widget, &Crosspoint::GetCrosspoint, input, channel), source);
  }
  uint32_t source = 0;
  ExpectEveryFailureReported([&] { return widget.GetCrosspoint("AES", 0, source); }, StatusOne::kPassesOn);
}

TEST_F(AudioCrosspoint, SelectsAnInternalSourceThatDoesNotReadBack) {
  EXPECT_EQ(widget.SetCrosspoint("AES", 0, 274), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(1920), 278u);
  uint32_t source = 7;
  // Select 278 has no application source to map back to, so the read is refused and the caller's 7
  // stays.
  EXPECT_EQ(widget.GetCrosspoint("AES", 0, source), QAZ_STATUS_RANGE);
  EXPECT_EQ(source, 7u);
}

TEST_F(AudioCrosspoint, ReadsAFailedSelectAsSelectZero) {
  // The register now holds select 2, which would read as source 130. Getting 128 instead shows
  // that the register's content was not used.
  EXPECT_EQ(widget.SetCrosspoint("SDI3", 4, 130), QAZ_STATUS_SUCCESS);
  // The select starts at 0, which this board gives application source 128, delivered or not.
  for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
    uint32_t source = 7;
    board.FailReads(1946, failure);
    EXPECT_EQ(widget.GetCrosspoint("SDI3", 4, source), failure.Result());
    EXPECT_EQ(source, 128u);
  }
}

TEST_F(AudioCrosspoint, RefusesWhatTheBoardDoesNotList) {
  uint32_t source = 0;
  // Input names are matched with their case. Channel 16 is one past the sixteen of AES, and 276 is
  // no listed source.
  EXPECT_EQ(widget.SetCrosspoint("aes", 0, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetCrosspoint("AES", 16, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetCrosspoint("AES", 0, 276), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetCrosspoint("AES", 16, source), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), IsEmpty());
  EXPECT_EQ(InitializeStatus<Crosspoint>(1), QAZ_STATUS_NO_FEATURE);
}

TEST_F(AudioCrosspoint, DescribesItsRegisters) {
  EXPECT_EQ(TotalsOf(widget), (Totals{136, 272, 0}));
  // The sixteen AES channels fill registers 0 to 7, so SDI1 starts at 8.
  EXPECT_EQ(Layout(widget, "SDI1"), "8: SDI1_1[0:8] SDI1_2[16:24]");
}

constexpr FeatureRow kOddInputs[] = {
    {.feature = VEXA_Feature_AudioCrosspointInputs, .strings = {"A", "B"}},
    {VEXA_Feature_AudioCrosspointInputCounts, {3, 2}},
    {VEXA_Feature_AudioCrosspointApplicationOffsets, {100, 200}},
    {VEXA_Feature_AudioMemoryNumberOfFields, {0}},
};

TEST(InputChannels, FillWholeRegistersAndSurviveALayoutWithoutFields) {
  Bench bench(kFemu, kOddInputs);
  // Three channels take two whole registers, so A has a usable channel 3 and B's selects start at
  // 4. Source 200 is B's first, and select 4 in the high half of the second register is 0x40000.
  EXPECT_EQ(bench.Map<Crosspoint>().SetCrosspoint("A", 3, 200), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(bench.board.Register(1921), 0x40000u);
  // With no delay fields in a register there is no place for any pair, so even the first is
  // refused.
  EXPECT_EQ(bench.Map<Memory>().SetDelay("AES", 0, 1), QAZ_STATUS_RANGE);
}

TEST_F(AudioMemoryV2, DelaysEachPair) {
  EXPECT_EQ(widget.SetDelay("AES", 3, 1234), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDelay("MADIFIB", 30, 5), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetDelay("AES", 8, 5), QAZ_STATUS_RANGE);
  // Pair 3 of AES is the high half of register 1664 + 3 / 2 = 1665. AES has eight pairs, so pair 8
  // is refused and writes nothing.
  EXPECT_THAT(board.Log(), ElementsAre(Write(1665, 1234, 0xFFFF0000, 16), Write(1731, 5, 0xFFFF, 0)));
  EXPECT_EQ(GetAt<uint32_t>(widget, &Memory::GetDelay, "AES", 3), 1234u);

  ExpectReadAsTheCacheLeftIt(
      board, 1665, [&](uint32_t& delay) { return widget.GetDelay("AES", 3, delay); }, 0u);

  EXPECT_EQ(TotalsOf(widget), (Totals{68, 136, 0}));
  EXPECT_EQ(Layout(widget, "SDI1"), "4: SDI1_Pair1[0:15] SDI1_Pair2[16:31]");
}

TEST_F(AudioProcV2, PlacesGainAndPhaseAroundTheUnusedRegister) {
  EXPECT_EQ(widget.SetGain("AES", 0, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetGain("MixDown2", 1, -36), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetPhaseInversion("AudioSG", 1, true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetGain("NoReg", 0, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetGain("AES", 0, 37), QAZ_STATUS_RANGE);
  // Gains are stored as codes, not as signed numbers: 0 is 128 and -36 is 16. The phase bit sits
  // above the gain in the same half, at bit 15 or 31, and is written through its own mask so the
  // gain survives.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(1344, 128, 0x3FF, 0), Write(1483, 16, 0x3FF0000, 16), Write(1481, 1, 0x80000000, 31)));
  EXPECT_EQ(GetAt<int32_t>(widget, &Proc::GetGain, "MixDown2", 1), -36);
  EXPECT_TRUE(GetAt<bool>(widget, &Proc::GetPhaseInversion, "AudioSG", 1));
  bool invert = false;
  ExpectEveryFailureReported([&] { return widget.GetPhaseInversion("AES", 0, invert); }, StatusOne::kPassesOn);

  // There are 139 registers, yet MixDown2 is at offset 139 and not 138 or lower, because the
  // unused register in between is not described. Each has two gains and two phases: 139 * 4 = 556.
  EXPECT_EQ(TotalsOf(widget), (Totals{139, 556, 0}));
  EXPECT_EQ(Layout(widget, "MixDown2"),
            "139: MixDown2_Gain1[0:9] MixDown2_Phase1[15] MixDown2_Gain2[16:25] MixDown2_Phase2[31]");
}

TEST_F(AudioProcV2, ReadsAnUnknownCodeAndAFailedGainReadAsOutOfRange) {
  int32_t gain = 0;
  bool invert = true;
  board.SetRegister(1344, 129);
  EXPECT_EQ(widget.GetGain("AES", 0, gain), QAZ_STATUS_RANGE);

  // A good read of 0x8080 would give gain 0 with the phase inverted, so the results below can come
  // only from the failure. The gain getter reports it as out of range, the phase getter as the I/O
  // error.
  board.SetRegister(1344, 0x8080);
  board.FailRegister(1344, sim::Failure::Transport());
  EXPECT_EQ(widget.GetGain("AES", 0, gain), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.GetPhaseInversion("AES", 0, invert), QAZ_STATUS_IO);
  EXPECT_FALSE(invert);  // The phase starts at 0 and the register cache wrote nothing.

  // Only success itself gives a gain: a read answered 1 is out of range too, and leaves the gain alone.
  board.ClearFailures();
  board.SetRegister(1344, 128);
  gain = 5;
  board.FailReads(1344, sim::Failure::Status(static_cast<QazStatus>(1)));
  EXPECT_EQ(widget.GetGain("AES", 0, gain), QAZ_STATUS_RANGE);
  EXPECT_EQ(gain, 5);
  board.ClearFailures();
  EXPECT_EQ(widget.GetGain("AES", 0, gain), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(gain, 0);
}

}  // namespace
}  // namespace vexa::test
