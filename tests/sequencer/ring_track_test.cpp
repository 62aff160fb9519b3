// What all five kinds of track have in common, through each kind's own operations.

#include <future>

#include "tests/sequencer/track_test.h"

namespace vexa::test {
namespace {

std::array<uint8_t, 16> gData;

// Maps one track class onto the common shape of Wait, Transfer and Find, so that a test written
// once against a kind runs with each track's own calls. The adapters below must keep the same
// signatures, and Track and Widget choose the types that the fixture is built on.
struct Video {
  using Track = VexaVideoTrack;
  using Widget = FakeVideo;
  // Number expected for the first buffer after a second Prepare, when only number 0 was given out
  // before it. Here the count moves on by a whole lap of the four-slot ring, 0 + 4 = 4, while the
  // audio, frame and effect tracks go on with 1.
  static constexpr uint32_t kFirstOfSecondSequence = 4;

  static QazStatus Wait(Track& track, uint32_t ms) { return track.WaitForVideoBuffer(ms); }
  static QazStatus Transfer(Track& track, uint32_t& number) {
    VexaVideoTrackTransfer transfer(gData.data(), 16);
    VEXA_TRY(track.TransferVideoBuffer(transfer));
    return number = transfer.bufferNumber, QAZ_STATUS_SUCCESS;
  }
  // Carries two results: the returned status tells whether the number is still known, and
  // slotStatus tells how its slot ended. When the lookup fails, slotStatus stays as the caller set
  // it.
  static QazStatus Find(Track& track, uint32_t number, QazStatus& slotStatus) {
    VexaVideoTrackBufferStatus status;
    VEXA_TRY(track.GetVideoBufferStatus(number, status));
    return slotStatus = QazStatus(status.slotStatus), QAZ_STATUS_SUCCESS;
  }
};

struct Audio {
  using Track = VexaAudioTrack;
  using Widget = FakeAudio;
  static constexpr uint32_t kFirstOfSecondSequence = 1;

  static QazStatus Wait(Track& track, uint32_t ms) { return track.WaitForAudioBuffer(ms); }
  static QazStatus Transfer(Track& track, uint32_t& number) {
    VexaAudioTrackTransfer transfer(gData.data(), 16, 16);
    VEXA_TRY(track.TransferAudioBuffer(transfer));
    return number = transfer.bufferNumber, QAZ_STATUS_SUCCESS;
  }
  static QazStatus Find(Track& track, uint32_t number, QazStatus& slotStatus) {
    VexaAudioTrackBufferStatus status;
    VEXA_TRY(track.GetAudioBufferStatus(number, status));
    return slotStatus = QazStatus(status.slotStatus), QAZ_STATUS_SUCCESS;
  }
};

struct Frame {
  using Track = VexaFrameTrack;
  using Widget = FakeFrames;
  static constexpr uint32_t kFirstOfSecondSequence = 1;

  static QazStatus Wait(Track& track, uint32_t ms) { return track.WaitForTrackBuffer(ms); }
  static QazStatus Transfer(Track& track, uint32_t& number) {
    VexaFrameTrackBuffer buffer;
    buffer.hostBuffer = gData.data();
    // Both sizes are given, the room in the host buffer and the bytes to move; the number comes
    // back in the same struct.
    buffer.hostBufferSize = buffer.dataSize = 16;
    VEXA_TRY(track.TransferTrackBuffer(&buffer));
    return number = buffer.bufferNumber, QAZ_STATUS_SUCCESS;
  }
  static QazStatus Find(Track& track, uint32_t number, QazStatus& slotStatus) {
    VexaFrameTrackBufferStatus status;
    VEXA_TRY(track.GetTrackBufferStatus(number, status));
    return slotStatus = QazStatus(status.slotStatus), QAZ_STATUS_SUCCESS;
  }
};

// A transfer of this kind takes no host buffer, so it is not part of BufferKinds and skips the DMA
// tests.
struct Effect {
  using Track = VexaEffectTrack;
  using Widget = FakeEffect;
  static constexpr uint32_t kFirstOfSecondSequence = 1;

