/*
 * Tests the register sequencer through the driver's message interface: a test opens a handle,
 * fills its slots with tasks, hands slots over, starts the sequence and then raises clock
 * interrupts one at a time. The sequence moves only on those interrupts, so the states and
 * register accesses of each tick can be compared exactly. The fixture's helpers all act on the
 * handle that the last Open stored. A slot must be prepared before it is handed over, and slots
 * run in ring order.
 */
#include "sim/register_sequencer.h"

#include "tests/support/widget_test.h"
#include "vexa/device/driver/local_message.h"
#include "vexa/device/tracks/task_builder.h"

namespace vexa::test {
namespace {

using Task = _VexaRegSequenceTask;

constexpr uint64_t kClock = 0x40;
constexpr uint32_t kSlots = 4;
constexpr uint32_t kNone = 0xFFFFFFFF;

class SimSequencer : public BoardTest<kVirtual> {
 protected:
  struct Answer {
    uint32_t state = 0, current = 0, valid = 0, slotState = 0;
    int64_t startTime = 0, stopTime = 0, time = 0, slotTime = 0;
    int32_t validCount = 0, count = 0, slotStatus = 0;
  };

  SimSequencer() {
    message.Initialize(device.GetBaseIO());
    board.Sequencer().SetPeriod(std::chrono::microseconds(1000));
  }

  QazStatus Open(uint32_t tasks = 0) { return message.RegisterSequenceInit(&handle, kClock, kSlots, tasks, 32, 1); }

  // Every slot gets the tasks, with its number added to their values.
  void Prepare(uint32_t depth, std::vector<Task> tasks = {}) {
    ASSERT_EQ(Open(static_cast<uint32_t>(tasks.size())), QAZ_STATUS_SUCCESS);
    // Control passes a depth of 0, so the depth needs a direct call, and this command is expected
    // to answer 2. A failed ASSERT leaves only this helper; the test itself goes on.
    ASSERT_EQ(message.RegisterSequenceControl(&handle, 0, 0, 0, nullptr, 0, 0, 0, depth, 0x10000000), 2);
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
      ASSERT_EQ(Control(0x1000, slot, tasks.data()), QAZ_STATUS_SUCCESS);
      for (Task& task : tasks) ++task.taskValue;
    }
  }

  QazStatus Control(uint64_t command, uint32_t slot, Task* tasks = nullptr) {
    return message.RegisterSequenceControl(&handle, 0, 0, slot, tasks, 7, 0, 0, 0, command);
  }

  void HandOver(std::initializer_list<uint32_t> slots) {
    for (const uint32_t slot : slots) ASSERT_EQ(Control(0x800000, slot), QAZ_STATUS_SUCCESS);
  }

  // Start and Stop send the same command and differ only in which flag is 1. Neither completes at
  // once: at depth 2 a stop takes three ticks, 0x10, 0x10 and 0x20.
  void Start() { message.RegisterSequenceControl(&handle, 1, 0, 0, nullptr, 0, 0, 0, 0, 0x30); }
  void Stop() { message.RegisterSequenceControl(&handle, 0, 1, 0, nullptr, 0, 0, 0, 0, 0x30); }

  // The default slot, one past the last, asks about the sequence as a whole; Control refuses that
  // number. Asking about a finished slot also collects it, which changes what a later flush
  // answers. After a refused request the answer keeps its zeros.
  Answer Ask(uint32_t slot = kSlots, uint64_t command = 0x40, QazStatus expected = QAZ_STATUS_SUCCESS) {
    Answer a;
    EXPECT_EQ(message.RegisterSequenceStatus(&handle, slot, &a.state, &a.startTime, &a.stopTime, &a.current, &a.valid,
                                             &a.time, nullptr, nullptr, &a.slotState, &a.slotTime, nullptr, nullptr,
                                             &a.validCount, &a.count, &a.slotStatus, command),
              expected);
    return a;
  }

  // The state after each of that many interrupts.
  std::vector<uint32_t> Tick(size_t count = 1) {
    std::vector<uint32_t> states;
    while (states.size() < count) {
      board.RaiseInterrupt(kClock);
      states.push_back(Ask().state);
    }
    return states;
  }

  std::vector<sim::Access> AccessesOfATick() {
    board.ClearLog();
    Tick();
    return board.Log();
  }

