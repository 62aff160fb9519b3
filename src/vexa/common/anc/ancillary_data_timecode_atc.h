/*
 * Declares the sixteen-word packet form of a time code. Digits and binary groups come from the
 * base class, and AtcContent adds two bytes of distributed binary bits and the packet's identity.
 * Setters change the stored content alone; GeneratePayloadData() carries it into the payload, and
 * ParsePayloadData() goes the other way.
 */
#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_data_timecode.h"

inline constexpr uint8_t VexaAncillaryData_SMPTE12M_DID = 0x60;
inline constexpr uint8_t VexaAncillaryData_SMPTE12M_SID = 0x60;
// One word for each nibble of the time code. Parsing rejects a packet with fewer.
inline constexpr uint32_t VexaAncillaryData_SMPTE12M_PayloadSize = 16;

enum VexaAncillaryData_Timecode_ATC_DBB1PayloadType : int32_t {
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_LTC = 0x00,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VITC1 = 0x01,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VITC2 = 0x02,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_FilmDataFromReader = 0x06,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_ProductionDataFromReader = 0x07,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VideoTapeDataLocal = 0x7D,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_FilmDataLocal = 0x7E,
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_ProductionDataLocal = 0x7F,
  // Also the answer for a stored byte that matches no enumerator. It fits in a byte, so setting it
  // stores 0xFF, which reads back as unknown.
  VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_Unknown = 0xFF,
};

namespace vexa::ancillary {

struct AtcContent {
  static constexpr auto kType = VEXA_AncillaryDataType_Timecode_ATC;
  static constexpr Identity kIdentity{.did = VexaAncillaryData_SMPTE12M_DID,
                                      .sid = VexaAncillaryData_SMPTE12M_SID,
                                      .payloadSize = VexaAncillaryData_SMPTE12M_PayloadSize};

  // Bit n of dbb1 travels in word n, and bit n of dbb2 in word n + 8.
  uint8_t dbb1 = 0;
  uint8_t dbb2 = 0;
};

}  // namespace vexa::ancillary

/// The ancillary time code packet of SMPTE ST 12-2.
class VexaAncillaryData_Timecode_ATC
    : public vexa::ancillary::Kind<VexaAncillaryData_Timecode_ATC, vexa::ancillary::AtcContent,
                                   VexaAncillaryData_Timecode> {
 public:
  using Kind::Kind;

  // Rejects a short payload before changing the time code or the two bytes.
  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  /// The two bytes of distributed binary bits. The first is the payload type; the second is not interpreted.
  virtual QazStatus SetDBB1(uint8_t dbb1);
  virtual QazStatus GetDBB1(uint8_t& dbb1) const;
  virtual QazStatus SetDBB2(uint8_t dbb2);
  virtual QazStatus GetDBB2(uint8_t& dbb2) const;
  virtual QazStatus SetDBB(uint8_t dbb1, uint8_t dbb2);
  virtual QazStatus GetDBB(uint8_t& dbb1, uint8_t& dbb2) const;

  /// Any value can be set. One that is not listed reads back as unknown.
  virtual QazStatus SetDBB1PayloadType(VexaAncillaryData_Timecode_ATC_DBB1PayloadType type);
  virtual QazStatus GetDBB1PayloadType(VexaAncillaryData_Timecode_ATC_DBB1PayloadType& type) const;
};
