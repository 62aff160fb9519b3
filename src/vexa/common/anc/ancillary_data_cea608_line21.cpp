/*
 * Draws a caption byte pair as the samples of an analog line and reads it back. Generating splits
 * the work: the clock run-in and start bits are drawn once and kept in the payload, and later
 * calls redraw only the data bits at the remembered encodeOffset. Parsing finds the clock by its
 * first rising edge, checks its shape, then steps from bit middle to bit middle. Encoder and
 * decoder share the bit width and levels, so a change to the waveform must keep the decoder's
 * windows in step.
 */
#include "vexa/common/anc/ancillary_data_cea608_line21.h"

#include <algorithm>
#include <array>

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/status.h"

namespace {

using vexa::ancillary::Bit;

constexpr uint32_t kLineSize = VexaAncillaryData_Cea608_Line21_PayloadSize;

constexpr uint8_t CC_LEVEL_LO = 16;
// Halfway between low and high: (16 + 126) / 2.
constexpr uint8_t CC_LEVEL_MID = 71;
constexpr uint8_t CC_LEVEL_HI = 126;

// Widths and positions, in samples. A transition straddles the boundary of two bits.
constexpr uint32_t CC_DEFAULT_ENCODE_OFFSET = 7;
constexpr uint32_t CLOCK_RUN_IN_OFFSET = 7;
constexpr uint32_t CC_BIT_WIDTH = 27;
constexpr uint32_t TRANSITION_PRE = 1;
constexpr uint32_t TRANSITION_POST = 2;
constexpr uint32_t TRANSITION_WIDTH = TRANSITION_PRE + TRANSITION_POST;
constexpr uint32_t kLowStartBitsWidth = 45;
constexpr uint32_t kHighStartBitWidth = 26;

constexpr uint32_t kClockCycles = 7;
constexpr uint32_t kBitsPerByte = 8;
constexpr uint32_t kByteWidth = kBitsPerByte * CC_BIT_WIDTH;
// 7 + 189 + 45 + 3 + 26 = 270 samples, so the default offset of 7 puts the first data bit at
// sample 277.
constexpr uint32_t kPreambleWidth =
    CLOCK_RUN_IN_OFFSET + kClockCycles * CC_BIT_WIDTH + kLowStartBitsWidth + TRANSITION_WIDTH + kHighStartBitWidth;
// 2 * 216 + 2 = 434: the closing transition runs two samples past the last bit.
constexpr uint32_t kDataWidth = 2 * kByteWidth + TRANSITION_POST;

// Where the decoder expects the first clock cycle to rise, from the start of the line; then, from that edge, where a
// cycle has its crest and its trough and where the last one rises.
constexpr uint32_t kFirstEdgeBegin = 10;
// The drawn clock rises 13 samples after the encode offset, so the permitted offsets 0 to 16 give
// edges at 13 to 29, all inside this window.
constexpr uint32_t kFirstEdgeEnd = 30;
// The edge is entry 6 of cc_clock (61), so the crest is read at entry 13 (125) and the trough at
// entry 26 (17).
constexpr uint32_t kCrest = 7;
constexpr uint32_t kTrough = 20;
// This is the trough of the sixth cycle, 5 * 27 + 20, and the end is the crest of the seventh, 6 *
// 27 + 7. Once both have passed the clock check, a rise must lie between them.
constexpr uint32_t kLastEdgeBegin = 155;
constexpr uint32_t kLastEdgeEnd = 169;

constexpr bool kStartBits[] = {false, false, true};
// Eight 1 bits make even parity, so no correctly coded caption byte has this value.
constexpr uint8_t kNoCaption = 0xFF;

// Starts at the low level and ends just above it, so that repeated cycles join smoothly.
constexpr std::array<uint8_t, CC_BIT_WIDTH> cc_clock = {16,  17,  22,  29,  38, 49, 61, 74, 86, 98, 108, 116, 122, 125,
                                                        125, 122, 116, 108, 98, 86, 74, 61, 49, 38, 29,  22,  17};

using Transition = std::array<uint8_t, TRANSITION_WIDTH>;
constexpr Transition cc_trans_lo_lo = {16, 16, 16};
constexpr Transition cc_trans_lo_hi = {36, 71, 106};
constexpr Transition cc_trans_hi_lo = {106, 71, 36};
constexpr Transition cc_trans_hi_hi = {126, 126, 126};
constexpr Transition kTransitions[2][2] = {{cc_trans_lo_lo, cc_trans_lo_hi}, {cc_trans_hi_lo, cc_trans_hi_hi}};

bool IsHigh(uint8_t sample) { return sample >= CC_LEVEL_MID; }

// The last low sample before the first rise in the window, or `end`.
uint32_t FindRisingEdge(const uint8_t* samples, uint32_t begin, uint32_t end) {
  while (begin < end && (IsHigh(samples[begin]) || !IsHigh(samples[begin + 1]))) ++begin;
  return begin;
}

uint8_t DecodeByte(const uint8_t* samplePoint) {
  uint8_t value = 0;
  for (uint32_t bit = 0; bit < kBitsPerByte; ++bit, samplePoint += CC_BIT_WIDTH) {
    if (*samplePoint > CC_LEVEL_MID) value |= 1 << bit;
  }
  return value;
}

}  // namespace

