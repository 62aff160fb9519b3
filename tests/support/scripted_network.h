#pragma once

// Stand-ins for a networked box that send exactly the bytes they are told to. The fuzz targets use them too, so nothing
// here needs GoogleTest.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "qaz/clock.h"
#include "sim/loopback.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/network/access_key.h"

namespace vexa::test {

using Bytes = std::vector<uint8_t>;

/// The fields one after another, most significant byte first.
template <typename Field = uint64_t>
Bytes BigEndian(std::initializer_list<std::type_identity_t<Field>> fields) {
  Bytes bytes;
  for (const Field field : fields) {
    for (size_t i = sizeof field; i-- > 0;) bytes.push_back(static_cast<uint8_t>(field >> 8 * i));
  }
  return bytes;
}

/// Sets an access key until the end of the scope.
class TestAccessKey {
 public:
  static constexpr VexaAccessKey kKey{
      .text = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', '\xF0', '\xF1', '\xF2', '\xF3'},
      .multiplier = 0x9E3779B1,
      .modulus = 0xFFFFFFFB};

  TestAccessKey() { VexaSetAccessKey(kKey); }
  ~TestAccessKey() { VexaSetAccessKey(std::nullopt); }
  TestAccessKey(const TestAccessKey&) = delete;
  TestAccessKey& operator=(const TestAccessKey&) = delete;
};

/// The box's end of one TCP connection.
struct PeerConnection {
  void Send(std::span<const uint8_t> bytes) const { socket.Send(bytes.data(), bytes.size()); }

  /// Empty if the client hangs up first.
  Bytes Receive(size_t size) const {
    Bytes bytes(size);
    return socket.Receive(bytes.data(), size) ? bytes : Bytes();
  }

  /// Sends a challenge and takes the answer.
  Bytes Challenge() const {
    Send(BigEndian({0, 0, 0, 1, 0, 0, 0, 0, 0}));
    return Receive(72);
  }

  /// The whole handshake, whatever the answer.
  void Admit() const {
    Challenge();
    Send(BigEndian({2, 0, 2, 0, 0, 0, 0, 0, 0}));
  }

  void DrainUntilClosed() const {
    char bytes[4096];
    while (recv(socket.Descriptor(), bytes, sizeof bytes, 0) > 0) continue;
  }

  const Socket& socket;
};

inline const in_addr kLoopbackHost{htonl(INADDR_LOOPBACK)};

inline DeviceInformationType RecordOf(const sim::TcpServer& server, uint16_t instance = 0) {
  return {.instance = instance, .address = AddressText(server.Address()), .port = ntohs(server.Address().sin_port)};
}

/// Answers each discovery query with a list of datagrams. It stands in for the clock and answers during the pause
/// that follows a query, so the pause costs no time and the datagrams are waiting when the client begins to listen.
class ScriptedResponder : private QazClock {
 public:
  ScriptedResponder() : mPrevious(Install(this)) {}
  ~ScriptedResponder() override { Install(mPrevious); }

  const sim::Endpoint& Home() const { return mHome; }
  std::string Address() const { return AddressText(mHome.address); }

  /// Adds a datagram to the answer. `sender` lets it come from another box.
  void Answer(Bytes datagram) { Answer(std::move(datagram), mHome); }
  void Answer(Bytes datagram, const sim::Endpoint& sender) { mAnswer.emplace_back(std::move(datagram), &sender); }

  const std::vector<Bytes>& Queries() const { return mQueries; }
  const std::vector<Duration>& Pauses() const { return mPauses; }

 private:
  void Sleep(Duration pause) override {
    mPauses.push_back(pause);
    char query[256];
    sockaddr_in client{};
    socklen_t size = sizeof client;
    const int length = vexa_recvfromtimeout(mHome.socket.Descriptor(), query, sizeof query, 10,
                                            reinterpret_cast<sockaddr*>(&client), &size);
    if (length < 0) return;
    mQueries.emplace_back(query, query + length);
    for (const auto& [datagram, sender] : mAnswer) sender->socket.SendTo(client, datagram.data(), datagram.size());
  }

  QazClock* mPrevious;
  sim::Endpoint mHome = sim::ClaimDiscoveryAddress();
  std::vector<std::pair<Bytes, const sim::Endpoint*>> mAnswer;
  std::vector<Bytes> mQueries;
  std::vector<Duration> mPauses;
};

struct ListedBoard {
  uint32_t typeBit = 0;
  std::string description{};
};

/// A discovery response. Board i has the number 100 + i and the identifier 0xB0A2D000 + i.
inline Bytes Response(uint32_t numBoards, uint32_t port, const std::vector<ListedBoard>& boards = {}) {
  Bytes datagram(798);
  const auto put = [&](size_t offset, const auto& bytes) { std::ranges::copy(bytes, &datagram[offset]); };
  put(0, BigEndian<uint32_t>({1, 1, 734}));
  put(64, "Who *are* those guys?");
  put(86, BigEndian<uint32_t>({numBoards, port}));
  for (uint32_t i = 0; i < boards.size(); ++i) {
    put(94 + 44 * i, BigEndian<uint32_t>({100 + i, boards[i].typeBit, 0xB0A2D000 + i}));
    put(106 + 44 * i, boards[i].description);
  }
  return datagram;
}

}  // namespace vexa::test
