#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

inline constexpr uint8_t VexaAncillaryData_SMPTE2016_3_DID = 0x41;
inline constexpr uint8_t VexaAncillaryData_SMPTE2016_3_SID = 0x05;
inline constexpr uint32_t VexaAncillaryData_SMPTE2016_3_PayloadSize = 8;
inline constexpr uint16_t VexaAncillaryData_SMPTE2016_MaxBarValue = 0x3FFF;

/// The active format descriptions of SMPTE ST 2016-1: the shape and place of the picture within the coded frame.
enum VexaAncillaryData_SMPTE2016_AFDCode : int32_t {
  VEXA_AncillaryData_SMPTE2016_AFDCode_Undefined = 0,
  VEXA_AncillaryData_SMPTE2016_AFDCode_Reserved1 = 1,
  VEXA_AncillaryData_SMPTE2016_AFDCode_16x9Top = 2,
  VEXA_AncillaryData_SMPTE2016_AFDCode_14x9Top = 3,
  VEXA_AncillaryData_SMPTE2016_AFDCode_WiderThan16x9 = 4,
  VEXA_AncillaryData_SMPTE2016_AFDCode_Reserved5 = 5,
  VEXA_AncillaryData_SMPTE2016_AFDCode_Reserved6 = 6,
  VEXA_AncillaryData_SMPTE2016_AFDCode_Reserved7 = 7,
  VEXA_AncillaryData_SMPTE2016_AFDCode_FullFrame = 8,
  VEXA_AncillaryData_SMPTE2016_AFDCode_4x3 = 9,
  VEXA_AncillaryData_SMPTE2016_AFDCode_16x9 = 10,
  VEXA_AncillaryData_SMPTE2016_AFDCode_14x9 = 11,
  VEXA_AncillaryData_SMPTE2016_AFDCode_Reserved12 = 12,
  VEXA_AncillaryData_SMPTE2016_AFDCode_4x3Protect14x9 = 13,
  VEXA_AncillaryData_SMPTE2016_AFDCode_16x9Protect14x9 = 14,
  VEXA_AncillaryData_SMPTE2016_AFDCode_16x9Protect4x3 = 15,
};

enum VexaAncillaryData_SMPTE2016_AFDCodedFrame : int32_t {
  VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_4x3 = 0,
  VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_16x9 = 1,
};

namespace vexa::ancillary {

struct Smpte2016Content {
  static constexpr auto kType = VEXA_AncillaryDataType_Smpte2016_3;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_SMPTE2016_3_DID,
                                      .sid = VexaAncillaryData_SMPTE2016_3_SID,
                                      .payloadSize = VexaAncillaryData_SMPTE2016_3_PayloadSize};

  struct Bar {
    bool present = false;
    uint16_t value = 0;
  };

  VexaAncillaryData_SMPTE2016_AFDCode code = VEXA_AncillaryData_SMPTE2016_AFDCode_Undefined;
  VexaAncillaryData_SMPTE2016_AFDCodedFrame codedFrame = VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_16x9;
  Bar top;
  Bar bottom;
  Bar left;
  Bar right;
};

}  // namespace vexa::ancillary

/// The active format description and bar data packet of SMPTE ST 2016-3.
class VexaAncillaryData_Smpte2016_3
    : public vexa::ancillary::Kind<VexaAncillaryData_Smpte2016_3, vexa::ancillary::Smpte2016Content> {
 public:
  using Kind::Kind;

  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// A coded frame that is not listed is taken as 16:9, and such a code as undefined.
  virtual QazStatus SetAFDData(VexaAncillaryData_SMPTE2016_AFDCodedFrame codedFrame,
                               VexaAncillaryData_SMPTE2016_AFDCode code);
  virtual QazStatus GetAFDData(VexaAncillaryData_SMPTE2016_AFDCodedFrame& codedFrame,
                               VexaAncillaryData_SMPTE2016_AFDCode& code) const;

  /// The payload has room for one pair of bars: top and bottom if either is flagged, else left and right. Values are
  /// limited to VexaAncillaryData_SMPTE2016_MaxBarValue.
  virtual QazStatus SetBarData(bool topFlag, uint16_t topValue, bool bottomFlag, uint16_t bottomValue, bool leftFlag,
                               uint16_t leftValue, bool rightFlag, uint16_t rightValue);
  virtual QazStatus GetBarData(bool& topFlag, uint16_t& topValue, bool& bottomFlag, uint16_t& bottomValue,
                               bool& leftFlag, uint16_t& leftValue, bool& rightFlag, uint16_t& rightValue) const;
};
