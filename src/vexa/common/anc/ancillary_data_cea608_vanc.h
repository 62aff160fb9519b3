#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_data_cea608.h"

inline constexpr uint8_t VexaAncillaryData_Cea608_Vanc_DID = 0x61;
inline constexpr uint8_t VexaAncillaryData_Cea608_Vanc_SID = 0x02;
inline constexpr uint32_t VexaAncillaryData_Cea608_Vanc_PayloadSize = 3;

namespace vexa::ancillary {

struct Cea608VancContent {
  static constexpr auto kType = VEXA_AncillaryDataType_Cea608_Vanc;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_Cea608_Vanc_DID,
                                      .sid = VexaAncillaryData_Cea608_Vanc_SID,
                                      .payloadSize = VexaAncillaryData_Cea608_Vanc_PayloadSize};

  uint8_t field = 0;
  uint8_t line = 12;  ///< Line 21, counted from line 9.
};

}  // namespace vexa::ancillary

/// CEA-608 caption bytes in a SMPTE ST 334 packet.
class VexaAncillaryData_Cea608_Vanc
    : public vexa::ancillary::Kind<VexaAncillaryData_Cea608_Vanc, vexa::ancillary::Cea608VancContent,
                                   VexaAncillaryData_Cea608> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// The field flag (1 bit) and line (5 bits) that the payload names as the home of its captions, not the location of
  /// the packet. Higher bits are dropped.
  virtual QazStatus SetLine(uint8_t field, uint8_t line);
  virtual QazStatus GetLine(uint8_t& field, uint8_t& line) const;
};
