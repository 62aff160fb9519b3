#pragma once

#include <array>
#include <cstddef>

#include "vexa/device/registers/i2c_io.h"

namespace vexa {

/// A list for VexaI2cIo::MultiRegisterWrite: the items, with the final one marked.
template <size_t N>
constexpr std::array<VEXA_I2cIoRegisterLoadItem, N> LoadList(const VEXA_I2cIoRegisterLoadItem (&items)[N]) {
  auto list = std::to_array(items);
  list.back().last = 1;
  return list;
}

}  // namespace vexa