QazStatus VexaAncillaryData_Cea608_Line21::ParsePayloadData() {
  if (GetDC() != kLineSize) return RejectPayload();
  vexa::ancillary::Cea608Content decoded;
  bool found = false;
  VEXA_TRY(DecodeLine(decoded.byte1, decoded.byte2, found));
  // DecodeLine() sets both bytes to 0xFF when it finds nothing, hence the local copy: the previous
  // captions survive a line without any.
  if (found) Caption() = decoded;
  return AcceptPayload(found);
}

QazStatus VexaAncillaryData_Cea608_Line21::GeneratePayloadData() {
  RestoreIDs();
  // An offset of 0 means that no preamble has been drawn, since a drawn one gives at least 270.
  if (!mContent.encodeBufferReady || GetDC() != kLineSize || mContent.encodeOffset == 0) VEXA_TRY(AllocEncodeBuffer());
  EncodeLine(Caption().byte1, Caption().byte2, mContent.encodeOffset);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Cea608_Line21::AllocEncodeBuffer() {
  VEXA_TRY(AllocDataMemory(kLineSize));
  VEXA_TRY(InitEncodeBuffer(CC_DEFAULT_ENCODE_OFFSET, mContent.encodeOffset));
  // Set last, so that a first attempt that fails is not taken for a finished line.
  mContent.encodeBufferReady = true;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Cea608_Line21::InitEncodeBuffer(uint32_t offset, uint32_t& encodeOffset) {
  if (GetDC() < kLineSize) return QAZ_STATUS_FAIL;
  // The size check above keeps this unsigned subtraction from wrapping; for 720 samples the limit
  // is 720 - 270 - 434 = 16.
  if (offset > GetDC() - kPreambleWidth - kDataWidth) return QAZ_STATUS_RANGE;

  std::ranges::fill(mPayload, CC_LEVEL_LO);
  uint8_t* out = &mPayload[offset + CLOCK_RUN_IN_OFFSET];
  for (uint32_t cycle = 0; cycle < kClockCycles; ++cycle) out = std::ranges::copy(cc_clock, out).out;
  out = EncodeTransition(out + kLowStartBitsWidth, false, true);
  std::fill_n(out, kHighStartBitWidth, CC_LEVEL_HI);
  encodeOffset = offset + kPreambleWidth;
  return QAZ_STATUS_SUCCESS;
}

uint8_t* VexaAncillaryData_Cea608_Line21::EncodeLine(uint8_t byte1, uint8_t byte2, uint32_t encodeOffset) {
  // The first test protects the subtraction below, and the 64-bit sum keeps a huge offset from
  // wrapping past the second.
  if (encodeOffset < TRANSITION_PRE || uint64_t{encodeOffset} + kDataWidth > GetDC()) return nullptr;
  uint8_t* out = &mPayload[encodeOffset - TRANSITION_PRE];
  bool level = true;  // That of the last start bit.
  for (const uint8_t byte : {byte1, byte2}) {
    // The transition into bit 0 is drawn here because it depends on the level before the byte: the
    // start bit for byte1, bit 7 of byte1 for byte2.
    out = EncodeCharacter(EncodeTransition(out, level, Bit(byte, 0)), byte);
    level = Bit(byte, kBitsPerByte - 1);
  }
  EncodeTransition(out, level, false);
  return mPayload.data();
}

uint8_t* VexaAncillaryData_Cea608_Line21::EncodeCharacter(uint8_t* out, uint8_t value) {
  if (!out) return nullptr;
  for (uint32_t bit = 0; bit < kBitsPerByte; ++bit) {
    // Each later bit takes 3 transition and 24 level samples, 27 in all. Bit 0 has only its level
    // here, which makes 8 * 24 + 7 * 3 = 213.
    if (bit > 0) out = EncodeTransition(out, Bit(value, bit - 1), Bit(value, bit));
    out = std::fill_n(out, CC_BIT_WIDTH - TRANSITION_WIDTH, Bit(value, bit) ? CC_LEVEL_HI : CC_LEVEL_LO);
  }
  return out;
}

uint8_t* VexaAncillaryData_Cea608_Line21::EncodeTransition(uint8_t* out, uint8_t from, uint8_t to) {
  // Null passes through, so chained drawing calls need no checks of their own.
  return out ? std::ranges::copy(kTransitions[from != 0][to != 0], out).out : nullptr;
}

QazStatus VexaAncillaryData_Cea608_Line21::DecodeLine(uint8_t& byte1, uint8_t& byte2, bool& found) {
  if (GetDC() < kLineSize) return QAZ_STATUS_FAIL;
  byte1 = kNoCaption;
  byte2 = kNoCaption;
  const uint8_t* samplePoint = CheckDecodeClock(mPayload.data(), found);
  return found ? DecodeCharacters(samplePoint, byte1, byte2) : QAZ_STATUS_SUCCESS;
}

uint8_t* VexaAncillaryData_Cea608_Line21::CheckDecodeClock(uint8_t* line, bool& found) {
  found = false;
  if (!line) return line;
  const uint32_t firstEdge = FindRisingEdge(line, kFirstEdgeBegin, kFirstEdgeEnd);
  if (firstEdge == kFirstEdgeEnd) return line;

  uint8_t* clock = line + firstEdge;
  for (uint32_t cycle = 0; cycle < kClockCycles * CC_BIT_WIDTH; cycle += CC_BIT_WIDTH) {
    // Every cycle must show both its crest and its trough; a single miss rejects the line.
    if (!IsHigh(clock[cycle + kCrest]) || IsHigh(clock[cycle + kTrough])) return line;
  }

  // The rising edges of the clock are in phase with the middles of the bits that follow.
  uint8_t* samplePoint = clock + FindRisingEdge(clock, kLastEdgeBegin, kLastEdgeEnd) + 1;
  for (const bool startBit : kStartBits) {
    // With the default offset the edge is at 20 and the sample point at 183, so the start bits are
    // read at 210, 237 and 264, and the first data bit at 291.
    samplePoint += CC_BIT_WIDTH;
    if (IsHigh(*samplePoint) != startBit) return line;
  }
  found = true;
  return samplePoint + CC_BIT_WIDTH;
}

QazStatus VexaAncillaryData_Cea608_Line21::DecodeCharacters(const uint8_t* samplePoint, uint8_t& byte1,
                                                            uint8_t& byte2) {
  if (!samplePoint) return QAZ_STATUS_NULL;
  byte1 = DecodeByte(samplePoint);
  // The second byte starts 8 * 27 = 216 samples later, with no gap between the bytes.
  byte2 = DecodeByte(samplePoint + kByteWidth);
  return QAZ_STATUS_SUCCESS;
}
