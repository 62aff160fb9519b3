/*
 * Exercises the Dolby widget's byte protocol against a simulated module on the board. A test
 * queues the module's answers with Reply, runs a parameter read or write, then checks the returned
 * status, the bytes the module took and the register accesses. Failures are injected by message
 * number, so several tests count how many messages an exchange costs. Standard output is captured
 * throughout each test, because the widget reports its errors there.
 */
#include "vexa/widgets/audio/dolby_widget.h"

#include <tuple>
#include <type_traits>

#include "sim/models/dolby_module.h"
#include "tests/widgets/audio/audio_test.h"

namespace vexa::test {
namespace {

using testing::ContainsRegex;

constexpr uint32_t kWriteRegister = 4368;
constexpr uint32_t kReadRegister = 4369;

class Dolby : public WidgetTest<VexaDolbyWidget, kPelsk> {
 protected:
  // GoogleTest allows a single capture of stdout at a time, so each start here or in Output must
  // be matched by one EndCapture before the next start.
  Dolby() { testing::internal::CaptureStdout(); }
  ~Dolby() override { EndCapture(); }

  // The test's own failures are captured too, and must not be lost.
  static std::string EndCapture() {
    std::string output = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::fputs(output.c_str(), stdout);
    return output;
  }

  // What has been printed since the last call.
  static std::string Output() {
    std::string output = EndCapture();
    // Capturing resumes at once, so the destructor still finds a capture to end.
    testing::internal::CaptureStdout();
    return output;
  }

  QazStatus ReadParameter(uint32_t parameter = 0) {
    return widget.GetDolbyRegisterValue(eDolbyParameterAccess_t{parameter}, 0, value);
  }

  QazStatus WriteParameter(uint32_t parameter = 22) {
    return widget.SetDolbyRegisterValue(eDolbyParameterAccess_t{parameter}, 0x101, 0x1234);
  }

