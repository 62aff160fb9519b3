/*
 * Reads status flags from two kinds of received packet. Both demand their exact payload size
 * before any byte is read, and neither can be generated.
 */
#include "vexa/common/anc/ancillary_data_frame_status_info.h"

#include "vexa/common/anc/byte_field.h"

namespace {

using vexa::ancillary::ByteField;

constexpr ByteField kStatus{.byte = 10, .width = 2};

constexpr ByteField kFirstStatus{.byte = 0, .lowBit = 5, .width = 2};
// Bit 5 must be set and bit 6 clear: 0x20 in byte 0 counts as set, 0x60 does not.
constexpr uint8_t kFirstStatusSet = 0b01;
constexpr ByteField kSecondStatusClear{.byte = 0, .lowBit = 7};

}  // namespace

QazStatus VexaAncillaryData_FrameStatusInfo524D::ParsePayloadData() {
  if (GetDC() != VexaAncillaryData_FrameStatusInfo524D_PayloadSize) return RejectPayload();
  mContent.status = kStatus.Read<bool>(mPayload);
  return AcceptPayload();
}

QazStatus VexaAncillaryData_FrameStatusInfo524D::GeneratePayloadData() { return QAZ_STATUS_FAIL; }

QazStatus VexaAncillaryData_FrameStatusInfo5251::ParsePayloadData() {
  if (GetDC() != VexaAncillaryData_FrameStatusInfo5251_PayloadSize) return RejectPayload();
  mContent.firstStatus = kFirstStatus.Read(mPayload) == kFirstStatusSet;
  // This flag is inverted: with bit 7 clear, as in 0x20, it is true; with 0xA0 it is false.
  mContent.secondStatus = !kSecondStatusClear.Read<bool>(mPayload);
  return AcceptPayload();
}

// Fails without touching the payload or the IDs, so a received packet stays intact.
QazStatus VexaAncillaryData_FrameStatusInfo5251::GeneratePayloadData() { return QAZ_STATUS_FAIL; }
