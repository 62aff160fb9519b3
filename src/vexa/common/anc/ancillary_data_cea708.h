#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

inline constexpr uint8_t VexaAncillaryData_CEA708_DID = 0x61;
inline constexpr uint8_t VexaAncillaryData_CEA708_SID = 0x01;

namespace vexa::ancillary {

struct Cea708Content {
  static constexpr auto kType = VEXA_AncillaryDataType_Cea708;
};

}  // namespace vexa::ancillary

/// A CEA-708 caption distribution packet, whose payload is opaque here.
class VexaAncillaryData_Cea708
    : public vexa::ancillary::Kind<VexaAncillaryData_Cea708, vexa::ancillary::Cea708Content> {
 public:
  using Kind::Kind;

  /// Accepts any payload that is not empty.
  QazStatus ParsePayloadData() override;
  /// Gives the payload that the client has set its DID, SID and checksum. Until then a new packet has DID and SID 0.
  QazStatus GeneratePayloadData() override;

  /// Goes by DID and SID alone.
  static VexaAncillaryDataType RecognizeThisAncillaryData(const VexaAncillaryData* packet);
};
