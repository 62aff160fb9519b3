#pragma once

#include "qaz/timer.h"
#include "vexa/common/format.h"
#include "vexa/common/status.h"

namespace vexa::jp2k {

/// The source that the block's failure lines name.
inline constexpr const char* kSourceFile = "widgets/intopixjp2kdecwidget";

/// Writes "file:line ", the prefix, which may be null, and the text, both to standard error and as an error report.
[[gnu::format(printf, 4, 5)]] void __msg(int line, const char* file, const char* prefix, const char* format, ...);

inline bool HasPassed(const QazTimer& timer, int32_t timeoutMs) { return timeoutMs >= 0 && timer.Timeout(timeoutMs); }

inline QazTimer StartedTimer() {
  QazTimer timer;
  timer.Start();
  return timer;
}

}  // namespace vexa::jp2k

#define JP2K_REPORT(...) vexa::jp2k::__msg(__LINE__, vexa::jp2k::kSourceFile, nullptr, __VA_ARGS__)

/// VEXA_TRY that reports the failure with its status.
#define JP2K_TRY(step, ...)                                                                                        \
  do {                                                                                                             \
    if (const QazStatus tried = (step); QazFailed(tried)) {                                                        \
      vexa::jp2k::__msg(__LINE__, vexa::jp2k::kSourceFile, vexa::Format("Error %d ", tried).c_str(), __VA_ARGS__); \
      return tried;                                                                                                \
    }                                                                                                              \
  } while (false)
