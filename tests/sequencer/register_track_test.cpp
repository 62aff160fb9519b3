/*
 * Tests how a register track passes its slots between the client and the sequencer. Without a sync
 * mode the slots renew themselves; with sync read a finished slot waits until its result is read;
 * with both modes a slot goes from writer to sequencer to reader and back. The tests run or flush
 * slots and then check who may act next, through the levels, the waits and the transfer results.
 * Data goes out through the task values that widgets write and comes back through the task
 * results.
 */
#include <future>

#include "tests/sequencer/track_test.h"

namespace vexa::test {
namespace {

class RegisterTrack : public TrackTest<VexaRegisterTrack, FakeTimeCode> {
 protected:
  void PrepareFor(bool write, bool read) {
    // The modes are set before preparing, because preparing already queues the slots when neither
    // sync mode is on.
    EXPECT_OK(track.SetSyncWriteMode(write));
    EXPECT_OK(track.SetSyncReadMode(read));
    ASSERT_OK(Prepare());
  }

  // The slots queued, the writes queued, the reads waiting and the last number.
  std::array<uint32_t, 4> Levels() {
    const auto status = Get(track, &VexaRegisterTrack::GetTrackStatus);
    return {status.slotsQueued, status.writesQueued, status.readsWaiting, status.lastSyncNumber};
  }

