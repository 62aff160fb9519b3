/*
 * Puts the frame synchroniser and deinterlacer widget through its memory controls, freeze and
 * black output, source selection and sync generator on a simulated board. SetVideoFormat turns a
 * format into raster words while keeping the phases that share registers with them, and
 * GetVideoFormat recognises a format from those words, so formats with equal rasters cannot be
 * told apart. Several getters invert or decode a field, and the failure tests fix what they answer
 * when a read does not succeed.
 */
#include "vexa/widgets/pipeline/frame_sync_di_widget.h"

#include "tests/support/accessors.h"
#include "tests/widgets/pipeline/video_format_test.h"

namespace vexa::test {
namespace {

using Widget = VexaFrameSyncDIWidget;
using FrameSyncDI = WidgetTest<Widget, kOstrander, 1>;

// First register of the block under test; the source selector lies furthest from it, at offset 63.
constexpr uint32_t kBase = 7232;

TEST_F(FrameSyncDI, RefusesAnInstanceThatTheBoardLacks) {
  EXPECT_EQ(InitializeStatus<Widget>(4), QAZ_STATUS_NO_FEATURE);
}

// 65536 is the first number too large for a 16-bit field, the widest in this list, and 200 is
// likewise too large for the three bits of the cadence.
TEST_F(FrameSyncDI, LimitsEachNumberToItsField) {
  ExpectAccessors<Widget, uint32_t>(
      board, widget,
      {{&Widget::SetBadfieldReleaseDelay, &Widget::GetBadfieldReleaseDelay, kBase, 0xF0},
       {&Widget::SetReadPrefetchLines, &Widget::GetReadPrefetchLines, kBase, 0x3F0000},
       {&Widget::SetSyncGenHPhase, &Widget::GetSyncGenHPhase, kBase + 7, 0xFFFF},
       {&Widget::SetSyncGenHTotal, &Widget::GetSyncGenHTotal, kBase + 7, 0xFFFF0000},
       {&Widget::SetSyncGenHBlankingEnd, &Widget::GetSyncGenHBlankingEnd, kBase + 8, 0xFFFF},
       {&Widget::SetSyncGenVPhase, &Widget::GetSyncGenVPhase, kBase + 10, 0xFFFF},
       {&Widget::SetSyncGenVBlankingField1Start, &Widget::GetSyncGenVBlankingField1Start, kBase + 11, 0xFFFF0000},
       {&Widget::SetSyncGenVBlankingField2End, &Widget::GetSyncGenVBlankingField2End, kBase + 12, 0xFFFF},
       {&Widget::SetSyncGenFieldIDStart, &Widget::GetSyncGenFieldIDStart, kBase + 13, 0xFFFF0000}},
      65536);
  ExpectAccessors<Widget, uint8_t>(board, widget,
                                   {{&Widget::SetSyncGenHCadence, &Widget::GetSyncGenHCadence, kBase + 6, 7}}, 200);
}

TEST_F(FrameSyncDI, ReachesItsMemoryAndStatusFields) {
  ExpectAccessors<Widget, bool>(board, widget,
                                {{&Widget::SetSoftwareReset, &Widget::GetSoftwareReset, kBase, 0x10000000}});
  ExpectAccessors<Widget, uint32_t>(
      board, widget, {{&Widget::SetMemoryBaseAddress, &Widget::GetMemoryBaseAddress, kBase + 2, 0xFFFFFFFF}});
  ExpectGetters<Widget, bool>(board, widget, {{&Widget::GetBadFieldStatus, kBase + 1, 1}});
  // Frame size and frame count share a register as 24 and 8 bits. The write index and the three
  // read indices take one byte each of another.
  ExpectGetters<Widget, uint32_t>(board, widget,
                                  {{&Widget::GetMemoryFrameSize, kBase + 3, 0xFFFFFF},
                                   {&Widget::GetMemoryNumFrames, kBase + 3, 0xFF000000},
                                   {&Widget::GetCurrentWriteFieldIndex, kBase + 17, 0xFF},
                                   {&Widget::GetCurrentRead0FieldIndex, kBase + 17, 0xFF00},
                                   {&Widget::GetCurrentRead1FieldIndex, kBase + 17, 0xFF0000},
                                   {&Widget::GetCurrentRead2FieldIndex, kBase + 17, 0xFF000000}});
}

// The hardware bits mean disabled, so the accessors invert them: a cleared register reads as
// enabled, and enabling with false sets the bit.
TEST_F(FrameSyncDI, DisablesAPortBySettingItsBit) {
  const Accessors<Widget, bool> ports[] = {
      {&Widget::SetMemoryWriteEnable, &Widget::GetMemoryWriteEnable, kBase, 0x8000000},
      {&Widget::SetMemoryRead0Enable, &Widget::GetMemoryRead0Enable, kBase, 0x4000000},
      {&Widget::SetMemoryRead1Enable, &Widget::GetMemoryRead1Enable, kBase, 0x2000000},
      {&Widget::SetMemoryRead2Enable, &Widget::GetMemoryRead2Enable, kBase, 0x1000000},
  };
  for (const auto& [set, get, reg, mask] : ports) {
    // All four bits are in the same register, so it is cleared for each port to let the full word
    // be compared with a single mask.
    board.SetRegister(reg, 0);
    EXPECT_TRUE(Get(widget, get));
    EXPECT_EQ((widget.*set)(false), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.Register(reg), mask);
    EXPECT_FALSE(Get(widget, get));
  }
}

TEST_F(FrameSyncDI, AnswersAFlagReadOf1WithThat1AndTheDriversWord) {
  // The driver's word is 0: every port enabled, the output not black.
  const std::tuple<QazStatus (Widget::*)(bool&), uint32_t, bool> flags[] = {
      {&Widget::GetMemoryWriteEnable, kBase, true},      {&Widget::GetMemoryRead0Enable, kBase, true},
      {&Widget::GetMemoryRead1Enable, kBase, true},      {&Widget::GetMemoryRead2Enable, kBase, true},
      {&Widget::GetForceBlackOutput, kBase + 16, false},
  };
  // These words say the opposite of the expected answers: all four ports disabled and the output
  // black. A getter that took its answer from the register would therefore fail the test.
  board.SetRegister(kBase, 0xF000000);
  board.SetRegister(kBase + 16, 4);
  for (const auto& [get, reg, answer] : flags) {
    board.FailReads(reg, sim::Failure::Status(QazStatus(1)));
    // Starting from the opposite answer shows whether the getter wrote the flag. After a status of
    // 1 it must have, and after a transport failure it must not.
    bool flag = !answer;
    EXPECT_EQ((widget.*get)(flag), 1);
    EXPECT_EQ(flag, answer);
    board.ClearFailures();
    board.FailReads(reg, sim::Failure::Transport());
    flag = !answer;
    EXPECT_EQ((widget.*get)(flag), QAZ_STATUS_IO);
    EXPECT_EQ(flag, !answer);
    board.ClearFailures();
  }
}

TEST_F(FrameSyncDI, FreezesAndRefusesInvalidModes) {
  EXPECT_EQ(widget.SetFreezeMode(VEXA_FrameSyncDIFreezeMode_On), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.SetFreezeMode(VEXA_FrameSyncDIFreezeMode_Invalid), QAZ_STATUS_RANGE);
  EXPECT_EQ(widget.SetSyncGenVideoTransport(static_cast<VexaFrameSyncDITransport>(-1)), QAZ_STATUS_RANGE);
  // One write in the log means that both refused modes were turned away before any access.
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase, 1, 1)));

  // The valid mode read here is carried into the failing call, where it must be replaced by
  // Invalid instead of lingering as a stale On.
  auto mode = Get(widget, &Widget::GetFreezeMode);
  EXPECT_EQ(mode, VEXA_FrameSyncDIFreezeMode_On);
  board.FailRegister(kBase, sim::Failure::Transport());
  EXPECT_EQ(widget.GetFreezeMode(mode), QAZ_STATUS_IO);
  EXPECT_EQ(mode, VEXA_FrameSyncDIFreezeMode_Invalid);
}

