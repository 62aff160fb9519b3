/*
 * Spreads a time code and two further bytes over sixteen payload words, and gathers them again.
 * Word n carries nibble n in its high four bits and bit n of the combined bytes in bit 3. The
 * nibbles belong to the base class and are reached through its nibble functions, while mContent
 * here holds just dbb1 and dbb2.
 */
#include "vexa/common/anc/ancillary_data_timecode_atc.h"

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/assign.h"
#include "vexa/common/status.h"

namespace {

using vexa::Assign;
using vexa::ancillary::ByteField;

// Each word has one nibble of the time code and one distributed binary bit: DBB1, then DBB2, each from bit 0 up.
constexpr ByteField NibbleOf(size_t word) { return {.byte = word, .lowBit = 4, .width = 4}; }
// Bit 3 lies right below the nibble, so nibble 9 with its distributed bit set makes 0x98.
constexpr ByteField DistributedBitOf(size_t word) { return {.byte = word, .lowBit = 3}; }

}  // namespace

QazStatus VexaAncillaryData_Timecode_ATC::ParsePayloadData() {
  // Tested before any word is read, since the loops below go through all sixteen.
  if (GetDC() < VexaAncillaryData_SMPTE12M_PayloadSize) return RejectPayload();
  // All the time digits first, then all the binary groups.
  for (const uint32_t first : {0u, 1u}) {
    for (uint32_t word = first; word < kNibbleCount; word += 2) SetNibble(word, NibbleOf(word).Read(mPayload));
  }
  uint32_t distributed = 0;
  for (uint32_t word = 0; word < kNibbleCount; ++word) {
    distributed |= DistributedBitOf(word).Read<uint32_t>(mPayload) << word;
  }
  // Words 0 to 7 have filled the low byte and words 8 to 15 the next one. If only words 0 and 15
  // have the bit, the sum is 0x8001: dbb1 is 0x01 and dbb2 is 0x80.
  mContent = {.dbb1 = static_cast<uint8_t>(distributed), .dbb2 = static_cast<uint8_t>(distributed >> 8)};
  return AcceptPayload();
}

QazStatus VexaAncillaryData_Timecode_ATC::GeneratePayloadData() {
  return BuildPayload([this] {
    const uint32_t distributed = mContent.dbb2 << 8 | mContent.dbb1;
    for (uint32_t word = 0; word < kNibbleCount; ++word) {
      // Takes the stored nibble, so an override of the digit or group getters does not alter the
      // payload. Parsing, by contrast, goes through the virtual setters.
      NibbleOf(word).Write(mPayload, StoredNibble(word));
      DistributedBitOf(word).Write(mPayload, distributed >> word);
    }
  });
}

QazStatus VexaAncillaryData_Timecode_ATC::SetDBB1(uint8_t dbb1) { return Assign(mContent.dbb1, dbb1); }
QazStatus VexaAncillaryData_Timecode_ATC::GetDBB1(uint8_t& dbb1) const { return Assign(dbb1, mContent.dbb1); }

QazStatus VexaAncillaryData_Timecode_ATC::SetDBB2(uint8_t dbb2) { return Assign(mContent.dbb2, dbb2); }
QazStatus VexaAncillaryData_Timecode_ATC::GetDBB2(uint8_t& dbb2) const { return Assign(dbb2, mContent.dbb2); }

QazStatus VexaAncillaryData_Timecode_ATC::SetDBB(uint8_t dbb1, uint8_t dbb2) {
  // Both setters run, in this order, before their results are combined, so a failure of the first
  // does not hold back the second.
  return vexa::FirstFailure({SetDBB1(dbb1), SetDBB2(dbb2)});
}

QazStatus VexaAncillaryData_Timecode_ATC::GetDBB(uint8_t& dbb1, uint8_t& dbb2) const {
  return vexa::FirstFailure({GetDBB1(dbb1), GetDBB2(dbb2)});
}

QazStatus VexaAncillaryData_Timecode_ATC::SetDBB1PayloadType(VexaAncillaryData_Timecode_ATC_DBB1PayloadType type) {
  return SetDBB1(static_cast<uint8_t>(type));
}

QazStatus VexaAncillaryData_Timecode_ATC::GetDBB1PayloadType(
    VexaAncillaryData_Timecode_ATC_DBB1PayloadType& type) const {
  // Reads the stored byte, not the virtual GetDBB1(). A byte such as 0x05 becomes unknown here,
  // while GetDBB1() still gives 0x05.
  switch (const auto stored = static_cast<VexaAncillaryData_Timecode_ATC_DBB1PayloadType>(mContent.dbb1)) {
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_LTC:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VITC1:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VITC2:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_FilmDataFromReader:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_ProductionDataFromReader:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_VideoTapeDataLocal:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_FilmDataLocal:
    case VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_ProductionDataLocal:
      return Assign(type, stored);
    default:
      return Assign(type, VEXA_AncillaryData_Timecode_ATC_DBB1PayloadType_Unknown);
  }
}
