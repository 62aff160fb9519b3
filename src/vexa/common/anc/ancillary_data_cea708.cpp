/*
 * Labels and recognises caption packets without looking inside their payload.
 */
#include "vexa/common/anc/ancillary_data_cea708.h"

QazStatus VexaAncillaryData_Cea708::ParsePayloadData() { return mPayload.empty() ? RejectPayload() : AcceptPayload(); }

QazStatus VexaAncillaryData_Cea708::GeneratePayloadData() {
  mDID = VexaAncillaryData_CEA708_DID;
  mSID = VexaAncillaryData_CEA708_SID;
  // Comes after the IDs because the checksum of a SMPTE 291 packet covers them.
  mChecksum = Calculate8BitChecksum();
  return QAZ_STATUS_SUCCESS;
}

VexaAncillaryDataType VexaAncillaryData_Cea708::RecognizeThisAncillaryData(const VexaAncillaryData* packet) {
  // Both IDs are needed, since the CEA-608 VANC packet has the same DID, 0x61.
  const bool matches =
      packet && packet->GetDID() == VexaAncillaryData_CEA708_DID && packet->GetSID() == VexaAncillaryData_CEA708_SID;
  return matches ? VEXA_AncillaryDataType_Cea708 : VEXA_AncillaryDataType_Unknown;
}
