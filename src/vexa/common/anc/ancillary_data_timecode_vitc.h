#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_data_timecode.h"

inline constexpr uint8_t VexaAncillaryData_VITC_DID = VexaAncillaryData_AnalogDID;
inline constexpr uint8_t VexaAncillaryData_VITC_SID = VexaAncillaryData_AnalogSID;
inline constexpr uint32_t VexaAncillaryData_VITC_PayloadSize = 720;

/// The form of the check byte, which tells what a line carries.
enum VexaAncillaryData_Timecode_VITC_Type : int32_t {
  VEXA_AncillaryData_Timecode_VITC_Type_Unknown = 0,  ///< Sent plain. After decoding: the check failed.
  VEXA_AncillaryData_Timecode_VITC_Type_PlainCRC = 1,
  VEXA_AncillaryData_Timecode_VITC_Type_InvertedCRC = 2,
  VEXA_AncillaryData_Timecode_VITC_Type_LowNibbleInvertedCRC = 3,
};

namespace vexa::ancillary {

struct VitcContent {
  static constexpr auto kType = VEXA_AncillaryDataType_Timecode_VITC;
  static constexpr Identity kIdentity{.coding = VEXA_AncillaryDataCoding_Analog,
                                      .did = VexaAncillaryData_VITC_DID,
                                      .sid = VexaAncillaryData_VITC_SID,
                                      .payloadSize = VexaAncillaryData_VITC_PayloadSize,
                                      .field1Line = 14,
                                      .field2Line = 277};

  VexaAncillaryData_Timecode_VITC_Type dataType = VEXA_AncillaryData_Timecode_VITC_Type_Unknown;
};

}  // namespace vexa::ancillary

/// Vertical interval time code. The payload is the line: 720 luma samples of 8 bits that draw nine groups, each of two
/// sync bits and a byte. The last byte checks the rest.
class VexaAncillaryData_Timecode_VITC
    : public vexa::ancillary::Kind<VexaAncillaryData_Timecode_VITC, vexa::ancillary::VitcContent,
                                   VexaAncillaryData_Timecode> {
 public:
  using Kind::Kind;

  /// A line without valid time code is no failure: see GotValidReceiveData().
  QazStatus ParsePayloadData() override;
  QazStatus GeneratePayloadData() override;

  virtual VexaAncillaryData_Timecode_VITC_Type GetVITCDataType() const;
  /// The unknown type cannot be set.
  virtual QazStatus SetVITCDataType(VexaAncillaryData_Timecode_VITC_Type type);

  /// Draws 705 samples, and blank ones after them up to the packet's data count.
  bool EncodeLine(uint8_t* line);
  /// Reads at most 720 samples. Only a valid line gives true and changes the time code.
  bool DecodeLine(const uint8_t* line);

  /// The steps of those two. The ones that take `sample` by reference advance it past what they draw: 15 samples for a
  /// pair of bits, 4 for the transition into a pair and 3 for the one within it.
  bool getVITCLevel(uint32_t sample, const uint8_t* line);
  void addToCRC(bool bit, uint8_t& crc);
  void DoVITCBitPair(uint8_t* line, uint32_t& sample, bool previousBit, bool firstBit, bool secondBit);
  void DoNormalTransition(uint8_t* line, uint32_t& sample, bool fromBit, bool toBit);
  void DoHalfTransition(uint8_t* line, uint32_t& sample, bool fromBit, bool toBit);
  void DoVITCPixel(uint8_t* line, uint32_t sample, uint8_t value);
};
