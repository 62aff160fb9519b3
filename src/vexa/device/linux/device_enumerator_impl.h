#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qaz/status.h"
#include "vexa/device/driver/device_information.h"
#include "vexa/device/driver/device_map.h"

/// Finds the boards of this machine. Not safe for use by several threads at once.
class VexaDeviceEnumeratorImpl {
 public:
  virtual ~VexaDeviceEnumeratorImpl();

  /// Probes the driver's nodes and adds what it finds to the boards already known. A node that is absent, silent or
  /// of another interface version is reported and skipped.
  QazStatus Open();

  /// Forgets every board.
  QazStatus Close();

  uint32_t GetNumberOfDevices() const;

  /// Goes by the key's name and instance alone. Leaves `info` as it is if there is no such board.
  bool GetDeviceInfo(const NamedInstanceType& key, DeviceInformationType& info) const;

  /// These append keys in the order of name and instance, and give the new size of `list`.
  uint32_t GetDeviceContainer(std::vector<NamedInstanceType>& list) const;
  uint32_t GetDevicesByName(const std::string& name, std::vector<NamedInstanceType>& list) const;

 private:
  vexa::DeviceMap<lt_local_device> mDevices;
};
