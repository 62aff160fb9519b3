#pragma once

#include <cstdint>

#include "vexa/device/interrupts/interrupt_link.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/widget.h"

/// A client's way to a board's interrupts. It has a link of its own, so that its waits and registrations stay apart
/// from those of the library's blocks. The operations that take a mask are those of VexaInterruptLink.
class VexaInterruptIO : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t index) override;

  /// Waits for the source's next interrupt. A source that the board lacks gives QAZ_STATUS_BAD_PARAM.
  virtual QazStatus WaitForInterrupt(VexaInterruptSource source, uint32_t timeoutMs);

  virtual QazStatus WaitForInterrupt(uint64_t mask, uint32_t timeoutMs, uint64_t* fired);
  virtual QazStatus InterruptSignal(uint64_t mask);
  virtual QazStatus InterruptClear(uint64_t mask);
  virtual QazStatus InterruptWait(uint64_t mask, uint32_t timeoutMs, _VexaInterruptStatus* status);
  virtual QazStatus InterruptClearAndWait(uint64_t mask, uint32_t timeoutMs, _VexaInterruptStatus* status);
  virtual QazStatus EventConfig(uint64_t mask, QazEvent* event);
  virtual QazStatus EventRemove(uint64_t mask, QazEvent* event);
  virtual QazStatus CallbackConfig(uint64_t mask, VexaInterruptCallback callback, void* context);
  virtual QazStatus CallbackRemove(uint64_t mask, VexaInterruptCallback callback, void* context);
  virtual QazStatus SetInterruptHistoryMask(uint64_t mask);
  virtual QazStatus GetInterruptHistoryMask(uint64_t& mask);
  virtual QazStatus GetInterruptHistory(_VexaInterruptHistory* history);

  /// Ticks per second of the board's and of the system's time stamps; 1 if unknown, and 0 before Initialize.
  virtual QazStatus GetDeviceTimeFrequency(int64_t& frequency);
  virtual QazStatus GetSystemTimeFrequency(int64_t& frequency);

  /// A source that the board lacks gives QAZ_STATUS_BAD_PARAM and a zero mask.
  QazStatus SourceToMask(VexaInterruptSource source, uint64_t& mask);
  QazStatus SourceToIndex(VexaInterruptSource source, uint32_t& index);

 private:
  VexaInterruptLink mOwnLink;
  int64_t mSystemTimeFrequency = 0;
};
