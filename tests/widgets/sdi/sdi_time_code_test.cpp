/*
 * Six frames of time code leave through the SDI output widget and come back through the input
 * widget, while one sequencer runs a write track and a read track. The test loop plays the cable:
 * it copies the transmitter's two registers into the simulated receiver, and the frame clock's
 * tick then drives the sequencer. Frames are queued before the start and read back after the last
 * tick.
 */
#include "sim/frame_clock.h"
#include "sim/models/sdi_input_v3.h"
#include "tests/support/private_shared_memory.h"
#include "tests/widgets/sdi/sdi_test.h"
#include "vexa/sequencer/sequencer.h"
#include "vexa/sequencer/time_code_tracks.h"
#include "vexa/widgets/sdi/sdi_input_v3_widget.h"
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"

namespace vexa::test {
namespace {

using SdiTimeCode = BoardTest<kSorvent>;

constexpr uint32_t kBase = 192;  // Of both the input and the output.

TEST_F(SdiTimeCode, ComesBackOverALoopInTheSlotThatSentIt) {
  const PrivateSharedMemory memory;
  auto& cable = board.Attach<sim::SdiInputV3>(kBase);
  sim::FrameClock frames(board, ~uint64_t{0});
  VexaTimeCodeWriteTrack writer;
  VexaTimeCodeReadTrack reader;
  VexaSequencer sequencer("time code");
  ASSERT_EQ(writer.AddWidget(&Map<VexaSDIOutputV3Widget>()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(reader.AddWidget(&Map<VexaSDIInputV3Widget>()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.Initialize(&device), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.AddTrack(&writer), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.AddTrack(&reader), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.SetClockSource(VEXA_InterruptSource_VideoOutputFrame), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(sequencer.Prepare(), QAZ_STATUS_SUCCESS);

  for (uint32_t frame = 1; frame <= 6; ++frame) {
    VexaTimeCodeWriteTrackData data;
    data.timeCodeLow = frame;
    // The high word differs from the low one, so swapped words would not match.
    data.timeCodeHigh = 0x100 + frame;
    ASSERT_EQ(writer.TransferTimeCodeData(&data), QAZ_STATUS_SUCCESS);
  }
  ASSERT_EQ(sequencer.Start(true), QAZ_STATUS_SUCCESS);

  // At each interrupt the receiver has the frame that has just ended, and the transmitter takes the next one's words.
  std::vector<uint32_t> onTheWire = {0, 0};
  for (int tick = 0; tick < 7; ++tick) {
    // The order matters. Words taken at tick 2 are read from the registers before tick 3 and reach
    // the receiver before tick 4; reading them after the tick would deliver them a frame early.
    cable.ReceiveTimeCode(onTheWire[0], onTheWire[1]);
    onTheWire = board.Registers(kBase + 33, 2);
    ASSERT_TRUE(frames.Tick());
  }

  for (uint32_t frame = 1; frame <= 3; ++frame) {
    VexaTimeCodeReadTrackData data;
    ASSERT_EQ(reader.TransferTimeCodeData(&data), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(std::tie(data.timeCodeValid, data.timeCodeLow, data.timeCodeHigh),
                FieldsAre(true, frame, 0x100 + frame));
  }
}

}  // namespace
}  // namespace vexa::test
