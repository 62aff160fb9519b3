/*
 * Stores the four identifier bytes as given and decodes them anew on each query. The setters check
 * nothing, so an unknown code shows up only when a getter looks it up in the code tables. Several
 * fields depend on byte 1, whose row tells where the aspect flag lies and how many channels there
 * are.
 */
#include "vexa/common/video/sdi_payload.h"

#include "vexa/common/assign.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/sdi_payload_codes.h"

using vexa::Assign;
using vexa::FindRow;
using namespace vexa::payload;

VexaSDIPayload::~VexaSDIPayload() = default;

QazStatus VexaSDIPayload::SetPayloadID(uint32_t id) {
  // The casts keep the low eight bits, so 0x04030201 is stored as bytes 1, 2, 3 and 4.
  mByte1 = static_cast<uint8_t>(id);
  mByte2 = static_cast<uint8_t>(id >> 8);
  mByte3 = static_cast<uint8_t>(id >> 16);
  mByte4 = static_cast<uint8_t>(id >> 24);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIPayload::GetPayloadID(uint32_t& id) const {
  // Widened before shifting, because a uint8_t would promote to int and a byte 4 of 0x80 or more
  // would reach its sign bit.
  return Assign(id, uint32_t{mByte4} << 24 | uint32_t{mByte3} << 16 | uint32_t{mByte2} << 8 | mByte1);
}

QazStatus VexaSDIPayload::SetPayloadID(uint8_t byte1, uint8_t byte2, uint8_t byte3, uint8_t byte4) {
  mByte1 = byte1;
  mByte2 = byte2;
  mByte3 = byte3;
  mByte4 = byte4;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIPayload::GetPayloadID(uint8_t& byte1, uint8_t& byte2, uint8_t& byte3, uint8_t& byte4) const {
  byte1 = mByte1;
  byte2 = mByte2;
  byte3 = mByte3;
  byte4 = mByte4;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIPayload::GetVPIDStandard(VexaVPIDStandard& standard) const {
  const Standard* row = FindRow(kStandards, &Standard::code, mByte1);
  return row ? Assign(standard, row->id) : QAZ_STATUS_RANGE;
}

QazStatus VexaSDIPayload::GetVPIDFrameRate(VexaVPIDFrameRate& rate) const {
  // The mask drops the progressive flags, which share byte 2 and would spoil the lookup.
  const Rate* row = FindRow(kRates, &Rate::code, mByte2 & kRateMask);
  return row ? Assign(rate, row->id) : QAZ_STATUS_RANGE;
}

QazStatus VexaSDIPayload::GetVPIDSampling(VexaVPIDSampling& sampling) const {
  const Sampling* row = FindRow(kSamplings, &Sampling::code, mByte3 & kSamplingMask);
  return row ? Assign(sampling, row->id) : QAZ_STATUS_RANGE;
}

QazStatus VexaSDIPayload::GetVPIDBitDepth(VexaVPIDBitDepth& bitDepth) const {
  const BitDepth* row = FindRow(kBitDepths, &BitDepth::code, mByte4 & kBitDepthMask);
  return row ? Assign(bitDepth, row->id) : QAZ_STATUS_RANGE;
}

QazStatus VexaSDIPayload::GetVPIDChannel(VexaVPIDChannel& channel) const {
  VexaVPIDStandard standard = VEXA_VPIDStandard_Unknown;
  // On failure `standard` stays Unknown, which selects the ordinary shift below.
  std::ignore = GetVPIDStandard(standard);
  const int shift = standard == VEXA_VPIDStandard_EightLinks ? kWideNumberShift : kNumberShift;
  // The number sits at the top of the byte and counts from 0, so 0 reads as channel 1 and None is
  // not returned.
  return Assign(channel, static_cast<VexaVPIDChannel>(VEXA_VPIDChannel_1 + (mByte4 >> shift)));
}

QazStatus VexaSDIPayload::GetVPIDProgressivePicture(bool& progressive) const {
  return Assign(progressive, (mByte2 & kProgressivePicture) != 0);
}

QazStatus VexaSDIPayload::GetVPIDProgressiveTransport(bool& progressive) const {
  return Assign(progressive, (mByte2 & kProgressiveTransport) != 0);
}

QazStatus VexaSDIPayload::GetVPIDHorizontal2048(bool& is2048) const {
  return Assign(is2048, (mByte3 & kHorizontal2048) != 0);
}

QazStatus VexaSDIPayload::GetVPIDAspect16x9(bool& is16x9) const {
  const Standard* row = FindRow(kStandards, &Standard::code, mByte1);
  // The flag's position varies with the standard. An unknown byte 1 reads as not 16:9 instead of
  // giving an error.
  return Assign(is16x9, row && (mByte3 & row->aspectFlag) != 0);
}

QazStatus VexaSDIPayload::GetNumberOfVPIDChannels(uint32_t& count) const {
  const Standard* row = FindRow(kStandards, &Standard::code, mByte1);
  // A known standard whose row has no channel count is reported like an unknown code.
  return row && row->channels != 0 ? Assign(count, row->channels) : QAZ_STATUS_RANGE;
}
