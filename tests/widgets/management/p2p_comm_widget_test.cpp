#include "vexa/widgets/management/p2p_comm_widget.h"

#include <future>

#include "sim/models/mailbox.h"
#include "tests/support/widget_test.h"
#include "vexa/device/features/device_features.h"

namespace vexa::test {
namespace {

using Widget = VexaP2PCommWidget;

constexpr uint32_t kDataA = 3392;
constexpr uint32_t kHeaderA = 3423;
constexpr uint32_t kDataB = 3424;
constexpr uint32_t kHeaderB = 3455;
constexpr uint64_t kInterruptA = 0x400000;
constexpr uint64_t kInterruptB = 0x800000;

constexpr auto kProtocol = VEXA_P2PCommProtocol_Transporter;
constexpr auto kSender = VEXA_P2PCommSenderID_Transporter;

/// The controller's end, which sends into box A.
class P2PComm : public WidgetTest<Widget, kBrackelPPC> {
 protected:
  QazStatus Send(std::string message, uint32_t timeoutMs = 0) {
    return widget.WriteMessage(kProtocol, kSender, std::move(message), timeoutMs);
  }
  QazStatus Receive() { return widget.CheckAndReadMessage(protocol, sender, text); }

  VEXA_P2PCommProtocol protocol = {};
  VEXA_P2PCommSenderID sender = {};
  std::string text = "before";
};

TEST(P2PCommPlacement, ChoosesItsBoxesByEndpointAndInstance) {
  static constexpr FeatureRow kThree[] = {{VEXA_Feature_P2PCommWidget, {3392, 3392, 3392}}};
  const std::tuple<const BoardKind*, uint32_t, uint32_t, int, int> cases[] = {
      {&kBrackelPPC, 0, kHeaderA, 20, 21},
      {&kBrackelPPC, 1, kHeaderB, 21, 20},
      {&kBrackel, 0, kHeaderB, 21, 20},
      {&kBrackel, 1, kHeaderA, 20, 21},
  };
  for (const auto& [kind, instance, header, outgoing, incoming] : cases) {
    Bench bench(*kind, kThree);
    Widget& widget = bench.Map<Widget>(instance);
    EXPECT_EQ(widget.WriteMessage(kProtocol, kSender, "", 0), QAZ_STATUS_SUCCESS);
    EXPECT_THAT(bench.board.Writes(), ElementsAre(Write(header, 0x01030000)));
    EXPECT_EQ(Get(widget, &Widget::GetOutgoingInterruptSource), outgoing);
    EXPECT_EQ(Get(widget, &Widget::GetIncomingInterruptSource), incoming);
  }

  EXPECT_EQ(Bench(kBrackel).InitializeStatus<Widget>(1), QAZ_STATUS_NO_FEATURE);
  EXPECT_EQ(Bench(kBrackel, kThree).InitializeStatus<Widget>(2), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(Bench(kFemu, kThree).InitializeStatus<Widget>(2), QAZ_STATUS_FAIL);
}

TEST(P2PCommPlacement, CannotWaitOnABoardWithoutItsInterrupts) {
  Bench bench(kDunmo);
  Widget& widget = bench.Map<Widget>();
  EXPECT_EQ(widget.IncomingInterruptWait(1), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(widget.OutgoingInterruptClear(), QAZ_STATUS_BAD_PARAM);
}

TEST_F(P2PComm, WritesTheTextBeforeTheHeaderAndThenFindsTheBoxFull) {
  EXPECT_EQ(Send("abcde", 0x80000000), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Send("more"), QAZ_STATUS_BUSY);
  EXPECT_THAT(board.Log(), ElementsAre(Read(kHeaderA), Write(kDataA, 0x61626364), Write(kDataA + 1, 0x65000000),
                                       Write(kHeaderA, 0x01030005), Read(kHeaderA)));
  EXPECT_FALSE(Get(widget, &Widget::GetOkToSend));
}

TEST_F(P2PComm, RefusesAnOversizedMessageBeforeAnyAccess) {
  const size_t before = board.MessageCount();
  EXPECT_EQ(Send(std::string(125, 'x')), QAZ_STATUS_RANGE);
  EXPECT_EQ(Send(std::string(65537, 'x'), 100), QAZ_STATUS_RANGE);
  EXPECT_EQ(board.MessageCount(), before);
}

TEST_F(P2PComm, WaitsForAFullBoxUntilItsTimeIsUp) {
  board.SetRegister(kHeaderA, 1);
  int waits = 0;
  board.OnInterruptWait([&](uint64_t mask) {
    EXPECT_EQ(mask, kInterruptA);
    clock.Advance(40);
    if (++waits == 5) board.SetRegister(kHeaderA, 0);
    board.RaiseInterrupt(mask);
  });

  EXPECT_EQ(Send("late", 100), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(waits, 3);
  EXPECT_THAT(board.Writes(), IsEmpty());

  EXPECT_EQ(Send("late", 100), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kHeaderA), 0x01030004u);
}

/// A derived mailbox that records the calls the widget makes to its own operations.
class RecordingMailbox : public Widget {
 public:
  using Widget::CheckAndReadMessage;

  QazStatus GetOkToSend(bool& ok) override {
    calls.push_back("GetOkToSend");
    return Widget::GetOkToSend(ok);
  }
  bool isOkToSend() override {
    calls.push_back("isOkToSend");
    return Widget::isOkToSend();
  }
  QazStatus OutgoingInterruptWait(uint32_t timeoutMs) override {
    calls.push_back("OutgoingInterruptWait " + std::to_string(timeoutMs));
    return Widget::OutgoingInterruptWait(timeoutMs);
  }
  QazStatus CheckAndReadMessage(VEXA_P2PCommProtocol filter, VEXA_P2PCommProtocol& protocol,
                                VEXA_P2PCommSenderID& sender, std::string& text) override {
    calls.push_back("CheckAndReadMessage " + std::to_string(filter));
    return Widget::CheckAndReadMessage(filter, protocol, sender, text);
  }

  std::vector<std::string> calls;
};

class P2PCommCalls : public WidgetTest<RecordingMailbox, kBrackelPPC> {};

TEST_F(P2PCommCalls, AsksItsOwnVirtualOperationsAndNoOthers) {
  board.SetRegister(3423, 1);
  board.OnInterruptWait([&](uint64_t mask) {
    clock.Advance(40);
    board.RaiseInterrupt(mask);
  });
  EXPECT_EQ(widget.WriteMessage(VEXA_P2PCommProtocol_Transporter, VEXA_P2PCommSenderID_Transporter, "late", 100),
            QAZ_STATUS_TIMEOUT);
  EXPECT_THAT(widget.calls, ElementsAre("isOkToSend", "OutgoingInterruptWait 100", "isOkToSend",
                                        "OutgoingInterruptWait 60", "isOkToSend", "OutgoingInterruptWait 20"));

  widget.calls.clear();
  EXPECT_FALSE(widget.isOkToSend());
  VEXA_P2PCommProtocol protocol = {};
  VEXA_P2PCommSenderID sender = {};
  std::string text;
  EXPECT_EQ(widget.CheckAndReadMessageMatch(VEXA_P2PCommProtocol_Transporter, sender, text), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(widget.CheckAndReadMessage(protocol, sender, text), QAZ_STATUS_NO_DATA);
  EXPECT_THAT(widget.calls, ElementsAre("isOkToSend", "CheckAndReadMessage 3", "CheckAndReadMessage 1"));
}

TEST_F(P2PComm, LeavesAMessageOfAnotherProtocolInTheBox) {
  EXPECT_EQ(Receive(), QAZ_STATUS_NO_DATA);

  board.SetRegister(kDataB, 0x68FF6977);
  board.SetRegister(kHeaderB, 0x07000003);
  EXPECT_EQ(widget.CheckAndReadMessageMatch(kProtocol, sender, text), QAZ_STATUS_NO_DATA);
  EXPECT_EQ(sender, 7);
  EXPECT_EQ(text, "before");

  EXPECT_EQ(Receive(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(text, "h\xFFi");
  EXPECT_EQ(board.Register(kHeaderB), 0u);
}

TEST_F(P2PComm, ReadsUpTo128Bytes) {
  board.SetRegister(kHeaderB, 0x01030081);
  EXPECT_EQ(Receive(), QAZ_STATUS_RANGE);
  EXPECT_THAT(board.Log(), ElementsAre(Read(kHeaderB)));

  board.SetRegister(kHeaderB, 0x01030080);
  EXPECT_EQ(Receive(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(text.size(), 128u);
}

TEST_F(P2PComm, NeverPassesADamagedTextOn) {
  board.FailRegister(kDataA + 1, sim::Failure::Transport());
  EXPECT_EQ(Send("abcde"), QAZ_STATUS_IO);
  EXPECT_EQ(board.Register(kHeaderA), 0u);

  // The header, two words of text, the release of the box. A header read answered 1 holds what the driver left, 0
  // here, which is an empty box; a text read answered 1 counts as read.
  const std::tuple<size_t, sim::Failure, QazStatus, uint32_t> cases[] = {
      {0, sim::Failure::Transport(), QAZ_STATUS_IO, 0x01030005},
      {1, sim::Failure::Transport(), QAZ_STATUS_IO, 0x01030005},
      {2, sim::Failure::Status(QAZ_STATUS_DISABLED), QAZ_STATUS_DISABLED, 0x01030005},
      {3, sim::Failure::Status(QAZ_STATUS_DISABLED), QAZ_STATUS_DISABLED, 0x01030005},
      {0, sim::Failure::Status(QazStatus(1)), QAZ_STATUS_NO_DATA, 0x01030005},
      {1, sim::Failure::Status(QazStatus(1)), QAZ_STATUS_SUCCESS, 0},
      {3, sim::Failure::Status(QazStatus(1)), QazStatus(1), 0x01030005},
  };
  for (const auto& [failed, failure, result, header] : cases) {
    board.SetRegister(kDataB, 0x61626364);
    board.SetRegister(kDataB + 1, 0x65000000);
    board.SetRegister(kHeaderB, 0x01030005);
    board.FailMessage(failed, failure);
    EXPECT_EQ(Receive(), result) << "message " << failed;
    EXPECT_EQ(board.Register(kHeaderB), header) << "message " << failed;
    board.ClearFailures();
  }

  // The text takes its length before the words are read, and the words read before a failure.
  text = "before";
  board.SetRegister(kHeaderB, 0x01030005);
  board.FailMessage(2, sim::Failure::Transport());
  EXPECT_EQ(Receive(), QAZ_STATUS_IO);
  EXPECT_EQ(text, std::string("abcd") + 'r');
}

TEST_F(P2PComm, PutsProtocolAndSenderIntoTheHeaderUnmasked) {
  EXPECT_EQ(widget.WriteMessage(static_cast<VEXA_P2PCommProtocol>(0x203), kSender, "", 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(board.Register(kHeaderA), 0x03030000u);
}

TEST_F(P2PComm, AnswersAWaitWithTheStatusOfItsClear) {
  ASSERT_EQ(widget.IncomingInterruptClear(), QAZ_STATUS_SUCCESS);
  board.RaiseInterrupt(kInterruptB);
  board.FailMessage(1, sim::Failure::Status(QazStatus(1)));
  EXPECT_EQ(widget.IncomingInterruptWait(10), QazStatus(1));
}

TEST_F(P2PComm, ClearsAfterAFailedWaitButNotAfterATimeOut) {
  board.LimitInterruptWaits({});
  ASSERT_EQ(widget.IncomingInterruptClear(), QAZ_STATUS_SUCCESS);
  const size_t before = board.MessageCount();
  EXPECT_EQ(widget.IncomingInterruptWait(10), QAZ_STATUS_TIMEOUT);
  EXPECT_EQ(board.MessageCount(), before + 1);

  board.RaiseInterrupt(kInterruptB);
  board.FailMessage(0, sim::Failure::Status(QAZ_STATUS_DISABLED));
  EXPECT_EQ(widget.IncomingInterruptWait(10), QAZ_STATUS_DISABLED);
  EXPECT_EQ(widget.IncomingInterruptWait(10), QAZ_STATUS_TIMEOUT);
}

TEST_F(P2PComm, DescribesItsRegisters) {
  EXPECT_EQ(widget.GetNumberOfRegisters(), 4u);
  EXPECT_EQ(Layout(widget, "InterruptB"),
            "63: MessageLengthB[0:15] ProtocolB[16:23]{0=None,1=Any,3=Transporter} SenderID B[24:31]{1=Transporter}");
}

/// One processor's device, with a connection to the driver of its own.
class Processor : public VexaDevice {
 public:
  explicit Processor(const BoardKind& kind) {
    EXPECT_EQ(VexaDevice::Initialize({.deviceType = kind.type, .name = kind.name}), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(GetDeviceFeatures()->AddTable(kind.table, 0), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(MapWidget(std::make_unique<Widget>(), VEXA_WidgetType_P2PComm, 0), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Open(), QAZ_STATUS_SUCCESS);
    // From here on the driver remembers interrupts for this device.
    EXPECT_EQ(Mailbox().IncomingInterruptClear(), QAZ_STATUS_SUCCESS);
  }

  QazStatus Initialize() override { return QAZ_STATUS_SUCCESS; }

  void Send(const std::string& text) {
    EXPECT_EQ(Mailbox().WriteMessage(kProtocol, kSender, text, kPatienceMs), QAZ_STATUS_SUCCESS);
  }

  std::string Receive() {
    VEXA_P2PCommSenderID sender = {};
    std::string text;
    while (Mailbox().CheckAndReadMessageMatch(kProtocol, sender, text) == QAZ_STATUS_NO_DATA) {
      if (QazFailed(Mailbox().IncomingInterruptWait(kPatienceMs))) return "nothing came";
    }
    EXPECT_EQ(sender, kSender);
    return text;
  }

 private:
  static constexpr uint32_t kPatienceMs = 30000;

  Widget& Mailbox() { return static_cast<Widget&>(*GetWidget(VEXA_WidgetType_P2PComm, 0)); }
};

TEST(P2PCommBetweenDevices, CarriesMessagesBothWaysAndWakesEachWaiter) {
  sim::Driver driver;
  sim::Board& board = driver.AddBoard(VEXA_DeviceType_Brackel);
  board.Attach<sim::Mailbox>(kDataA);
  Processor host(kBrackel);
  Processor controller(kBrackelPPC);

  auto answer = std::async(std::launch::async, [&] { return host.Receive(); });
  EXPECT_TRUE(board.AwaitInterruptWaiter(kInterruptA));
  controller.Send("ready");
  EXPECT_EQ(answer.get(), "ready");

  // Each message but the first waits for the one before it to be read.
  std::vector<std::string> messages;
  for (size_t length = 0; length <= 124; ++length) messages.emplace_back(length, static_cast<char>(0x83 + length));
  auto sending = std::async(std::launch::async, [&] {
    for (const std::string& message : messages) host.Send(message);
  });
  EXPECT_TRUE(board.AwaitInterruptWaiter(kInterruptB));
  for (const std::string& message : messages) ASSERT_EQ(controller.Receive(), message);
}

}  // namespace
}  // namespace vexa::test
