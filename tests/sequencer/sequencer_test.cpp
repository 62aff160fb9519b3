/*
 * Runs a sequencer against a simulated board and checks what its worker tells the tracks, what it
 * asks of the driver and how it gets through failures. A test prepares the sequencer, which lays
 * out the tracks' tasks and hands over the first slots, then starts it and advances simulated
 * interrupts, each of which lets the worker fill and collect slots. Probe tracks note these calls
 * and decide how many slots may be handed over. Settings have to come before Prepare, and commands
 * such as Start and Flush after it.
 */
#include "tests/sequencer/sequencer_test.h"

#include <future>
#include <latch>
#include <map>
#include <stdexcept>
#include <thread>

#include "tests/sequencer/track_test.h"
#include "tests/support/thread_shortage.h"
#include "vexa/common/format.h"
#include "vexa/sequencer/sequencer_widget.h"

namespace vexa::test {
namespace {

// Notes the sequencer's calls. Its first task reads register 50 in the slot's own frame.
struct Probe : VexaSequencerTrack {
  uint32_t NumTasksRequired() override { return taskCount; }
  uint32_t PipelineDepthRequired() override { return depth; }
  bool TaskInitRequired() override { return needsCalls; }
  bool TaskWriteRequired() override { return needsCalls; }
  bool TaskReadRequired() override { return needsCalls; }
  bool SeqStateRequired() override { return needsCalls; }
  bool SlotValidRequired() override { return needsCalls; }
  bool SlotDoneRequired() override { return needsCalls; }

  // Keeps the event so that a test can wake the worker through it, as Pass does.
  QazStatus Prepare(VexaSequencerMode, uint32_t, int64_t, int64_t, QazEvent* clock) override {
    event = clock;
    return Note("Prepare");
  }
  QazStatus Start(int64_t) override { return Note("Start"); }
  QazStatus Stop(int64_t) override { return Note("Stop"); }
  QazStatus Flush(VexaSequencerData* data) override { return Note("Flush", data); }
  QazStatus SlotValid(VexaSequencerData* data) override { return Note("SlotValid", data); }
  QazStatus SlotDone(VexaSequencerData* data) override { return Note("SlotDone", data); }
  QazStatus TaskWrite(uint32_t, Task*) override { return Note("TaskWrite"); }

  QazStatus TaskInit(uint32_t, Task* tasks) override {
    // Remembers where this track's run of tasks begins, so that tests can compare positions and
    // look into tasks later. With no tasks of its own, the first element is not the probe's to
    // write.
    run = tasks;
    if (taskCount != 0) tasks[0] = ReadTask(0, 50);
    return Note("TaskInit");
  }

  QazStatus TaskRead(uint32_t, Task* tasks) override {
    if (taskCount != 0) result = tasks[0].taskResult;
    return Note("TaskRead");
  }

  // Counts each question, but the allowance shrinks only when SlotValid arrives, so asking about a
  // slot that is then not handed over costs nothing.
  uint32_t TaskValid(uint32_t) override {
    ++asked;
    return handOvers < allowance ? validCount : 0;
  }

  QazStatus SequenceState(VexaSequencerData* data, VexaSequencerTrackData* trackData) override {
    *trackData = {3, 1, 16};
    return Note("SequenceState", data);
  }

  // The hook comes first, so a call in which it throws is neither recorded nor counted as a
  // hand-over. A call chosen to fail is still recorded and counted. The data is copied because a
  // test reads it long after the call has returned.
  QazStatus Note(const std::string& call, const VexaSequencerData* data = nullptr) {
    if (onCall) onCall(call);
    calls.push_back(call);
    if (data != nullptr) last[call] = *data;
    if (call == "SlotValid") ++handOvers;
    return call == failing ? QAZ_STATUS_IO : QAZ_STATUS_SUCCESS;
  }

  bool needsCalls = true;
  uint32_t taskCount = 1;
  uint32_t depth = 0;
  uint32_t validCount = 1;
  // These fields have no lock although the worker uses them, so a test should change or read them
  // only between passes.
  uint32_t allowance = kNone;  // It is ready for this many hand-overs.
  std::string failing;
  std::function<void(const std::string&)> onCall;

