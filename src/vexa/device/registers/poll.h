#pragma once

#include <cstdint>
#include <optional>

#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/status.h"
#include "vexa/device/registers/register_bank.h"

namespace vexa {

/// How long a poll goes on: for a time, for a number of looks, or until the first of the two runs out.
///
///     PollField(mBank, kBusy, 0, {.timeoutMs = 100, .sleepMs = 1})
struct PollLimit {
  std::optional<uint32_t> timeoutMs = {};
  std::optional<uint32_t> looks = {};
  std::optional<uint32_t> sleepMs = {};  ///< Between two looks. 0 yields; without one the poll spins.
};

/// Calls `QazStatus look(bool& done)` at least once, until it is done or fails. Gives QAZ_STATUS_TIMEOUT when the limit
/// has run out after a look.
template <typename Look>
[[nodiscard]] QazStatus Poll(const PollLimit& limit, Look look) {
  QazTimer timer;
  timer.Start();
  for (uint32_t looks = 1;; ++looks) {
    bool done = false;
    VEXA_TRY(look(done));
    if (done) return QAZ_STATUS_SUCCESS;
    if (limit.looks && looks >= *limit.looks) return QAZ_STATUS_TIMEOUT;
    if (limit.timeoutMs && timer.Timeout(*limit.timeoutMs)) return QAZ_STATUS_TIMEOUT;
    if (limit.sleepMs) QazTime::Sleep(*limit.sleepMs);
  }
}

/// Reads the field until it holds `wanted`.
[[nodiscard]] inline QazStatus PollField(const RegisterBank& bank, const Field& field, uint32_t wanted,
                                         const PollLimit& limit) {
  return Poll(limit, [&](bool& done) {
    uint32_t value = 0;
    const QazStatus status = bank.Read(field, value);
    done = value == wanted;
    return status;
  });
}

}  // namespace vexa
