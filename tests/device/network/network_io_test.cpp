#include "vexa/device/network/network_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <latch>
#include <thread>

#include "tests/device/network/hex.h"
#include "tests/support/report_capture.h"
#include "tests/support/scripted_network.h"
#include "vexa/device/network/access_message.h"

namespace {

using namespace std::chrono_literals;
using namespace vexa::test;
using testing::ElementsAre;
using Script = std::function<void(const PeerConnection&)>;

void Echo(const PeerConnection& peer) {
  peer.Admit();
  for (Bytes frame; !(frame = peer.Receive(32)).empty();) peer.Send(frame);
}

// Both ends are in this process, so the box can find the client's socket, check its time-outs and cut them short.
// They have been set by the time that the client answers the challenge.
void ShortenTheClientsPatience(const PeerConnection& peer, int microseconds = 10'000) {
  sockaddr_in client{};
  socklen_t size = sizeof client;
  ASSERT_EQ(getpeername(peer.socket.Descriptor(), reinterpret_cast<sockaddr*>(&client), &size), 0);
  for (int descriptor = 0; descriptor < 1024; ++descriptor) {
    sockaddr_in local{};
    size = sizeof local;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size);
    if (std::memcmp(&local, &client, sizeof local) != 0) continue;
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
      timeval limit{};
      size = sizeof limit;
      getsockopt(descriptor, SOL_SOCKET, option, &limit, &size);
      EXPECT_EQ(limit.tv_sec, 3);
      EXPECT_EQ(limit.tv_usec, 0);
      limit = {.tv_sec = 0, .tv_usec = microseconds};
      setsockopt(descriptor, SOL_SOCKET, option, &limit, sizeof limit);
    }
    return;
  }
  FAIL() << "the client's socket was not found";
}

// Interrupts the thread that makes it every millisecond, as a client's interval timer would. SA_RESTART is of no help
// to a socket that has time-outs.
class PeriodicSignal {
 public:
  PeriodicSignal() {
    struct sigaction action = {};
    action.sa_handler = [](int) {};
    action.sa_flags = SA_RESTART;
    sigaction(SIGUSR1, &action, nullptr);
    mSender = std::jthread([this, target = pthread_self()](const std::stop_token& stop) {
      for (; !stop.stop_requested(); ++mSent) {
        pthread_kill(target, SIGUSR1);
        std::this_thread::sleep_for(1ms);
      }
    });
  }

  void AwaitSeveral() const {
    for (const int enough = mSent + 20; mSent < enough;) std::this_thread::yield();
  }

 private:
  std::atomic<int> mSent = 0;
  std::jthread mSender;
};

class NetworkIO : public testing::Test {
 protected:
  // The first connection meets `script`, and every later one a box that echoes.
  void Meet(Script script, uint16_t instance = 0) {
    connections = 0;
    server.emplace(kLoopbackHost, [this, script](const vexa::Socket& socket) {
      connections++ == 0 ? script({socket}) : Echo({socket});
    });
    ASSERT_EQ(io.Initialize(RecordOf(*server, instance)), QAZ_STATUS_SUCCESS);
  }

  QazStatus Exchange() { return io.SendAccessMessage(&frame, sizeof frame); }

