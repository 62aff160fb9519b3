#pragma once

#include "qaz/status.h"

class QazLock;

/// Opened by whatever is about to use sockets. This platform's network stack needs no start-up, so it does nothing.
class VexaIPNetwork {
 public:
  QazStatus Open() { return QAZ_STATUS_SUCCESS; }
  QazStatus Close() { return QAZ_STATUS_SUCCESS; }

 protected:
  static QazLock mMutex;
  static bool mInstantiated;
};