  VexaLocalMessage message;
  uint32_t handle = 0;
};

TEST_F(SimSequencer, GivesTheLowestOfFourHandlesAndChecksEachRequest) {
  for (const uint32_t expected : {1, 2, 3, 4}) {
    EXPECT_EQ(Open(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(handle, expected);
  }
  EXPECT_EQ(Open(), QAZ_STATUS_BUSY);
  EXPECT_EQ(handle, 0u);

  handle = 2;
  // A last argument of 2 gives the handle back, where Open passes 1. Handle 2 is then unknown to
  // Ask, and the next Open gets it again as the lowest one free.
  EXPECT_EQ(message.RegisterSequenceInit(&handle, 0, 0, 0, 0, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Ask(kSlots, 0x40, QAZ_STATUS_BAD_PARAM).state, 0u);
  EXPECT_EQ(Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(handle, 2u);

  EXPECT_EQ(Control(0x800001, 0), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Control(0x800000, kSlots), QAZ_STATUS_RANGE);
  Ask(kSlots + 1, 0x40, QAZ_STATUS_RANGE);

  device.Close();
  EXPECT_EQ(board.Sequencer().OpenCount(), 0u);
}

TEST_F(SimSequencer, PassesThroughItsStatesAndGoesOnWhereItStopped) {
  Prepare(2);
  Stop();
  EXPECT_THAT(Tick(), ElementsAre(0x01));
  Start();
  EXPECT_THAT(Tick(), ElementsAre(0x02));
  EXPECT_EQ(Ask().current, kNone);

  HandOver({0, 2});
  EXPECT_EQ(Ask(0).validCount, 7);
  EXPECT_THAT(Tick(5), ElementsAre(0x04, 0x04, 0x08, 0x40, 0x40));
  const Answer done = Ask(0);
  // At 1000 a tick, 5000 is the fifth tick, the one that gave 0x08 and brought slot 0 to position
  // 0.
  EXPECT_THAT((std::vector<int64_t>{done.slotStatus, done.slotState, done.validCount, done.count, done.slotTime}),
              ElementsAre(1, 0x08, 0, 1, 5000));
  EXPECT_EQ(Ask(2).slotStatus, 0) << "it must not overtake slot 1";

  HandOver({1});
  EXPECT_THAT(Tick(), ElementsAre(0x40));
  Stop();
  EXPECT_THAT(Tick(3), ElementsAre(0x10, 0x10, 0x20));
  const Answer stopped = Ask();
  // Eleven ticks have passed, so the stop time is that of the 0x20 tick, while the start time is
  // that of the last tick before Start. Slot 2 is still waiting, and the restart below goes on
  // with it.
  EXPECT_THAT((std::vector<int64_t>{stopped.startTime, stopped.stopTime, stopped.current, stopped.validCount}),
              ElementsAre(1000, 11000, 1, 1));

  Start();
  EXPECT_THAT(Tick(3), ElementsAre(0x04, 0x04, 0x08));
  EXPECT_EQ(Ask().current, 2u);
}

TEST_F(SimSequencer, RunsEachTaskAtItsPositionOldestSlotFirst) {
  std::vector<Task> tasks = {
      WriteTask(5, 10, 0x100, 0xF0F), AsEffect(WriteTask(0, 11, 0x200)), ReadTask(kNone, 10), {}};
  Prepare(1, tasks);
  HandOver({0, 1});
  Start();
  // Position 5 lies beyond the depth of 1, so that task runs as the slot enters. Position 0
  // follows one tick later, and kNone one tick after that.
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(10, 0x100, 0xF0F)));
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(11, 0x200), Write(10, 0x101, 0xF0F)));
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Read(10), Write(11, 0x201)));

  auto expected = tasks;
  // Slot 0 reads register 10 a tick after slot 1 wrote it on entering, so it finds 0x101 and not
  // its own 0x100.
  expected[2].taskResult = 0x101;
  EXPECT_EQ(Control(0x2000, 0, tasks.data()), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(tasks, expected);
}

TEST_F(SimSequencer, QualifiesTasksByTheStatesOfTheirOwnPosition) {
  constexpr auto kAny = VEXA_RegSequenceSelect_Any;
  constexpr auto kOn = VEXA_RegSequenceSelect_Streaming;
  constexpr auto kOff = VEXA_RegSequenceSelect_NotStreaming;
  Prepare(1, {OnlyWhen(kAny, kOff, WriteTask(0, 1, 0)), OnlyWhen(kOff, kOn, WriteTask(0, 2, 0)), WriteTask(0, 3, 0)});
  HandOver({0, 1});
  Start();
  EXPECT_THAT(AccessesOfATick(), IsEmpty());
  // The first qualifier is matched with the state before the tick and the second with the state in
  // it. Slot 0 turns streaming on, so the off-to-on task runs; slot 1 finds it on already and runs
  // only the unqualified one.
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(2, 0), Write(3, 0)));
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(3, 1)));
  HandOver({2});
  // Slot 2 came too late to follow slot 1 directly. Streaming drops for one tick, which runs slot
  // 1's task for that change, and slot 2 then turns it on again.
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(1, 1)));
  EXPECT_THAT(AccessesOfATick(), ElementsAre(Write(2, 2), Write(3, 2)));
}

TEST_F(SimSequencer, FlushesOnlyQueuedSlotsAndNamesTheOldestStillToCollect) {
  Prepare(0);
  HandOver({0});
  Answer flush = Ask(kSlots, 0x80);
  EXPECT_EQ(std::pair(flush.valid, flush.current), std::pair(kNone, kNone));

  HandOver({0, 1, 2, 3});
  Start();
  Tick(3);
  Ask(0);
  // Three ticks finish slots 0 and 1, put slot 2 at position 0 and leave slot 3 queued. Slot 0 is
  // collected already, so 1 is the oldest left, and the flush drops slot 3 alone, whose status
  // becomes 2.
  flush = Ask(kSlots, 0x80);
  EXPECT_EQ(std::pair(flush.valid, flush.current), std::pair(2u, 1u));
  EXPECT_THAT((std::vector{Ask(1).slotStatus, Ask(2).slotStatus, Ask(3).slotStatus}), ElementsAre(1, 0, 2));
}

}  // namespace
}  // namespace vexa::test
