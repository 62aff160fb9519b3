#pragma once

#include "qaz/status.h"

namespace vexa::sim {

/// The way in which a message is made to fail. Either way the board does not carry it out.
class Failure {
 public:
  /// The `ioctl` itself fails.
  static constexpr Failure Transport() { return {true, QAZ_STATUS_IO}; }

  /// The message arrives, and the driver answers with this status.
  static constexpr Failure Status(QazStatus status) { return {false, status}; }

  constexpr bool IsTransport() const { return mTransport; }

  /// What the sender on a local board gets back.
  constexpr QazStatus Result() const { return mResult; }

 private:
  constexpr Failure(bool transport, QazStatus result) : mTransport(transport), mResult(result) {}

  bool mTransport;
  QazStatus mResult;
};

}  // namespace vexa::sim
