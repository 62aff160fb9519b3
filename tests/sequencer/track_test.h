/*
 * Test widgets for the sequencer's tracks, and a fixture that drives a single track without a
 * sequencer. The widgets answer with simple, predictable tasks and addresses, and a test makes
 * them fail by setting a status. The fixture prepares the track once and then takes each slot
 * through handover and completion, in that order, using the same task array for both. The widgets
 * also work in tracks under the real sequencer, since they keep no link to the fixture.
 */
#pragma once

#include <array>
#include <vector>

#include "tests/sequencer/sequencer_test.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/sequencer/anc_tracks.h"
#include "vexa/sequencer/audio_track.h"
#include "vexa/sequencer/effect_track.h"
#include "vexa/sequencer/time_code_tracks.h"
#include "vexa/sequencer/video_track.h"

namespace vexa::test {

/// What the test widgets share. Each has two tasks a slot, and its buffers are 64 bytes each from `address` on.
struct FakeBlock {
  // The comma operator fills in the result before the status is returned, so the value is set even
  // when the call reports a failure. Depth works the same way.
  QazStatus Count(uint32_t& count) const { return count = 2, queryStatus; }
  QazStatus Depth(uint32_t advance, uint32_t& depth) const { return depth = advance + extraDepth, queryStatus; }
  // Slot 2 starts at 0x1000 + 2 * 64 = 0x1080. Start and size are set whatever the status.
  QazStatus Buffer(uint32_t slot, uint32_t& start, uint32_t& size) const {
    start = address + slot * 64;
    size = 64;
    return taskStatus;
  }
  // Counts the release even if it fails. It shares its status with the preparation, so a test that
  // wants only the release to fail sets the status in between.
  QazStatus Released() { return ++releases, setUpStatus; }

  uint32_t address = 0x1000;
  uint32_t extraDepth = 1;
  int releases = 0;
  // Three statuses let a test fail the queries, the set-up and release, or the work on a single
  // frame, each on its own.
  QazStatus queryStatus = QAZ_STATUS_SUCCESS;
  QazStatus setUpStatus = QAZ_STATUS_SUCCESS;
  QazStatus taskStatus = QAZ_STATUS_SUCCESS;
};

struct FakeVideo : VexaVideoTrackWidget, FakeBlock {
  QazStatus PrepareSequence(bool, bool) override { return setUpStatus; }
  QazStatus ReleaseSequence(bool, bool) override { return Released(); }
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override { return Depth(advance, depth); }
  QazStatus GetSequenceNumTasks(uint32_t& count) override { return Count(count); }
  QazStatus WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& start, uint32_t& size, Task* run) override {
    // The value is the address plus the plain frame number, not the start of the buffer: frame 2
    // writes 0x1002 while its buffer starts at 0x1080. The second task is left as it is.
    run[0] = WriteTask(advance, 0, address + frame);
    return Buffer(frame, start, size);
  }
};

/// A ring of 64 samples of 4 bytes, with 24 samples a frame. Its first task shows the ring offset and the resync flag.
struct FakeAudio : VexaAudioTrackWidget, FakeBlock {
  QazStatus PrepareSequence(bool, int64_t, int64_t, uint32_t& start, uint32_t& size, uint32_t& sampleSize,
                            uint32_t& streams) override {
    // The 256 bytes hold 64 samples, and a frame takes 24 * 4 = 96 bytes. The third frame starts
    // at 192 and therefore runs 32 bytes past the end, so a wrap comes early.
    start = address, size = ringSize, sampleSize = 4, streams = 1;
    return setUpStatus;
  }
  QazStatus ReleaseSequence(bool) override { return Released(); }
  QazStatus GetSequenceNumTasks(bool, uint32_t& count) override { return Count(count); }
  QazStatus GetSequencePipelineDepth(bool, uint32_t advance, uint32_t& depth) override { return Depth(advance, depth); }
  QazStatus GetSequenceSamples(bool, uint32_t, uint32_t& samples) override { return samples = 24, queryStatus; }
  QazStatus WriteSequenceTasks(bool, uint32_t offset, uint32_t frame, bool resync, Task* run) override {
    // The resync flag serves as the register number: a normal frame writes its offset to register
    // 0 and a resync writes it to register 1.
    run[0] = WriteTask(frame, resync, offset);
    return taskStatus;
  }
  QazStatus ReadSequenceTasks(bool, uint32_t, Task*, int32_t& bytes) override { return bytes = drift, taskStatus; }