  VexaRegisterTrackData data;
};

TEST_F(RegisterTrack, RenewsEachSlotByItselfWithoutASyncMode) {
  PrepareFor(false, false);
  EXPECT_THAT(Levels(), ElementsAre(4, 0, 0, 3));
  RunSlot(0);
  EXPECT_THAT(Levels(), ElementsAre(3, 0, 0, 4));
  EXPECT_EQ(track.TransferWriteData(&data), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.TransferReadData(&data), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.WaitForReadData(0), QAZ_STATUS_FAIL);

  Flush(1, 0);
  EXPECT_THAT(Levels(), ElementsAre(3, 0, 0, 11));
}

TEST_F(RegisterTrack, HoldsASlotUntilItsResultIsReadAndDeliversThatOnce) {
  PrepareFor(false, true);
  for (uint32_t slot = 0; slot < 4; ++slot) RunSlot(slot, slot == 3 ? -1 : kRun);
  // Slot 0 has run but is not queued again, since its result would be overwritten before anyone
  // had read it.
  EXPECT_EQ(track.TaskValid(0), 0u);
  EXPECT_THAT(Levels(), ElementsAre(0, 0, 4, 3));

  for (uint32_t number = 0; number < 4; ++number) {
    EXPECT_OK(track.TransferReadData(&data));
    EXPECT_EQ(data.syncNumber, number);
    EXPECT_EQ(data.status.slotStatus, number == 3 ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS);
    EXPECT_TRUE(data.status.bufferComplete);
  }
  EXPECT_EQ(track.WaitForReadData(0), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(track.TransferReadData(&data), QAZ_STATUS_FAIL);

  // Reading number 0 has queued slot 0 again, now as number 4.
  RunSlot(0);
  EXPECT_OK(track.TransferReadData(&data));
  EXPECT_EQ(data.syncNumber, 4u);
}

TEST_F(RegisterTrack, KeepsAResultThatAFlushOvertakesForTheReaderWithSyncRead) {
  PrepareFor(false, true);
  RunSlot(0);
  Flush(1, 1);  // The driver keeps only slot 1; the walk passes 2, 3 and the completed slot 0.
  EXPECT_THAT(Levels(), ElementsAre(3, 0, 1, 11));

  EXPECT_OK(track.TransferReadData(&data));
  EXPECT_EQ(data.syncNumber, 0u);
  EXPECT_EQ(data.status.slotStatus, QAZ_STATUS_SUCCESS);
  // The flush left slot 0 alone because it held an unread result; the read is what queues it
  // again.
  EXPECT_EQ(track.TaskValid(0), 1u);
}

TEST_F(RegisterTrack, AlternatesAWriterAndAReaderWithBothModes) {
  PrepareFor(true, true);
  EXPECT_EQ(track.GetTrackFlags(), 7u);
  // Nothing has been written yet, so there is no result to read.
  EXPECT_EQ(track.TransferReadData(nullptr), QAZ_STATUS_FAIL);
  data.context = this;
  for (int i = 0; i < 4; ++i) EXPECT_OK(track.TransferWriteData(&data));
  EXPECT_THAT(Levels(), ElementsAre(4, 4, 0, 3));

  auto writer = std::async(std::launch::async, [this] { return track.WaitForWriteData(5000); });
  auto reader = std::async(std::launch::async, [this] { return track.WaitForReadData(5000); });
  // Both threads have to be waiting before slot 0 runs. Otherwise the reader might find the result
  // at once and the wake-up would go untested.
  clock.Settle(2);
  RunSlot(0);
  EXPECT_OK(reader.get());
  // All four slots are taken. The finished slot 0 belongs to the reader first, so a write still
  // finds no place.
  EXPECT_EQ(track.TransferWriteData(nullptr), QAZ_STATUS_FAIL);

  clock.Settle(1);
  // Clearing the record proves that the context read back was kept with the slot since the write.
  data.Clear();
  EXPECT_OK(track.TransferReadData(&data));
  EXPECT_EQ(data.context, this);
  EXPECT_OK(writer.get());
}

TEST_F(RegisterTrack, GivesAFlushedWrittenExchangeToTheReaderBeforeTheWriterWithBothModes) {
  PrepareFor(true, true);
  EXPECT_OK(track.TransferWriteData(nullptr));
  Flush(kNone, kNone);
  // The flushed slot is not free for writing yet: the reader has to learn of the flush first, and
  // only its read gives the slot back.
  EXPECT_EQ(track.TransferWriteData(nullptr), QAZ_STATUS_FAIL);
  VexaRegisterTrackData read;
  EXPECT_OK(track.TransferReadData(&read));
  EXPECT_TRUE(read.status.bufferFlushed);
  EXPECT_EQ(track.TransferReadData(nullptr), QAZ_STATUS_FAIL);
  EXPECT_OK(track.TransferWriteData(nullptr));
}

TEST_F(RegisterTrack, KeepsAResultThatAFlushOvertakesForTheReaderWithBothModes) {
  PrepareFor(true, true);
  EXPECT_OK(track.TransferWriteData(nullptr));
  EXPECT_OK(track.TransferWriteData(nullptr));
  RunSlot(0);
  Flush(1, 1);  // The driver keeps only slot 1; the walk passes 2, 3 and the completed slot 0.

  VexaRegisterTrackData read;
  EXPECT_OK(track.TransferReadData(&read));
  EXPECT_EQ(read.syncNumber, 0u);
  // The slot had succeeded before the flush, so it keeps that status and is marked as flushed as
  // well.
  EXPECT_EQ(read.status.slotStatus, QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(read.status.bufferFlushed);
  EXPECT_OK(track.TransferWriteData(nullptr));
}

TEST_F(RegisterTrack, CallsEveryWidgetAndGivesTheFirstFailure) {
  track.AddWidget(&second);
  PrepareFor(true, true);
  widget.taskStatus = QAZ_STATUS_IO;
  VexaTimeCodeWriteTrackData written;
  written.timeCodeLow = 5;
  EXPECT_EQ(track.TransferWriteData(&written), QAZ_STATUS_IO);
  EXPECT_EQ(written.status.slotStatus, QAZ_STATUS_IO);
  // Entry 2 belongs to the second widget. The 5 shows that it was called after the first had
  // failed, although the first failure is what the call returns.
  EXPECT_EQ(tasks[0][2].taskValue, 5u);
  EXPECT_TRUE(
      reports.Contains("VexaRegisterTrack::TransferWriteData() register wrtie transfer failed  status fffffff8"));

  RunSlot(0);
  // The result is put in after the slot has run and is still found, so the widgets read the task
  // entries during the transfer, not on completion.
  tasks[0][3].taskResult = 6;
  VexaTimeCodeReadTrackData read;
  EXPECT_EQ(track.TransferReadData(&read), QAZ_STATUS_IO);
  EXPECT_EQ(read.status.slotStatus, QAZ_STATUS_IO);
  EXPECT_EQ(read.timeCodeLow, 6u);
}

// A track derived by a client, which reads what Release keeps of the ring.
class ClientRegisterTrack : public VexaRegisterTrack {
 public:
  std::array<uint32_t, 5> Kept() const { return {mSlotCount, mWriteSlot, mReadSlot, mSyncCount, mLastSyncNumber}; }
};

class ClientRegister : public TrackTest<ClientRegisterTrack, FakeTimeCode> {};

TEST_F(ClientRegister, KeepsTheSlotCountThePlacesAndTheNumbersOverRelease) {
  ASSERT_OK(track.SetSyncWriteMode(true));
  ASSERT_OK(Prepare());
  VexaRegisterTrackData data;
  ASSERT_OK(track.TransferWriteData(&data));
  RunSlot(0);
  ASSERT_OK(track.Release());
  // The write slot and the read slot have both moved on to 1, one exchange is counted, and the
  // last one has number 0.
  EXPECT_THAT(track.Kept(), ElementsAre(4, 1, 1, 1, 0));
  ASSERT_OK(Prepare());
  // Preparing again resets the places and the last number but not the running count. With sync
  // write no slot is queued until the client writes, so there is no last number yet.
  EXPECT_THAT(track.Kept(), ElementsAre(4, 0, 0, 1, kNone));
}

}  // namespace
}  // namespace vexa::test
