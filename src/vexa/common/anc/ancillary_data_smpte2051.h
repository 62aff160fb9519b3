#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

inline constexpr uint8_t VexaAncillaryData_SMPTE2051_DID = 0x46;
inline constexpr uint8_t VexaAncillaryData_SMPTE2051_SID = 0x01;
inline constexpr uint32_t VexaAncillaryData_SMPTE2051_PayloadSize = 1;

enum VexaAncillaryData_Smpte2051_FrameID : int32_t {
  VEXA_AncillaryData_Smpte2051_FrameID_Frame1 = 1,
  VEXA_AncillaryData_Smpte2051_FrameID_Frame2 = 2,
};

namespace vexa::ancillary {

struct Smpte2051Content {
  static constexpr auto kType = VEXA_AncillaryDataType_Smpte2051;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_SMPTE2051_DID,
                                      .sid = VexaAncillaryData_SMPTE2051_SID,
                                      .payloadSize = VexaAncillaryData_SMPTE2051_PayloadSize};

  VexaAncillaryData_Smpte2051_FrameID frameID = VEXA_AncillaryData_Smpte2051_FrameID_Frame1;
};

}  // namespace vexa::ancillary

/// The two-frame marker of SMPTE ST 2051, which tells the first frame of a pair from the second.
class VexaAncillaryData_Smpte2051
    : public vexa::ancillary::Kind<VexaAncillaryData_Smpte2051, vexa::ancillary::Smpte2051Content> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// An ID that is not listed is sent as frame 1.
  virtual QazStatus SetFrameID(VexaAncillaryData_Smpte2051_FrameID id);
  virtual QazStatus GetFrameID(VexaAncillaryData_Smpte2051_FrameID& id) const;
};