  uint32_t ringSize = 256;
  int32_t drift = 0;
};

struct FakeEffect : VexaEffectTrackWidget, FakeBlock {
  QazStatus PrepareSequence(bool, uint32_t) override { return setUpStatus; }
  QazStatus ReleaseSequence(bool, uint32_t) override { return Released(); }
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override { return Depth(advance, depth); }
  QazStatus GetSequenceNumTasks(uint32_t& count) override { return Count(count); }
  QazStatus WriteSequenceTasks(uint32_t, uint32_t advance, Task* run) override {
    // The setting is read at the moment the tasks are written, so a test must set it before that.
    run[0] = AsEffect(WriteTask(advance, 100, setting));
    return taskStatus;
  }

  uint32_t setting = 0;
};

struct FakeFrames : VexaFrameTrackWidget, FakeBlock {
  QazStatus PrepareSequence(bool, bool, uint32_t) override { return setUpStatus; }
  QazStatus ReleaseSequence(bool, bool, uint32_t) override { return Released(); }
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override { return Depth(advance, depth); }
  QazStatus GetSequenceNumTasks(uint32_t& count) override { return Count(count); }
  QazStatus WriteSequenceTasks(uint32_t, uint32_t, uint32_t offset1, uint32_t offset2, uint32_t size1, uint32_t size2,
                               Task*) override {
    // Keeps only the last call's values, and puts nothing into the tasks.
    words = {offset1, offset2, size1, size2};
    return taskStatus;
  }
  QazStatus ReadSequenceTasks(uint32_t, uint32_t, uint32_t& offset1, uint32_t& offset2, uint32_t& size1,
                              uint32_t& size2, Task*) override {
    // tuple_cat turns the array into a tuple, which tie can then assign to the four references in
    // one go. The order is that of the fields above: both offsets, then both sizes.
    std::tie(offset1, offset2, size1, size2) = std::tuple_cat(found);
    return taskStatus;
  }
  QazStatus GetSequenceFrameBuffer(uint32_t slot, uint32_t, uint32_t& start, uint32_t& size) override {
    return Buffer(slot, start, size);
  }

  // Two offsets and two sizes: as last written, and as they are to be read.
  std::array<uint32_t, 4> words = {};
  std::array<uint32_t, 4> found = {};
};

/// Writes the low word of a time code to register 200 a frame ahead, and reads that register back in the frame itself.
struct FakeTimeCode : VexaRegisterTrackWidget, FakeBlock {
  QazStatus PrepareSequence(bool, bool, uint32_t, bool) override { return setUpStatus; }
  QazStatus ReleaseSequence(bool, bool, uint32_t, bool) override { return Released(); }
  QazStatus GetSequencePipelineDepth(bool, bool, uint32_t, uint32_t advance, uint32_t& depth) override {
    return Depth(advance, depth);
  }
  QazStatus GetSequenceNumTasks(bool, bool, uint32_t, uint32_t& count) override { return Count(count); }
  QazStatus InitializeSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t advance, Task* run) override {
    // The read goes into the second task once for each slot. WriteSequenceTasks touches only the
    // first, so the read stays in place when the slot is used again. This step succeeds whatever
    // taskStatus says.
    run[1] = ReadTask(advance, 200);
    return QAZ_STATUS_SUCCESS;
  }
  QazStatus WriteSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t advance, Task* run,
                               VexaRegisterTrackData* data) override {
    run[0] = WriteTask(advance + 1, 200, TimeCodeToWrite(data).low);
    return taskStatus;
  }
  QazStatus ReadSequenceTasks(bool, bool, uint32_t, uint32_t, uint32_t, Task* run,
                              VexaRegisterTrackData* data) override {
    // Takes the result from the same task that InitializeSequenceTasks set up, so it is valid only
    // after that task has run.
    StoreReadTimeCode(data, true, {.low = run[1].taskResult});
    return taskStatus;
  }
};

