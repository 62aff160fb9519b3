#include <algorithm>
#include <array>
#include <numeric>
#include <span>

#include "vexa/common/anc/ancillary_data.h"
#include "vexa/common/anc/byte_field.h"
#include "vexa/common/status.h"

namespace {

using vexa::ancillary::ByteField;

enum RawByte : size_t { kStart, kFlags, kLine, kDID, kSID, kDC, kPayload };

constexpr uint8_t kStartCode = 0xFF;
constexpr uint32_t kMaxRawPayload = 255;

constexpr ByteField kLocationGiven{.byte = kFlags, .lowBit = 7};
constexpr ByteField kCoding{.byte = kFlags, .lowBit = 6};
constexpr ByteField kStream{.byte = kFlags, .lowBit = 5};
constexpr ByteField kSpace{.byte = kFlags, .lowBit = 4};
constexpr ByteField kLineHigh{.byte = kFlags, .width = 4};
constexpr ByteField kLineLow{.byte = kLine, .width = 7};

// The bytes before the DC, which are the same in all raw packets of an analog line.
std::array<uint8_t, kDC> Header(uint8_t did, uint8_t sid, VexaAncillaryDataCoding coding,
                                const VexaAncillaryDataLocation& location) {
  std::array<uint8_t, kDC> header{kStartCode, 0, 0, did, sid};
  kLocationGiven.Write(header, true);
  kCoding.Write(header, coding == VEXA_AncillaryDataCoding_Analog);
  kStream.Write(header, location.stream == VEXA_AncillaryDataVideoStream_Y);
  kSpace.Write(header, location.space == VEXA_AncillaryDataSpace_HANC);
  kLineHigh.Write(header, location.lineNumber >> kLineLow.width);
  kLineLow.Write(header, location.lineNumber);
  return header;
}

// Writes all of a raw packet that precedes its payload, and returns where the payload goes.
uint8_t* BeginRawPacket(const std::array<uint8_t, kDC>& header, uint32_t count, uint8_t* out) {
  std::ranges::copy(header, out);
  out[kDC] = static_cast<uint8_t>(count);
  return out + kPayload;
}

}  // namespace

QazStatus VexaAncillaryData::InitWithReceivedData(const uint8_t* buffer, uint32_t size,
                                                  const VexaAncillaryDataLocation* defaultLocation,
                                                  uint32_t& consumed) {
  consumed = 0;
  if (!buffer || !defaultLocation) return QAZ_STATUS_NULL;
  const bool hasWrapper = size >= VexaAncillaryDataWrapperSize;
  if (hasWrapper && buffer[kStart] != kStartCode) return QAZ_STATUS_BAD_PARAM;
  if (!hasWrapper || buffer[kDC] > size - VexaAncillaryDataWrapperSize) {
    consumed = size;
    return QAZ_STATUS_RANGE;
  }

  consumed = VexaAncillaryDataWrapperSize + buffer[kDC];
  const std::span raw(buffer, consumed);
  mDID = raw[kDID];
  mSID = raw[kSID];
  mChecksum = raw.back();
  mLocation = *defaultLocation;
  if (kLocationGiven.Read<bool>(raw)) {
    mCoding = kCoding.Read<VexaAncillaryDataCoding>(raw);
    mLocation.stream = kStream.Read<VexaAncillaryDataVideoStream>(raw);
    mLocation.space = kSpace.Read<VexaAncillaryDataSpace>(raw);
    mLocation.lineNumber = static_cast<uint16_t>(kLineHigh.Read(raw) << kLineLow.width | kLineLow.Read(raw));
  }
  if (raw[kDC] == 0) return FreeDataMemory();
  VEXA_TRY(AllocDataMemory(raw[kDC]));
  std::copy_n(&raw[kPayload], raw[kDC], mPayload.begin());
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::GetRawPacketSize(uint32_t& size) const {
  const auto count = static_cast<uint32_t>(mPayload.size());
  if (mCoding == VEXA_AncillaryDataCoding_Digital) {
    size = std::min(count, kMaxRawPayload) + VexaAncillaryDataWrapperSize;
  } else {
    const uint32_t pieces = (count + kMaxRawPayload - 1) / kMaxRawPayload;
    size = count + pieces * VexaAncillaryDataWrapperSize;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData::GenerateTransmitData(uint8_t* buffer, uint32_t size, uint32_t& written) const {
  written = 0;
  uint32_t rawSize = 0;
  VEXA_TRY(GetRawPacketSize(rawSize));
  if (rawSize == 0 || rawSize > size) return QAZ_STATUS_FAIL;
  if (!buffer) return QAZ_STATUS_NULL;
  written = rawSize;

  const auto total = static_cast<uint32_t>(mPayload.size());
  const auto header = Header(mDID, mSID, mCoding, mLocation);
  if (mCoding == VEXA_AncillaryDataCoding_Digital) {
    const uint32_t count = std::min(total, kMaxRawPayload);
    uint8_t* payload = BeginRawPacket(header, count, buffer);
    const QazStatus status = GetPayloadData(payload, count);
    // The receiver checks what it gets, so a packet that was cut needs a sum of its own.
    payload[count] = count == total ? Calculate8BitChecksum()
                                    : static_cast<uint8_t>(std::accumulate(buffer + kDID, payload + count, 0));
    return status;
  }

  for (uint32_t sent = 0; sent < total; sent += kMaxRawPayload) {
    const uint32_t count = std::min(total - sent, kMaxRawPayload);
    buffer = std::copy_n(&mPayload[sent], count, BeginRawPacket(header, count, buffer));
    *buffer++ = mChecksum;
  }
  return QAZ_STATUS_SUCCESS;
}

uint8_t VexaAncillaryData::GetHeaderByte1() const { return kStartCode; }
uint8_t VexaAncillaryData::GetHeaderByte2() const { return Header(mDID, mSID, mCoding, mLocation)[kFlags]; }
uint8_t VexaAncillaryData::GetHeaderByte3() const { return Header(mDID, mSID, mCoding, mLocation)[kLine]; }
