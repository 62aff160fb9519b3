#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "qaz/lock.h"
#include "vexa/device/driver/base_io.h"
#include "vexa/device/driver/ip_network.h"
#include "vexa/device/network/socket.h"

struct VexaAccessKey;

/// The transport to a board in a networked box, over one TCP connection. Several threads may use it at once; their
/// exchanges take turns. A box that stalls for 3 seconds fails the exchange; a signal does not.
class VexaNetworkIO : public VexaBaseIO {
 public:
  VexaNetworkIO();
  ~VexaNetworkIO() override;

  /// Takes the record's address, port, instance and name for the next connection.
  QazStatus Initialize(const DeviceInformationType& record) override;

  /// Connects, and proves to the box that this process holds its key; see VexaSetAccessKey.
  QazStatus Open() override;

  QazStatus Close() override;
  bool IsOpen() const override;
  bool IsNetwork() const override;

  /// Sends nothing: a networked board is reached through SendAccessMessage alone.
  QazStatus SendVexaMessage(_VexaMessageHeader* message) override;

  /// The frame is sent and answered as it stands, in the byte order of the wire. A failed exchange closes the
  /// connection.
  QazStatus SendAccessMessage(_VexaAccessMessageHeader* frame, int length) override;

  /// Reads until `length` bytes have arrived.
  QazStatus ReceiveBytes(char* buffer, int length);

 private:
  QazStatus Connect();
  QazStatus Handshake(const VexaAccessKey& key);
  QazStatus Exchange(void* frame, int length);

  VexaIPNetwork mNetwork;
  std::string mAddress;
  uint16_t mPort = 0;
  QazLock mLock;
  vexa::Socket mSocket;
  std::atomic<bool> mAccessGranted = false;  // On the present connection, which is then open.
};
