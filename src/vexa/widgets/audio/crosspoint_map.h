#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace vexa {

/// Translates between the application's number for an audio source channel and the hardware's. Both have 16 bits.
class CrosspointMap {
 public:
  /// Gives the next `count` hardware values, counted from 0, to the application values from `first` on.
  void AddChannels(uint32_t first, uint32_t count);
  /// Lets an application value select a hardware value, which does not translate back.
  void AddSelection(uint32_t application, uint32_t hardware);

  std::optional<uint32_t> ToHardware(uint32_t application) const;
  std::optional<uint32_t> ToApplication(uint32_t hardware) const;

 private:
  std::map<uint16_t, uint16_t> mApplicationToHardware;
  std::map<uint16_t, uint16_t> mHardwareToApplication;
};

}  // namespace vexa
