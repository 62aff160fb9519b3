#pragma once

#include <cstdint>

#include "vexa/device/driver/base_message.h"

struct _VexaMessageHeader;
struct _VexaRegSequenceTask;

/// Builds the messages for a board of this machine, each on the caller's stack.
class VexaLocalMessage : public VexaBaseMessage {
 public:
  QazStatus RegisterIOWrite(uint32_t reg, uint32_t value, uint32_t mask, uint32_t shift, uint64_t flags) override;
  QazStatus RegisterIORead(uint32_t reg, uint32_t* value, uint32_t mask, uint32_t shift, uint64_t flags) override;
  QazStatus RegisterInfo(uint32_t rangeIndex, uint32_t* address, uint32_t* count, uint64_t* flags) override;
  QazStatus RegisterCache(_VexaRegisterCacheData* entries, uint32_t count, bool commit, bool update) override;
  QazStatus InterruptIO(uint32_t* handle, uint64_t mask, uint32_t timeout, _VexaInterruptStatus* status,
                        uint64_t command) override;
  QazStatus InterruptHistory(_VexaInterruptHistory* history) override;
  QazStatus DmaTransfer(uint32_t widget, uint32_t engine, void* host, uint64_t cardOffset, uint64_t size,
                        uint32_t hostPitch, uint32_t cardPitch, uint32_t segmentSize, uint32_t segmentCount, bool flag4,
                        bool toCard) override;
  QazStatus DmaInfo(uint32_t widget, uint32_t engine, bool* hostToCard, bool* cardToHost, uint64_t* value1,
                    uint64_t* value2) override;
  QazStatus HardwareState(_VexaHardwareState& first, _VexaHardwareState& second, uint64_t command) override;

  /// Opens or closes a register sequence (_VexaRegSequenceInitFlag). Opening writes `handle` whatever the result.
  QazStatus RegisterSequenceInit(uint32_t* handle, uint64_t interruptMask, uint32_t slotCount, uint32_t tasksPerSlot,
                                 uint32_t taskSize, uint64_t flags);

  /// `command` is a _VexaRegSequenceControlCommand.
  QazStatus RegisterSequenceControl(uint32_t* handle, uint64_t argument1, uint64_t argument2, uint32_t slot,
                                    _VexaRegSequenceTask* tasks, uint32_t word1, uint32_t word2, uint32_t word3,
                                    uint32_t word4, uint64_t command);

  /// Asks about one slot, or about the whole sequence if `slot` is the slot count. `command` is a
  /// _VexaRegSequenceStatusCommand. The outputs are written whatever the result.
  QazStatus RegisterSequenceStatus(uint32_t* handle, uint32_t slot, uint32_t* state, int64_t* startTime,
                                   int64_t* stopTime, uint32_t* currentSlot, uint32_t* validSlot,
                                   int64_t* interruptTime, int64_t* deviceTime, int64_t* systemTime,
                                   uint32_t* slotState, int64_t* slotInterruptTime, int64_t* slotDeviceTime,
                                   int64_t* slotSystemTime, int32_t* validCount, int32_t* slotCount,
                                   int32_t* slotStatus, uint64_t command);

 private:
  /// The transport's result.
  QazStatus Deliver(_VexaMessageHeader& header);

  /// The transport's failure, or else the driver's status.
  QazStatus Exchange(_VexaMessageHeader& header);
};
