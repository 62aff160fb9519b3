#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qaz/status.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/driver/device_map.h"
#include "vexa/device/driver/ip_network.h"

class VexaBaseIO;

/// Finds the boards of networked boxes. Not safe for use by several threads at once.
class VexaNetworkDeviceDiscovery {
 public:
  /// Where to ask (the address alone), or a board that a box has listed.
  struct AccessTarget {
    std::string ipAddress{};
    std::string description{};
    uint16_t port = 0;
    uint32_t boardIndex = 0;
    uint32_t deviceType = 0;  ///< A _VexaDeviceType.
  };

  virtual ~VexaNetworkDeviceDiscovery();

  /// Adds a box, by host name or dotted address, to those that every later Open asks. There are none at first.
  QazStatus AddIPAddress(const std::string& address);

  /// Has every later Open broadcast to the local network.
  QazStatus AddSubnet();

  /// Asks the targets afresh and keeps the listed boards that can be opened. Blocks for 5 seconds on a box that is
  /// silent and for at least 2 on a broadcast. Fails only if no board was listed at all.
  QazStatus Open();

  /// Forgets every board, but not the targets.
  QazStatus Close();

  uint32_t GetNumberOfDevices() const;

  /// Goes by the key's address, name and instance. Leaves `info` as it is if there is no such board.
  bool GetDeviceInfo(const NamedInstanceType& key, DeviceInformationType& info) const;

  /// These append keys in the order of address text, name and instance, and give the new size of `list`.
  uint32_t GetDeviceContainer(std::vector<NamedInstanceType>& list) const;
  uint32_t GetDevicesByName(const std::string& name, std::vector<NamedInstanceType>& list) const;

  /// Appends every key, then sorts the whole of `list` by name.
  uint32_t GetDeviceContainerSorted(std::vector<NamedInstanceType>& list) const;

  /// The address of the first box that holds such a board, or "Not Found".
  std::string GetHostIP(const std::string& name, unsigned short instance) const;

 private:
  QazStatus Search();
  void Query(const AccessTarget& target);
  void Probe(const AccessTarget& board, VexaBaseIO& transport);

  std::vector<AccessTarget> mTargets;
  std::vector<AccessTarget> mFoundBoards;
  vexa::DeviceMap<lt_network_device> mDevices;
  VexaIPNetwork mNetwork;
};
