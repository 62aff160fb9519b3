#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::dual_matrix {

/// The register that holds one component's lower and upper limit.
struct Limiter {
  uint32_t offset = 0;

  Register limits = Register{offset}.Decimal();
  Field low = limits.Bits(0, 15);
  Field high = limits.Bits(16, 31);
};

inline constexpr Limiter kYLimiter{29};
inline constexpr Limiter kCLimiter{30};

}  // namespace vexa::dual_matrix
