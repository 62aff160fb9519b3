#pragma once

#include <cstdint>
#include <type_traits>

#include "qaz/status.h"

namespace vexa {

/// The body of a setter or getter that cannot fail.
template <typename T>
constexpr QazStatus Assign(T& target, std::type_identity_t<T> value) {
  target = value;
  return QAZ_STATUS_SUCCESS;
}

/// The body of a setter that takes the values from 0 to `count` - 1. Any other fails and leaves `target` alone.
template <typename Enum>
constexpr QazStatus AssignIfListed(Enum& target, Enum value, int32_t count) {
  return value < 0 || value >= count ? QAZ_STATUS_FAIL : Assign(target, value);
}

}  // namespace vexa
