/*
 * Runs a video track against fake widgets and a simulated board, and checks how one picture moves
 * through DMA, hand-over to a slot, completion and flush. A typical test prepares the track,
 * queues pictures from host memory, steps slots with the fixture's helpers, then reads back
 * status, board transfers and reports. For playout the transfer comes before the hand-over. For
 * capture the order is reversed, and the picture takes its number when the slot is handed over. A
 * derived track class then reads the ring through its protected members.
 */
#include <type_traits>

#include "tests/sequencer/track_test.h"

namespace vexa::test {
namespace {

class VideoTrack : public TrackTest<VexaVideoTrack, FakeVideo> {
 protected:
  VexaVideoTrackStatus Status() { return Get(track, &VexaVideoTrack::GetTrackStatus); }

  // Transfer started and done, slot valid and done, buffer complete and flushed.
  std::string Progress(uint32_t number) {
    VexaVideoTrackBufferStatus status;
    // A fatal googletest assertion can stand only in a function returning void, so this helper,
    // which returns a string, uses the non-fatal form.
    EXPECT_OK(track.GetVideoBufferStatus(number, status));
    std::string flags;
    // The order of this list fixes the digit positions. For example, "111000" is a picture whose
    // transfer started and finished and whose slot is valid but not yet done.
    for (const bool flag : {status.transferStarted, status.transferDone, status.slotValid, status.slotDone,
                            status.bufferComplete, status.bufferFlushed}) {
      flags += flag ? '1' : '0';
    }
    return flags;
  }

  // 64 bytes fill a device slot exactly: the tests below see the next slot 64 bytes further on,
  // and a transfer of 65 is refused.
  VexaVideoTrackTransfer transfer{host.data(), 64};
};

TEST_F(VideoTrack, PlaysAPictureFromTheFrameOfItsLastWidget) {
  second.address = 0x8000;
  track.AddWidget(&second);
  ASSERT_OK(Prepare());
  // For slot 3 the low digits are the slot number and the rest is the widget's address, so the
  // second widget's value is 0x8000 + 3.
  EXPECT_EQ(std::pair(tasks[3][0].taskValue, tasks[3][2].taskValue), std::pair(0x1003u, 0x8003u));
  EXPECT_EQ(Status().lastBufferNumber, kNone);

  transfer.context = this;
  ASSERT_OK(track.TransferVideoBuffer(transfer));
  // The DMA goes to the second widget's memory at 0x8000, not to the first one's at 0x1000, which
  // is what makes the last widget the source of the address.
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::ToCard(0x8000, 64)));
  EXPECT_EQ(transfer.deviceAddress, 0x8000u);
  EXPECT_EQ(transfer.status.context, this);
  // The transfer has finished, but the slot has not been shown yet, so its own status is still
  // unknown.
  EXPECT_EQ(transfer.status.slotStatus, QAZ_STATUS_UNKNOWN);
  // One slot further on: 0x8000 + 64 = 0x8040.
  EXPECT_EQ(Get(track, &VexaVideoTrack::NextVideoBufferDeviceAddress), 0x8040u);
  EXPECT_EQ(Status().bufferLevel, 1u);

  EXPECT_EQ(Progress(0), "110000");
  // Drops the reports made so far, so that the exact list below holds just those of the hand-over
  // and the completion.
  reports.Clear();
  HandOver(0);
  EXPECT_EQ(Progress(0), "111000");
  Complete(0);
  // Completion sets both the slot-done and the buffer-complete digit; the flushed digit stays 0.
  EXPECT_EQ(Progress(0), "111110");
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{46, 6, "VexaVideoTrack::SlotValid() slot 0  valid count 0  time 100"},
                          Report{46, 6, "VexaVideoTrack::SlotDone() slot 0  valid count 0  time 200  slot count 0"}));
}

TEST_F(VideoTrack, NamesItsUnitAsTheSourceOfItsReports) {
  ASSERT_OK(Prepare());
  // Created after Prepare, so the list starts with the transfer and anything reported during
  // preparation stays out of it.
  const SourceCapture sources;
  ASSERT_OK(track.TransferVideoBuffer(transfer));
  RunSlot(0);
  EXPECT_THAT(sources.Sources(), ElementsAre(SourceCapture::Source{45, "sequencer/videotrack"},
                                             SourceCapture::Source{46, "sequencer/videotrack"}));
}