  std::vector<std::string> calls;
  std::map<std::string, VexaSequencerData> last;
  uint32_t handOvers = 0;
  uint32_t asked = 0;
  uint32_t result = 0;
  Task* run = nullptr;
  QazEvent* event = nullptr;
};

class Sequencer : public SequencerTest<kTamsel> {
 protected:
  // First register of the part of the widget that describes the tracks, with two registers for
  // each.
  static constexpr uint32_t kTrackRegisters = 0x8000000 + 16384 + 32;

  // With an interrupt period of 1000 microseconds, each expected time below is a whole number of
  // ticks, and a lap of the ring takes four.
  Sequencer() : SequencerTest(VEXA_InterruptSource_VideoOutputFrame, 0x400) {
    board.Sequencer().SetPeriod(std::chrono::microseconds(1000));
    EXPECT_OK(sequencer.SetQueueSize(4));
    EXPECT_OK(sequencer.AddTrack(&probe));
  }

  void Start() {
    Prepare();
    ASSERT_OK(sequencer.Start(true));
  }

  // Wakes the worker without an interrupt, so it makes a pass while the simulated time stays where
  // it is.
  void Pass() {
    probe.event->Signal();
    Settle();
  }

  // Starting, running, stopping and stopped.
  std::string Queries() {
    return Format("%d%d%d%d", sequencer.IsStarting(), sequencer.IsRunning(), sequencer.IsStopping(),
                  sequencer.IsStopped());
  }

