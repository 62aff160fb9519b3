#pragma once

#include <netinet/in.h>

#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "vexa/device/network/socket.h"

namespace vexa::sim {

/// A bound socket. It tests false if the system refused it.
struct Endpoint {
  Socket socket;
  sockaddr_in address{};
};

/// A UDP socket on the discovery port of a loopback address on which nothing else, in any process, holds that port.
Endpoint ClaimDiscoveryAddress();

/// Listens on a free TCP port of `host`, and serves each connection on a thread of its own.
class TcpServer {
 public:
  /// The connection ends when `serve` returns. Destroying the server makes every send and receive in it fail.
  using Service = std::function<void(const Socket& connection)>;

  TcpServer(in_addr host, Service serve);
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  /// Its port is 0 if the system refused the socket.
  const sockaddr_in& Address() const { return mListener.address; }

  /// Hangs up on every client, and goes on listening.
  void DropConnections();

 private:
  struct Connection {
    Socket socket;  // Closed once it has been served.
    std::jthread thread;
  };

  void Accept();
  void Serve(Socket& socket);

  const Service mServe;
  const Endpoint mListener;
  std::mutex mMutex;
  std::list<Connection> mConnections;
  std::jthread mAcceptor;
};

}  // namespace vexa::sim
