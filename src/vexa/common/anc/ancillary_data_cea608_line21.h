#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_data_cea608.h"

inline constexpr uint8_t VexaAncillaryData_Cea608_Line21_DID = VexaAncillaryData_AnalogDID;
inline constexpr uint8_t VexaAncillaryData_Cea608_Line21_SID = VexaAncillaryData_AnalogSID;
inline constexpr uint32_t VexaAncillaryData_Cea608_Line21_PayloadSize = 720;

namespace vexa::ancillary {

struct Cea608Line21Content {
  static constexpr auto kType = VEXA_AncillaryDataType_Cea608_Line21;
  static constexpr Identity kIdentity{.coding = VEXA_AncillaryDataCoding_Analog,
                                      .did = VexaAncillaryData_Cea608_Line21_DID,
                                      .sid = VexaAncillaryData_Cea608_Line21_SID,
                                      .payloadSize = VexaAncillaryData_Cea608_Line21_PayloadSize,
                                      .field1Line = 21,
                                      .field2Line = 284};

  bool encodeBufferReady = false;  ///< The payload holds the clock run-in and the start bits.
  uint32_t encodeOffset = 0;       ///< The sample at which the first data bit begins.
};

}  // namespace vexa::ancillary

/// CEA-608 caption bytes as the line 21 waveform. The payload is the line: 720 luma samples of 8 bits, with seven
/// cycles of clock run-in, three start bits and the two bytes, least significant bit first.
class VexaAncillaryData_Cea608_Line21
    : public vexa::ancillary::Kind<VexaAncillaryData_Cea608_Line21, vexa::ancillary::Cea608Line21Content,
                                   VexaAncillaryData_Cea608> {
 public:
  using Kind::Kind;

  /// A line without captions is no failure: see GotValidReceiveData().
  QazStatus ParsePayloadData() override;
  /// Draws the whole line the first time and only the data bits after that. An analog line has no checksum.
  QazStatus GeneratePayloadData() override;

  /// Replaces the payload by a line that lacks only the data bits.
  virtual QazStatus AllocEncodeBuffer();
  /// Draws such a line into the payload, `offset` samples late, and tells where the data bits go. Gives
  /// QAZ_STATUS_RANGE if they would not fit, which in 720 samples is for an offset above 16.
  QazStatus InitEncodeBuffer(uint32_t offset, uint32_t& encodeOffset);
  /// Draws the data bits into the payload and returns its start, or null if they do not fit.
  uint8_t* EncodeLine(uint8_t byte1, uint8_t byte2, uint32_t encodeOffset);
  /// These draw 213 and 3 samples, and return the position behind them. A level other than 0 is high.
  uint8_t* EncodeCharacter(uint8_t* out, uint8_t value);
  uint8_t* EncodeTransition(uint8_t* out, uint8_t from, uint8_t to);

  /// Decodes the payload. Both bytes are 0xFF if no captions are found.
  QazStatus DecodeLine(uint8_t& byte1, uint8_t& byte2, bool& found);
  /// Looks for the clock run-in and the start bits in 720 samples. Returns the middle of the first data bit, or `line`
  /// if they are not found.
  uint8_t* CheckDecodeClock(uint8_t* line, bool& found);
  /// Reads the data bits from the middle of the first one on.
  QazStatus DecodeCharacters(const uint8_t* samplePoint, uint8_t& byte1, uint8_t& byte2);
};
