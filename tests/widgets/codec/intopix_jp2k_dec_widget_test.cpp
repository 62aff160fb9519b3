/*
 * Drives the JPEG 2000 decoder widget against a simulated core. Start resets and starts the whole
 * chain; frames then pass through QueueFrame, DecodeNextFrame and WriteDecodedFrame in that order,
 * each keeping to the widget's own running counts. Commands and replies travel over an inner bus
 * that is reached through a few bridge registers, while the frame slots are registers of the board
 * itself. The cases watch the commands received, the register log, simulated time, and the error
 * reports and console text.
 */
#include "vexa/widgets/codec/intopix_jp2k_dec_widget.h"

#include <thread>

#include "sim/models/jpeg2000_decoder.h"
#include "tests/support/report_capture.h"
#include "tests/widgets/codec/codec_test.h"

namespace vexa::test {
namespace {

using Widget = VexaIntopixJP2KDecWidget;
using testing::StartsWith;

constexpr uint32_t kBase = 0x4000;
constexpr uint64_t kFrameDone = 0x100000;
// The first of 32 slot words. Bit 31 is the go bit, which marks a slot as taken, and the rest
// holds the frame's length in bytes.
constexpr uint32_t kSlotLength = kBase + 48;
constexpr uint32_t kInput = 0x100000;
constexpr uint32_t kOutput = 0x800000;
constexpr int32_t kTimeoutMs = 100;

// Lengths run from 4 to 28 bytes, always a multiple of four as QueueFrame demands. Neighbouring
// frames differ in content, so a frame that is written out of turn is noticed.
Bytes CodedFrame(uint32_t frame) { return Bytes(4 + 4 * (frame % 7), static_cast<uint8_t>(frame + 1)); }

class Jpeg2000 : public WidgetTest<Widget, kGorrin> {
 protected:
  Jpeg2000() { board.LimitInterruptWaits({}); }

  // The reset comes first because it clears the slots and counts that the later steps rely on. The
  // log and the clock are restarted last, so a test sees only its own accesses and delays.
  void Start() {
    ASSERT_EQ(widget.ResetDecoder(2048, 1080, 24), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.StartDecoder(), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.StartPRP(), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.PlayOncePOP(), QAZ_STATUS_SUCCESS);
    board.ClearLog();
    clock.Restart();
  }

  QazStatus Queue(uint32_t frame, int32_t timeoutMs = kTimeoutMs) {
    const Bytes bytes = CodedFrame(frame);
    const auto size = static_cast<uint32_t>(bytes.size());
    board.WriteMemory(kInput + 64 * frame, bytes);
    // All bytes of a frame are equal, so size times the first byte is their sum, to which the
    // checksum adds 0xD9FF. Frame 1 has 8 bytes of value 2, giving 0x10 + 0xD9FF = 0xDA0F. Frames
    // lie 64 bytes apart, more than the longest one needs.
    return widget.QueueFrame(kInput + 64 * frame, size, timeoutMs, size * bytes[0] + 0xD9FF);
  }

  void QueueAndDecode() {
    ASSERT_EQ(Queue(0), QAZ_STATUS_SUCCESS);
    ASSERT_EQ(widget.DecodeNextFrame(), QAZ_STATUS_SUCCESS);
  }

  // The reports since the last call, without their file and line.
  std::vector<std::string> TakeReports() {
    std::vector<std::string> texts = reports.Texts();
    // Cuts through the first space. Without a space, npos + 1 wraps to 0 and the text stays whole.
    for (std::string& text : texts) text.erase(0, text.find(' ') + 1);
    reports.Clear();
    return texts;
  }

