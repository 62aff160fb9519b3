#pragma once

#include <cstdint>

#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// For a timing generator whose line 1 is the first blanking line of field 1. Lines are given and returned as a
/// transport numbers them. Without a height every line is 1.
struct LineNumbering {
  [[nodiscard]] QazStatus Write(const RegisterBank& bank, const Field& field, uint32_t line) const;
  /// Gives the read's status; a failure leaves the output alone.
  [[nodiscard]] QazStatus Read(const RegisterBank& bank, const Field& field, uint32_t& line) const;

  uint32_t field1BlankStart = 0;
  uint32_t totalLines = 0;
};

}  // namespace vexa
