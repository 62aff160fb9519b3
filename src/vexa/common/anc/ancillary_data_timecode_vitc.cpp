/*
 * Draws a time code as the luma samples of a video line and reads it back. EncodeLine() packs the
 * nibbles into eight bytes and draws each behind a sync pair of 1 and 0, then adds a ninth group
 * with the check byte. DecodeLine() lets LineReader find the sync edges and sample the bits, and
 * stores the time code only after the check has matched a known form. Both sides feed sync and
 * data bits to addToCRC() in the same order, on which the check depends.
 */
#include "vexa/common/anc/ancillary_data_timecode_vitc.h"

#include <array>
#include <bit>
#include <optional>

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/assign.h"
#include "vexa/common/table.h"

namespace {

using vexa::ancillary::Bit;
using vexa::ancillary::ByteField;
using Vitc = VexaAncillaryData_Timecode_VITC;

constexpr uint8_t VITC_YUV8_LO = 16;
constexpr uint8_t VITC_YUV8_HI = 192;
// Levels above this read as 1. On a rising edge 42 is still 0 and 104 is already 1.
constexpr uint8_t VITC_Y_CLIP = 102;

constexpr uint32_t kDataGroups = 8;
constexpr uint32_t kBitsPerByte = 8;

// Widths and positions, in samples. A bit is 7.5 wide, so bits are drawn in pairs and read 7 and 8 apart in turn.
constexpr uint32_t kLeadIn = 26;
constexpr uint32_t kFlatWidth = 4;
// The line has to be low at sample 10 and to rise by sample 29.
constexpr uint32_t VITC_DECODE_START_WINDOW = 10;
constexpr uint32_t VITC_DECODE_END_WINDOW = 30;
constexpr uint32_t kFirstSyncHold = 3;
constexpr uint32_t kSyncEdgeWindow = 7;
constexpr uint32_t kSyncEdgeToData = 11;
constexpr uint32_t kBitSteps[] = {7, 8};

// By the bit before and the bit after.
constexpr uint8_t kNormalTransitions[2][2][4] = {
    {{16, 16, 16, 16}, {42, 104, 166, 192}},
    {{166, 104, 42, 16}, {192, 192, 192, 192}},
};
constexpr uint8_t kHalfTransitions[2][2][3] = {
    {{16, 16, 16}, {60, 148, 192}},
    {{148, 60, 16}, {192, 192, 192}},
};

// The bits that the sender inverts in the check byte are what remains in the receiver's register.
struct CheckForm {
  VexaAncillaryData_Timecode_VITC_Type type;
  uint8_t inverted;
};

constexpr CheckForm kCheckForms[] = {
    {VEXA_AncillaryData_Timecode_VITC_Type_PlainCRC, 0x00},
    {VEXA_AncillaryData_Timecode_VITC_Type_InvertedCRC, 0xFF},
    {VEXA_AncillaryData_Timecode_VITC_Type_LowNibbleInvertedCRC, 0x0F},
};

// Two nibbles of the time code make the byte of a group.
constexpr ByteField NibbleOf(uint32_t index) { return {.byte = index / 2, .lowBit = index % 2 * 4, .width = 4}; }

void DrawLevel(Vitc& packet, uint8_t* line, uint32_t& sample, bool bit, uint32_t width) {
  for (uint32_t i = 0; i < width; ++i) packet.DoVITCPixel(line, sample++, bit ? VITC_YUV8_HI : VITC_YUV8_LO);
}

// Follows the groups of a line, finding its place anew at the falling edge within each sync pair.
class LineReader {
 public:
  LineReader(Vitc& packet, const uint8_t* line) : mPacket(packet), mLine(line) {}

