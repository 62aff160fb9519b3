#include "vexa/device/network/socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace vexa {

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
  return send(mDescriptor, bytes, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

bool Socket::Receive(void* bytes, size_t size) const {
  for (size_t done = 0; done < size;) {
    const ssize_t received = recv(mDescriptor, static_cast<char*>(bytes) + done, size - done, 0);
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
