#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <utility>

namespace vexa {

/// Owns a socket descriptor.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int descriptor) : mDescriptor(descriptor) {}
  Socket(Socket&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}
  Socket& operator=(Socket other) noexcept {
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
  }
  ~Socket() { Close(); }

  /// New IPv4 sockets. One that could not be created tests false, and `errno` says why.
  static Socket Tcp();
  static Socket Udp();

  explicit operator bool() const { return mDescriptor >= 0; }
  int Descriptor() const { return mDescriptor; }

  // These answer false, with `errno` set, when the system call fails.
  bool Bind(const sockaddr_in& address) const;
  bool Connect(const sockaddr_in& address) const;
  bool SendTo(const sockaddr_in& address, const void* bytes, size_t size) const;
  template <typename Value>
  bool SetOption(int option, const Value& value) const {
    return setsockopt(mDescriptor, SOL_SOCKET, option, &value, sizeof value) == 0;
  }
  bool Close();

  /// Whether all the bytes went out before the connection ended, failed or timed out. SO_SNDTIMEO limits the whole
  /// call; a signal neither ends nor prolongs it. A peer that has gone raises no SIGPIPE.
  bool Send(const void* bytes, size_t size) const;

  /// The same for arriving bytes, except that SO_RCVTIMEO limits each silence.
  bool Receive(void* bytes, size_t size) const;

 private:
  int mDescriptor = -1;
};

sockaddr_in SocketAddress(in_addr host, uint16_t port);

/// In dotted decimal.
std::string AddressText(const sockaddr_in& address);

}  // namespace vexa

inline constexpr int kVexaSocketError = -1;
inline constexpr int kVexaSocketTimeout = -2;

/// `recvfrom` and `recv` with a limit on the wait: the number of bytes, kVexaSocketError or kVexaSocketTimeout.
int vexa_recvfromtimeout(int socket, char* buffer, int length, int seconds, sockaddr* from, unsigned int* fromLength);
int vexa_recvtimeout_sec(int socket, char* buffer, int length, int seconds);
int vexa_recvtimeout_usec(int socket, char* buffer, int length, int microseconds);

/// Sends `*length` bytes and stores there how many went out. Returns 0, or kVexaSocketError when a send failed or there
/// was nothing to send.
int vexa_sendall(int socket, const char* buffer, int* length);
