#pragma once

#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// A flag that is true while its bit is 0. Gives the read's status; a failure leaves the output alone.
[[nodiscard]] inline QazStatus ReadActiveLow(const RegisterBank& bank, const Field& field, bool& active) {
  bool high = false;
  const QazStatus status = bank.Read(field, high);
  if (QazSucceeded(status)) active = !high;
  return status;
}

}  // namespace vexa
