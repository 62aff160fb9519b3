#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

inline constexpr uint8_t VexaAncillaryData_FrameStatusInfo524D_DID = 0x52;
inline constexpr uint8_t VexaAncillaryData_FrameStatusInfo524D_SID = 0x4D;
inline constexpr uint32_t VexaAncillaryData_FrameStatusInfo524D_PayloadSize = 11;

inline constexpr uint8_t VexaAncillaryData_FrameStatusInfo5251_DID = 0x52;
inline constexpr uint8_t VexaAncillaryData_FrameStatusInfo5251_SID = 0x51;
inline constexpr uint32_t VexaAncillaryData_FrameStatusInfo5251_PayloadSize = 8;

namespace vexa::ancillary {

struct FrameStatus524DContent {
  static constexpr auto kType = VEXA_AncillaryDataType_FrameStatusInfo524D;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_FrameStatusInfo524D_DID,
                                      .sid = VexaAncillaryData_FrameStatusInfo524D_SID,
                                      .payloadSize = VexaAncillaryData_FrameStatusInfo524D_PayloadSize};

  bool status = false;
};

struct FrameStatus5251Content {
  static constexpr auto kType = VEXA_AncillaryDataType_FrameStatusInfo5251;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_FrameStatusInfo5251_DID,
                                      .sid = VexaAncillaryData_FrameStatusInfo5251_SID,
                                      .payloadSize = VexaAncillaryData_FrameStatusInfo5251_PayloadSize};

  bool firstStatus = false;
  bool secondStatus = true;
};

}  // namespace vexa::ancillary

/// The frame status packet with DID 0x52 and SID 0x4D. It is only received: generating it fails.
class VexaAncillaryData_FrameStatusInfo524D
    : public vexa::ancillary::Kind<VexaAncillaryData_FrameStatusInfo524D, vexa::ancillary::FrameStatus524DContent> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// Whether bit 0 or bit 1 of byte 10 was set.
  bool GetStatusFlag() const { return mContent.status; }
};

/// The frame status packet with DID 0x52 and SID 0x51. It is only received: generating it fails.
class VexaAncillaryData_FrameStatusInfo5251
    : public vexa::ancillary::Kind<VexaAncillaryData_FrameStatusInfo5251, vexa::ancillary::FrameStatus5251Content> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// Whether bits 6-5 of byte 0 were 01.
  bool GetFirstStatusFlag() const { return mContent.firstStatus; }
  /// Whether bit 7 of byte 0 was clear.
  bool GetSecondStatusFlag() const { return mContent.secondStatus; }
};
