/*
 * Resets transfer records and works out how much host memory a segmented transfer spans.
 */
#include "vexa/device/dma/dma_transfer.h"

VexaDmaTransferBase::~VexaDmaTransferBase() = default;

void VexaDmaTransferBase::Clear() {
  transferType = VEXA_DmaTransferType_None;
  reserved = {};
}

VexaDmaTransferBuffer::VexaDmaTransferBuffer(uint32_t type, void* hostStart, uint32_t cardStart, uint32_t bytes)
    : host(hostStart), cardAddress(cardStart), size(bytes) {
  transferType = type;
}

void VexaDmaTransferBuffer::Clear() {
  VexaDmaTransferBase::Clear();
  host = nullptr;
  cardAddress = size = 0;
}

void VexaDmaTransferSegment::Clear() {
  VexaDmaTransferBase::Clear();
  host = nullptr;
  cardAddress = segmentSize = hostPitch = cardPitch = segmentCount = 0;
}

uint64_t VexaDmaTransferSegment::TotalLength() const {
  // Testing for 0 first keeps the unsigned count - 1 from wrapping. Widening before the
  // multiplication keeps large spans whole. Three segments of 80 bytes at pitch 100 span 2 * 100 +
  // 80 = 280.
  return segmentCount == 0 ? segmentSize : uint64_t{segmentCount - 1} * hostPitch + segmentSize;
}
