#include "sim/loopback.h"

#include <cerrno>
#include <exception>
#include <random>

#include "vexa/device/network/discovery_packet.h"

namespace vexa::sim {
namespace {

Endpoint Listen(in_addr host) {
  Endpoint listener{Socket::Tcp(), SocketAddress(host, 0)};
  const int descriptor = listener.socket.Descriptor();
  socklen_t size = sizeof listener.address;
  const bool listening = listener.socket.Bind(listener.address) && listen(descriptor, SOMAXCONN) == 0 &&
                         getsockname(descriptor, reinterpret_cast<sockaddr*>(&listener.address), &size) == 0;
  if (!listening) listener.socket.Close();
  return listener;
}

// Unlike closing, this wakes a thread that is blocked in the socket.
void HangUp(const Socket& socket) {
  if (socket) shutdown(socket.Descriptor(), SHUT_RDWR);
}

}  // namespace

Endpoint ClaimDiscoveryAddress() {
  constexpr uint32_t kFirstHost = 0x7F010001;  // 127.1.0.1, clear of the addresses that system services use.
  constexpr uint32_t kLastHost = 0x7FFEFFFE;
  constexpr int kAttempts = 100;

  // The bind decides who gets an address. Drawing at random keeps a late datagram for a box that has just gone from
  // reaching the next one.
  std::random_device random;
  std::uniform_int_distribution<uint32_t> hosts(kFirstHost, kLastHost);
  Endpoint endpoint{Socket::Udp()};
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    endpoint.address = SocketAddress({htonl(hosts(random))}, kVexaDiscoveryPort);
    if (endpoint.socket.Bind(endpoint.address)) return endpoint;
  }
  endpoint.socket.Close();
  return endpoint;
}

TcpServer::TcpServer(in_addr host, Service serve)
    : mServe(std::move(serve)), mListener(Listen(host)), mAcceptor([this] { Accept(); }) {}

TcpServer::~TcpServer() {
  HangUp(mListener.socket);
  mAcceptor.join();
  DropConnections();
}

void TcpServer::DropConnections() {
  const std::lock_guard lock(mMutex);
  for (const Connection& connection : mConnections) HangUp(connection.socket);
}

void TcpServer::Accept() {
  for (;;) {
    Socket socket(accept4(mListener.socket.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!socket && (errno == EINTR || errno == ECONNABORTED)) continue;
    if (!socket) return;

    const std::lock_guard lock(mMutex);
    mConnections.remove_if([](const Connection& connection) { return !connection.socket; });
    try {
      Connection& connection = mConnections.emplace_back();
      connection.thread = std::jthread([this, &connection] { Serve(connection.socket); });
      connection.socket = std::move(socket);
    } catch (const std::exception&) {
      // Out of threads or memory: this client finds its connection closed.
    }
  }
}

void TcpServer::Serve(Socket& socket) {
  std::unique_lock lock(mMutex);  // Until Accept has handed the socket over.
  lock.unlock();
  try {
    mServe(socket);
  } catch (const std::exception&) {
    // Only this connection is lost.
  }
  lock.lock();
  socket.Close();
}

}  // namespace vexa::sim
