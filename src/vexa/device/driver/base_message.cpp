/*
 * Keeps the transport pointer for derived message builders and answers each request with a fixed
 * failure, touching neither the transport nor the outputs. A derived class overrides the requests
 * that its kind of board can carry.
 */
#include "vexa/device/driver/base_message.h"

VexaBaseMessage::~VexaBaseMessage() = default;

QazStatus VexaBaseMessage::Initialize(VexaBaseIO* transport) {
  // A null transport is refused before the assignment, so an earlier one stays in use. The pointer
  // is not owned and must outlive its use here.
  if (transport == nullptr) return QAZ_STATUS_BAD_PARAM;
  mTransport = transport;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaBaseMessage::RegisterIOWrite(uint32_t, uint32_t, uint32_t, uint32_t, uint64_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseMessage::RegisterIORead(uint32_t, uint32_t*, uint32_t, uint32_t, uint64_t) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseMessage::RegisterInfo(uint32_t, uint32_t*, uint32_t*, uint64_t*) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseMessage::RegisterCache(_VexaRegisterCacheData*, uint32_t, bool, bool) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseMessage::InterruptIO(uint32_t*, uint64_t, uint32_t, _VexaInterruptStatus*, uint64_t) {
  return QAZ_STATUS_FAIL;
}

QazStatus VexaBaseMessage::InterruptHistory(_VexaInterruptHistory*) { return QAZ_STATUS_FAIL; }

QazStatus VexaBaseMessage::DmaTransfer(uint32_t, uint32_t, void*, uint64_t, uint64_t, uint32_t, uint32_t, uint32_t,
                                       uint32_t, bool, bool) {
  // Both DMA requests answer UNKNOWN here, where the other requests answer FAIL.
  return QAZ_STATUS_UNKNOWN;
}

QazStatus VexaBaseMessage::DmaInfo(uint32_t, uint32_t, bool*, bool*, uint64_t*, uint64_t*) {
  return QAZ_STATUS_UNKNOWN;
}

QazStatus VexaBaseMessage::HardwareState(_VexaHardwareState&, _VexaHardwareState&, uint64_t) { return QAZ_STATUS_FAIL; }
