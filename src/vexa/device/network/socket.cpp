#include "vexa/device/network/socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

namespace vexa {
namespace {

using Clock = std::chrono::steady_clock;

// A call that is repeated after a signal would get the socket's whole time-out anew, so a periodic signal could keep it
// waiting for ever. This waits for the socket during what is left of the time-out of the call that began at `start`.
bool AwaitRestOfTimeout(int descriptor, short event, Clock::time_point start) {
  using namespace std::chrono;
  timeval option{};
  socklen_t size = sizeof option;
  if (getsockopt(descriptor, SOL_SOCKET, event == POLLIN ? SO_RCVTIMEO : SO_SNDTIMEO, &option, &size) != 0)
    return false;
  const microseconds timeout = seconds(option.tv_sec) + microseconds(option.tv_usec);

  constexpr int kWithoutLimit = -1;
  for (;;) {
    const auto leftMs = std::clamp<int64_t>(ceil<milliseconds>(start + timeout - Clock::now()).count(), 0, INT_MAX);
    pollfd request{.fd = descriptor, .events = event, .revents = 0};
    const int ready = poll(&request, 1, timeout == 0us ? kWithoutLimit : static_cast<int>(leftMs));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

}  // namespace

Socket Socket::Tcp() { return Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP)); }

Socket Socket::Udp() { return Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)); }

bool Socket::Bind(const sockaddr_in& address) const {
  return bind(mDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool Socket::Connect(const sockaddr_in& address) const {
  return connect(mDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool Socket::SendTo(const sockaddr_in& address, const void* bytes, size_t size) const {
  return sendto(mDescriptor, bytes, size, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0;
}

bool Socket::Close() { return !*this || close(std::exchange(mDescriptor, -1)) == 0; }

bool Socket::Send(const void* bytes, size_t size) const {
  const auto start = Clock::now();
  size_t done = 0;
  for (int flags = MSG_NOSIGNAL;; flags |= MSG_DONTWAIT) {
    // A signal shows as EINTR only if nothing had gone out yet, and otherwise as a short count.
    const ssize_t sent = send(mDescriptor, static_cast<const char*>(bytes) + done, size - done, flags);
    if (sent < 0 && errno != EINTR) return false;
    if (sent > 0) done += static_cast<size_t>(sent);
    if (done == size) return true;
    if (!AwaitRestOfTimeout(mDescriptor, POLLOUT, start)) return false;
  }
}

bool Socket::Receive(void* bytes, size_t size) const {
  for (size_t done = 0; done < size;) {
    const auto start = Clock::now();
    const ssize_t received = recv(mDescriptor, static_cast<char*>(bytes) + done, size - done, 0);
    if (received < 0 && errno == EINTR && AwaitRestOfTimeout(mDescriptor, POLLIN, start)) continue;
    if (received <= 0) return false;
    done += static_cast<size_t>(received);
  }
  return true;
}

sockaddr_in SocketAddress(in_addr host, uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr = host;
  return address;
}

std::string AddressText(const sockaddr_in& address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
  return text;
}

}  // namespace vexa

namespace {

int ReceiveWithin(std::chrono::microseconds wait, int socket, char* buffer, int length, sockaddr* from,
                  socklen_t* fromLength) {
  if (socket < 0 || length < 0) {
    errno = EINVAL;
    return kVexaSocketError;
  }
  const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
  timespec limit{};
  limit.tv_sec = static_cast<time_t>(seconds.count());
  limit.tv_nsec = static_cast<long>(std::chrono::nanoseconds(wait - seconds).count());

  // `select` would write past its set for a descriptor of 1024 or more.
  pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
  const int ready = ppoll(&readable, 1, &limit, nullptr);
  if (ready <= 0) return ready == 0 ? kVexaSocketTimeout : kVexaSocketError;
  return static_cast<int>(recvfrom(socket, buffer, static_cast<size_t>(length), 0, from, fromLength));
}

}  // namespace

int vexa_recvfromtimeout(int socket, char* buffer, int length, int seconds, sockaddr* from, unsigned int* fromLength) {
  return ReceiveWithin(std::chrono::seconds(seconds), socket, buffer, length, from, fromLength);
}

int vexa_recvtimeout_sec(int socket, char* buffer, int length, int seconds) {
  return ReceiveWithin(std::chrono::seconds(seconds), socket, buffer, length, nullptr, nullptr);
}

int vexa_recvtimeout_usec(int socket, char* buffer, int length, int microseconds) {
  return ReceiveWithin(std::chrono::microseconds(microseconds), socket, buffer, length, nullptr, nullptr);
}

int vexa_sendall(int socket, const char* buffer, int* length) {
  if (!length) return kVexaSocketError;
  const int wanted = std::exchange(*length, 0);
  while (*length < wanted) {
    const ssize_t sent = send(socket, buffer + *length, static_cast<size_t>(wanted - *length), MSG_NOSIGNAL);
    if (sent < 0) return kVexaSocketError;
    *length += static_cast<int>(sent);
  }
  return wanted > 0 ? 0 : kVexaSocketError;
}
