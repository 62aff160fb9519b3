/*
 * Drives an audio track over a simulated card whose ring is 256 bytes at 0x1000, with 4 bytes to a
 * sample. A test prepares the track, transfers frames or runs slots, and then compares the DMA
 * log, the reports and the task entries with what the ring arithmetic predicts. Frames lie end to
 * end, so one that crosses the end of the ring is moved in two parts. The resynchronisation test
 * depends on the order in which slots are handed over and completed.
 */
#include "tests/sequencer/track_test.h"

namespace vexa::test {
namespace {

using sim::FromCard;
using sim::ToCard;

class AudioTrack : public TrackTest<VexaAudioTrack, FakeAudio> {
 protected:
  QazStatus Transfer(uint32_t size, uint32_t room = 512) {
    transfer = {host.data(), room, size};
    return track.TransferAudioBuffer(transfer);
  }

  std::array<uint32_t, 4> NextArea() {
    std::array<uint32_t, 4> area{};
    EXPECT_OK(track.NextAudioBufferDeviceAddress(area[0], area[1], area[2], area[3]));
    return area;
  }

  // Hands the slot over, and tells whether it carries a resynchronisation.
  bool Resyncs(uint32_t slot, int32_t state = kRun) {
    HandOver(slot, state);
    return tasks[slot][0].taskRegister != 0;
  }

  VexaAudioTrackTransfer transfer;
};

TEST_F(AudioTrack, PlaysWholeSamplesEndToEndAroundTheRing) {
  ASSERT_OK(Prepare());
  EXPECT_OK(Transfer(203));
  EXPECT_EQ(transfer.transferSize, 200u);
  EXPECT_THAT(
      (std::array{transfer.deviceAddress1, transfer.deviceSize1, transfer.deviceAddress2, transfer.deviceSize2}),
      ElementsAre(0x10C8, 56, 0x1000, 0));

  host[56] = 0xAB;
  // The room of 99 bytes limits the frame to 24 samples, 96 bytes. It starts at offset 200, so 56
  // bytes reach the end of the ring and 40 go to its start, which is why host byte 56 lands at
  // 0x1000.
  EXPECT_OK(Transfer(200, /*room=*/99));
  EXPECT_EQ(transfer.samplePosition, 50u);
  EXPECT_EQ(transfer.status.sampleCount, 24u);
  EXPECT_THAT(board.Transfers(), ElementsAre(ToCard(0x1000, 200), ToCard(0x10C8, 56), ToCard(0x1000, 40)));
  EXPECT_THAT(board.ReadMemory(0x1000, 1), ElementsAre(0xAB));
  EXPECT_THAT(
      reports.Reports(),
      Contains(Report{
          53, 6, "VexaAudioTrack::TransferAudioBuffer() transfer from host  slot 1  last address 00001000  size 40"}));

  HandOver(1);
  EXPECT_EQ(tasks[1][0].taskValue, 200u);
  ASSERT_OK(Prepare());
  EXPECT_OK(Transfer(4));
  EXPECT_EQ(transfer.samplePosition, 74u);
}

TEST_F(AudioTrack, MovesNothingOfAFrameThatIsEmptyOrLargerThanTheRing) {
  ASSERT_OK(Prepare());
  EXPECT_EQ(Transfer(3), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Transfer(260), QAZ_STATUS_BAD_PARAM);
  EXPECT_THAT(board.Transfers(), IsEmpty());
  // Both refused frames still count as queued; only their data was left out.
  EXPECT_EQ(Get(track, &VexaAudioTrack::GetAudioTrackStatus).bufferLevel, 2u);
  EXPECT_OK(Transfer(256));
}

TEST_F(AudioTrack, NamesTheAreaOfACapturedFrameBeforeItsTransfer) {
  track.SetCaptureMode(true);
  ASSERT_OK(Prepare());
  RunSlot(0);
  EXPECT_EQ(track.WaitForAudioBuffer(0), QAZ_STATUS_TIMEOUT);
  RunSlot(1);
  EXPECT_OK(track.WaitForAudioBuffer(0));
  RunSlot(2);

  EXPECT_THAT(NextArea(), ElementsAre(0x1000, 96, 0, 0));
  EXPECT_OK(Transfer(0));
  EXPECT_OK(Transfer(0, /*room=*/10));
  EXPECT_EQ(transfer.deviceSize1, 8u);
  // The third frame starts 2 * 96 = 0xC0 into the ring although only 8 bytes of the second were
  // fetched: a short transfer does not shift the frames after it.
  EXPECT_THAT(NextArea(), ElementsAre(0x10C0, 64, 0x1000, 32));
  EXPECT_OK(Transfer(0));
  EXPECT_THAT(board.Transfers(),
              ElementsAre(FromCard(0x1000, 96), FromCard(0x1060, 8), FromCard(0x10C0, 64), FromCard(0x1000, 32)));
}

TEST_F(AudioTrack, ResynchronisesOnceForADriftBeyondTheTolerance) {
  track.SetTransferMode(false);
  track.AddWidget(&second);
  ASSERT_OK(Prepare());
  widget.drift = 4;
  // Drift is in bytes. 480 samples are 10 ms at 48 kHz and still within the tolerance, one sample
  // more is not.
  second.drift = -480 * 4;
  RunSlot(0);
  EXPECT_FALSE(Resyncs(1));
  EXPECT_FALSE(Resyncs(2));

  second.drift = -481 * 4;
  Complete(1);
  EXPECT_THAT(reports.Reports(), Contains(Report{52, 4, "VexaAudioTrack::SlotDone() slot 1  sync error -481"}));
  // Slot 2 was handed over before slot 1 reported the drift, so slot 3 is the first that can carry
  // the request.
  EXPECT_TRUE(Resyncs(3));
  Complete(2);
  EXPECT_FALSE(Resyncs(0)) << "one is under way";
  Complete(3);
  EXPECT_EQ(State(0)[2], 1u);

  Complete(0);
  EXPECT_FALSE(Resyncs(1, /*state=*/0x40));
  EXPECT_FALSE(Resyncs(2)) << "the drop has cancelled the request";
  EXPECT_EQ(Get(track, &VexaAudioTrack::GetAudioTrackStatus).resyncCount, 1u);
}

TEST_F(AudioTrack, SpreadsTheSamplesToPlayOverTheFrames) {
  ASSERT_OK(Prepare());
  std::vector<uint32_t> samples;
  for (int i = 0; i < 5; ++i) {
    // The count follows the frame number, not the bytes moved: one sample per transfer still gives
    // the uneven share of 1601.6 a frame.
    samples.push_back(Get(track, &VexaAudioTrack::GetSamplesForNextTransfer));
    Transfer(4);
  }
  EXPECT_THAT(samples, ElementsAre(1601, 1602, 1601, 1602, 1602));
}

TEST_F(AudioTrack, DoesNotPrepareWithoutARing) {
  widget.setUpStatus = QAZ_STATUS_IO;
  EXPECT_EQ(Prepare(), QAZ_STATUS_IO);
  widget = {};
  widget.ringSize = 0;
  EXPECT_EQ(Prepare(), QAZ_STATUS_FAIL);
  EXPECT_TRUE(reports.Contains("VexaAudioTrack::Prepare() prepare failed  ring size 0  sample size 4  num streams 1"));
  EXPECT_EQ(Transfer(4), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
