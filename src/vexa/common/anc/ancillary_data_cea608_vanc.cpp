/*
 * Packs a caption pair with the field and line it belongs to into a three-byte payload, and
 * unpacks it again. Both directions use the same ByteField constants, so the layout is defined
 * once.
 */
#include "vexa/common/anc/ancillary_data_cea608_vanc.h"

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/numeric.h"

namespace {

using vexa::ancillary::ByteField;

constexpr ByteField kField{.byte = 0, .lowBit = 7};
constexpr ByteField kLine{.byte = 0, .width = 5};
constexpr ByteField kByte1{.byte = 1, .width = 8};
constexpr ByteField kByte2{.byte = 2, .width = 8};

}  // namespace

QazStatus VexaAncillaryData_Cea608_Vanc::ParsePayloadData() {
  // A longer payload is accepted, and its extra bytes are ignored.
  if (GetDC() < VexaAncillaryData_Cea608_Vanc_PayloadSize) return RejectPayload();
  mContent = {.field = kField.Read(mPayload), .line = kLine.Read(mPayload)};
  Caption() = {.byte1 = kByte1.Read(mPayload), .byte2 = kByte2.Read(mPayload)};
  return AcceptPayload();
}

QazStatus VexaAncillaryData_Cea608_Vanc::GeneratePayloadData() {
  return BuildPayload([this] {
    kField.Write(mPayload, mContent.field);
    kLine.Write(mPayload, mContent.line);
    kByte1.Write(mPayload, Caption().byte1);
    kByte2.Write(mPayload, Caption().byte2);
  });
}

QazStatus VexaAncillaryData_Cea608_Vanc::SetLine(uint8_t field, uint8_t line) {
  // Masked here so that GetLine() returns what the payload can carry: a field of 2 becomes 0, and
  // a line of 37 becomes 5.
  mContent.field = field & vexa::LowBits(kField.width);
  mContent.line = line & vexa::LowBits(kLine.width);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Cea608_Vanc::GetLine(uint8_t& field, uint8_t& line) const {
  field = mContent.field;
  line = mContent.line;
  return QAZ_STATUS_SUCCESS;
}
