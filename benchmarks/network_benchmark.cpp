// What the library and the simulated box add to a bare exchange over loopback.

#include <cstring>
#include <vector>

#include "benchmarks/comparison.h"
#include "sim/network_box.h"
#include "vexa/device/network/access_key.h"
#include "vexa/device/network/network_io.h"
#include "vexa/device/network/network_message.h"

namespace vexa::bench {
namespace {

constexpr size_t kMessageFrameBytes = 128;
// The bare exchange leaves this much room ahead of the picture: 184 + 4,147,200 = 4,147,384 bytes
// travel each way.
constexpr size_t kDmaHeaderBytes = 184;
constexpr uint32_t kPictureBytes = 1920 * 1080 * 2;  // 8-bit 4:2:2.

// A client connected to a simulated box. `message` keeps a pointer to `transport`, and both talk
// to `box`, so the order of the fields matters: they are destroyed in reverse, the user before
// what it uses.
struct NetworkedBoard {
  NetworkedBoard() {
    VexaSetAccessKey(VexaAccessKey{.text = {'b', 'e', 'n', 'c', 'h'}, .multiplier = 48271, .modulus = 2147483647});
    sim::Board& board = box.AddBoard(VEXA_DeviceType_Femu);
    board.SetLogging(false);
    transport.Initialize(box.Record(board));
    transport.Open();
    message.Initialize(&transport);
  }

  sim::NetworkBox box;
  VexaNetworkIO transport;
  VexaNetworkMessage message;
};

// An echo over loopback: the server returns each frame that it gets, with none of the library's
// messages in between.
class BareConnection {
 public:
  explicit BareConnection(size_t frameSize)
      : mFrame(frameSize), mServer({htonl(INADDR_LOOPBACK)}, [frameSize](const Socket& client) {
          // The server's thread works on a buffer of its own, so the two ends share no memory. The
          // loop ends once a receive or a send fails, as when the client closes its socket.
          std::vector<uint8_t> frame(frameSize);
          while (client.Receive(frame.data(), frameSize) && client.Send(frame.data(), frameSize)) continue;
        }) {
    mSocket.Connect(mServer.Address());
  }

  uint8_t* Frame() { return mFrame.data(); }
  // The reply lands in the buffer that was sent, and has the same length.
  bool Exchange() { return mSocket.Send(Frame(), mFrame.size()) && mSocket.Receive(Frame(), mFrame.size()); }

 private:
  std::vector<uint8_t> mFrame;
  sim::TcpServer mServer;
  Socket mSocket = Socket::Tcp();
};

// A new connection's first exchanges pay for growing its buffers and touching their memory.
template <typename Exchange>
void TimeExchanges(benchmark::State& state, Exchange exchange) {
  constexpr int kWarmUps = 4;
  // Results are ignored here, since a connection that stays broken fails the first timed exchange
  // anyway.
  for (int i = 0; i < kWarmUps; ++i) exchange();
  for (auto _ : state) {
    if (!Require(state, exchange(), "the exchange failed")) break;
  }
}

void RegisterRead(benchmark::State& state) {
  NetworkedBoard board;
  uint32_t value = 0;
  TimeExchanges(state, [&] { return QazSucceeded(board.message.RegisterIORead(0, &value, UINT32_MAX, 0, 0)); });
}

void BareRoundTrip(benchmark::State& state) {
  BareConnection connection(kMessageFrameBytes);
  TimeExchanges(state, [&] { return connection.Exchange(); });
}

void PictureToCard(benchmark::State& state) {
  NetworkedBoard board;
  std::vector<uint8_t> picture(kPictureBytes, 0x80);
  TimeExchanges(state, [&] {
    return QazSucceeded(
        board.message.DmaTransfer(0, 0, picture.data(), 0, kPictureBytes, 0, 0, kPictureBytes, 1, false, true));
  });
}

// The copy into the frame is timed too, because the caller's picture starts out in a buffer of its
// own on both sides of the comparison.
void BareExchangeAndCopy(benchmark::State& state) {
  BareConnection connection(kDmaHeaderBytes + kPictureBytes);
  const std::vector<uint8_t> picture(kPictureBytes, 0x80);
  TimeExchanges(state, [&] {
    std::memcpy(connection.Frame() + kDmaHeaderBytes, picture.data(), picture.size());
    return connection.Exchange();
  });
}

const Comparison kNetworkRead("network_read", RegisterRead, BareRoundTrip);
const Comparison kNetworkDma("network_dma", PictureToCard, BareExchangeAndCopy);

}  // namespace
}  // namespace vexa::bench