  void ExpectClosedAndAbleToReopen() {
    EXPECT_FALSE(io.IsOpen());
    EXPECT_EQ(Exchange(), QAZ_STATUS_FAIL);
    EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
    frame = {.type = 77};
    EXPECT_EQ(Exchange(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(frame.type, 77u);
    EXPECT_EQ(io.Close(), QAZ_STATUS_SUCCESS);
  }

  TestAccessKey key;
  std::atomic<int> connections = 0;
  std::optional<vexa::sim::TcpServer> server;
  VexaNetworkIO io;
  _VexaAccessMessageHeader frame;
};

TEST_F(NetworkIO, AnswersTheChallengeInBigEndianAndOpensOnce) {
  Bytes answer;
  Meet(
      [&](const PeerConnection& peer) {
        peer.Send(BigEndian({9, 9, 0x1122334455667788, 1, 9, 0, 0x0123456789ABCDEF, ~0ull, 0x8000000000000001}));
        answer = peer.Receive(72);
        peer.Send(BigEndian({2, 9, 2, 9, 9, 9, 9, 9, 9}));
      },
      0x0103);
  const ReportCapture reports;
  EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(io.IsOpen());
  server.reset();

  EXPECT_EQ(connections, 1);
  EXPECT_EQ(Hex(answer),
            "0000000000000001 0000000000000048 1122334455667788 0000000000000001 0000000000000103 "
            "000000006a9ed891 00000000a6eba217 000000004d48e1d4 00000000e9ab0f9b");
  EXPECT_THAT(reports.Reports(), ElementsAre(Report{6, 6, "VexaNetworkIO::Open() open device 259  name 127.0.0.1"}));
}

TEST_F(NetworkIO, TakesItsTargetFromTheRecordAndRefusesWhatItCannotSend) {
  EXPECT_TRUE(io.IsNetwork());
  EXPECT_EQ(io.GetDeviceInstance(), 0xFFFFFFFFu);
  EXPECT_EQ(io.Initialize({.name = "Femu", .port = 1}), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);

  EXPECT_EQ(io.Initialize({.deviceType = 14, .name = "Femu", .instance = 2, .address = "127.0.0.1"}), 2);
  EXPECT_EQ(io.GetDeviceName(), "Femu");
  EXPECT_EQ(io.GetDeviceInstance(), 2u);
  EXPECT_EQ(io.GetDeviceType(), 0u);

  EXPECT_EQ(io.SendAccessMessage(nullptr, 32), QAZ_STATUS_NULL);
  EXPECT_EQ(io.SendAccessMessage(&frame, 0), QAZ_STATUS_RANGE);
  EXPECT_EQ(io.SendAccessMessage(&frame, 32), QAZ_STATUS_FAIL);
  EXPECT_EQ(io.SendVexaMessage(nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.ReceiveBytes(nullptr, -1), QAZ_STATUS_SUCCESS);
}

TEST_F(NetworkIO, SaysWhyItCannotConnect) {
  const ReportCapture reports;
  for (const char* address : {"127.0.0.1", "not dotted"}) {
    io.Initialize({.address = address, .port = 0});
    EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);
  }

  Meet(Echo);
  VexaSetAccessKey(std::nullopt);
  EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);
  VexaSetAccessKey(VexaAccessKey{.text = {'k'}, .multiplier = 3, .modulus = 0});
  EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);

  EXPECT_THAT(reports.Texts(), ElementsAre("connect: err = 111\n", "connect: err = 22\n",
                                           "VexaNetworkIO::Open() no access key is set (see VexaSetAccessKey)",
                                           "VexaNetworkIO::Open() the modulus of the access key is 0"));
}

TEST_F(NetworkIO, SurvivesABoxThatSpoilsTheHandshake) {
  const auto challenging = [](Bytes challenge) -> Script {
    return [=](const PeerConnection& peer) {
      peer.Send(challenge);
      EXPECT_EQ(peer.Receive(72), Bytes()) << "a bad challenge was answered";
    };
  };
  const auto judging = [](Bytes verdict) -> Script {
    return [=](const PeerConnection& peer) {
      peer.Challenge();
      peer.Send(verdict);
    };
  };
  const std::pair<const char*, Script> boxes[] = {
      {"closes", [](const PeerConnection&) {}},
      {"short challenge", [](const PeerConnection& peer) { peer.Send(BigEndian({0, 0, 0, 1})); }},
      {"version 0", challenging(Bytes(72, 0))},
      {"version in the wrong byte order", challenging(BigEndian({0, 0, 0, 1ull << 56, 0, 0, 0, 0, 0}))},
      {"garbage", challenging(Bytes(72, 0xA5))},
      {"short verdict", judging(BigEndian({2, 0, 2}))},
      {"refusal", judging(BigEndian({2, 0, ~1ull, 0, 0, 0, 0, 0, 0}))},
      {"no verdict", judging(BigEndian({1, 0, 2, 0, 0, 0, 0, 0, 0}))},
      {"stalls",
       [](const PeerConnection& peer) {
         peer.Challenge();
         ShortenTheClientsPatience(peer);
         peer.Send(Bytes(1));
         peer.DrainUntilClosed();
       }},
  };
  for (const auto& [name, script] : boxes) {
    SCOPED_TRACE(name);
    Meet(script);
    EXPECT_EQ(io.Open(), QAZ_STATUS_FAIL);
    ExpectClosedAndAbleToReopen();
  }
}

