/*
 * Checks the PMBus widget by the values it returns and the register traffic it causes. A simulated
 * master sits at kBase, with data registers below one control register. A transaction writes the
 * control word, waits until the busy flag clears and, for a read, then fetches the data registers.
 * Two subclasses of the widget replace the wait or count the reads, to show how the steps depend
 * on each other.
 */
#include "vexa/widgets/management/pmbus_widget.h"

#include <cmath>

#include "sim/models/pmbus_master.h"
#include "tests/support/widget_test.h"

namespace vexa::test {
namespace {

constexpr uint32_t kBase = 0x200100;
constexpr uint32_t kControl = kBase + 255;

class Pmbus : public WidgetTest<VexaPMBusWidget, kTamsel> {
 protected:
  // Attached by a member initializer, after the base has built board, so the master answers before
  // a test body runs.
  sim::PmbusMaster& bus = board.Attach<sim::PmbusMaster>(kBase);
};

using PmbusWords = WidgetTest<VexaPMBusWidget, kTamsel>;

TEST_F(PmbusWords, ReachesTheDataRegistersUpToTheControlWord) {
  EXPECT_EQ(widget.WriteData(3, 0xAB), QAZ_STATUS_SUCCESS);
  // Index 255 is the control word and the last one accepted; 256 is refused without reaching the
  // board.
  EXPECT_EQ(widget.WriteData(256, 0xCD), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), ElementsAre(Write(kBase + 3, 0xAB)));