  // On a line drawn by EncodeLine() the lead-in ends at sample 25, sample 27 is the first high
  // one, and the hold ends at 30. The hold turns away spikes shorter than four samples.
  bool FindFirstSyncBit() {
    mPosition = VITC_DECODE_START_WINDOW;
    if (Level() || !Seek(true, VITC_DECODE_END_WINDOW - 1)) return false;
    for (uint32_t i = 0; i < kFirstSyncHold; ++i) {
      ++mPosition;
      if (!Level()) return false;
    }
    return true;
  }

  // Expects to stand on the high sync bit. From 30, the falling edge is found at 35 and bit 0 is
  // read at 46. The steps then add up to 60, which leads to 106, inside the next high sync bit.
  std::optional<uint8_t> ReadGroup() {
    if (!Seek(false, mPosition + kSyncEdgeWindow)) return std::nullopt;
    // The sync pair enters the check as the fixed bits 1 and 0, as the encoder counts it.
    mPacket.addToCRC(true, mCheck);
    mPacket.addToCRC(false, mCheck);
    mPosition += kSyncEdgeToData;

    uint8_t byte = 0;
    for (uint32_t bit = 0; bit < kBitsPerByte; ++bit) {
      // Edges that come late in every group push the check byte off the end of the line.
      if (mPosition >= VexaAncillaryData_VITC_PayloadSize) return std::nullopt;
      mPacket.addToCRC(Level(), mCheck);
      byte |= Level() << bit;
      mPosition += kBitSteps[bit % 2];
    }
    return byte;
  }

  uint8_t Check() const { return mCheck; }

 private:
  bool Level() const { return mPacket.getVITCLevel(mPosition, mLine); }

  // Moves on to the next sample at that level, but not beyond `last`.
  bool Seek(bool level, uint32_t last) {
    // Steps before it looks, so the current sample is never tested.
    while (++mPosition <= last) {
      if (Level() == level) return true;
    }
    return false;
  }

  Vitc& mPacket;
  const uint8_t* mLine;
  uint32_t mPosition = 0;
  uint8_t mCheck = 0;
};

}  // namespace

QazStatus VexaAncillaryData_Timecode_VITC::ParsePayloadData() {
  // The decoder reads up to sample 719, so a shorter payload is refused first.
  if (GetDC() < VexaAncillaryData_VITC_PayloadSize) return RejectPayload();
  return AcceptPayload(DecodeLine(mPayload.data()));
}

QazStatus VexaAncillaryData_Timecode_VITC::GeneratePayloadData() {
  return BuildPayload([this] { EncodeLine(mPayload.data()); });
}

VexaAncillaryData_Timecode_VITC_Type VexaAncillaryData_Timecode_VITC::GetVITCDataType() const {
  return mContent.dataType;
}

QazStatus VexaAncillaryData_Timecode_VITC::SetVITCDataType(VexaAncillaryData_Timecode_VITC_Type type) {
  // The table has no row for the unknown type, which is why it is refused.
  return vexa::FindRow(kCheckForms, &CheckForm::type, type) ? vexa::Assign(mContent.dataType, type) : QAZ_STATUS_RANGE;
}