TEST_F(FrameSyncDI, TakesOnlyOneOutputCodeForBlack) {
  EXPECT_EQ(widget.SetForceBlackOutput(true), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kBase + 16), 4u);
  EXPECT_TRUE(Get(widget, &Widget::GetForceBlackOutput));
  // 5 contains the bit that black sets, but the field is compared as a whole, so only 4 reads as
  // black.
  board.SetRegister(kBase + 16, 5);
  EXPECT_FALSE(Get(widget, &Widget::GetForceBlackOutput));
}

TEST_F(FrameSyncDI, SelectsItsSource) {
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_TestSignalGenerator1), QAZ_STATUS_SUCCESS);
  // A source that the widget cannot select fails without a write, so the selector keeps the 29
  // written before.
  EXPECT_EQ(widget.SetVideoSource(VEXA_VideoSource_HDMIInInterruptSource), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 63, 29, 0xFF)));
  EXPECT_EQ(Get(widget, &Widget::GetVideoSource), VEXA_VideoSource_TestSignalGenerator1);
}

// The eight words are offsets 6 to 13: cadence, line length with phase, active width, interlace,
// frame height with phase, the blanking of both fields and the start of the field identifier. The
// 525-line formats show what the cadence is for: 4400 * 1125 / 525 is 9428 and 4/7, and the words
// hold 9428 and 4; at the doubled rate it is 4714 and 2/7, stored as 4714 and 2.
TEST_F(FrameSyncDI, ProgramsTheRasterOfAFormatAndKeepsThePhases) {
  constexpr auto kPair = [](uint32_t high, uint32_t low) { return high << 16 | low; };
  const std::pair<VexaVideoFormat, std::vector<uint32_t>> cases[] = {
      {VEXA_VideoFormat_1920x1080i_2997,
       {0, kPair(4400, 7), kPair(1920, 0), 1, kPair(1125, 9), kPair(1124, 21), kPair(561, 584), kPair(564, 1)}},
      {VEXA_VideoFormat_720x486i_2997,
       {4, kPair(9428, 7), kPair(720, 0), 1, kPair(525, 9), kPair(526, 20), kPair(264, 283), kPair(266, 4)}},
      {VEXA_VideoFormat_720x486p_5994, {2, kPair(4714, 7), kPair(720, 0), 0, kPair(525, 9), kPair(526, 40), 0, 0}},
      {VEXA_VideoFormat_2048x1080p_5000, {0, kPair(2640, 7), kPair(2048, 0), 0, kPair(1125, 9), kPair(1122, 42), 0, 0}},
      {VEXA_VideoFormat_Unknown, {0, kPair(4400, 7), 0, 1, 9, kPair(1, 0), kPair(1, 0), 0}},
      {static_cast<VexaVideoFormat>(254), {0, 7, 0, 1, 9, kPair(1, 0), kPair(1, 0), 0}},
  };
  // Phases 7 and 9 are set once, before the loop. They must still be in the low halves after every
  // format, which is why they appear in each expected row.
  board.SetRegister(kBase + 7, 7);
  board.SetRegister(kBase + 10, 9);
  for (const auto& [format, words] : cases) {
    EXPECT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    // The raster registers are not cleared between formats, so the zeros expected for progressive
    // formats prove that the second field of the previous interlaced one was overwritten.
    EXPECT_EQ(board.Registers(kBase + 6, 8), words) << format;
  }
}

