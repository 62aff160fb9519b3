/*
 * Runs one time code track through a sequencer and checks that three widgets, for SDI output, LTC
 * and burn-in, show the same time code after each simulated frame. The widgets join the track
 * before the sequencer prepares it, data for six frames is queued, and only then does the
 * sequencer start. Each tick of the frame clock should bring the next queued pair to all three
 * register pairs.
 */
#include "sim/frame_clock.h"
#include "tests/support/private_shared_memory.h"
#include "tests/support/widget_test.h"
#include "vexa/sequencer/sequencer.h"
#include "vexa/sequencer/time_code_tracks.h"
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"
#include "vexa/widgets/timecode/time_code_burn_widget.h"

namespace vexa::test {
namespace {

using SequencedTimeCode = BoardTest<kSorvent>;

TEST_F(SequencedTimeCode, ReachesSdiLtcAndTheBurnInOnTheSameFrame) {
  constexpr uint32_t kSdi = 192 + 33;
  constexpr uint32_t kLtc = 576 + 4;
  constexpr uint32_t kBurn = 704 + 1;
  board.SetRegister(576 + 1, 1 << 28);  // The port can encode.

  const PrivateSharedMemory memory;
  sim::FrameClock frames(board, ~uint64_t{0});
  VexaTimeCodeWriteTrack writer;
  VexaSequencer sequencer("time code");
  ASSERT_EQ(writer.AddWidget(&Map<VexaSDIOutputV3Widget>()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(writer.AddWidget(&Map<VexaLTCIOWidget>()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(writer.AddWidget(&Map<VexaTimeCodeBurnWidget>()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.Initialize(&device), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.AddTrack(&writer), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.SetClockSource(VEXA_InterruptSource_VideoOutputFrame), QAZ_STATUS_SUCCESS);
  // Preparing asks the LTC widget whether it can write, so its encode bit has to be on the board
  // by now.
  ASSERT_EQ(sequencer.Prepare(), QAZ_STATUS_SUCCESS);

  // Six frames are queued but only four are ticked, so the track doesn't run dry during the
  // checks. The high word is offset by 0x100: frame 3 gives 3 and 0x103, which would expose
  // swapped or mixed words.
  for (uint32_t frame = 1; frame <= 6; ++frame) {
    VexaTimeCodeWriteTrackData data;
    data.timeCodeLow = frame;
    data.timeCodeHigh = 0x100 + frame;
    ASSERT_EQ(writer.TransferTimeCodeData(&data), QAZ_STATUS_SUCCESS);
  }
  ASSERT_EQ(sequencer.Start(true), QAZ_STATUS_SUCCESS);

  for (uint32_t frame = 1; frame <= 4; ++frame) {
    ASSERT_TRUE(frames.Tick());
    for (const uint32_t low : {kSdi, kLtc, kBurn}) {
      EXPECT_THAT(board.Registers(low, 2), ElementsAre(frame, 0x100 + frame)) << low;
    }
  }
}

}  // namespace
}  // namespace vexa::test