  Console console;
  ReportCapture reports{QAZ_DebugSeverity_Error};
  sim::Jpeg2000Decoder& core = board.Attach<sim::Jpeg2000Decoder>(kBase, kFrameDone);
};

TEST_F(Jpeg2000, TellsOfAFailureOnStandardErrorAndInAReport) {
  EXPECT_EQ(InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  const std::string line = console.TakeErrors();
  EXPECT_THAT(line, testing::MatchesRegex("widgets/intopixjp2kdecwidget:[0-9]+ mWidgetIndex > values\n"));
  EXPECT_THAT(reports.Reports(), ElementsAre(Report{56, 3, line}));
}

TEST_F(Jpeg2000, MakesBusTransactionsThroughTheBridge) {
  uint32_t word = 0;
  EXPECT_EQ(widget.OpbWrite(0x300, 77), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.OpbRead(0x300, &word), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.OpbRead(0x300, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(word, 77u);
  // Address, data, start, then a poll of the busy bit make a write; a read starts with 1 instead
  // of 2 and fetches its word after the poll. The call with a null pointer adds nothing to this
  // log.
  EXPECT_THAT(board.Log(),
              ElementsAre(Write(kBase + 1, 0x300), Write(kBase + 2, 77), Write(kBase, 2, 3), Read(kBase + 4, 1),
                          Write(kBase + 1, 0x300), Write(kBase, 1, 3), Read(kBase + 4, 1), Read(kBase + 3)));
}

TEST_F(Jpeg2000, KeepsTheTransactionsOfTwoThreadsApart) {
  // Yielding right after the address is written invites the other thread to put its own address
  // there. A transaction that is not locked from start to end would then reach the wrong word.
  board.OnWrite(kBase + 1, [] { std::this_thread::yield(); });
  const auto exercise = [this](uint32_t address) {
    for (uint32_t i = 0; i < 500; ++i) {
      uint32_t word = 0;
      ASSERT_EQ(widget.OpbWrite(address, address + i), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(widget.OpbRead(address, &word), QAZ_STATUS_SUCCESS);
      ASSERT_EQ(word, address + i);
    }
  };
  // The thread joins when this goes out of scope, before the fixture is torn down. It must be
  // declared after the function object that it runs.
  const std::jthread other(exercise, 0x1000);
  exercise(0x2000);
}

TEST_F(Jpeg2000, ReadsARegisterStraightIntoTheCallersWord) {
  board.SetRegister(kBase + 5, 0x1234);
  ExpectStraightRead(board, kBase + 5, 0x12, [&](uint32_t* value) { return widget.RegisterRead(5, value, 0xFF00, 8); });
}

TEST_F(Jpeg2000, WaitsForARegisterWithASleepInEveryTenReads) {
  EXPECT_EQ(widget.RegisterWait(50, 16, 1, 1, 0), QAZ_STATUS_TIMEOUT);
  EXPECT_NEAR(clock.ElapsedMs(), 50, 2);

  // Zero and -1 both mean no limit here. The handler keeps a reference to this pass's counter, so
  // each pass polls a different register, 17 and then 16, and never calls the handler of the pass
  // before.
  for (const int32_t unlimited : {0, -1}) {
    int reads = 0;
    board.OnRead(kBase + 17 + unlimited, [&reads] { return ++reads == 1002 ? 0x30u : 0u; });
    clock.Restart();
    EXPECT_EQ(widget.RegisterWait(unlimited, 17 + unlimited, 3, 0xF0, 4), QAZ_STATUS_SUCCESS);
    // The first 1001 reads miss, and a sleep falls on the first of every ten, on reads 1, 11 and
    // so on up to 1001. That makes 101 sleeps of one millisecond.
    EXPECT_EQ(clock.SleptMs(), 101);
  }
}

TEST_F(Jpeg2000, DrainsReplies) {
  core.Reply(0x100, {1, 2, 3, 4, 5});
  Words replies(3);
  int32_t count = -1;
  // Only as many replies are taken as were asked for, so the third word keeps its 0. The count
  // says how many arrived.
  EXPECT_EQ(widget.ReadPOPStatus(2, replies.data(), &count), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(replies, (Words{1, 2, 0}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(widget.ReadPOPStatus(1, nullptr, nullptr), QAZ_STATUS_SUCCESS);

  uint32_t last = 0;
  // Drains whatever is left and hands back the newest reply. Once nothing is waiting it returns
  // false and sets the word to 0, so an old status cannot be mistaken for a new one.
  EXPECT_TRUE(widget.LastStatus(0x100, &last));
  EXPECT_EQ(last, 5u);
  EXPECT_FALSE(widget.LastStatus(0x100, &last));
  EXPECT_EQ(last, 0u);
}

TEST_F(Jpeg2000, SendsTheCodeOfEachRate) {
  // The codes follow no formula that covers every rate, for example 48 gives 0x81 but 50 gives
  // 0xA1. A rate that is not listed is refused before a command is sent.
  for (const int32_t rate : {24, 25, 30, 48, 50, 60, 96, 100, 120}) {
    EXPECT_EQ(widget.SetFrameRate(rate), QAZ_STATUS_SUCCESS);
  }
  EXPECT_EQ(widget.SetFrameRate(23), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(core.Commands(), (Words{0x74000080, 0x74000091, 0x74000092, 0x74000081, 0x740000A1, 0x740000A2, 0x740000B0,
                                    0x740000B1, 0x740000B2}));
  EXPECT_THAT(TakeReports(), ElementsAre("23 is not a supported frame rate\n"));
}

TEST_F(Jpeg2000, JudgesACommandByTheCodeOfTheNewestReply) {
  // The stalled core sends no answers of its own, so the replies queued here are the ones judged.
  core.SetStalled(true);
  // The older reply is passed over. 0xF4 answers the frame rate command 0x74, and the low bits do
  // not count: 0xF4000003 passes, and 0xE2000010 is reported below as 0xE2000000.
  core.Reply(0, {0xE2000000, 0xF4000003});
  EXPECT_EQ(widget.SetFrameRate(24), QAZ_STATUS_SUCCESS);
  core.Reply(0, {0xE2000010});
  EXPECT_EQ(widget.SetFrameRate(24), QAZ_STATUS_FAIL);
  core.Reply(0, {0xF4000000});
  // The code that was good for the frame rate fails here, since each command expects an answer of
  // its own.
  EXPECT_EQ(widget.SetOptions(0xABCD), QAZ_STATUS_FAIL);
  EXPECT_EQ(core.Commands().back(), 0x7300ABCDu);
  core.Reply(0, {0xF3000000});
  EXPECT_EQ(widget.ClearInputBuffer(), QAZ_STATUS_FAIL);
  EXPECT_THAT(TakeReports(), ElementsAre("Set frame rate 24 failed with status of 0xE2000000\n",
                                         "Set options 0xABCD failed with status of 0xF4000000\n",
                                         "Clear input buffer failed with status of 0xF3000000"));
}

TEST_F(Jpeg2000, ResetsTheWholeChain) {
  EXPECT_EQ(widget.ResetInputStateMachine(false), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Log(), IsEmpty());

  board.SetRegisters(kBase + 19, {7, 6});
  board.SetRegister(kBase + 33, 0x1002);
  // Fills one word more than there are slots, to show below that the reset clears slot 31 and
  // stops before the word after it.
  board.SetRegisters(kSlotLength, Words(33, 0x80000010));
  EXPECT_EQ(widget.ResetDecoder(1999, 1080, 48), QAZ_STATUS_SUCCESS);

  EXPECT_EQ(board.Registers(kSlotLength + 31, 2), (Words{0, 0x80000010}));
  EXPECT_EQ(board.Registers(kBase + 32, 2), (Words{0x30022000, 2}));
  EXPECT_EQ(board.Register(kBase + 39), 8964u);
  // Bit 31, the bridge's reset bit, has to be released again by the end, while bit 2 stays set.
  EXPECT_EQ(board.Register(kBase) & 0x80000004, 4u);
  EXPECT_EQ(board.WrittenTo(kBase + 1).back(), 0x14Cu);
  EXPECT_EQ(core.BusWord(0x14C), 2u);
  // The order is part of the check: the input buffer is cleared, then the frame rate is set, then
  // the options.
  EXPECT_EQ(core.Commands(), (Words{0x71000000, 0x74000081, 0x73000000}));
  EXPECT_THAT(clock.SleepsInMicroseconds(), ElementsAre(30000, 100, 5000, 5000, 5, 100, 500, 500));
}

TEST_F(Jpeg2000, QueuesFramesAndWritesThemOutInOrder) {
  // More frames than the 32 slots and than the 254 frame numbers, so both wrap around. Frame 254
  // is sent as number 0 again.
  constexpr uint32_t kFrames = 260;
  constexpr uint32_t kAhead = 3;
  Start();
  widget.SetChecksumCheckEnabled(true);
  board.SetLogging(false);
  for (uint32_t frame = 0; frame < kAhead; ++frame) ASSERT_EQ(Queue(frame), QAZ_STATUS_SUCCESS);
  for (uint32_t frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(Queue(frame + kAhead), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(core.Commands().back(), 0x10000001 | (frame + kAhead) % 254 << 16);
    ASSERT_EQ(widget.DecodeNextFrame(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(core.Commands().back(), 0x12000001 | frame % 254 << 16);
    ASSERT_EQ(widget.WriteDecodedFrame(kOutput + 64 * frame, kTimeoutMs), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(board.ReadMemory(kOutput + 64 * frame, CodedFrame(frame).size()), CodedFrame(frame));
  }
  // With checking on, a reused slot has the checksum of its previous frame compared, so silence
  // means that those frames arrived intact.
  EXPECT_THAT(TakeReports(), IsEmpty());

  board.SetLogging(true);
  Start();
  QueueAndDecode();
  // The length is written first and the go bit in a second write, so the core never sees a slot
  // released with an old length. The second Start has also brought the widget back to slot 0 and
  // frame number 0.
  EXPECT_THAT(board.WrittenTo(kSlotLength), ElementsAre(4, 0x80000004));
  EXPECT_EQ(core.Commands().back(), 0x12000001u);
}

TEST_F(Jpeg2000, ReportsWhatTheCoreMadeOfASlotsPreviousFrameAndGoesOn) {
  Start();
  // Fills every slot once. Frames 32 and 33 then return to slots 0 and 1, and that is when the
  // results of frames 0 and 1 are looked at.
  for (uint32_t frame = 0; frame < 32; ++frame) ASSERT_EQ(Queue(frame), QAZ_STATUS_SUCCESS);
  board.SetRegisters(kBase + 112, {0, 0});
  board.SetRegister(kBase + 144, 3);
  EXPECT_EQ(Queue(32), QAZ_STATUS_SUCCESS);
  // Switched on only now. The checksum register of slot 0 was zeroed as well, yet frame 0 is
  // reported for its size alone. A mismatch never stops the new frame from being queued.
  widget.SetChecksumCheckEnabled(true);
  EXPECT_EQ(Queue(33), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(
      TakeReports(),
      ElementsAre("Frame 0 (inct 32, pos 0): size mismatch: Expected 0x4, Reg 0x4, got 0xC - 0x8\n",
                  "Frame 1 (inct 33, pos 1, size 0x8): checksum mismatch: Expected 0x0000DA0F, got 0x0000D9FF\n"));
}

TEST_F(Jpeg2000, QueuesNothingUntilASlotIsFree) {
  Start();
  EXPECT_EQ(widget.QueueFrame(kInput, 0x1002, kTimeoutMs, 0), QAZ_STATUS_ALIGNMENT);
  EXPECT_THAT(board.Log(), IsEmpty());

  // 29 taken slots leave 3, which is not enough to queue. Freeing one more passes the count, but
  // the widget fills slots in turn and slot 0 is still taken, so the second attempt fails on that.
  board.SetRegisters(kSlotLength, Words(29, 0x80000000));
  EXPECT_EQ(widget.AvailableInputQueueSlots(), 3);
  EXPECT_EQ(Queue(0, 0), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(clock.SleptMs(), 0);
  board.SetRegister(kSlotLength + 1, 0);
  EXPECT_EQ(Queue(0), QAZ_STATUS_TIMEOUT);
  board.SetRegister(kSlotLength, 0);
  // With slots available, the input state machine must also be waiting. Its state is the top digit
  // of the register at offset 32, A in this case, and the report quotes it.
  board.SetRegister(kBase + 19, 64);
  board.SetRegister(kBase + 32, 0xA0000000);
  EXPECT_EQ(Queue(0), QAZ_STATUS_TIMEOUT);

  EXPECT_THAT(board.Writes(), IsEmpty());
  EXPECT_THAT(TakeReports(), ElementsAre("Size 0x1002 is not dword aligned\n", "Timed out waiting for enough slots\n",
                                         "Error -3 Wait for slot 0 go bit failed\n",
                                         "Timed out waiting for intopix to wait.  In 64, State A\n"));
}

TEST_F(Jpeg2000, SendsNoFrameCommandAfterAFailedStatusRead) {
  Start();
  // Replies are fetched through this data register, so the widget cannot tell what the core has
  // answered. The last command therefore remains the one that Start sent.
  board.FailReads(kBase + 3, kBroken);
  EXPECT_EQ(Queue(0), QAZ_STATUS_IO);
  EXPECT_EQ(core.Commands().back(), 0x73000000u);

  board.ClearFailures();
  // Frees the slot by hand for another try. The command then carries frame number 0, so the failed
  // attempt was not counted.
  board.SetRegister(kSlotLength, 0);
  EXPECT_EQ(Queue(0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(core.Commands().back(), 0x10000001u);
}

TEST_F(Jpeg2000, TimesOutOnACoreThatNeverAnswers) {
  Start();
  QueueAndDecode();
  core.SetStalled(true);
  // Each operation is paired with its time limit in milliseconds. It has to wait at least that
  // long and less than twice as long, on the simulated clock. Only three of the six leave an error
  // report.
  const std::pair<std::function<QazStatus()>, int64_t> cases[] = {
      {[&] { return widget.StopPRP(); }, 50},
      {[&] { return widget.SetOptions(0); }, 50},
      {[&] { return widget.ClearInputBuffer(); }, 500},
      {[&] { return Queue(1); }, 100},
      {[&] { return widget.WriteDecodedFrame(kOutput, kTimeoutMs); }, 100},
      {[&] { return widget.WaitForOutputIdle(20); }, 20},
  };
  for (const auto& [operation, limitMs] : cases) {
    clock.Restart();
    EXPECT_EQ(operation(), QAZ_STATUS_TIMEOUT);
    EXPECT_GE(clock.ElapsedMs(), limitMs);
    EXPECT_LT(clock.ElapsedMs(), 2 * limitMs);
  }
  EXPECT_THAT(TakeReports(), ElementsAre("Error -3 Wait for mode 0x0 at addr 0x0 failed\n",
                                         "Timed out waiting for cmd fifo to empty\n",
                                         StartsWith("Timed out waiting for interrupt.  Tried ")));
  EXPECT_THAT(console.TakeOutput(), HasSubstr("DUMP BEGIN"));

  clock.Restart();
  // Zero is no unlimited wait here: the call gives up after sleeping 10 ms.
  widget.WaitForEmptyCmdFifo(0);
  EXPECT_EQ(clock.SleptMs(), 10);

  // Holds the bridge's busy bit, so not even the command can be sent.
  board.SetRegister(kBase + 4, 1);
  EXPECT_EQ(widget.DecodeNextFrame(), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(TakeReports(), ElementsAre("Error -3 OPB Busy wait failed\n"));
}

TEST_F(Jpeg2000, SeesAFrameWithoutItsInterruptAndAFailedWrite) {
  Start();
  core.SetStalled(true);
  uint32_t reads = 0;
  // The stalled core raises no interrupt, so the frame can only be noticed by polling the output
  // count, which moves at the fifth read.
  board.OnRead(kBase + 20, [&] {
    clock.Advance(1000);
    return ++reads < 5 ? 0u : 1u;
  });
  // Makes the finished frame count as a failed write. The output count moves on regardless, hence
  // number 1 in the next decode command.
  board.SetRegister(kBase + 43, 1);
  EXPECT_EQ(widget.WriteDecodedFrame(kOutput, -1), QAZ_STATUS_FAIL);
  EXPECT_EQ(widget.DecodeNextFrame(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(core.Commands().back(), 0x12010001u) << "the frame counts all the same";
}

TEST_F(Jpeg2000, ReadsTheTimeCodeOfTheCurrentOutputBuffer) {
  core.SetBusWord(0x100, 0x8312);
  core.SetBusWord(0x2B8, 11);
  core.SetBusWord(0x2BC, 22);
  Words info(2);
  ExpectEveryFailureReported([&] { return widget.ReadDecodedFrameInfo(&info[0], &info[1]); }, StatusOne::kSucceeds);
  EXPECT_EQ(info, (Words{11, 22}));

  board.ClearLog();
  EXPECT_EQ(widget.ReadDecodedFrameInfo(nullptr, nullptr), QAZ_STATUS_SUCCESS);
  // Without a place for the two words, the widget reads only the bus word at 0x100 and skips the
  // others.
  EXPECT_THAT(board.WrittenTo(kBase + 1), ElementsAre(0x100));
}

TEST_F(Jpeg2000, DumpsItsState) {
  Start();
  QueueAndDecode();
  core.Reply(0, {0xA, 0xB});
  core.Reply(0x100, {0xC});
  core.SetBusWord(0x200, 0x21F);
  core.SetBusWord(0x298, 1234);
  // Both counts are printed with their slot in brackets, the remainder after division by 32: 35
  // gives 3 and 66 gives 2.
  board.SetRegisters(kBase + 19, {35, 66});
  // Slot 2 alone has its go bit set, and the list of slots at the end of the dump marks it with a
  // star.
  board.SetRegister(kSlotLength + 2, 0x80000000);
  widget.dump();
  const std::string text = console.TakeOutput();
  EXPECT_THAT(text, StartsWith("\n --- DUMP BEGIN ---\nINCT 1, INPOS 1, OUTCT 0\n"
                               "0: PRP STATUS 0000000A\n1: PRP STATUS 0000000B\n0: POP STATUS 0000000C\n"
                               "BUF FULL, CT 31 | VOC 30022000 | PRP MAIN CSR 00000010 | POP MAIN CSR 00000012\n"
                               "NEXT 1 / IN 35 (3)/ OUT 66 (2)/ BUF 0000021F / OPB CTL 00000005\n"
                               "00000000 00000000 0 00000000 | 00000000 00000000 1234 00000000 | "));
  EXPECT_THAT(text, HasSubstr(" | \n0  1  2* 3  "));
  EXPECT_THAT(text, EndsWith("31  \n\n"));
}

TEST_F(Jpeg2000, ReportsEveryFailedAccess) {
  ExpectEveryFailureReported([&] { return widget.StartPRP(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.StartDecoder(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.SetOutputEnable(true); }, StatusOne::kPassesOn);
  ExpectEveryFailureReported([&] { return widget.SetOutputGoBit(); }, StatusOne::kPassesOn);
  // A write answered 1 is not carried out: the player then never reaches the state that the next step waits for.
  EXPECT_THAT(ExpectEveryFailureReportedAnsweringOne([&] { return widget.ResetInputStateMachine(true); }),
              ElementsAre(QAZ_STATUS_TIMEOUT, 2, 2, QAZ_STATUS_TIMEOUT, 2));
  ExpectEveryFailureReported([&] { return widget.ResetIntopix(); }, StatusOne::kSucceeds);
  ExpectEveryFailureReported([&] { return widget.ResetOutputStateMachine(); }, StatusOne::kSucceeds);
  // Reading takes a reply out of the queue, so the last argument supplies a fresh one for each
  // run.
  ExpectEveryFailureReported([&] { return widget.ReadPRPStatus(1, nullptr, nullptr); }, StatusOne::kSucceeds,
                             [&] { core.Reply(0, {1}); });

  TakeReports();
  // One slot that cannot be cleared fails the whole reset. Two reports tell of it, one naming the
  // slot and one for the step, and others may stand beside them.
  board.FailWrites(kSlotLength + 9, kBroken);
  EXPECT_EQ(widget.ResetDecoder(2048, 1080, 24), QAZ_STATUS_IO);
  EXPECT_THAT(TakeReports(), testing::IsSupersetOf(
                                 {"Error -8 Failed to clear go bit 9\n", "Error -8 Failed to clear input go bits\n"}));
}

TEST_F(Jpeg2000, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 18u);
  // Bit 0 is the one that starts a read on the bus, and bit 31 is the bit that ResetDecoder must
  // leave clear.
  EXPECT_EQ(Layout(widget, "OPBControl"), "0: RNW[0] Reset[31]");
  EXPECT_EQ(RegisterNamed(widget, "VideoOutputControl").GetNumberOfFields(), 20u);
  EXPECT_EQ(Layout(widget, "VideoOutputPixelClock"), "34: ClockSelect[0:2]{0=27MHz,1=74MHz,3=148MHz}");
}

}  // namespace
}  // namespace vexa::test
