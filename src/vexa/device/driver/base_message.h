#pragma once

#include <cstdint>

#include "qaz/status.h"

class VexaBaseIO;
struct _VexaInterruptHistory;
struct _VexaInterruptStatus;
struct _VexaRegisterCacheData;

/// A word of the driver's view of the hardware, which the library passes on unread.
using _VexaHardwareState = uint32_t;

/// Builds driver messages and sends them over a transport. This base refuses every request.
///
/// An operation gives the transport's failure, or else the driver's status. An output pointer may be null. Outputs
/// mean nothing after a failure. No state is kept between calls, so several threads may use one object at once.
class VexaBaseMessage {
 public:
  VexaBaseMessage() = default;
  VexaBaseMessage(const VexaBaseMessage&) = delete;
  VexaBaseMessage& operator=(const VexaBaseMessage&) = delete;
  virtual ~VexaBaseMessage();

  /// Borrows the transport.
  virtual QazStatus Initialize(VexaBaseIO* transport);

  /// The driver shifts and masks.
  virtual QazStatus RegisterIOWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift, uint64_t flags);
  virtual QazStatus RegisterIORead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift, uint64_t flags);

  /// One of the board's register ranges, counted from 0; `flags` takes _VexaRegisterRangeFlag bits.
  virtual QazStatus RegisterInfo(uint32_t rangeIndex, uint32_t* address, uint32_t* count, uint64_t* flags);

  /// Has the driver commit and update the entries in place.
  virtual QazStatus RegisterCache(_VexaRegisterCacheData* entries, uint32_t count, bool commit, bool update);

  /// `command` holds _VexaInterruptCommand bits and `timeout` counts microseconds. `status`, and on opening `handle`,
  /// are written whatever the result.
  virtual QazStatus InterruptIO(uint32_t* handle, uint64_t mask, uint32_t timeout, _VexaInterruptStatus* status,
                                uint64_t command);
  virtual QazStatus InterruptHistory(_VexaInterruptHistory* history);

  /// Returns when the transfer has ended. `size` is the span of host memory that the segments cover.
  virtual QazStatus DmaTransfer(uint32_t widget, uint32_t engine, void* host, uint64_t cardOffset, uint64_t size,
                                uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize, uint32_t segmentCount,
                                bool flag4, bool toCard);

  /// The driver answers QAZ_STATUS_RANGE past its last engine.
  virtual QazStatus DmaInfo(uint32_t widget, uint32_t engine, bool* hostToCard, bool* cardToHost, uint64_t* value1,
                            uint64_t* value2);

  /// Both words are sent and answered.
  virtual QazStatus HardwareState(_VexaHardwareState& first, _VexaHardwareState& second, uint64_t command);

 protected:
  VexaBaseIO* mTransport = nullptr;
};