  board.SetRegister(kControl, 0x02024188);
  uint32_t word = 0;
  EXPECT_EQ(widget.ReadData(255, word), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(word, 0x02024188u);
  EXPECT_EQ(Get(widget, &VexaPMBusWidget::ReadControl), 0x02024188u);
  EXPECT_EQ(widget.ReadData(256, word), QAZ_STATUS_RANGE);
}

TEST_F(Pmbus, MovesNumbersHighByteFirst) {
  bus.SetBytes(0x41, 0x88, {0xD3, 0x00});
  bus.SetBytes(0x41, 0x8B, {0x80, 0x00});
  double value = 0;
  // Address 0xC1 goes out as 0x41, as only seven bits are kept. In 0xD300 the exponent bits 11010
  // mean -6 and the mantissa is 0x300, so 768 / 64 gives 12.
  EXPECT_EQ(widget.ReadVin(0xC1, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 12.0);
  // This word has no exponent and counts in steps of 1/4096: 0x8000 / 4096 is 8.
  EXPECT_EQ(widget.ReadVout(0x41, value), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 8.0);

  EXPECT_EQ(widget.WriteFanSpeed(0x41, 1.0), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(bus.Bytes(0x41, 0x3B), ElementsAre(0xBA, 0x00));
  // A control word holds the byte count from bit 24, bit 17 for a read or bit 18 for a write, the
  // address from bit 8 and the command in the low byte. 0x0204413B writes two bytes to 0x41 with
  // command 0x3B.
  EXPECT_THAT(board.WrittenTo(kControl), ElementsAre(0x02024188, 0x0202418B, 0x0204413B));
}

TEST_F(Pmbus, AsksForEachValueWithItsOwnCommandAndLength) {
  bus.SetBytes(0x41, 0x8C, {0xF8, 0x03});
  bus.SetBytes(0x41, 0x3B, {0x00, 0x32});
  bus.SetBytes(0x41, 0x90, {0x13, 0xE8});
  uint32_t selected[2] = {};
  double numbers[3] = {};
  char text[33] = "";
  // Braces run the calls from left to right, which fixes the order of the control words below.
  // SetPage sends just the low byte of 0x102, so page 2 comes back.
  EXPECT_EQ(FirstFailure({widget.SetPage(0x41, 0x102), widget.SetPhase(0x41, 3), widget.GetPage(0x41, selected[0]),
                          widget.GetPhase(0x41, selected[1]), widget.ReadIout(0x41, numbers[0]),
                          widget.ReadFanSpeed(0x41, numbers[1]), widget.ReadFanRpm(0x41, numbers[2]),
                          widget.ReadMfrID(0x41, text), widget.ReadMfrModel(0x41, text),
                          widget.ReadMfrRevision(0x41, text), widget.ReadMfrLocation(0x41, text),
                          widget.ReadMfrSerialNumber(0x41, text), widget.ReadDeviceID(0x41, text)}),
            QAZ_STATUS_SUCCESS);
  EXPECT_THAT(selected, ElementsAre(2, 3));
  // 0xF803 is 3 at exponent -1, 0x0032 is 50 at exponent 0 and 0x13E8 is 1000 at exponent 2.
  EXPECT_THAT(numbers, ElementsAre(1.5, 50.0, 4000.0));
  EXPECT_THAT(board.WrittenTo(kControl),
              ElementsAre(0x01044100, 0x01044104, 0x01024100, 0x01024104, 0x0202418C, 0x0202413B, 0x02024190,
                          0x12024199, 0x0C02419A, 0x0C02419B, 0x0C02419C, 0x0C02419E, 0x200241FD));
}

TEST_F(Pmbus, TerminatesATextAndEmptiesItAfterAFailure) {
  bus.SetBytes(0x41, 0x9D, {'2', '6', '1', '2', '2', '6', '!'});
  char text[7] = "";
  // Six bytes are asked for, so the '!' is left out and the terminator takes the seventh place.
  EXPECT_EQ(widget.ReadMfrDate(0x41, text), QAZ_STATUS_SUCCESS);
  EXPECT_STREQ(text, "261226");

  board.FailRegister(kBase + 3, sim::Failure::Transport());
  EXPECT_EQ(widget.ReadMfrDate(0x41, text), QAZ_STATUS_IO);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(widget.ReadMfrDate(0x41, nullptr), QAZ_STATUS_NULL);
  // A count of zero is answered as out of range, ahead of the null pointer.
  EXPECT_EQ(widget.Send(0x41, 0, 0, nullptr), QAZ_STATUS_RANGE);
}

TEST_F(Pmbus, TriesAStuckTransactionOnceMoreAfterAReset) {
  // Bit 22 stays set, so neither attempt finishes. Between them bit 19 is raised and lowered as
  // the reset, and the two waits sleep 1000 ms together.
  board.OnRead(kControl, [] { return 0x400000u; });
  EXPECT_EQ(widget.Send(0x41, 0x03), QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kControl, 0x44103), Write(kControl, 1, 0x80000, 19),
                                          Write(kControl, 0, 0x80000, 19), Write(kControl, 0x44103)));
  EXPECT_EQ(clock.SleptMs(), 1000);
}

TEST_F(Pmbus, GivesUpOnATransactionThatEndsOnlyAfterItsTime) {
  // The time is looked at before the flag that has just been read.
  int reads = 0;
  // Each attempt reads busy once, then finds the flag clear 600 ms later, which is past its limit.
  // Two attempts make four reads.
  board.OnRead(kControl, [&] {
    if (++reads % 2 == 1) return 0x400000u;
    clock.Advance(600);
    return 0u;
  });
  EXPECT_EQ(widget.Send(0x41, 0x03), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(reads, 4);
}

// A block whose first waits answer as the test says.
class ScriptedWaits : public VexaPMBusWidget {
 public:
  // A transaction writes the control register itself.
  QazStatus WriteControl(uint32_t) override { return QAZ_STATUS_FAIL; }

  // Gives one scripted answer for each wait, oldest first, and returns to the real wait once the
  // script is used up.
  QazStatus WaitForDone(uint32_t timeoutMs, uint32_t sleepMs) override {
    if (answers.empty()) return VexaPMBusWidget::WaitForDone(timeoutMs, sleepMs);
    const QazStatus answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  std::vector<QazStatus> answers;
};

using PmbusWaits = WidgetTest<ScriptedWaits, kTamsel>;

TEST_F(PmbusWaits, CountsOnlyAWaitThatSucceededAsTheEndOfATransaction) {
  board.Attach<sim::PmbusMaster>(kBase);
  // Status 1 is not success, so the first attempt is reset and repeated; the script is then empty
  // and the real wait ends the second.
  widget.answers = {QazStatus{1}};
  EXPECT_EQ(widget.Send(0x41, 0x03), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(board.Writes(), ElementsAre(Write(kControl, 0x44103), Write(kControl, 1, 0x80000, 19),
                                          Write(kControl, 0, 0x80000, 19), Write(kControl, 0x44103)));

  board.ClearLog();
  widget.answers = {QazStatus{1}, QazStatus{1}};
  uint8_t byte = 7;
  EXPECT_EQ(widget.Receive(0x41, 0x88, byte), QazStatus{1});
  EXPECT_EQ(byte, 7);
  EXPECT_THAT(board.Reads(), IsEmpty());
}

TEST_F(PmbusWaits, LeavesADevicesValueAsItWasAfterATransactionThatDidNotFinish) {
  board.Attach<sim::PmbusMaster>(kBase).SetBytes(0x41, 0x88, {0xD3, 0x00});
  // One transaction waits twice at most, so two answers spoil exactly one read and the script is
  // refilled before each.
  const auto unfinished = [&] { widget.answers = {QazStatus{1}, QazStatus{1}}; };

  double volts = 5.5;
  unfinished();
  EXPECT_EQ(widget.ReadVin(0x41, volts), QazStatus{1});
  EXPECT_EQ(volts, 5.5);
  uint32_t page = 3;
  unfinished();
  EXPECT_EQ(widget.GetPage(0x41, page), QazStatus{1});
  EXPECT_EQ(page, 3u);
  char text[7] = "abcdef";
  unfinished();
  EXPECT_EQ(widget.ReadMfrDate(0x41, text), QazStatus{1});
  EXPECT_STREQ(text, "");
  EXPECT_THAT(board.Reads(), IsEmpty());

  EXPECT_EQ(widget.ReadVin(0x41, volts), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(volts, 12.0);
}

// A block that counts the calls of its multi-byte read.
class CountedReads : public VexaPMBusWidget {
 public:
  // Restated because declaring either Receive here hides both of the base's overloads by name.
  QazStatus Receive(uint8_t address, uint8_t command, uint8_t& byte) override {
    return VexaPMBusWidget::Receive(address, command, byte);
  }

  QazStatus Receive(uint8_t address, uint8_t command, uint8_t count, uint8_t* bytes) override {
    ++multiByteReads;
    return VexaPMBusWidget::Receive(address, command, count, bytes);
  }

  int multiByteReads = 0;
};

using PmbusReads = WidgetTest<CountedReads, kTamsel>;

TEST_F(PmbusReads, ReadsOneByteWithoutAskingTheMultiByteRead) {
  board.Attach<sim::PmbusMaster>(kBase).SetBytes(0x41, 0x00, {0x05});
  uint32_t page = 0;
  EXPECT_EQ(widget.GetPage(0x41, page), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(page, 5u);
  EXPECT_EQ(widget.multiByteReads, 0);

  double volts = 0;
  EXPECT_EQ(widget.ReadVin(0x41, volts), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.multiByteReads, 1);
}

TEST_F(Pmbus, EncodesAndDecodesTheLinearFormats) {
  // A Linear11 word is a signed five-bit exponent above a signed eleven-bit mantissa. Too large a
  // number is held at mantissa 1023 or -1024 with exponent 15, and fractions of the mantissa are
  // cut off toward zero.
  const std::pair<double, uint16_t> cases[] = {
      {0.0, 0},
      {1.0, 0xBA00},
      {-1.0, 0xBE00},
      {8.0, 0xD200},
      {12.0, 0xD300},
      {0.75, 0xB980},
      {0.5, 0xB200},
      {0.004, 0x8106},
      {1.0 / 256, 0},
      {0x1p30, 0x7BFF},
      {-0x1p30, 0x7C00},
      {INFINITY, 0x7BFF},
      {-INFINITY, 0x7C00},
      {NAN, 0},
      // Just below a power of two the mantissa keeps all ten bits; a logarithm would give 511 at the next exponent,
      // or overflow into the sign bit where it rounds a power of two itself down.
      {std::nextafter(4.0, 0.0), 0xC3FF},
      {std::nextafter(-1024.0, 0.0), 0x0401},
  };
  for (const auto& [value, word] : cases) EXPECT_EQ(widget.ConvertToLinear11(value), word) << value;
  EXPECT_EQ(widget.ConvertFromLinear11(0x07FF), -1.0);

  const std::pair<double, uint16_t> linear16[] = {
      {-1.0, 0}, {1.5, 0x1800}, {20.0, 0xFFFF}, {INFINITY, 0xFFFF}, {NAN, 0}};
  // 1.5 * 4096 is 6144, or 0x1800; 20 would need 81920 and is held at 0xFFFF.
  for (const auto& [value, word] : linear16) EXPECT_EQ(widget.ConvertToLinear16(value), word) << value;
}

}  // namespace
}  // namespace vexa::test
