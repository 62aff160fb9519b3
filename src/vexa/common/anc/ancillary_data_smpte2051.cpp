#include "vexa/common/anc/ancillary_data_smpte2051.h"

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/assign.h"

namespace {

constexpr vexa::ancillary::ByteField kSecondFrame{.byte = 0, .lowBit = 0};

}  // namespace

QazStatus VexaAncillaryData_Smpte2051::ParsePayloadData() {
  if (GetDC() < VexaAncillaryData_SMPTE2051_PayloadSize) return RejectPayload();
  mContent.frameID = kSecondFrame.Read<bool>(mPayload) ? VEXA_AncillaryData_Smpte2051_FrameID_Frame2
                                                       : VEXA_AncillaryData_Smpte2051_FrameID_Frame1;
  return AcceptPayload();
}

QazStatus VexaAncillaryData_Smpte2051::GeneratePayloadData() {
  return BuildPayload(
      [this] { kSecondFrame.Write(mPayload, mContent.frameID == VEXA_AncillaryData_Smpte2051_FrameID_Frame2); });
}

QazStatus VexaAncillaryData_Smpte2051::SetFrameID(VexaAncillaryData_Smpte2051_FrameID id) {
  return vexa::Assign(mContent.frameID, id);
}

QazStatus VexaAncillaryData_Smpte2051::GetFrameID(VexaAncillaryData_Smpte2051_FrameID& id) const {
  return vexa::Assign(id, mContent.frameID);
}
