#pragma once

#include <algorithm>

#include "vexa/device/registers/register_bank.h"

// For an enumeration whose values are the codes of a field, from 0 up to its last, `invalid`.
namespace vexa {

template <typename Enum>
[[nodiscard]] QazStatus WriteListed(const RegisterBank& bank, const Field& field, Enum value, Enum invalid) {
  return value >= 0 && value < invalid ? bank.Write(field, value) : QAZ_STATUS_RANGE;
}

/// A code beyond the list gives `invalid`, and so does a failed read.
template <typename Enum>
[[nodiscard]] QazStatus ReadListed(const RegisterBank& bank, const Field& field, Enum& value, Enum invalid) {
  value = invalid;
  const QazStatus status = bank.Read(field, value);
  value = std::min(value, invalid);
  return status;
}

}  // namespace vexa
