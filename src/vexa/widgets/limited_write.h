#pragma once

#include <algorithm>

#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// Writes the field's largest value in place of one that does not fit.
[[nodiscard]] inline QazStatus WriteLimited(const RegisterBank& bank, const Field& field, uint32_t value) {
  return bank.Write(field, std::min(value, field.Max()));
}

}  // namespace vexa
