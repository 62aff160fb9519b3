#pragma once

#include <cstdint>

/// A configuration that a widget keeps in consecutive virtual registers of the driver, so that every client of the
/// device rebuilds the same object. A derived class places its words after all of its base's.
class VexaStateRegisterObject {
 public:
  virtual ~VexaStateRegisterObject();

  /// The number of 32-bit words that the class reserves.
  virtual uint32_t GetStateSize() const = 0;

  /// A spare word, and any index beyond the size, gives 0.
  virtual uint32_t SaveState(uint32_t index) const = 0;

  /// A spare word, and any index beyond the size, is ignored.
  virtual void RestoreState(uint32_t index, uint32_t value) = 0;

 protected:
  VexaStateRegisterObject() = default;
  VexaStateRegisterObject(const VexaStateRegisterObject&) = default;
  VexaStateRegisterObject& operator=(const VexaStateRegisterObject&) = default;
};