TEST_F(FrameSyncDI, RecognisesTheFormatOfItsRaster) {
  // Sets a format and asks the widget to identify it from the registers alone.
  const auto readBack = [&](VexaVideoFormat format) {
    EXPECT_EQ(widget.SetVideoFormat(format), QAZ_STATUS_SUCCESS);
    return Get(widget, &Widget::GetVideoFormat);
  };
  for (const VexaVideoFormat format :
       {VEXA_VideoFormat_720x486i_2997,     VEXA_VideoFormat_720x486p_5994,     VEXA_VideoFormat_720x576i_2500,
        VEXA_VideoFormat_720x576p_5000,     VEXA_VideoFormat_1280x720p_2398,    VEXA_VideoFormat_1280x720p_2500,
        VEXA_VideoFormat_1280x720p_2997,    VEXA_VideoFormat_1280x720p_5000,    VEXA_VideoFormat_1280x720p_5994,
        VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080i_2500,   VEXA_VideoFormat_1920x1080i_2997,
        VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_2500, VEXA_VideoFormat_2048x1080psf_2997,
        VEXA_VideoFormat_1920x1080p_2398,   VEXA_VideoFormat_1920x1080p_2500,   VEXA_VideoFormat_1920x1080p_2997,
        VEXA_VideoFormat_1920x1080p_5000,   VEXA_VideoFormat_1920x1080p_5994,   VEXA_VideoFormat_2048x1080p_2398,
        VEXA_VideoFormat_2048x1080p_2500,   VEXA_VideoFormat_2048x1080p_2997,   VEXA_VideoFormat_2048x1080p_5000,
        VEXA_VideoFormat_2048x1080p_5994}) {
    EXPECT_EQ(readBack(format), format);
  }
  // These formats do not survive the round trip. 24 and 23.98 frames read back as the same format,
  // as do 1080psf and 1080i at 25, and 47.95-family rates such as 48 are not recognised at all.
  EXPECT_EQ(readBack(VEXA_VideoFormat_1920x1080p_2400), VEXA_VideoFormat_1920x1080p_2398);
  EXPECT_EQ(readBack(VEXA_VideoFormat_1920x1080psf_2500), VEXA_VideoFormat_1920x1080i_2500);
  EXPECT_EQ(readBack(VEXA_VideoFormat_1920x1080p_4800), VEXA_VideoFormat_Unknown);
}

// Offset 9 holds the interlace word here, the counterpart of offset 8 in the AXI4-Stream widget.
TEST_F(FrameSyncDI, ReportsEveryFailedAccessOfAFormat) { ExpectVideoFormatFailuresReported(*this, widget, kBase + 9); }

TEST_F(FrameSyncDI, DescribesItsRegisters) {
  // The bank has gaps: the tests above reach offsets 0 to 3, 6 to 13, 16, 17 and 63, which makes
  // 15.
  EXPECT_EQ(widget.GetNumberOfRegisters(), 15u);
  EXPECT_EQ(CountFields(widget), 32u);
  EXPECT_EQ(Layout(widget, "SyncGen VBlanking F2"), "12: SyncGen VBlkg F2 End[0:15] SyncGen VBlkg F2 Start[16:31]");
  EXPECT_EQ(Layout(widget, "SourceSelect"), "63: SourceSelect[0:7]");
}

}  // namespace
}  // namespace vexa::test