bool VexaAncillaryData_Timecode_VITC::EncodeLine(uint8_t* line) {
  if (!line) return false;
  std::array<uint8_t, kDataGroups> data{};
  // Each byte asks for its binary group before its time digit.
  for (uint32_t i = 0; i < kNibbleCount; i += 2) {
    NibbleOf(i + 1).Write(data, GetNibble(i + 1));
    NibbleOf(i).Write(data, GetNibble(i));
  }

  uint32_t sample = 0;
  // Matches the low lead-in, so the first transition starts from the right level.
  bool previous = false;
  uint8_t crc = 0;
  const auto drawPair = [&](bool first, bool second) {
    DoVITCBitPair(line, sample, previous, first, second);
    addToCRC(first, crc);
    addToCRC(second, crc);
    previous = second;
  };

  DrawLevel(*this, line, sample, false, kLeadIn);
  for (const uint8_t byte : data) {
    drawPair(true, false);
    for (uint32_t bit = 0; bit < kBitsPerByte; bit += 2) drawPair(Bit(byte, bit), Bit(byte, bit + 1));
  }

  // The sync pair of the check group counts too, so it has to be drawn before the check byte is
  // worked out.
  drawPair(true, false);
  const CheckForm* form = vexa::FindRow(kCheckForms, &CheckForm::type, mContent.dataType);
  const uint8_t check = form ? crc ^ form->inverted : crc;
  // Sent from bit 7 down, unlike the data. Eight rotations bring the receiver's register back to
  // its old value while each sent bit lands on its own position, so crc ^ check remains, which is
  // the inverted mask.
  for (uint32_t bit = kBitsPerByte; bit > 0; bit -= 2) drawPair(Bit(check, bit - 1), Bit(check, bit - 2));

  DoNormalTransition(line, sample, previous, false);
  // The test keeps the unsigned subtraction from wrapping. With a count of 720, 15 blank samples
  // follow the 705 drawn.
  if (sample < GetDC()) DrawLevel(*this, line, sample, false, GetDC() - sample);
  return true;
}

bool VexaAncillaryData_Timecode_VITC::DecodeLine(const uint8_t* line) {
  LineReader reader(*this, line);
  // The reader has only stored the pointer so far; a null line is caught here before the first
  // sample is read.
  if (!line || !reader.FindFirstSyncBit()) return false;
  std::array<uint8_t, kDataGroups + 1> bytes{};
  for (uint8_t& byte : bytes) {
    const auto group = reader.ReadGroup();
    if (!group) return false;
    byte = *group;
  }

  const CheckForm* form = vexa::FindRow(kCheckForms, &CheckForm::inverted, reader.Check());
  // Set before the result is known to be good: a failed check leaves the type unknown, while a
  // line given up earlier keeps the former type.
  mContent.dataType = form ? form->type : VEXA_AncillaryData_Timecode_VITC_Type_Unknown;
  if (!form) return false;
  // All nine bytes are in and checked by now. The ninth is the check byte and yields no nibbles.
  for (uint32_t i = 0; i < kNibbleCount; ++i) SetNibble(i, NibbleOf(i).Read(bytes));
  return true;
}

bool VexaAncillaryData_Timecode_VITC::getVITCLevel(uint32_t sample, const uint8_t* line) {
  return line[sample] > VITC_Y_CLIP;
}

// The generator is x^8 + 1.
void VexaAncillaryData_Timecode_VITC::addToCRC(bool bit, uint8_t& crc) { crc = std::rotl(crc, 1) ^ bit; }

void VexaAncillaryData_Timecode_VITC::DoVITCBitPair(uint8_t* line, uint32_t& sample, bool previousBit, bool firstBit,
                                                    bool secondBit) {
  DoNormalTransition(line, sample, previousBit, firstBit);
  DrawLevel(*this, line, sample, firstBit, kFlatWidth);
  DoHalfTransition(line, sample, firstBit, secondBit);
  DrawLevel(*this, line, sample, secondBit, kFlatWidth);
}

void VexaAncillaryData_Timecode_VITC::DoNormalTransition(uint8_t* line, uint32_t& sample, bool fromBit, bool toBit) {
  for (const uint8_t value : kNormalTransitions[fromBit][toBit]) DoVITCPixel(line, sample++, value);
}

void VexaAncillaryData_Timecode_VITC::DoHalfTransition(uint8_t* line, uint32_t& sample, bool fromBit, bool toBit) {
  // Equal bits draw a flat run of the same length, so the width of a pair does not depend on its
  // bits.
  for (const uint8_t value : kHalfTransitions[fromBit][toBit]) DoVITCPixel(line, sample++, value);
}

void VexaAncillaryData_Timecode_VITC::DoVITCPixel(uint8_t* line, uint32_t sample, uint8_t value) {
  line[sample] = value;
}
