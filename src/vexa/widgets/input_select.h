#pragma once

#include "vexa/device/registers/field.h"

namespace vexa {

/// The crosspoint select in the last register of a block.
struct InputSelect {
  const char* registerName = "";
  const char* fieldName = "InputSelect Source";

  Register reg{63, registerName};
  Field source = reg.Bits(0, 7, fieldName).Described("Current input source widget").Decimal().VideoSources();
};

}  // namespace vexa