TEST_F(VideoTrack, NumbersACapturedPictureAtItsHandOver) {
  track.SetCaptureMode(true);
  ASSERT_OK(Prepare());
  HandOver(0);
  HandOver(1);
  // The slot is valid although no transfer has begun, the reverse of the playout order.
  EXPECT_EQ(Progress(0), "001000");
  // Picture 0 has not completed yet, so the wait runs out.
  EXPECT_EQ(track.WaitForVideoBuffer(0), QAZ_STATUS_TIMEOUT);

  Complete(0);
  State(1);
  const VexaVideoTrackStatus status = Status();
  EXPECT_THAT((std::array{status.bufferLevel, status.lastBufferNumber, status.currentBufferNumber, status.currentSlot}),
              ElementsAre(1, 1, 1, 1));
  EXPECT_EQ(status.times[VEXA_SequencerTime_Interrupt], 300);
  // The slot's task stays invalid while its finished picture waits to be fetched, and turns valid
  // again after the transfer below.
  EXPECT_EQ(track.TaskValid(0), 0u);

  ASSERT_OK(track.TransferVideoBuffer(transfer));
  EXPECT_THAT(board.Transfers(), ElementsAre(sim::FromCard(0x1000, 64)));
  EXPECT_EQ(transfer.status.times[VEXA_SequencerTime_Interrupt], 200);
  EXPECT_EQ(Progress(0), "111110");
  EXPECT_EQ(track.TaskValid(0), 1u);
}

TEST_F(VideoTrack, HandsOverASlotWhosePictureItCannotMove) {
  ASSERT_OK(Prepare());
  const struct {
    void* buffer;
    uint32_t size;
    QazStatus status;
  } cases[] = {{nullptr, 64, QAZ_STATUS_SUCCESS},
               {host.data(), 0, QAZ_STATUS_BAD_PARAM},
               {host.data(), 65, QAZ_STATUS_BAD_PARAM}};
  for (const auto& [buffer, size, status] : cases) {
    // Assigns a whole new transfer, so the status left by the previous case cannot satisfy the
    // check.
    transfer = {buffer, size};
    EXPECT_EQ(track.TransferVideoBuffer(transfer), status);
    EXPECT_EQ(transfer.status.transferStatus, status);
  }
  // Each of the three calls used up a slot, the refused ones included, although the board saw no
  // DMA at all.
  EXPECT_EQ(Status().bufferLevel, 3u);
  EXPECT_THAT(board.Transfers(), IsEmpty());
}

