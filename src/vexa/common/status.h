#pragma once

#include <initializer_list>
#include <tuple>  // std::ignore takes a status that is dropped on purpose.

#include "qaz/status.h"

/// Returns the status of the expression from the enclosing function if it is a failure (below 1).
#define VEXA_TRY(...)                                                                      \
  do {                                                                                     \
    if (const QazStatus vexaTried = (__VA_ARGS__); QazFailed(vexaTried)) return vexaTried; \
  } while (false)

namespace vexa {

/// For steps that must all run: `FirstFailure({Stop(), Reset(), Start()})` runs them left to right and gives the first
/// failure, or success. In a loop: `status = FirstFailure({status, Step(i)})`.
[[nodiscard]] constexpr QazStatus FirstFailure(std::initializer_list<QazStatus> steps) {
  for (const QazStatus status : steps) {
    if (QazFailed(status)) return status;
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
