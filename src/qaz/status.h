#pragma once

#include <cstdint>

/// The result of an operation. Any value below 1 is a failure. The status of the driver or of a network peer travels
/// back unchanged, so a value need not be listed here.
enum QazStatus : int32_t {
  QAZ_STATUS_SUCCESS = 2,
  QAZ_STATUS_UNKNOWN = -1,  ///< Unspecified error.
  QAZ_STATUS_FAIL = -2,
  QAZ_STATUS_TIMEOUT = -3,
  QAZ_STATUS_RANGE = -4,
  QAZ_STATUS_NOT_READY = -5,  ///< The device has not been opened yet.
  QAZ_STATUS_NULL = -6,       ///< A null pointer or a missing entry.
  QAZ_STATUS_NOT_OPEN = -7,   ///< The device node is not open.
  QAZ_STATUS_IO = -8,
  QAZ_STATUS_DISABLED = -9,  ///< The hardware is disabled.
  QAZ_STATUS_BUSY = -10,
  QAZ_STATUS_BAD_PARAM = -11,
  QAZ_STATUS_NO_FEATURE = -12,  ///< This board lacks the feature, or that instance of the block.
  QAZ_STATUS_UNSUPPORTED = -13,
  QAZ_STATUS_CACHE_ERROR = -14,  ///< The cached register is in error.
  QAZ_STATUS_WRITE_ONLY = -15,   ///< The cached register cannot be read.
  QAZ_STATUS_NO_OBJECT = -16,    ///< An object is absent or could not be created.
  QAZ_STATUS_ALIGNMENT = -17,
  QAZ_STATUS_NO_DATA = -19,  ///< No data, input or message.
  QAZ_STATUS_NOT_INITIALIZED = -107,
};

constexpr bool QazFailed(QazStatus status) { return status < 1; }
constexpr bool QazSucceeded(QazStatus status) { return !QazFailed(status); }
