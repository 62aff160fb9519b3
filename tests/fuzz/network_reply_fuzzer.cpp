// Any bytes from a box, as its side of the handshake and as its replies.

#include <cstdlib>
#include <mutex>

#include "tests/support/scripted_network.h"
#include "vexa/device/network/network_io.h"
#include "vexa/device/network/network_message.h"

namespace {

using vexa::test::Bytes;

std::mutex gMutex;
std::pair<Bytes, bool> gScript;

void Play(const vexa::Socket& socket) {
  std::unique_lock lock(gMutex);
  const auto [bytes, admits] = gScript;
  lock.unlock();

  const vexa::test::PeerConnection peer{socket};
  if (admits) peer.Admit();
  peer.Send(bytes);
  shutdown(socket.Descriptor(), SHUT_WR);
  peer.DrainUntilClosed();
}

void MeetBox(const Bytes& bytes, bool admits) {
  // One listener for every input: a port stays taken for a minute after use, so one each would exhaust them.
  static const vexa::sim::TcpServer box(vexa::test::kLoopbackHost, Play);
  {
    const std::lock_guard lock(gMutex);
    gScript = {bytes, admits};
  }

  VexaNetworkIO transport;
  transport.Initialize(vexa::test::RecordOf(box));
  if (QazFailed(transport.Open())) {
    // Possible even if the box admits: the alarm of the fuzzer interrupts a receive that has a time-out.
    if (transport.IsOpen()) std::abort();
    return;
  }

  VexaNetworkMessage message;
  message.Initialize(&transport);
  while (transport.IsOpen()) {
    uint32_t value = 0;
    bool direction = false;
    uint64_t word = 0;
    message.RegisterIORead(0, &value, UINT32_MAX, 0, 0);
    message.RegisterIOWrite(0, value, UINT32_MAX, 0, 0);
    message.DmaInfo(0, 0, &direction, &direction, &word, &word);

    // Whatever a reply claims about sizes and pitches, only the two segments may change.
    Bytes host(14, 0xEE);
    message.DmaTransfer(0, 1, host.data(), 0, host.size(), 8, 8, 6, 2, false, false);
    for (const size_t untouched : {6, 7, 12, 13}) {
      if (host[untouched] != 0xEE) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const vexa::test::TestAccessKey key;
  for (const bool admits : {false, true}) MeetBox(Bytes(data, data + size), admits);
  return 0;
}