  ReportCapture reports;
  Probe probe;
  Probe other;
  FakeEffect scaler;
  VexaEffectTrack effects;
  VexaTimeCodeWriteTrack timeCode;
};

TEST_F(Sequencer, DoesLittleBeforeInitialize) {
  VexaSequencer bare("A name of more than thirty-one characters");
  EXPECT_EQ(Get(bare, &VexaSequencer::GetStatus).state, VEXA_SequencerState_None);
  EXPECT_EQ(bare.SetClockSource(VEXA_InterruptSource_VideoOutput), QAZ_STATUS_NULL);
  EXPECT_OK(bare.SetSequencerMode(VEXA_SequencerMode_FreeRun));
  EXPECT_FALSE(bare.IsStopped());
  // Even a refused Prepare goes through Release first, which is where the report checked below
  // comes from.
  EXPECT_EQ(bare.Prepare(), QAZ_STATUS_FAIL);
  // The name is cut to 31 characters. The 31st is the blank after "thirty-one", and the separator
  // follows it, hence the two blanks.
  EXPECT_TRUE(reports.Contains("VexaSequencer::Release() A name of more than thirty-one  sequencer released"));

  EXPECT_EQ(bare.Initialize(nullptr), QAZ_STATUS_NULL);
  EXPECT_OK(bare.Initialize(&device));
  EXPECT_EQ(bare.Initialize(&device), QAZ_STATUS_FAIL);
  EXPECT_EQ(Get(bare, &VexaSequencer::GetQueueSize), 8u);
  EXPECT_EQ(Get(bare, &VexaSequencer::GetStatus).state, VEXA_SequencerState_Closed);
  EXPECT_OK(bare.AddTrack(&other));
  EXPECT_EQ(bare.Prepare(), QAZ_STATUS_FAIL) << "without a clock source";
}

TEST_F(Sequencer, TakesSettingsOnlyWhileReleasedAndCommandsOnlyWhilePrepared) {
  EXPECT_EQ(sequencer.SetQueueSize(0), QAZ_STATUS_RANGE);
  EXPECT_EQ(sequencer.SetClockRate(25, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(sequencer.SetSequencerMode(VexaSequencerMode{3}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(sequencer.SetClockSource(VEXA_InterruptSource_KnobCount), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(sequencer.AddTrack(nullptr), QAZ_STATUS_NULL);
  // The braces fix the order of the calls from left to right, and each must fail: nothing is
  // prepared yet, and this track was not added.
  EXPECT_THAT((std::array{sequencer.RemoveTrack(&other), sequencer.Start(true), sequencer.Stop(), sequencer.Flush(),
                          sequencer.WaitForState(VEXA_SequencerState_Closed, 0)}),
              testing::Each(QAZ_STATUS_FAIL));

  Prepare();
  // The values themselves would be acceptable, so these calls can only fail because the sequencer
  // is prepared.
  EXPECT_THAT((std::array{sequencer.AddTrack(&other), sequencer.RemoveTrack(&probe), sequencer.SetQueueSize(5),
                          sequencer.SetClockRate(25, 1), sequencer.SetSequencerMode(VEXA_SequencerMode_FreeRun),
                          sequencer.SetClockSource(VEXA_InterruptSource_VideoOutput)}),
              testing::Each(QAZ_STATUS_FAIL));

  sequencer.Release();
  EXPECT_OK(sequencer.RemoveTrack(&probe));
  // With its only track gone there is nothing to prepare.
  EXPECT_EQ(sequencer.Prepare(), QAZ_STATUS_FAIL);
}

TEST_F(Sequencer, LaysOutTheRunsOfTheActiveTracksAndShowsAllInItsWidget) {
  Map<VexaSequencerWidget>(0, VEXA_WidgetType_Sequencer);
  probe.taskCount = 3;
  other.needsCalls = false;
  other.depth = 2;
  effects.SetActive(false);
  effects.SetTrackID(9);
  effects.SetTrackAdvance(5);
  sequencer.AddTrack(&effects);
  sequencer.AddTrack(&other);
  Prepare();

  // The inactive track between the two takes up no tasks: the first run is three long, and the
  // next one follows it directly. The total of 4 tasks below is 3 + 1, and the depth of 2 comes
  // from the last track, with the inactive one's advance of 5 left out.
  EXPECT_EQ(other.run - probe.run, 3);
  // This track claims to need no calls, yet it got TaskInit and SlotValid, since run and the
  // hand-over count are set only there. The four hand-overs fill the queue.
  EXPECT_EQ(other.handOvers, 4u);
  EXPECT_EQ(effects.WaitForCompleteEffect(0), QAZ_STATUS_FAIL);
  EXPECT_THAT(board.Registers(kTrackRegisters, 6), ElementsAre(0xFF, 0, 0x06050309, 0, 0xFF, 0));
  EXPECT_THAT(
      reports.Reports(),
      Contains(Report{
          28, 6,
          "VexaSequencer::Prepare() Test sequencer prepared  mask 00000000:00000400  slots 4  tasks 4  depth 2"}));
}

TEST_F(Sequencer, EndsPrepareAtAnyFailingDriverCommand) {
  for (const auto& [command, text] : {std::pair{0x1, "initialization"},
                                      {0x400000, "setup valid"},
                                      {0x10000000, "set pipeline depth"},
                                      {0x1000, "slot write"}}) {
    board.Sequencer().FailCommand(command, QAZ_STATUS_DISABLED);
    EXPECT_EQ(sequencer.Prepare(), QAZ_STATUS_DISABLED);
    // Each failing command has its own text, so a count of one shows that Prepare stopped at that
    // step and reported it once.
    EXPECT_EQ(reports.Count(Format("VexaSequencer::Prepare() Test sequencer %s failed  status fffffff7", text)), 1);
    EXPECT_EQ(Status().state, VEXA_SequencerState_Closed);
    EXPECT_EQ(sequencer.Start(true), QAZ_STATUS_FAIL);
    board.ClearFailures();
  }
  Prepare();
  // Four failed attempts came before this one. A count of 1 means that each of them closed what it
  // had opened.
  EXPECT_EQ(board.Sequencer().OpenCount(), 1u);

  // Without a worker every message is one of Prepare's own. A driver status of 1 is no failure, but an open answered
  // so has opened nothing, and the driver refuses the next command for want of a sequence.
  sequencer.Release();
  sequencer.SetSequencerMode(VEXA_SequencerMode_FreeRun);
  // Releases before setting the failure, so that the closing messages do not use up the index:
  // message 0 is the first one that Prepare sends.
  const auto prepareFailing = [&](size_t message, sim::Failure failure) {
    sequencer.Release();
    board.FailMessage(message, failure);
    const QazStatus status = sequencer.Prepare();
    board.ClearFailures();
    return status;
  };
  sequencer.Release();
  // Counts the messages of a Prepare that works, which gives the loop below its range. The check
  // for more than two keeps that loop from passing with hardly anything tested.
  const size_t start = board.MessageCount();
  ASSERT_OK(sequencer.Prepare());
  const size_t messages = board.MessageCount() - start;
  ASSERT_GT(messages, 2u);
  for (size_t message = 0; message < messages; ++message) {
    EXPECT_EQ(prepareFailing(message, sim::Failure::Status(QazStatus(1))),
              message == 0 ? QAZ_STATUS_BAD_PARAM : QAZ_STATUS_SUCCESS)
        << message;
    // A message can fail on its way or be answered with an error; Prepare has to return the status
    // that belongs to each.
    for (const sim::Failure failure : {sim::Failure::Transport(), sim::Failure::Status(QAZ_STATUS_DISABLED)}) {
      EXPECT_EQ(prepareFailing(message, failure), failure.Result()) << message;
    }
  }
}

TEST_F(Sequencer, NamesItsUnitAsTheSourceOfItsReports) {
  const SourceCapture sources;
  Prepare();
  ASSERT_OK(sequencer.Start(false));
  sequencer.Release();
  EXPECT_THAT(sources.Sources(), ElementsAre(SourceCapture::Source{28, "sequencer/sequencer"}));
}

TEST_F(Sequencer, AsksNoDriverForTheStateOfAFreeRunningSequenceThatIsNotPrepared) {
  ASSERT_OK(sequencer.SetSequencerMode(VEXA_SequencerMode_FreeRun));
  const size_t sent = board.MessageCount();
  EXPECT_EQ(Status().state, VEXA_SequencerState_Closed);
  EXPECT_FALSE(sequencer.IsRunning());
  // An unchanged message count proves that the answer came from the sequencer's own state.
  EXPECT_EQ(board.MessageCount(), sent);
  EXPECT_FALSE(reports.Contains("get status failed"));
}

TEST_F(Sequencer, EndsPrepareAtAFailingTrackOrWithoutAThread) {
  // Both queries can return a status in place of a number: 0xFFFFFFF4 is -12, which Prepare has to
  // recognise as QAZ_STATUS_NO_FEATURE and not take for a huge count.
  for (uint32_t* answer : {&probe.taskCount, &probe.depth}) {
    *answer = 0xFFFFFFF4;
    EXPECT_EQ(sequencer.Prepare(), QAZ_STATUS_NO_FEATURE);
    EXPECT_EQ(board.Sequencer().OpenCount(), 0u);
    *answer = 1;
  }
  for (const char* call : {"Prepare", "TaskInit"}) {
    probe.failing = call;
    EXPECT_EQ(sequencer.Prepare(), QAZ_STATUS_IO);
  }

  probe.failing.clear();
  const ThreadShortage shortage;
  EXPECT_EQ(sequencer.Prepare(), QAZ_STATUS_FAIL);
  // A worker that cannot be created leaves the state Error, unlike a refused driver command, after
  // which the state is Closed.
  EXPECT_EQ(Status().state, VEXA_SequencerState_Error);
}

TEST_F(Sequencer, FollowsTheDriverThroughItsStates) {
  // One period of depth and a single slot make each state short enough to be seen: one tick of
  // Fill, one of Run, then only drops.
  probe.depth = 1;
  probe.allowance = 1;
  Prepare();
  // A start with false does not lead into a run; the sequencer is Open after the tick and counts
  // as stopped.
  EXPECT_OK(sequencer.Start(false));
  Tick();
  EXPECT_EQ(Queries(), "0001");
  EXPECT_OK(sequencer.WaitForState(VEXA_SequencerState_Open, 0));
  EXPECT_EQ(sequencer.WaitForState(VEXA_SequencerState_Run, 0), QAZ_STATUS_TIMEOUT);

  EXPECT_OK(sequencer.Start(true));
  Pass();
  EXPECT_EQ(Status().state, VEXA_SequencerState_Start);
  for (const auto& [state, queries] : {std::pair{VEXA_SequencerState_Fill, "1000"},
                                       {VEXA_SequencerState_Run, "0100"},
                                       {VEXA_SequencerState_Drop, "0100"},
                                       {VEXA_SequencerState_Drop, "0100"}}) {
    Tick();
    EXPECT_EQ(Status().state, state);
    EXPECT_EQ(Queries(), queries);
  }

  EXPECT_OK(sequencer.Stop());
  Pass();
  EXPECT_EQ(Queries(), "0010");
  const VexaSequencerStatus s = Status();
  // One tick each of Fill and Run and two of Drop match the loop above. Stopping passes through
  // the flush state, which is why it has been counted once.
  EXPECT_THAT((std::array{s.startStateCount, s.fillStateCount, s.runStateCount, s.dropStateCount, s.flushStateCount}),
              ElementsAre(1, 1, 1, 2, 1));
  // Five ticks have passed, so the interrupt time is 5000. The run began at the first of them, at
  // 1000, which leaves a run time of 5000 - 1000 = 4000. Device and system time are the same 5000
  // on top of their own bases.
  EXPECT_THAT((std::array{s.runTime, s.interruptTime, s.deviceTime, s.systemTime, s.startTime}),
              ElementsAre(4000, 5000, 1'000'005'000, 2'000'005'000, 1000));

  // The wait needs its own thread, because the tick that brings the stop has to come from this
  // one.
  auto waited = std::async(std::launch::async, [&] { return sequencer.WaitForState(VEXA_SequencerState_Stop, 30000); });
  Tick();
  EXPECT_OK(waited.get());
  EXPECT_EQ(std::pair(Status().runTime, Status().stopTime), (std::pair<int64_t, int64_t>(0, 6000)));
  EXPECT_EQ(std::ranges::count(probe.calls, "Start"), 2);
  EXPECT_EQ(std::ranges::count(probe.calls, "Stop"), 1);

  EXPECT_OK(sequencer.Start(true));
  // Starting again begins the counts anew.
  EXPECT_EQ(Status().dropStateCount, 0u);
}

TEST_F(Sequencer, TellsTheTracksOfEachHandOverAndCompletion) {
  probe.allowance = 2;
  other.validCount = 5;
  sequencer.AddTrack(&other);
  Prepare();
  // One tick before the start gives the run a start time of 1000, so that run time and interrupt
  // time differ in the expected data.
  Tick();
  sequencer.Start(true);
  board.SetRegister(50, 77);
  Tick();

  probe.calls.clear();
  // Raises the allowance from 2 to 3, so the next pass has exactly one new slot to hand over and
  // one to collect. The list below shows that handing over comes first.
  probe.allowance = 3;
  Tick();
  EXPECT_THAT(probe.calls, ElementsAre("SlotValid", "TaskWrite", "TaskRead", "SlotDone", "SequenceState"));
  // The second track reads the same register through its own task, so 77 arrives only if it was
  // given its own run of tasks.
  EXPECT_EQ(other.result, 77u);
  EXPECT_EQ(probe.last["SlotValid"],
            (VexaSequencerData{0x08, 0, 2000, 3000, 1'000'003'000, 2'000'003'000, 1000, 0, 2, 0, 5}));
  // A completed slot is reported with the times of the interrupt at which it ran and not those of
  // the current pass: run time 1000 here, against 2000 for the slot handed over in the same pass.
  EXPECT_EQ(probe.last["SlotDone"],
            (VexaSequencerData{0x08, 0, 1000, 2000, 1'000'002'000, 2'000'002'000, 1000, 0, 0, 0, 0, 1}));
  EXPECT_EQ(probe.last["SequenceState"],
            (VexaSequencerData{0x08, 0, 2000, 3000, 1'000'003'000, 2'000'003'000, 1000, 0, 1, 0, 1, 1, 2, 0, 0, 2}));

  board.Sequencer().FailSlot(1, 1);
  Tick();
  EXPECT_LT(probe.last["SlotDone"].driverState, 0);
}

TEST_F(Sequencer, LaysDropsAtTheDoorOfTheTrackThatIsNotReady) {
  Map<VexaSequencerWidget>(0, VEXA_WidgetType_Sequencer);
  probe.allowance = 1;
  sequencer.AddTrack(&other);
  Start();
  Tick(4);
  // This track is ready at any time, but a slot goes out only when both are, and the probe allows
  // just one.
  EXPECT_EQ(other.handOvers, 1u);
  // It is asked as often as the probe, so a refusal by the first track does not end the round.
  // Otherwise nobody could tell which tracks had caused a drop.
  EXPECT_EQ(other.asked, probe.asked);
  // The two values differ only in the last digit, 3 for the probe and 0 for the other. Of four
  // ticks one ran a slot, and the remaining three were drops charged to the probe alone.
  EXPECT_EQ(board.Register(kTrackRegisters + 1), 0x02010313u);
  EXPECT_EQ(board.Register(kTrackRegisters + 3), 0x02010310u);
}

TEST_F(Sequencer, FindsTheSlotThatRanAtATimeOfTheLastLap) {
  VexaSequencerHistory history;
  Start();
  Tick(2);
  EXPECT_EQ(sequencer.GetSequencerHistory(999, history), QAZ_STATUS_RANGE);
  Tick(5);
  // Seven ticks have passed and the ring remembers four slots, so times from 3000 up to but not
  // including 7000 can be found. 7000 and 2999 are the nearest values outside.
  EXPECT_EQ(sequencer.GetSequencerHistory(7000, history), QAZ_STATUS_RANGE);
  EXPECT_EQ(sequencer.GetSequencerHistory(2999, history), QAZ_STATUS_RANGE);
  // A time belongs to the slot that was running then: 4999 lies in the period from 4000 to 5000
  // and so gives the slot that began at 4000.
  for (const auto& [time, runTime] : {std::pair{3000, 3000}, {4999, 4000}, {6999, 6000}}) {
    ASSERT_OK(sequencer.GetSequencerHistory(time, history));
    EXPECT_EQ(history.runTime, runTime);
    EXPECT_EQ(history.state, VEXA_SequencerState_Run);
    EXPECT_TRUE(history.slotComplete && !history.slotFlushed);
  }
}

TEST_F(Sequencer, FlushesWhatIsQueuedAndRefillsBehindWhatIsInFlight) {
  probe.allowance = 4;
  Start();
  Tick(2);
  EXPECT_EQ(Status().queuedCount, 3u);
  EXPECT_OK(sequencer.Flush());
  // Of the three queued slots 1, 2 and 3, slot 1 is already running and cannot be taken back; the
  // other two are dropped.
  EXPECT_EQ(Status().queuedCount, 1u);
  const VexaSequencerData flush = probe.last["Flush"];
  EXPECT_THAT((std::array<int64_t, 3>{flush.slot, flush.validSlot, flush.runTime}), ElementsAre(1, 1, 2000));

  // The first four hand-overs are used up, as dropped slots are not given back to the allowance.
  // The single new one lands in slot 2, right behind the slot in flight.
  probe.allowance = 5;
  Tick(3);
  EXPECT_EQ(probe.last["SlotDone"].slot, 2u);
  EXPECT_EQ(Status().queuedCount, 0u);
}

TEST_F(Sequencer, DoesNotCountACollectedSlotOutAgainAtAFlush) {
  // A driver that leaves the valid count in a completed slot.
  struct Driver : sim::Model {
    explicit Driver(sim::Board& board) : Model(board) {}
    // Alters the message on its way and returns no status of its own, leaving the answer to
    // others.
    std::optional<QazStatus> OnMessage(sim::Message& message) override {
      if (message.Type() == 15) message.SetWord(176, 1);
      return std::nullopt;
    }
  };
  board.Attach<Driver>();
  probe.allowance = 2;
  Start();
  // Both handed-over slots have run and been collected by now, so the queue is already empty. A
  // flush that trusted the valid count in them would subtract them a second time.
  Tick(3);
  EXPECT_OK(sequencer.Flush());
  EXPECT_EQ(Status().queuedCount, 0u);
}

TEST_F(Sequencer, ReportsEachFailureOfAPassAndGoesOn) {
  Start();
  Tick(3);
  for (const auto& [call, text] : {std::pair{"SlotValid", "SlotValid failed  status fffffff8"},
                                   {"TaskWrite", "TaskWrite failed  status fffffff8"},
                                   {"TaskRead", "TaskRead failed  status fffffff8"},
                                   {"SlotDone", "SlotDone failed  status fffffff8"},
                                   {"SequenceState", "SequencerState failed  status=fffffff8 slot=3"}}) {
    probe.failing = call;
    // One failing call must not end the pass or the worker; the next round of this loop relies on
    // both still going.
    Tick();
    EXPECT_EQ(reports.Count(std::string("VexaSequencer::SequenceThread() Test ") + text), 1) << text;
  }

  probe.failing.clear();
  for (const auto& [command, text] :
       {std::pair{0x1000, "write task"}, {0x2000, "read task"}, {0x800000, "write valid"}, {0x40, "get status"}}) {
    board.Sequencer().FailCommand(command, QAZ_STATUS_IO);
    Tick();
    board.ClearFailures();
    EXPECT_TRUE(reports.Contains(Format("SequenceThread() Test sequencer %s failed  status fffffff8", text))) << text;
  }
  // The last failure was in reading the status, which shows as Error until a later pass can read
  // it again. The ticks below confirm that the sequence recovers.
  EXPECT_EQ(Status().state, VEXA_SequencerState_Error);
  probe.calls.clear();
  Tick(8);
  EXPECT_TRUE(sequencer.IsRunning());
  EXPECT_THAT(probe.calls, Contains("SlotDone"));

  board.Sequencer().FailCommand(0x30, QAZ_STATUS_IO);
  board.Sequencer().FailCommand(0x80, QAZ_STATUS_IO);
  board.Sequencer().FailCommand(0x2, QAZ_STATUS_IO);
  // The calls run from left to right, and Release has to be the last, as the others need a
  // prepared sequencer. It does not return the driver's -8 but 2, and leaves the failed close to a
  // report.
  EXPECT_THAT((std::array{sequencer.Start(true), sequencer.Stop(), sequencer.Flush(), sequencer.Release()}),
              ElementsAre(-8, -8, -8, 2));
  EXPECT_THAT(reports.Reports(), Contains(Report{28, 4, "VexaSequencer::Release() sequencer close failed"}));
}

TEST_F(Sequencer, LosesOnlyOnePassToATrackThatThrows) {
  Start();
  for (const char* thrower : {"SlotValid", "SlotDone"}) {
    Tick(4);
    probe.onCall = [thrower](const std::string& call) {
      // The exception leaves the track on the worker's thread, where it would end the whole
      // program if the worker did not catch it.
      if (call == thrower) throw std::runtime_error(call);
    };
    Tick();
    probe.onCall = nullptr;
    // Gives the sequence a few periods to refill its queue. Only then is a completion due at each
    // tick, which is what the count of 8 in eight ticks checks.
    Tick(4);
    probe.calls.clear();
    Tick(8);
    EXPECT_EQ(std::ranges::count(probe.calls, "SlotDone"), 8) << thrower;
  }
}

TEST_F(Sequencer, LetsTheDriverCycleByItselfInFreeRunMode) {
  sequencer.SetSequencerMode(VEXA_SequencerMode_FreeRun);
  Start();
  EXPECT_EQ(Queries(), "1000");
  Tick(9);
  // The slot's read task runs at each of nine interrupts although the queue has four slots and no
  // track was asked for a hand-over.
  EXPECT_EQ(board.Reads().size(), 9u);
  EXPECT_OK(sequencer.WaitForState(VEXA_SequencerState_Run, 0));
  EXPECT_EQ(probe.asked, 0u);

  VexaSequencerHistory history;
  EXPECT_EQ(sequencer.Flush(), QAZ_STATUS_FAIL);
  // Even time 0 gives FAIL and not RANGE, because in this mode no history is kept that could be
  // searched.
  EXPECT_EQ(sequencer.GetSequencerHistory(0, history), QAZ_STATUS_FAIL);
  sequencer.Release();
  EXPECT_EQ(Status().state, VEXA_SequencerState_Closed);
}

TEST_F(Sequencer, OutlivesADeadInterrupt) {
  // Without its source no interrupt arrives, so the worker's waits can only run out.
  frames.reset();
  clock.StepEventWaits();
  sequencer.AddTrack(&effects);
  ASSERT_OK(sequencer.Prepare());
  EXPECT_OK(sequencer.Start(true));
  // Fills the ring, so that the wait for a completed effect below has nothing to return for and
  // must time out by itself.
  for (int i = 0; i < 4; ++i) EXPECT_OK(effects.TransferEffect(nullptr));

  clock.Step(3);
  EXPECT_EQ(reports.Count("VexaSequencer::SequenceThread() Test wait for interrupt failed  status fffffffd"), 3);
  EXPECT_EQ(effects.WaitForCompleteEffect(500), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(sequencer.WaitForState(VEXA_SequencerState_Run, 500), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(Status().state, VEXA_SequencerState_Start);
}

TEST_F(Sequencer, EndsEveryWaitForAStateWhenAnotherThreadReleasesIt) {
  Prepare();
  clock.StepEventWaits();
  const auto waitFor = [this](VexaSequencerState state) {
    return std::async(std::launch::async, [this, state] { return sequencer.WaitForState(state, 5000); });
  };
  auto running = waitFor(VEXA_SequencerState_Run);
  auto closed = waitFor(VEXA_SequencerState_Closed);
  // Both waiters have to be in place before the release, or it would not be the release that ends
  // their waits.
  clock.Settle(2);
  sequencer.Release();
  EXPECT_EQ(running.get(), QAZ_STATUS_FAIL);
  // Release ends both waits but with different results: Closed is the state this one asked for,
  // while Run can no longer be reached.
  EXPECT_OK(closed.get());
}

TEST_F(Sequencer, KeepsThePreparesAndReleasesOfTwoThreadsApart) {
  frames.reset();
  const auto cycle = [this] {
    for (int i = 0; i < 10; ++i) {
      EXPECT_OK(sequencer.Prepare());
      // The results of Start and Flush are ignored, because the other thread may have released the
      // sequencer in between. Prepare and Release must succeed at whatever moment they come.
      sequencer.Start(true);
      board.RaiseInterrupt(0x400);
      sequencer.Flush();
      EXPECT_OK(sequencer.Release());
    }
  };
  std::thread rival(cycle);
  cycle();
  rival.join();
  // Prepares and releases that got mixed up would leave an open sequence or an interrupt handle
  // behind.
  EXPECT_EQ(board.Sequencer().OpenCount(), 0u);
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
}

TEST_F(Sequencer, FreesNothingUntilASlowWorkerHasEnded) {
  Start();
  std::latch inPass(1);
  std::latch warned(1);
  // Ties the worker to Release: the worker stays blocked in its pass until Release has reported
  // that the thread did not stop in time. So Release must give that warning and then go on
  // waiting.
  QazDebug::SetSink([&](const QazDebugMessage& message) {
    if (message.text == "VexaSequencer::Release() Test sequencer thread failed to stop") warned.count_down();
  });
  probe.onCall = [&](const std::string&) {
    inPass.count_down();
    warned.wait();
  };
  board.RaiseInterrupt(0x400);
  probe.event->Signal();
  inPass.wait();

  EXPECT_OK(sequencer.Release());
  EXPECT_EQ(board.InterruptHandleCount(), 0u);
  // The sink set above refers to the latches of this test, so it is replaced before they go.
  QazDebug::SetSink([](const QazDebugMessage&) {});
}

TEST_F(Sequencer, KeepsTheTasksOfTracksThatOutlastItsRelease) {
  effects.AddWidget(&scaler);
  sequencer.AddTrack(&effects);
  Prepare();
  sequencer.Release();
  scaler.setting = 8;
  // The transfers still write into the task memory, which therefore has to live as long as a track
  // may use it and not just until the sequencer is released.
  for (int i = 0; i < 4; ++i) EXPECT_OK(effects.TransferEffect(nullptr));
  EXPECT_EQ(board.Sequencer().OpenCount(), 0u);
  // The probe has one task, so index 1 is the first task of the effect track; it carries the
  // setting made after the release.
  EXPECT_EQ(probe.run[1].taskValue, 8u);
  EXPECT_EQ(scaler.releases, 0);
}

TEST_F(Sequencer, RunsATrackWithoutWidgets) {
  sequencer.RemoveTrack(&probe);
  sequencer.AddTrack(&timeCode);
  Start();
  EXPECT_OK(timeCode.TransferTimeCodeData(nullptr));
  Tick();
  EXPECT_EQ(Status().state, VEXA_SequencerState_Run);
}

}  // namespace
}  // namespace vexa::test
