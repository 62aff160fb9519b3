#pragma once

#include <initializer_list>
#include <tuple>  // std::ignore takes a status that is dropped on purpose.

#include "qaz/status.h"

/// Returns the status of the expression from the enclosing function if it is a failure (below 1).
#define VEXA_TRY(...)                                                                      \
  do {                                                                                     \
    if (const QazStatus vexaTried = (__VA_ARGS__); QazFailed(vexaTried)) return vexaTried; \
  } while (false)

/// For the steps that count only success itself: returns the status of the expression from the enclosing function
/// unless it is exactly QAZ_STATUS_SUCCESS, so that a status of 1 ends the operation too.
#define VEXA_TRY_EXACT(...)                                                                            \
  do {                                                                                                 \
    if (const QazStatus vexaTried = (__VA_ARGS__); !vexa::IsExactSuccess(vexaTried)) return vexaTried; \
  } while (false)

namespace vexa {

/// Success itself, not merely a status above 0.
[[nodiscard]] constexpr bool IsExactSuccess(QazStatus status) { return status == QAZ_STATUS_SUCCESS; }

/// For steps that must all run: `FirstFailure({Stop(), Reset(), Start()})` runs them left to right and gives the first
/// failure, or success. In a loop: `status = FirstFailure({status, Step(i)})`.
[[nodiscard]] constexpr QazStatus FirstFailure(std::initializer_list<QazStatus> steps) {
  for (const QazStatus status : steps) {
    if (QazFailed(status)) return status;
  }
  return QAZ_STATUS_SUCCESS;
}

/// The answer of an operation that succeeds for any status above 0: the failure itself, or QAZ_STATUS_SUCCESS.
[[nodiscard]] constexpr QazStatus SuccessUnlessFailed(QazStatus status) { return FirstFailure({status}); }

/// The same, where only success itself counts: gives the first status other than QAZ_STATUS_SUCCESS.
[[nodiscard]] constexpr QazStatus FirstFailureExact(std::initializer_list<QazStatus> steps) {
  for (const QazStatus status : steps) {
    if (!IsExactSuccess(status)) return status;
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