TEST_F(NetworkIO, SurvivesABoxThatSpoilsAReply) {
  const std::pair<const char*, Script> boxes[] = {
      {"closes", [](const PeerConnection&) {}},
      {"short reply", [](const PeerConnection& peer) { peer.Send(Bytes(31)); }},
      {"stalls",
       [](const PeerConnection& peer) {
         ShortenTheClientsPatience(peer);
         peer.Send(Bytes(1));
         peer.DrainUntilClosed();
       }},
  };
  for (const auto& [name, script] : boxes) {
    SCOPED_TRACE(name);
    Meet([reply = script](const PeerConnection& peer) {
      peer.Admit();
      peer.Receive(32);
      reply(peer);
    });
    ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Exchange(), QAZ_STATUS_FAIL);
    ExpectClosedAndAbleToReopen();
  }
}

TEST_F(NetworkIO, SurvivesABoxThatStopsReadingALongFrame) {
  std::vector<_VexaAccessMessageHeader> longFrame(1 << 19);
  std::latch opened(1), impatient(1), givenUp(1);
  Meet([&](const PeerConnection& peer) {
    peer.Admit();
    opened.wait();
    ShortenTheClientsPatience(peer);
    impatient.count_down();
    givenUp.wait();
  });
  EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  opened.count_down();
  impatient.wait();
  EXPECT_EQ(io.SendAccessMessage(longFrame.data(), 16 << 20), QAZ_STATUS_FAIL);
  givenUp.count_down();
  ExpectClosedAndAbleToReopen();
  server.reset();
}

TEST_F(NetworkIO, CarriesOnWhenSignalsInterruptALongFrameAndTheWaitForItsReply) {
  constexpr int kLength = 8 << 20;
  std::vector<_VexaAccessMessageHeader> longFrame(kLength / sizeof frame);
  for (size_t i = 0; i < longFrame.size(); ++i) longFrame[i].type = i;
  const auto original = longFrame;

  const PeriodicSignal signals;
  Meet([&](const PeerConnection& peer) {
    peer.Admit();
    signals.AwaitSeveral();
    const Bytes request = peer.Receive(kLength);
    signals.AwaitSeveral();
    peer.Send(request);
  });
  EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.SendAccessMessage(longFrame.data(), kLength), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(io.IsOpen());
  EXPECT_EQ(std::memcmp(longFrame.data(), original.data(), kLength), 0);
  server.reset();
}

TEST_F(NetworkIO, SignalsNeitherShortenNorProlongTheWaitForABoxThatStalls) {
  std::vector<_VexaAccessMessageHeader> longFrame(1 << 19);
  for (const int length : {32, 16 << 20}) {  // The first is stuck receiving, the second sending.
    SCOPED_TRACE(length);
    std::latch opened(1), impatient(1), givenUp(1);
    Meet([&](const PeerConnection& peer) {
      peer.Admit();
      opened.wait();
      ShortenTheClientsPatience(peer, 200'000);
      impatient.count_down();
      givenUp.wait();
    });
    EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
    opened.count_down();
    impatient.wait();

    const PeriodicSignal signals;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(io.SendAccessMessage(longFrame.data(), length), QAZ_STATUS_FAIL);
    const int64_t waitedMs = (std::chrono::steady_clock::now() - start) / 1ms;
    EXPECT_THAT(waitedMs, testing::AllOf(testing::Ge(150), testing::Lt(10'000)));
    EXPECT_FALSE(io.IsOpen());
    givenUp.count_down();
    server.reset();
  }
}

TEST_F(NetworkIO, SendingToABoxThatHasResetTheConnectionRaisesNoSignal) {
  Meet([](const PeerConnection& peer) {
    peer.Admit();
    peer.Receive(32);
    peer.Send(Bytes(32));
    peer.socket.SetOption(SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  });
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(Exchange(), QAZ_STATUS_SUCCESS);

  // The first call to meet the reset is told of it; the send after that would raise SIGPIPE.
  char byte = 0;
  EXPECT_EQ(io.ReceiveBytes(&byte, 1), QAZ_STATUS_FAIL);
  EXPECT_EQ(Exchange(), QAZ_STATUS_FAIL);
  ExpectClosedAndAbleToReopen();
}

}  // namespace
