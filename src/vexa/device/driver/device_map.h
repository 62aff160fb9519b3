#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vexa/device/driver/device_information.h"

namespace vexa {

/// The devices that a search has found. `Order` sorts their keys and decides which keys are equal.
template <typename Order>
class DeviceMap {
 public:
  /// Replaces the record of an equal key.
  void Store(const NamedInstanceType& key, const DeviceInformationType& record) { mRecords[key] = record; }

  void Clear() { mRecords.clear(); }
  uint32_t Size() const { return static_cast<uint32_t>(mRecords.size()); }

  bool Find(const NamedInstanceType& key, DeviceInformationType& record) const {
    const auto found = mRecords.find(key);
    if (found == mRecords.end()) return false;
    record = found->second;
    return true;
  }

  /// These give the new size of `list`.
  uint32_t AppendKeys(std::vector<NamedInstanceType>& list) const {
    for (const auto& [key, record] : mRecords) list.push_back(key);
    return static_cast<uint32_t>(list.size());
  }

  uint32_t AppendKeysNamed(const std::string& name, std::vector<NamedInstanceType>& list) const {
    for (const auto& [key, record] : mRecords) {
      if (record.name == name) list.push_back(key);
    }
    return static_cast<uint32_t>(list.size());
  }

 private:
  std::map<NamedInstanceType, DeviceInformationType, Order> mRecords;
};

}  // namespace vexa