TEST_F(VideoTrack, SucceedsWithADmaThatTheDriverAnswersWithOne) {
  ASSERT_OK(Prepare());
  board.FailMessage(0, sim::Failure::Status(QazStatus(1)));
  // The caller gets plain success, while the driver's raw answer of 1 is kept in the transfer's
  // status.
  EXPECT_EQ(track.TransferVideoBuffer(transfer), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(transfer.status.transferStatus, 1);
}

TEST_F(VideoTrack, FlushMarksWhatItDropsAndRewindsTheLastNumber) {
  ASSERT_OK(Prepare());
  for (int i = 0; i < 4; ++i) track.TransferVideoBuffer(transfer);
  RunSlot(0);
  Flush(2, 1);
  // Pictures 0 to 3 were queued and slot 0 has played. The flush drops number 3, which becomes
  // complete and flushed, and keeps number 2, so the last number goes back from 3 to 2.
  EXPECT_THAT((std::array{Progress(0), Progress(2), Progress(3)}), ElementsAre("111110", "110000", "110011"));
  EXPECT_EQ(Status().lastBufferNumber, 2u);
  EXPECT_THAT(reports.Reports(), Contains(Report{45, 6, "VexaVideoTrack::Flush() Flush  current 1  flush 2  dma 3"}));
}

TEST_F(VideoTrack, KeepsACaptureThatIsFlushedDuringItsDmaApartFromTheSlotsNextPicture) {
  track.SetCaptureMode(true);
  ASSERT_OK(Prepare());
  RunSlot(0);
  // The hook runs while the DMA of picture 0 is under way, so the flush and the new hand-over of
  // slot 0 happen inside the transfer call.
  board.OnMessage([this](const sim::Message&) {
    Flush(0, kNone);
    HandOver(0);
  });
  ASSERT_OK(track.TransferVideoBuffer(transfer));
  EXPECT_EQ(transfer.status.bufferNumber, 0u);
  EXPECT_TRUE(transfer.status.bufferFlushed);
  // In a ring of four slots, the next picture of slot 0 after number 0 is number 4. It must show
  // none of the transfer flags of the flushed one.
  EXPECT_EQ(Progress(4), "001000");
}

TEST_F(VideoTrack, OnlyReportsAWidgetThatFailsToPrepareButNotOneThatFailsItsTasks) {
  widget.setUpStatus = QAZ_STATUS_IO;
  // A widget that fails to set up is merely reported and Prepare still succeeds; a widget that
  // fails its tasks, below, makes Prepare return that status.
  EXPECT_OK(Prepare());
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaVideoTrack::Prepare() prepare frame buffer failed  status fffffff8"));
  widget.taskStatus = QAZ_STATUS_DISABLED;
  EXPECT_EQ(Prepare(), QAZ_STATUS_DISABLED);
}

// A track derived by a client, which reads the ring through the names of the track's members and slot fields.
class ClientVideoTrack : public VexaVideoTrack {
 public:
  std::array<uint32_t, 5> Places() const {
    // Tests compare these by position: DMA slot, IO slot, last number, current number, history
    // length.
    return {mDMASlot, mIOSlot, mLastBufferNumber, mCurrentBufferNumber, mSlotHistoryCount};
  }
  std::pair<int64_t, int64_t> Clock() const { return {mClockRate, mClockScale}; }
  SlotInfo Slot(uint32_t slot) const { return mSlotInfo[slot]; }
  uint32_t SlotCount() const { return mSlotCount; }
  // The history is indexed by number modulo its length, so with four entries number 5 shares the
  // entry of number 1.
  uint32_t Kept(uint32_t number) const { return mSlotHistory[number % mSlotHistoryCount].bufferNumber; }
  bool Borrows(const QazEvent* event) const { return mSequencerEvent == event && mDmaIO != nullptr; }
  // Through the track's own lock and event, which it owns by pointer.
  uint32_t LockedDMASlot() const {
    // Locking works in a const method because constness covers the pointer, not the lock it points
    // to.
    const QazAutoLock lock(mTrackLock);
    return mDMASlot;
  }
  bool WakesItself() {
    // Clears first, so that a signal left from earlier cannot produce the answer.
    mTrackEvent->Clear();
    mTrackEvent->Signal();
    return mTrackEvent->IsSignalled();
  }
};

// The names of the ring's places refer to the track's own members, so a track is neither copied nor moved.
static_assert(!std::is_copy_constructible_v<ClientVideoTrack> && !std::is_move_constructible_v<ClientVideoTrack>);
static_assert(!std::is_copy_assignable_v<ClientVideoTrack> && !std::is_move_assignable_v<ClientVideoTrack>);

class ClientVideo : public TrackTest<ClientVideoTrack, FakeVideo> {};

TEST_F(ClientVideo, ReachesTheRingAndItsSlotsByTheirNames) {
  ASSERT_OK(Prepare());
  // Half a slot, so that the host size of 32 can be told apart from the device size of 64 below.
  VexaVideoTrackTransfer transfer{host.data(), 32};
  ASSERT_OK(track.TransferVideoBuffer(transfer));
  ASSERT_OK(track.TransferVideoBuffer(transfer));
  RunSlot(0);
  State(1);
  // Two transfers moved the DMA place to slot 2 and left 1 as the last number; slot 0 has played,
  // so slot 1 with picture 1 is current.
  EXPECT_THAT(track.Places(), ElementsAre(2, 1, 1, 1, 4));
  EXPECT_EQ(track.Clock(), (std::pair<int64_t, int64_t>(30000, 1001)));
  EXPECT_EQ(track.Kept(0), 0u);
  EXPECT_TRUE(track.Borrows(&sequencerEvent));
  EXPECT_EQ(track.LockedDMASlot(), 2u);
  EXPECT_TRUE(track.WakesItself());

  // A copy, so the new number given to it below does not reach the ring.
  VexaVideoTrack::SlotInfo slot = track.Slot(0);
  static_assert(std::is_same_v<decltype(slot.transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(slot.slotStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaVideoTrackBufferStatus::transferStatus), int32_t>);
  static_assert(std::is_same_v<decltype(VexaVideoTrackBufferStatus::slotStatus), int32_t>);
  EXPECT_EQ(slot.slot, 0u);
  EXPECT_EQ(slot.bufferNumber, 0u);
  EXPECT_EQ(slot.hostBuffer, host.data());
  EXPECT_EQ(slot.hostBufferSize, 32u);
  EXPECT_EQ(std::pair(slot.deviceAddress, slot.deviceSize), std::pair(0x1000u, 64u));
  EXPECT_EQ(std::pair(slot.transferStatus, slot.slotStatus), std::pair(2, 2));
  EXPECT_EQ(track.Slot(2).bufferNumber, kNone);

  slot.bufferNumber = 7;
  VexaVideoTrackBufferStatus status;
  VexaVideoTrack::SlotInfo* pointer = &slot;
  // Returns 7, the copy's number, which shows that the status is loaded from the slot passed in
  // and not looked up in the ring.
  track.LoadSlotStatus(pointer, status);
  EXPECT_EQ(std::pair(status.bufferNumber, status.deviceAddress), std::pair(7u, 0x1000u));

  // Release forgets the ring, but not how large the history was.
  ASSERT_OK(track.Release());
  EXPECT_THAT(track.Places(), ElementsAre(0, 0, 0, 0, 4));
  EXPECT_EQ(track.SlotCount(), 0u);
}

TEST_F(VideoTrack, NumbersTheSlotItIsGivenInTheNextBlockOfNumbers) {
  ASSERT_OK(Prepare());
  EXPECT_EQ(track.NextBufferNumber(0), 0u);
  // The counter stands at 1, and so at 1 modulo 4, but not at 5.
  EXPECT_EQ(track.NextBufferNumber(5), 9u);
  // The 9 above left the counter at 10, which is 2 modulo 4, so slot 2 takes 10 as it stands.
  EXPECT_EQ(track.NextBufferNumber(2), 10u);
  // The counter is now 11, at 3 modulo 4, so slot 1 moves on to the block starting at 12 and gets
  // 13.
  EXPECT_EQ(track.NextBufferNumber(1), 13u);
}

}  // namespace
}  // namespace vexa::test