  sim::DolbyModule& module = board.Attach<sim::DolbyModule>(kWriteRegister);
  // Starts at 7 so that a test can tell a read that stored nothing from one that stored a result.
  uint16_t value = 7;
};

TEST_F(Dolby, ReadsAParameterOnceTheModuleIsReady) {
  module.SetBusyReads(3);
  // 0x04 accepts the request, 0x00 answers the first poll as not ready and 0x08 the second as
  // ready. Seven result bytes follow, of which the fifth and sixth make the value: 0x01 and 0x02
  // give 0x0102, or 258.
  module.Reply({0x04, 0x00, 0x08, 9, 9, 9, 9, 0x01, 0x02, 9});
  EXPECT_EQ(ReadParameter(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(value, 258);
  EXPECT_THAT(module.TakeReceived(), ElementsAreArray({0xFB, 0x82, 0x80, 0x02, 0x02, 0x60, 0x00, 0x9E,  // Request.
                                                       0xFB, 0x82, 0x81, 0xFB, 0x82, 0x81,              // Two polls.
                                                       0x82, 0x80, 0x09, 0x04}));
}

TEST_F(Dolby, WritesAnEncoderParameterOnTheDecodersPort) {
  EXPECT_EQ(WriteParameter(), QAZ_STATUS_SUCCESS);
  // After the 0x02 come the count of bytes that follow, the set code 0x7B, the low byte of 0x101,
  // the value high byte first, and a checksum. From the count on, the sum is 0x100: 0x04 + 0x7B +
  // 0x01 + 0x12 + 0x34 = 0xC6, and 0xC6 + 0x3A = 0x100.
  EXPECT_THAT(module.TakeReceived(), ElementsAre(0xFB, 0x82, 0x80, 0x02, 0x04, 0x7B, 0x01, 0x12, 0x34, 0x3A));
  const std::vector<sim::Access> log = board.Log();
  // Ten bytes sent at two accesses each, plus one byte received at three, make 23.
  ASSERT_EQ(log.size(), 23u);
  EXPECT_THAT(std::vector(log.end() - 5, log.end()),
              ElementsAre(Read(kWriteRegister, 0xFFFF), Write(kWriteRegister, 0x3A, 0xFF), Read(kReadRegister, 0xFFFF),
                          Write(kReadRegister, 0xFF, 0xFF), Read(kReadRegister, 0xFFFF)));
}

// The assertions fix the exact signatures and field types at compile time, so even a const added
// to a helper stops the build. Row 22 is the one WriteParameter uses by default.
TEST(DolbyDeclarations, TheLinksHelpersArePlainMembersAndTheTableHoldsWords) {
  static_assert(std::is_same_v<decltype(&VexaDolbyWidget::DolbyCalculateMessageChecksum),
                               uint8_t (VexaDolbyWidget::*)(const uint8_t*, uint32_t)>);
  static_assert(std::is_same_v<decltype(&VexaDolbyWidget::DolbyGetDataMaskAndShift),
                               QazStatus (VexaDolbyWidget::*)(uint32_t, uint32_t&, uint32_t&)>);
  static_assert(
      std::is_same_v<decltype(&VexaDolbyWidget::getDolbyModuleType), uint32_t (VexaDolbyWidget::*)(uint32_t)>);
  static_assert(std::is_same_v<decltype(&VexaDolbyWidget::getDolbyGetVal), uint8_t (VexaDolbyWidget::*)(uint32_t)>);
  static_assert(std::is_same_v<decltype(&VexaDolbyWidget::getDolbySetVal), uint8_t (VexaDolbyWidget::*)(uint32_t)>);
  static_assert(std::is_same_v<decltype(DolbyParameterAccessRow::moduleType), uint32_t>);
  static_assert(std::is_same_v<decltype(DolbyParameterAccessRow::getCode), uint32_t>);
  static_assert(std::is_same_v<decltype(DolbyParameterAccessRow::setCode), uint32_t>);
  const DolbyParameterAccessRow* rows = DolbyParameterAccessTable;
  EXPECT_EQ(std::size(DolbyParameterAccessTable), 49u);
  EXPECT_EQ((std::tuple{rows[22].moduleType, rows[22].getCode, rows[22].setCode}), (std::tuple{1u, 0x7Au, 0x7Bu}));
}

TEST_F(Dolby, RefusesAnUnknownParameterAndAWriteToAReadOnlyOne) {
  EXPECT_EQ(ReadParameter(49), QAZ_STATUS_RANGE);
  EXPECT_EQ(WriteParameter(49), QAZ_STATUS_RANGE);
  // 48 is the last of the 49 rows and takes no write, so it gets a different status from 49, which
  // is past the table.
  EXPECT_EQ(WriteParameter(48), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.DolbySendString(nullptr, 1), QAZ_STATUS_NULL);
  EXPECT_EQ(widget.getDolbyGetVal(49), 0);
  EXPECT_EQ(widget.getDolbySetVal(49), 0);
  EXPECT_THAT(board.Log(), IsEmpty());
}

TEST_F(Dolby, TimesOutOnASilentModuleButFinishesTheExchange) {
  module.Reply({0x04});
  EXPECT_EQ(ReadParameter(), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(value, 7);
  const std::vector<uint8_t> sent = module.TakeReceived();
  // The request, 200 polls of three bytes and the four closing bytes: 612 in all. The closing
  // bytes go out although no poll was answered.
  ASSERT_EQ(sent.size(), 8u + 200 * 3 + 4);
  EXPECT_THAT(std::vector(sent.end() - 4, sent.end()), ElementsAre(0x82, 0x80, 0x09, 0x04));

  EXPECT_EQ(widget.DolbyPollForResponse(0x08, 2), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(widget.DolbyPollForResponse(0x08, 0), QAZ_STATUS_FAIL);
}

TEST_F(Dolby, ReportsAFailedAcknowledgeRatherThanTheTimeout) {
  module.Reply({0x04});
  // A byte takes two messages to send and three to receive. The acknowledge is the last byte sent.
  constexpr uint32_t kSent = 8 + 200 * 3 + 4;
  constexpr uint32_t kReceived = 1 + 200 + 7;
  // Messages count from 0, so the last is 2 * 612 + 3 * 208 - 1 = 1847. The seven result bytes are
  // read even after the timeout, which is why they count in kReceived.
  board.FailMessage(2 * kSent + 3 * kReceived - 1, sim::Failure::Transport());
  EXPECT_EQ(ReadParameter(), QAZ_STATUS_IO);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(module.TakeReceived().size(), kSent - 1);
}

TEST_F(Dolby, AnswersAReadWithTheAcknowledgesOwnStatus) {
  module.Reply({0x04, 0x08, 9, 9, 9, 9, 0x01, 0x02, 9});
  // The request, the first reply, one poll, the results and the acknowledge, which is the last byte sent.
  constexpr uint32_t kSent = 8 + 3 + 3 + 1;
  constexpr uint32_t kReceived = 1 + 1 + 7;
  board.FailMessage(2 * kSent + 3 * kReceived - 1, sim::Failure::Status(QazStatus(1)));
  // The value is stored before the acknowledge goes out, so the caller gets 258 together with a
  // status that is not success.
  EXPECT_EQ(ReadParameter(), QazStatus(1));
  EXPECT_EQ(value, 258);
  EXPECT_EQ(module.TakeReceived().size(), kSent - 1);
}

TEST_F(Dolby, WaitsAHundredReadsForTheBus) {
  module.SetBusyReads(99);
  EXPECT_EQ(WriteParameter(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(module.TakeReceived().size(), 10u);

  module.SetBusyReads(100);
  EXPECT_EQ(WriteParameter(), QAZ_STATUS_TIMEOUT);
  // The first byte is still written after its wait runs out, and then the rest of the string is
  // dropped.
  EXPECT_THAT(module.TakeReceived(), ElementsAre(0xFB));
  EXPECT_THAT(Output(), ContainsRegex("DolbySPIWaitForBusFailed [0-9]+WARNING QAZ_STATUS_TIMEOUT widgets/dolbywidget@"
                                      "[0-9]+ \nDolbySPISendOneByteFailed [0-9]+DolbySendStringFailed [0-9]+$"));
}

TEST_F(Dolby, ToleratesFourRefusalsInARow) {
  for (int round = 0; round < 2; ++round) {
    // One good read of 5, then five refusals. The first five reads use up the good answer, 0x06
    // and three 0x07, and succeed; the sixth meets the fifth refusal and fails. The second round
    // passes only if the count of refusals has started over.
    module.Reply({0x04, 0x08, 0, 0, 0, 0, 0, 5, 0, 0x06, 0x07, 0x07, 0x07, 0x07});
    for (int read = 0; read < 5; ++read) EXPECT_EQ(ReadParameter(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(ReadParameter(), QAZ_STATUS_FAIL);
    EXPECT_EQ(value, 5);
    EXPECT_THAT(Output(),
                testing::AllOf(testing::HasSubstr("received 0x06 from first read message\n\t\tExpected a 0x04"),
                               testing::Not(testing::HasSubstr("received 0x07"))));
  }
}

TEST_F(Dolby, RetriesAFailedReadButNotAFailedWrite) {
  // Message 0 is the busy check before the first byte, and that read is repeated when it fails.
  board.FailMessage(0, sim::Failure::Transport());
  EXPECT_EQ(WriteParameter(), QAZ_STATUS_SUCCESS);

  board.FailWrites(kReadRegister, sim::Failure::Transport());
  EXPECT_EQ(ReadParameter(), QAZ_STATUS_IO);
  EXPECT_THAT(Output(), ContainsRegex("DOLBY MODULE ERROR IN widgets/dolbywidget at LINE [0-9]+\n"
                                      "DolbySPIReceiveOneByteFailed [0-9]+status in ReadDolbyRegisterValue at "));
  EXPECT_EQ(VexaDolbyWidget().DolbySPISendOneByte(0), QAZ_STATUS_FAIL);
}

TEST_F(Dolby, ReportsASentByteThatIsNoSuccess) {
  board.FailWrites(kWriteRegister, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.DolbySPISendOneByte(0x12), QazStatus(1));
  EXPECT_THAT(Output(), ContainsRegex("^ERROR 1 IN widgets/dolbywidget@[0-9]+ \nDolbySPISendOneByteFailed [0-9]+$"));
}

TEST_F(Dolby, DescribesItsRegisters) {
  // Six registers, nine fields and four named values.
  EXPECT_EQ(TotalsOf(widget), (Totals{6, 9, 4}));
  EXPECT_EQ(Layout(widget, "EncoderRead"), "3: EncoderDataIn[0:7] SPIRegister[0:15] SPIData[0:7]");
  EXPECT_EQ(widget.GetRegister(5).GetRegisterOffset(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace vexa::test
