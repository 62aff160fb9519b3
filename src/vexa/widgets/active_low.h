#pragma once

#include "vexa/common/assign.h"
#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// A flag that is true while its bit is 0. A failure leaves the output alone.
[[nodiscard]] inline QazStatus ReadActiveLow(const RegisterBank& bank, const Field& field, bool& active) {
  bool high = false;
  VEXA_TRY(bank.Read(field, high));
  return Assign(active, !high);
}

}  // namespace vexa
