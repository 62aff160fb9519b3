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

  virtual QazStatus WaitForInterrupt(unsigned long long mask, uint32_t timeoutMs, unsigned long long* fired);
  virtual QazStatus InterruptSignal(unsigned long long mask);
  virtual QazStatus InterruptClear(unsigned long long mask);
  virtual QazStatus InterruptWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status);
  virtual QazStatus InterruptClearAndWait(unsigned long long mask, uint32_t timeoutMs, _VexaInterruptStatus* status);
  virtual QazStatus EventConfig(unsigned long long mask, QazEvent* event);
  virtual QazStatus EventRemove(unsigned long long mask, QazEvent* event);
  virtual QazStatus CallbackConfig(unsigned long long mask, VexaInterruptCallback callback, void* context);
  virtual QazStatus CallbackRemove(unsigned long long mask, VexaInterruptCallback callback, void* context);
  virtual QazStatus SetInterruptHistoryMask(unsigned long long mask);
  virtual QazStatus GetInterruptHistoryMask(unsigned long long& mask);
  virtual QazStatus GetInterruptHistory(_VexaInterruptHistory* history);

  /// Ticks per second of the board's and of the system's time stamps; 1 if unknown, and 0 before Initialize.
  virtual QazStatus GetDeviceTimeFrequency(long long& frequency);
  virtual QazStatus GetSystemTimeFrequency(long long& frequency);

  /// A source that the board lacks gives QAZ_STATUS_BAD_PARAM and a zero mask.
  QazStatus SourceToMask(VexaInterruptSource source, unsigned long long& mask);
  QazStatus SourceToIndex(VexaInterruptSource source, uint32_t& index);

 private:
  VexaInterruptLink mOwnLink;
  int64_t mSystemTimeFrequency = 0;
};