  static QazStatus Wait(Track& track, uint32_t ms) { return track.WaitForCompleteEffect(ms); }
  static QazStatus Transfer(Track& track, uint32_t& number) { return track.TransferEffect(&number); }
  static QazStatus Find(Track& track, uint32_t number, QazStatus& status) {
    return track.GetEffectStatus(number, status);
  }
};

struct TimeCode {
  using Track = VexaTimeCodeWriteTrack;
  using Widget = FakeTimeCode;
  static constexpr uint32_t kFirstOfSecondSequence = 4;

  static QazStatus Wait(Track& track, uint32_t ms) { return track.WaitForTimeCodeData(ms); }
  static QazStatus Transfer(Track& track, uint32_t& number) {
    VexaTimeCodeWriteTrackData data;
    VEXA_TRY(track.TransferTimeCodeData(&data));
    return number = data.syncNumber, QAZ_STATUS_SUCCESS;
  }
  static QazStatus Find(Track& track, uint32_t number, QazStatus& slotStatus) {
    VexaRegisterTrackSyncStatus status;
    VEXA_TRY(track.GetRegisterDataStatus(number, status));
    return slotStatus = QazStatus(status.slotStatus), QAZ_STATUS_SUCCESS;
  }
};

// The base class depends on Kind, so its members are reached through this->; without it the
// compiler would not look them up there.
template <typename Kind>
class AnyTrack : public TrackTest<typename Kind::Track, typename Kind::Widget> {
 protected:
  QazStatus Wait(uint32_t ms) { return Kind::Wait(this->track, ms); }

  QazStatus Transfer() {
    uint32_t number = 0;
    return Kind::Transfer(this->track, number);
  }

  // Returns the numbers in the order of the transfers, so a test can check how they run on. A
  // refused transfer marks the test as failed but does not end the loop.
  std::vector<uint32_t> Queue(size_t count) {
    std::vector<uint32_t> numbers(count);
    for (uint32_t& number : numbers) EXPECT_OK(Kind::Transfer(this->track, number));
    return numbers;
  }

  // Keeps "not found" apart from "found, but the slot failed": the first is nullopt, the second a
  // value of QAZ_STATUS_FAIL. A failed lookup may only answer QAZ_STATUS_FAIL; any other status
  // fails the test.
  std::optional<QazStatus> Find(uint32_t number) {
    QazStatus slotStatus{};
    const QazStatus status = Kind::Find(this->track, number, slotStatus);
    if (status == QAZ_STATUS_SUCCESS) return slotStatus;
    EXPECT_EQ(status, QAZ_STATUS_FAIL);
    return std::nullopt;
  }

  // The clock stands still, so the wait ends only if it is woken.
  std::future<QazStatus> StandInWait() {
    // The launch policy forces a second thread. A deferred call would not begin before get(), and
    // the test would then block itself.
    auto result = std::async(std::launch::async, [this] { return Wait(5000); });
    // The caller goes on only after this, since a wake-up that came before the wait had begun
    // would prove nothing.
    this->clock.Settle();
    return result;
  }

  // Holds for a track that has no ring or does not take part in hand-overs. Wait(0) must answer
  // FAIL and not TIMEOUT, so that a caller can tell a pointless wait from a ring that is merely
  // full.
  void ExpectRefusals() {
    EXPECT_EQ(Wait(0), QAZ_STATUS_FAIL);
    EXPECT_EQ(Transfer(), QAZ_STATUS_FAIL);
    EXPECT_EQ(Find(0), std::nullopt);
  }

