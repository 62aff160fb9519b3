#pragma once

#include <cstdint>

#include "vexa/common/anc/ancillary_kind.h"

namespace vexa::ancillary {

struct Cea608Content {
  static constexpr uint8_t kNullCharacter = 0x80;  ///< With its parity bit.

  uint8_t byte1 = kNullCharacter;
  uint8_t byte2 = kNullCharacter;
};

}  // namespace vexa::ancillary

/// The pair of CEA-608 caption bytes of one field. It has no payload form of its own: VexaAncillaryData_Cea608_Vanc and
/// VexaAncillaryData_Cea608_Line21 give it one.
class VexaAncillaryData_Cea608
    : public vexa::ancillary::Kind<VexaAncillaryData_Cea608, vexa::ancillary::Cea608Content> {
 public:
  using Kind::Kind;

  /// The bytes as they travel, parity bit included and unchecked. `isValid` is GotValidReceiveData().
  virtual QazStatus SetCEA608Bytes(uint8_t byte1, uint8_t byte2);
  virtual QazStatus GetCEA608Bytes(uint8_t& byte1, uint8_t& byte2, bool& isValid) const;

  /// The 7-bit characters. Parity is added and stripped, but not checked.
  virtual QazStatus SetCEA608Characters(uint8_t char1, uint8_t char2);
  virtual QazStatus GetCEA608Characters(uint8_t& char1, uint8_t& char2, bool& isValid) const;

  /// `value` with bit 7 chosen so that the number of 1 bits is odd.
  virtual uint8_t AddOddParity(uint8_t value) const;

 protected:
  vexa::ancillary::Cea608Content& Caption() { return mContent; }
};
