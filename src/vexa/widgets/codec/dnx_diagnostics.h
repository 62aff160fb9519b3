#pragma once

#include <cstdarg>
#include <cstdio>

#include "vexa/device/registers/register_bank.h"

namespace vexa::dnx {

/// Prints a line and gives false: `return Fail(stderr, ...)`.
[[gnu::format(printf, 2, 3)]] inline bool Fail(std::FILE* stream, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stream, format, arguments);
  va_end(arguments);
  std::fflush(stream);
  return false;
}

/// The body of a section's Initialize.
inline QazStatus Bind(RegisterBank& bank, uint32_t base, VexaRegisterCache* cache, const char* signature) {
  if (cache == nullptr) {
    std::fprintf(stderr, "%s, failed! pRegister == NULL\n", signature);
    return QAZ_STATUS_NOT_READY;
  }
  bank = {cache, base};
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa::dnx