  // TaskValid has no status to return and answers 0 for a bad slot. The null track data shows that
  // SequenceState judges the slot number first.
  void ExpectNoSuchSlot(uint32_t slot) {
    VexaSequencerData data{.slot = slot};
    EXPECT_EQ(this->track.TaskValid(slot), 0u);
    EXPECT_EQ(this->track.SlotValid(&data), QAZ_STATUS_RANGE);
    EXPECT_EQ(this->track.SlotDone(&data), QAZ_STATUS_RANGE);
    EXPECT_EQ(this->track.SequenceState(&data, nullptr), QAZ_STATUS_RANGE);
  }
};

using Kinds = testing::Types<Video, Audio, Frame, Effect, TimeCode>;
TYPED_TEST_SUITE(AnyTrack, Kinds);

TYPED_TEST(AnyTrack, LaysItsWidgetsEndToEndAndKeepsThemWhilePrepared) {
  auto& subject = this->track;
  this->second.extraDepth = 3;
  EXPECT_EQ(subject.AddWidget(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(subject.RemoveWidget(&this->second), QAZ_STATUS_FAIL);
  EXPECT_OK(subject.AddWidget(&this->second));
  EXPECT_OK(subject.AddWidget(&this->widget));
  EXPECT_OK(subject.RemoveWidget(&this->widget));
  EXPECT_OK(subject.SetTrackAdvance(2));
  EXPECT_EQ(subject.NumTasksRequired(), 4u);
  // The widget's extra depth of 3 and the track's advance of 2 add up to 5.
  EXPECT_EQ(subject.PipelineDepthRequired(), 5u);
  EXPECT_EQ(subject.GetTrackFlags(), 6u);

  ASSERT_OK(this->Prepare());
  EXPECT_EQ(subject.AddWidget(&this->widget), QAZ_STATUS_FAIL);
  EXPECT_EQ(subject.RemoveWidget(&this->widget), QAZ_STATUS_FAIL);
  EXPECT_EQ(subject.SetTrackAdvance(0), QAZ_STATUS_FAIL);

  this->second.setUpStatus = this->second.queryStatus = QAZ_STATUS_IO;
  // The two queries return unsigned numbers, so a widget's error passes through them as its bit
  // pattern: QAZ_STATUS_IO is -8, which reads 0xFFFFFFF8. A caller has to test for such values
  // before using them as a count.
  EXPECT_EQ(subject.NumTasksRequired(), 0xFFFFFFF8u);
  EXPECT_EQ(subject.PipelineDepthRequired(), 0xFFFFFFF8u);
  EXPECT_OK(subject.Release());
  // A second Release succeeds but must not reach the widgets again, which the release count of 1
  // confirms.
  EXPECT_OK(subject.Release());
  EXPECT_EQ(this->widget.releases, 1);
  EXPECT_EQ(this->reports.Count("failed  status fffffff8"), 3);
}

TYPED_TEST(AnyTrack, ReleasesItsWidgetsWhenItIsDestroyed) {
  {
    // The inner scope destroys the track while it is still prepared, so the one release counted
    // below can only come from its destructor.
    typename TypeParam::Track other;
    other.AddWidget(&this->second);
    ASSERT_OK(other.Prepare(VEXA_SequencerMode_ValidWait, 4, 25, 1, nullptr));
  }
  EXPECT_EQ(this->second.releases, 1);
}

TYPED_TEST(AnyTrack, RefusesCallsWithoutARingOrAWorker) {
  this->ExpectRefusals();
  this->ExpectNoSuchSlot(0);
  this->Flush(0, 0);
  EXPECT_EQ(this->track.Prepare(VEXA_SequencerMode_ValidWait, 0, 25, 1, nullptr), QAZ_STATUS_RANGE);

  ASSERT_OK(this->Prepare(VEXA_SequencerMode_FreeRun));
  this->ExpectRefusals();
  // Slot 4 is the first one past the ring here, whereas before Prepare and after Release even slot
  // 0 is out of range.
  this->ExpectNoSuchSlot(4);

  ASSERT_OK(this->Prepare());
  this->Queue(1);
  this->track.Release();
  this->ExpectRefusals();
  this->ExpectNoSuchSlot(0);
  this->Flush(0, 0);
}

TYPED_TEST(AnyTrack, QueuesUntilTheRingIsFullAndThenWaitsForACompletion) {
  ASSERT_OK(this->Prepare());
  EXPECT_OK(this->Wait(0));
  EXPECT_EQ(this->track.TaskValid(0), 0u);
  // Preparing alone must not wake the sequencer; the event is signalled once something has been
  // queued.
  EXPECT_FALSE(this->sequencerEvent.IsSignalled());

  EXPECT_THAT(this->Queue(4), ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(this->sequencerEvent.IsSignalled());
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_FAIL);
  // The ring is full and nothing completes, so the wait uses up its whole time on the test clock.
  EXPECT_EQ(this->Wait(40), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(this->clock.ElapsedMs(), 40);

  auto waited = this->StandInWait();
  this->RunSlot(0);
  this->RunSlot(1);
  EXPECT_OK(waited.get());
  // Number 4 goes into slot 0, as 4 mod 4 = 0, and that slot is free again because it has run.
  EXPECT_THAT(this->Queue(1), ElementsAre(4));
  EXPECT_THAT(this->State(2), ElementsAre(0, 1, 0));
}

TYPED_TEST(AnyTrack, EndsAWaitWhenAnotherThreadReleasesOrFlushes) {
  ASSERT_OK(this->Prepare());
  this->Queue(4);
  auto waited = this->StandInWait();
  // A flush that keeps no slot empties the ring, so the waiter gets its room and succeeds. After a
  // Release there is no ring left to wait for, and the same wait ends with FAIL.
  this->Flush(kNone, kNone);
  EXPECT_OK(waited.get());

  this->Queue(4);
  waited = this->StandInWait();
  this->track.Release();
  EXPECT_EQ(waited.get(), QAZ_STATUS_FAIL);
}

TYPED_TEST(AnyTrack, FindsANumberInTheRingAndThenInTheHistory) {
  ASSERT_OK(this->Prepare());
  EXPECT_EQ(this->Find(0), std::nullopt);
  EXPECT_EQ(this->Find(kNone), std::nullopt);

  this->Queue(4);
  this->RunSlot(0, /*state=*/-1);
  EXPECT_EQ(this->Find(0), QAZ_STATUS_FAIL);
  this->Queue(1);
  // Slot 0 now holds number 4, so the answer for number 0 has to come from the history, with the
  // failure that the slot ended with.
  EXPECT_EQ(this->Find(0), QAZ_STATUS_FAIL);

  // Numbers 1 to 4 complete in ring order. The last of them runs in slot 0 and replaces what was
  // remembered there of number 0.
  for (const uint32_t slot : {1, 2, 3, 0}) this->RunSlot(slot);
  EXPECT_EQ(this->Find(4), QAZ_STATUS_SUCCESS);
  this->reports.Clear();
  EXPECT_EQ(this->Find(0), std::nullopt);
  // The text starts in the middle of the method name because the lookup is named differently in
  // each track, though each name ends in Status.
  EXPECT_TRUE(this->reports.Contains("Status() buffer number does not match  request 0  buffer 4"));
}

TYPED_TEST(AnyTrack, NumbersOnAfterASecondPrepare) {
  ASSERT_OK(this->Prepare());
  this->Queue(1);
  ASSERT_OK(this->Prepare());
  EXPECT_THAT(this->Queue(1), ElementsAre(TypeParam::kFirstOfSecondSequence));
  EXPECT_NE(this->Find(TypeParam::kFirstOfSecondSequence), std::nullopt);
  EXPECT_EQ(this->Find(0), std::nullopt);
}

TYPED_TEST(AnyTrack, RefillsAFlushedRingBehindTheLastKeptSlotWithTheNumbersOfTheNextLap) {
  ASSERT_OK(this->Prepare());
  this->Queue(3);
  // Keeps slots 0 and 1 and drops number 2 from slot 2. That slot is refilled with 2 + 4 = 6 and
  // not with 2 again, so a dropped number is not given out twice; slot 3 follows with 7, and the
  // ring is full.
  this->Flush(1, 0);
  EXPECT_EQ(this->track.TaskValid(1), 1u);
  EXPECT_EQ(this->track.TaskValid(2), 0u);
  EXPECT_THAT(this->Queue(2), ElementsAre(6, 7));
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_FAIL);
}

template <typename Kind>
class AnyBufferTrack : public AnyTrack<Kind> {
 protected:
  // Another thread acts while the next DMA runs, which it could not if the transfer held the lock.
  void DuringDma(std::function<void()> act) {
    // The hook sees each message, but act may run only once. The exchange empties it before the
    // thread starts, so messages that act itself causes find nothing to run. Joining inside the
    // hook keeps the DMA open until act is done.
    this->board.OnMessage([act](const sim::Message&) mutable {
      if (act) std::thread(std::exchange(act, {})).join();
    });
  }
};

using BufferKinds = testing::Types<Video, Audio, Frame>;
TYPED_TEST_SUITE(AnyBufferTrack, BufferKinds);

TYPED_TEST(AnyBufferTrack, NeedsADmaWidget) {
  typename TypeParam::Track other;
  EXPECT_EQ(other.Initialize(nullptr), QAZ_STATUS_NULL);
  // The bench is a temporary that lasts only until this call has returned.
  EXPECT_EQ(other.Initialize(&Bench(kFemu).device), QAZ_STATUS_FAIL);
}

TYPED_TEST(AnyBufferTrack, CyclesWithoutTheApplicationWhenTransferModeIsOff) {
  EXPECT_OK(this->track.SetTransferMode(false));
  EXPECT_OK(this->track.SetCaptureMode(true));
  EXPECT_EQ(this->track.GetTrackFlags(), 1u);
  ASSERT_OK(this->Prepare());
  // Nothing was queued, yet slot 0 can run a second time: without transfers a slot needs no refill
  // between laps.
  for (const uint32_t slot : {0, 1, 2, 3, 0}) this->RunSlot(slot);
  EXPECT_EQ(this->Wait(0), QAZ_STATUS_FAIL);
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_FAIL);
  EXPECT_THAT(this->State(0), ElementsAre(3, 0, 0));
}

TYPED_TEST(AnyBufferTrack, HandsTheSlotOverEvenIfTheDmaFails) {
  ASSERT_OK(this->Prepare());
  this->board.FailMessage(0, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_DISABLED);
  // The caller gets the DMA's own error, but the slot counts as queued all the same, so the
  // sequence does not stall on it.
  EXPECT_EQ(this->track.TaskValid(0), 1u);
  EXPECT_TRUE(this->reports.Contains("Buffer() frame dma failed  status fffffff7"));
}

TYPED_TEST(AnyBufferTrack, FailsATransferThatIsReleasedDuringItsDma) {
  ASSERT_OK(this->Prepare());
  this->DuringDma([this] { this->track.Release(); });
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_FAIL);

  ASSERT_OK(this->Prepare());
  // A new Prepare leaves the track with a ring again, so checking for a ring after the DMA is not
  // enough. The transfer belongs to the old one and must leave slot 0 of the new one empty.
  this->DuringDma([this] { this->Prepare(); });
  EXPECT_EQ(this->Transfer(), QAZ_STATUS_FAIL);
  EXPECT_EQ(this->track.TaskValid(0), 0u);
}

TYPED_TEST(AnyBufferTrack, DropsATransferThatIsFlushedDuringItsDma) {
  ASSERT_OK(this->Prepare());
  this->Queue(2);
  this->DuringDma([this] { this->Flush(0, 0); });
  // Numbers 0 and 1 are queued and this transfer is number 2 when the flush keeps slot 0 only. It
  // still reports success, but slot 2 stays empty, and the ring refills from slot 1 with 1 + 4 =
  // 5.
  this->Queue(1);
  EXPECT_EQ(this->track.TaskValid(2), 0u);
  EXPECT_THAT(this->Queue(3), ElementsAre(5, 6, 7));
}

}  // namespace
}  // namespace vexa::test
