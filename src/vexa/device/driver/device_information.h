#pragma once

#include <cstdint>
#include <string>
#include <tuple>

struct DriverVersionType {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t point = 0;
  uint32_t build = 0;

  bool operator==(const DriverVersionType&) const = default;
};

/// Everything that is known about a found device before it is opened.
struct DeviceInformationType {
  uint32_t deviceType = 0;     ///< A _VexaDeviceType.
  uint32_t deviceVersion = 0;  ///< Selects versioned tables; 0 for a networked board.
  std::string name{};          ///< The key under which the board's class is registered.
  uint16_t instance = 0;       ///< The node's number, or the board's position in its box.
  std::string description{};
  DriverVersionType driverVersion{};
  std::string driverBuildDate{};
  std::string driverBuildTime{};
  bool driverBuildDebug = false;
  std::string address{};  ///< The node's path, or the box's IPv4 address in dotted decimal.
  uint16_t port = 0;      ///< The TCP port of the box's peer service; 0 for a local board.
};

/// The key by which a client names a found device.
struct NamedInstanceType {
  std::string name{};
  uint16_t instance = 0;
  std::string ipAddress{};
  std::string host{};  ///< vexa::kLocalHost marks a board of this machine.

  bool operator==(const NamedInstanceType&) const = default;
};

namespace vexa {

/// The `host` and `ipAddress` of every local board's key.
inline constexpr char kLocalHost[] = "localhost";
inline constexpr char kLocalIpAddress[] = "127.0.0.1";

}  // namespace vexa

struct lt_local_device {
  bool operator()(const NamedInstanceType& a, const NamedInstanceType& b) const {
    return std::tie(a.name, a.instance) < std::tie(b.name, b.instance);
  }
};

struct lt_network_device {
  bool operator()(const NamedInstanceType& a, const NamedInstanceType& b) const {
    return std::tie(a.ipAddress, a.name, a.instance) < std::tie(b.ipAddress, b.name, b.instance);
  }
};

inline bool namedInstanceLT(const NamedInstanceType& a, const NamedInstanceType& b) { return a.name < b.name; }
