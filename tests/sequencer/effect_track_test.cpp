/*
 * Checks what an effect track queues, and what it answers, when a widget fails, when its tasks
 * were never initialised and when its transfer mode is off.
 */
#include "tests/sequencer/track_test.h"

namespace vexa::test {
namespace {

using EffectTrack = TrackTest<VexaEffectTrack, FakeEffect>;

TEST_F(EffectTrack, QueuesAnEffectEvenIfAWidgetFails) {
  track.AddWidget(&second);
  ASSERT_OK(Prepare());
  widget.setting = second.setting = 7;
  EXPECT_OK(track.TransferEffect(nullptr));
  widget.taskStatus = QAZ_STATUS_IO;
  EXPECT_EQ(track.TransferEffect(nullptr), QAZ_STATUS_IO);
  EXPECT_TRUE(reports.Contains("VexaEffectTrack::QueueVideoBuffer() effect transfer failed  status fffffff8"));
  // Entry 2 of a slot belongs to the second widget. It is 7 in slot 0 but untouched in slot 1,
  // because the failure of the first widget ended the round; the level of 2 below shows that the
  // slot was queued all the same.
  EXPECT_EQ(std::pair(tasks[0][2].taskValue, tasks[1][2].taskValue), std::pair(7u, 0u));

  State(0);
  const auto status = Get(track, &VexaEffectTrack::GetTrackStatus);
  EXPECT_THAT((std::array{status.effectLevel, status.lastEffectNumber, status.currentEffectNumber}),
              ElementsAre(2, 1, 0));
}

TEST_F(EffectTrack, HasNowhereToWriteBeforeTaskInit) {
  ASSERT_OK(track.Prepare(VEXA_SequencerMode_ValidWait, 4, 25, 1, nullptr));
  EXPECT_EQ(track.TransferEffect(nullptr), QAZ_STATUS_NULL);
}

TEST_F(EffectTrack, RunsSlotsThatHoldNoEffectWhenTransferModeIsOff) {
  track.SetTransferMode(false);
  // Without transfer mode the flags lose the 4 and keep the 2.
  EXPECT_EQ(track.GetTrackFlags(), 2u);
  ASSERT_OK(Prepare());
  RunSlot(0);
  QazStatus status{};
  EXPECT_EQ(track.TransferEffect(nullptr), QAZ_STATUS_FAIL);
  EXPECT_EQ(track.GetEffectStatus(kNone, status), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