/// A track with one test widget, for which the test itself plays the sequencer: four slots of up to four tasks.
template <typename Track, typename Widget>
class TrackTest : public BoardTest<kFemu> {
 protected:
  static constexpr int32_t kRun = 0x08;

  TrackTest() {
    clock.StepEventWaits();
    Map<VexaDmaIO>(0, VEXA_WidgetType_DmaIO).Open();
    EXPECT_OK(track.Initialize(&device));
    EXPECT_OK(track.AddWidget(&widget));
  }

  QazStatus Prepare(VexaSequencerMode mode = VEXA_SequencerMode_ValidWait) {
    // The answer is not used here. A widget reports two tasks, so two widgets fill the four that a
    // slot has.
    track.NumTasksRequired();
    // The ring size of four must match the task array, whose slots are initialized next. The first
    // failing step ends the preparation and its status is returned.
    VEXA_TRY(track.Prepare(mode, 4, 30000, 1001, &sequencerEvent));
    for (uint32_t slot = 0; slot < 4; ++slot) VEXA_TRY(track.TaskInit(slot, tasks[slot].data()));
    return QAZ_STATUS_SUCCESS;
  }

  void HandOver(uint32_t slot, int32_t state = kRun) {
    // Interrupt times tell the steps apart: slot 2 is handed over at 102 and completed at 202, and
    // State() asks at 300.
    VexaSequencerData data{.driverState = state, .interruptTime = 100 + slot, .slot = slot};
    // The track must have exactly one slot's worth of data ready, so the transfer has to come
    // before the handover.
    ASSERT_EQ(track.TaskValid(slot), 1u);
    ASSERT_OK(track.SlotValid(&data));
    ASSERT_OK(track.TaskWrite(slot, tasks[slot].data()));
  }

  void Complete(uint32_t slot, int32_t state = kRun) {
    VexaSequencerData data{.driverState = state, .interruptTime = 200 + slot, .slot = slot};
    // The results are read before the slot is declared done.
    ASSERT_OK(track.TaskRead(slot, tasks[slot].data()));
    ASSERT_OK(track.SlotDone(&data));
  }

  // The given state applies to the completion only; the handover uses kRun.
  void RunSlot(uint32_t slot, int32_t state = kRun) {
    HandOver(slot);
    Complete(slot, state);
  }

  void Flush(uint32_t lastKept, uint32_t current) {
    // Slots after lastKept are the ones to be dropped, while current is the slot the hardware is
    // on.
    VexaSequencerData data{.slot = current, .validSlot = lastKept};
    ASSERT_OK(track.Flush(&data));
  }

  /// The valid slot, the complete slot and the drop count.
  std::array<uint32_t, 3> State(uint32_t current) {
    VexaSequencerData data{.interruptTime = 300, .slot = current};
    VexaSequencerTrackData answer;
    EXPECT_OK(track.SequenceState(&data, &answer));
    return {answer.validSlot, answer.completeSlot, answer.dropCount};
  }

  ReportCapture reports;
  QazEvent sequencerEvent;
  std::array<std::array<Task, 4>, 4> tasks = {};
  std::array<uint8_t, 512> host = {};
  // Members are destroyed in reverse order, so the track goes before the widgets and the event it
  // was given pointers to. The second widget is not added by the constructor; a test that needs it
  // does so itself.
  Widget widget;
  Widget second;
  Track track;
};

}  // namespace vexa::test
